/*
 * PER codecs of REAL (X.690 binary form, base 2) and OBJECT IDENTIFIER.
 * The BER/DER codecs reuse the contents coders; outside the aligned variant
 * they never align.
 */
#include <math.h>

#include "per_internal.h"

#define REAL_PLUS_INFINITY  0x40
#define REAL_MINUS_INFINITY 0x41
#define REAL_NOT_A_NUMBER   0x42
#define REAL_MINUS_ZERO     0x43
#define OID_MAX_ARCS        64

/* Every finite non-zero double is written exactly as +-N * 2^E with N odd,
 * however small it is. */
static void PutBinaryReal(AsnCtx *ctx, double x)
{
    /* frexp splits x into m in [0.5, 1) times 2^e, subnormals included, and scaling |m| by 2^53
       turns every significand bit into an integer bit of mant. */
    int e = 0;
    double m = frexp(x, &e);
    uint64_t mant = (uint64_t)ldexp(fabs(m), 53);
    /* Dropping the trailing zero bits makes the mantissa odd, and the exponent grows by the same
       count. For 1.0, frexp gives 0.5 and e = 1, mant 2^52 loses 52 zeros to become 1, and the
       exponent is 1 - 53 + 52 = 0. */
    uint32_t stripped = (uint32_t)__builtin_ctzll(mant);
    mant >>= stripped;
    int32_t exponent = e - 53 + (int32_t)stripped;
    /* Double exponents here run from about -1074 for the smallest subnormal up to 971, so two
       octets always suffice. One octet is used when the exponent fits a signed octet. */
    uint32_t expOctets = (exponent >= -128 && exponent <= 127) ? 1 : 2;
    /* The first octet has bit 8 set, bit 7 as the sign, base 2 and scale 0. Its low bits are 0 for
       a one-octet exponent and 1 for a two-octet exponent. */
    uint8_t first = (uint8_t)(0x80 | (signbit(x) ? 0x40 : 0) | (expOctets - 1));
    uint32_t mantOctets = PerOctetsOf(mant);
    /* The length octet counts the first octet, the exponent octets and the mantissa octets. */
    PerPutField(ctx, 1 + expOctets + mantOctets, 8);
    PerPutField(ctx, first, 8);
    /* Casting through int64_t keeps the two's-complement pattern, so the low 8 or 16 bits written
       are the signed exponent. */
    PerPutField(ctx, (uint64_t)(int64_t)exponent, 8 * expOctets);
    PerPutField(ctx, mant, 8 * mantOctets);
}

void AsnPerPutRealBase2(AsnCtx *ctx, double x)
{
    /* Each special value goes out as one 16-bit field: a length octet of 1 and then its code
       octet. Positive zero is a bare length of 0, with no code octet. */
    PerAlignEnc(ctx);
    if (isnan(x)) {
        PerPutField(ctx, 0x0100 | REAL_NOT_A_NUMBER, 16);
    } else if (isinf(x)) {
        PerPutField(ctx, 0x0100 | (x > 0 ? REAL_PLUS_INFINITY : REAL_MINUS_INFINITY), 16);
    } else if (x == 0) {
        if (signbit(x)) {
            PerPutField(ctx, 0x0100 | REAL_MINUS_ZERO, 16);
        } else {
            PerPutField(ctx, 0, 8);
        }
    } else {
        PutBinaryReal(ctx, x);
    }
}

void AsnPerGetRealBase2(AsnCtx *ctx, double *out)
{
    PerAlignDec(ctx);
    uint32_t len = (uint32_t)PerGetField(ctx, 8);
    if (PerFailed(ctx)) {
        return;
    }
    /* An empty contents decodes as +0; -0 has a code of its own. */
    if (len == 0) {
        *out = 0.0;
        return;
    }
    uint8_t first = (uint8_t)PerGetField(ctx, 8);
    if (PerFailed(ctx)) {
        return;
    }
    /* Bits 8 and 7 set to 01 mark a special real. Only the four codes are accepted, and any length
       other than 1 is a constraint error, raised after the value has already been stored. */
    if ((first & 0xC0) == 0x40) {
        switch (first) {
        case REAL_PLUS_INFINITY: *out = INFINITY; break;
        case REAL_MINUS_INFINITY: *out = -INFINITY; break;
        case REAL_NOT_A_NUMBER: *out = NAN; break;
        case REAL_MINUS_ZERO: *out = -0.0; break;
        default: AsnSetError(ctx, ASN_ERR_DECODE_ARG); return;
        }
        if (len != 1) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        }
        return;
    }
    /* Clearing the sign bit leaves the base, scale and exponent format. Only base 2, scale 0, with
       a one- or two-octet exponent, is accepted. */
    uint8_t form = first & 0xBF;
    if (form != 0x80 && form != 0x81) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    uint32_t expOctets = (uint32_t)(form & 1) + 1;
    /* At least one mantissa octet must follow the first octet and the exponent. */
    if (len < 2 + expOctets) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    uint32_t mantOctets = len - 1 - expOctets;
    /* More than 8 mantissa octets cannot be read into a 64-bit field. */
    if (mantOctets > 8) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return;
    }
    uint64_t rawExp = PerGetField(ctx, 8 * expOctets);
    uint64_t mant = PerGetField(ctx, 8 * mantOctets);
    if (PerFailed(ctx)) {
        return;
    }
    /* The exponent is sign-extended from its octet width: 0xFF read as one octet is -1. */
    int32_t exponent = expOctets == 1 ? (int8_t)rawExp : (int16_t)rawExp;
    double v = ldexp((double)mant, exponent);
    *out = (first & 0x40) ? -v : v;
}

void AsnPerEncodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    double x;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    /* memcpy reads the double whatever the alignment of value. */
    memcpy(&x, value, sizeof x);
    AsnPerPutRealBase2(ctx, x);
}

void AsnPerDecodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    double x = 0;
    ASN_DECODER_ENTRY(desc, value, ctx);
    AsnPerGetRealBase2(ctx, &x);
    /* The caller's value is written only on success, so a failed decode leaves it unchanged. */
    if (!PerFailed(ctx)) {
        memcpy(value, &x, sizeof x);
    }
}

/* OBJECT IDENTIFIER */

static uint32_t SubIdOctets(uint64_t v)
{
    /* Counts base-128 digits: 127 needs 1 octet, 128 needs 2. */
    uint32_t n = 1;
    while (v >= 128) {
        v >>= 7;
        n++;
    }
    return n;
}

void AsnPerPutSubIdentifier(AsnCtx *ctx, uint64_t v)
{
    /* Groups are written most significant first, with bit 8 set on every octet but the last: 840 =
       6*128 + 72 gives 0x86 0x48. */
    for (uint32_t k = SubIdOctets(v); k-- > 0;) {
        PerPutField(ctx, ((v >> (7 * k)) & 0x7F) | (k ? 0x80 : 0), 8);
    }
}

void AsnPerEncodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint16_t count;
    /* The value starts with a 16-bit arc count, followed by the arcs as 32-bit items. */
    memcpy(&count, value, 2);
    if (count < 2 || count > OID_MAX_ARCS) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    const uint8_t *items = PerItems(ctx, value, 2);
    uint32_t arcs[OID_MAX_ARCS];
    memcpy(arcs, items, (size_t)count * 4);
    /* The first two arcs merge into one subidentifier, 40*a0 + a1. So arc 0 must be 0..2, and
       below 2, arc 1 must be 0..39. For example, 2.999 gives 1079. */
    if (arcs[0] > 2 || (arcs[0] < 2 && arcs[1] > 39)) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    uint64_t firstSub = (uint64_t)arcs[0] * 40 + arcs[1];
    /* The length determinant comes before the contents, so every subidentifier is sized before any
       is written. */
    uint32_t len = SubIdOctets(firstSub);
    for (uint32_t i = 2; i < count; i++) {
        len += SubIdOctets(arcs[i]);
    }
    PerAlignEnc(ctx);
    AsnPerPutLengthUncstr(ctx, len);
    AsnPerPutSubIdentifier(ctx, firstSub);
    for (uint32_t i = 2; i < count && !PerFailed(ctx); i++) {
        AsnPerPutSubIdentifier(ctx, arcs[i]);
    }
}

/* Reads one subidentifier of at most 5 octets within *remaining octets. */
static uint64_t GetSubIdentifier(AsnCtx *ctx, uint32_t *remaining)
{
    uint64_t v = 0;
    for (uint32_t n = 1;; n++) {
        /* Running out of contents in the middle of a subidentifier is refused, and so is a sixth
           octet. Five 7-bit groups give 35 bits, enough for a 32-bit arc or a first subidentifier
           up to 2^32 - 1 + 80. */
        if (*remaining == 0 || n > 5) {
            AsnSetError(ctx, ASN_ERR_DECODE_ARG);
            return 0;
        }
        uint64_t octet = PerGetField(ctx, 8);
        if (PerFailed(ctx)) {
            return 0;
        }
        (*remaining)--;
        v = (v << 7) | (octet & 0x7F);
        if ((octet & 0x80) == 0) {
            return v;
        }
    }
}

void AsnGetPutObjectIdentifierValue(void *value, AsnCtx *ctx, uint32_t length)
{
    uint32_t arcs[OID_MAX_ARCS];
    uint32_t count = 0;
    uint32_t remaining = length;
    /* Empty contents lack the first subidentifier that yields the two leading arcs. */
    if (length == 0) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    while (remaining != 0 && !PerFailed(ctx)) {
        uint64_t sub = GetSubIdentifier(ctx, &remaining);
        if (PerFailed(ctx)) {
            return;
        }
        if (count == 0) {
            /* The first subidentifier splits back into two arcs: 42 gives 1.2, and anything from
               80 up has arc 0 = 2, so 1079 gives 2.999. The bound keeps arc 1 within 32 bits. */
            if (sub > UINT64_C(0xFFFFFFFF) + 80) {
                AsnSetError(ctx, ASN_ERR_DECODE_ARG);
                return;
            }
            arcs[0] = sub < 80 ? (uint32_t)(sub / 40) : 2;
            arcs[1] = (uint32_t)(sub < 80 ? sub % 40 : sub - 80);
            count = 2;
            continue;
        }
        if (sub > UINT32_MAX) {
            AsnSetError(ctx, ASN_ERR_DECODE_ARG);
            return;
        }
        /* A 65th arc is refused, since arcs holds only OID_MAX_ARCS entries. */
        if (count == OID_MAX_ARCS) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        arcs[count++] = (uint32_t)sub;
    }
    uint8_t *dst = (uint8_t *)value + 2;
    /* In pointer mode the arcs go to new storage sized for OID_MAX_ARCS arcs, and its address is
       stored right after the count. Otherwise the arcs are written inline after the count. */
    if (ctx->pointerMode) {
        uint8_t *storage = AsnAlloc(ctx, OID_MAX_ARCS * 4);
        if (storage == NULL) {
            return;
        }
        AsnStorePtr(dst, storage);
        dst = storage;
    }
    memcpy(dst, arcs, (size_t)count * 4);
    /* The count is stored only after the arcs are in place. */
    uint16_t c16 = (uint16_t)count;
    memcpy(value, &c16, 2);
}

void AsnPerDecodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint32_t len = 0;
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* The contents length is read after octet alignment, as the encoder writes it. */
    PerAlignDec(ctx);
    AsnPerGetLengthUncstr(ctx, &len);
    if (!PerFailed(ctx)) {
        AsnGetPutObjectIdentifierValue(value, ctx, len);
    }
}
