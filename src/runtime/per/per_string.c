/*
 * PER codecs of BIT STRING and OCTET STRING, fixed-size and general forms,
 * with the storage helpers that every string and list codec shares.
 */
#include "per_internal.h"

const uint8_t *PerEncData(AsnCtx *ctx, const AsnDesc *desc, void *value, uint32_t countWidth, uint64_t octets)
{
    /* Inline storage, outside pointer mode, holds at most capacity octets. The data is fetched
       from after the count field of countWidth bytes. */
    if (!ctx->pointerMode && octets > desc->capacity) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return NULL;
    }
    const uint8_t *data = PerItems(ctx, value, countWidth);
    /* An empty value may lack a data pointer; a non-empty one must have it. */
    if (data == NULL && octets != 0) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
    }
    return data;
}

/* Fewest bits that fill octets of storage: every bit of a BIT STRING's
 * last octet but one, whole octets of an OCTET STRING or general character
 * string, and four bits a character for the known-multiplier kinds (the
 * narrowest, NumericString, takes four). */
static uint64_t PerMinBodyBits(const AsnDesc *desc, uint64_t octets)
{
    switch (desc->type) {
    case ASN_TYPE_BSTRING:
        /* octets is never 0 here, because PerDecData returns before calling for an empty value. A
           3-octet BIT STRING needs at least 17 bits, the fewest that fill 3 octets. */
        return octets * 8 - 7;
    case ASN_TYPE_CSTRING:
        return octets * 4;
    default:
        return octets * 8;
    }
}

uint8_t *PerDecData(AsnCtx *ctx, const AsnDesc *desc, void *value, uint32_t countWidth, uint64_t octets)
{
    uint8_t *at = (uint8_t *)value + countWidth;
    if (!ctx->pointerMode) {
        /* Inline storage is checked against capacity and returned as the space after the count
           field. */
        if (octets > desc->capacity) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return NULL;
        }
        return at;
    }
    /* Pointer mode takes no storage for an empty value and returns NULL. */
    if (octets == 0) {
        return NULL;
    }
    /* The input must hold the units before storage is taken for them, so a
     * hostile length cannot ask for more memory than the input backs. */
    if (!PerHasBits(ctx->buf, PerMinBodyBits(desc, octets))) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return NULL;
    }
    uint8_t *storage = AsnAlloc(ctx, octets);
    if (storage != NULL) {
        /* The new storage's address is stored right after the count field. */
        AsnStorePtr(at, storage);
    }
    return storage;
}

bool PerStoreCount(AsnCtx *ctx, void *value, uint32_t countWidth, uint64_t n)
{
    /* A count the count field cannot hold is refused: width 1 takes up to 255, so 256 fails. */
    if (countWidth < 8 && (n >> (8 * countWidth)) != 0) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return false;
    }
    PerStoreUint(value, (uint8_t)countWidth, n);
    return true;
}

static bool IsBitString(const AsnDesc *desc)
{
    return desc->type == ASN_TYPE_BSTRING;
}

static uint64_t UnitOctets(const AsnDesc *desc, uint64_t n)
{
    /* Bit counts round up to octets: 9 bits need 2. */
    return IsBitString(desc) ? (n + 7) / 8 : n;
}

static void PutUnits(AsnCtx *ctx, const void *src, uint32_t first, uint32_t count, void *arg)
{
    bool bits = *(const bool *)arg;
    /* first counts units. For bits, the octet offset drops first % 8, so each bit run is expected
       to start on an octet boundary. */
    const uint8_t *data = (const uint8_t *)src + (bits ? first / 8 : first);
    PerCheck(ctx, bits ? PerPutBitRun(ctx->buf, data, count) : PerPutOctets(ctx->buf, data, count));
}

static void GetUnits(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    bool bits = *(const bool *)arg;
    uint8_t *data = (uint8_t *)dst + (bits ? first / 8 : first);
    PerCheck(ctx, bits ? PerGetBitRun(ctx->buf, data, count) : PerGetOctets(ctx->buf, data, count));
}

static void PutBody(AsnCtx *ctx, const AsnDesc *desc, const uint8_t *data, uint32_t n)
{
    bool bits = IsBitString(desc);
    if (!PerFailed(ctx) && n != 0) {
        PutUnits(ctx, data, 0, n, &bits);
    }
}

static void GetBody(AsnCtx *ctx, const AsnDesc *desc, uint8_t *data, uint32_t n)
{
    bool bits = IsBitString(desc);
    if (!PerFailed(ctx) && n != 0) {
        /* The input must hold the whole body before it is read: n bits for a BIT STRING, n octets
           otherwise. */
        if (!PerHasBits(ctx->buf, bits ? n : (uint64_t)n * 8)) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return;
        }
        GetUnits(ctx, data, 0, n, &bits);
    }
}

/* Values that this runtime writes in fragments; every other count of 16K
 * or more is refused with 7 by the length determinant. */
static bool EncoderFragments(const AsnDesc *desc, uint32_t n)
{
    /* Extensible constraints and counts below PER_FRAGMENT_UNITS are never fragmented. Otherwise
       the bound flags and the given bound thresholds decide. */
    if ((desc->flags & ASN_FLAG_EXT_CONSTRAINT) || n < PER_FRAGMENT_UNITS) {
        return false;
    }
    bool both = (desc->flags & ASN_FLAG_BOTH_BOUNDS) != 0;
    bool lowerOnly = !both && (desc->flags & ASN_FLAG_LOWER_BOUND_ONLY);
    if (IsBitString(desc)) {
        return (both && desc->range.ub > PER_MAX_CONSTRAINED_LENGTH) || (lowerOnly && desc->range.lb > 14343);
    }
    return lowerOnly && desc->range.lb > 16128;
}

static void EncodeGeneral(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (width != 1 && width != 2 && width != 4) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    /* The count to send comes from AsnBitsToWrite, given the count stored in the value's count
       field. */
    uint32_t n = (uint32_t)AsnBitsToWrite(desc, value, ctx, PerLoadUint(value, width));
    /* An extensible constraint lets any size through; otherwise PerSizeOk must accept n. */
    if (!(desc->flags & ASN_FLAG_EXT_CONSTRAINT) && !PerSizeOk(desc, n)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    const uint8_t *data = PerEncData(ctx, desc, value, width, UnitOctets(desc, n));
    if (PerFailed(ctx)) {
        return;
    }
    /* Fragmented values write their own length parts through PutUnits. All others write a single
       length followed by the body. */
    if (EncoderFragments(desc, n)) {
        bool bits = IsBitString(desc);
        PerPutFragmented(ctx, data, n, PutUnits, &bits);
        return;
    }
    PerPutSizeLength(ctx, desc, n);
    /* An empty value is only its length, with no alignment and no body. */
    if (n != 0) {
        PerAlignEnc(ctx);
        PutBody(ctx, desc, data, n);
    }
}

static void DecodeGeneral(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (width != 1 && width != 2 && width != 4) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    bool fragmented = false;
    /* PerGetSizeLength returns the count, or flags that fragments follow. */
    uint32_t n = PerGetSizeLength(ctx, desc, &fragmented);
    if (PerFailed(ctx)) {
        return;
    }
    bool bits = IsBitString(desc);
    if (fragmented) {
        uint64_t room;
        uint8_t *data;
        /* In pointer mode, the fragments are pre-scanned for their total units so that storage can
           be sized, passing 1 for a BIT STRING and 8 otherwise. Inline, room is the capacity in
           units, counted in bits for a BIT STRING. */
        if (ctx->pointerMode) {
            room = PerPreScanUnits(ctx, 1 + 7 * !bits);
            data = PerDecData(ctx, desc, value, width, UnitOctets(desc, room));
        } else {
            room = bits ? (uint64_t)desc->capacity * 8 : desc->capacity;
            data = (uint8_t *)value + width;
        }
        if (PerFailed(ctx)) {
            return;
        }
        /* The count actually read replaces n, and room is capped to fit uint32_t. */
        n = PerGetFragmented(ctx, data, (uint32_t)(room > UINT32_MAX ? UINT32_MAX : room), GetUnits, &bits);
    } else if (n != 0) {
        PerAlignDec(ctx);
        uint8_t *data = PerDecData(ctx, desc, value, width, UnitOctets(desc, n));
        GetBody(ctx, desc, data, n);
    }
    if (!PerFailed(ctx)) {
        /* The count is stored only after the whole body has been read. */
        PerStoreCount(ctx, value, width, n);
    }
}

/* The exported bit and octet string codecs differ only in the shape they
 * take: a general length or a fixed size. */
#define PER_STRING_CODECS(Name, Shape)                                        \
    void AsnPerEncode##Name(const AsnDesc *desc, void *value, AsnCtx *ctx)   \
    {                                                                         \
        ASN_ENCODER_ENTRY(desc, value, ctx);                                  \
        Encode##Shape(desc, value, ctx);                                      \
    }                                                                         \
    void AsnPerDecode##Name(const AsnDesc *desc, void *value, AsnCtx *ctx)   \
    {                                                                         \
        ASN_DECODER_ENTRY(desc, value, ctx);                                  \
        Decode##Shape(desc, value, ctx);                                      \
    }

/* Expands to AsnPerEncodeBitString and AsnPerDecodeBitString, and likewise the OctString pair,
   both built on EncodeGeneral and DecodeGeneral. */
PER_STRING_CODECS(BitString, General)
PER_STRING_CODECS(OctString, General)

/* Fixed sizes: octet-aligned in the aligned variant when the value takes
 * more than two octets (X.691 16.9, 17.7). The same holds for an extensible
 * constraint whose root size the value meets, after its extension bit. */
static bool FixedSizeAligned(const AsnDesc *desc)
{
    int64_t lb = desc->range.lb;
    /* A fixed BIT STRING of 16 bits is not aligned, but one of 17 bits is. An OCTET STRING of 2
       octets is not aligned, but one of 3 octets is. */
    return IsBitString(desc) ? (lb >= 17 && lb <= PER_MAX_CONSTRAINED_LENGTH) : lb > 2;
}

static void EncodeFixed(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint32_t lb = (uint32_t)desc->range.lb;
    /* Without an extensible constraint there is no count field. Width 0 puts the data at the start
       of the value, and n is the fixed size. */
    uint32_t width = 0, n = lb;
    bool ext = (desc->flags & ASN_FLAG_EXT_CONSTRAINT) != 0;
    if (ext) {
        width = desc->params.vstr.lenWidth;
        if (width != 1 && width != 2 && width != 4) {
            AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
            return;
        }
        n = (uint32_t)AsnBitsToWrite(desc, value, ctx, PerLoadUint(value, (uint8_t)width));
    }
    const uint8_t *data = PerEncData(ctx, desc, value, width, UnitOctets(desc, n));
    if (PerFailed(ctx)) {
        return;
    }
    if (ext) {
        /* The extension bit is set when the count differs from the fixed size. Such a value then
           goes as an aligned unconstrained length followed by an aligned body. */
        PerPutField(ctx, n != lb, 1);
        if (n != lb) {
            PerAlignEnc(ctx);
            AsnPerPutLengthUncstr(ctx, n);
            PerAlignEnc(ctx);
            PutBody(ctx, desc, data, n);
            return;
        }
    }
    if (FixedSizeAligned(desc)) {
        PerAlignEnc(ctx);
    }
    PutBody(ctx, desc, data, n);
}

static void DecodeFixed(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint32_t lb = (uint32_t)desc->range.lb;
    uint32_t width = 0, n = lb;
    bool ext = (desc->flags & ASN_FLAG_EXT_CONSTRAINT) != 0;
    if (ext) {
        width = desc->params.vstr.lenWidth;
        if (width != 1 && width != 2 && width != 4) {
            AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
            return;
        }
        /* An extension bit of 1 brings an explicit length, mirroring the encoder's path for a size
           other than lb. */
        if (PerGetField(ctx, 1) != 0) {
            PerAlignDec(ctx);
            AsnPerGetLengthUncstr(ctx, &n);
            if (PerFailed(ctx)) {
                return;
            }
            PerAlignDec(ctx);
            uint8_t *data = PerDecData(ctx, desc, value, width, UnitOctets(desc, n));
            GetBody(ctx, desc, data, n);
            if (!PerFailed(ctx)) {
                PerStoreCount(ctx, value, width, n);
            }
            return;
        }
    }
    if (FixedSizeAligned(desc)) {
        PerAlignDec(ctx);
    }
    uint8_t *data = PerDecData(ctx, desc, value, width, UnitOctets(desc, n));
    GetBody(ctx, desc, data, n);
    /* Only the extensible form has a count field to fill; the fixed form's size is implied by lb. */
    if (ext && !PerFailed(ctx)) {
        PerStoreCount(ctx, value, width, n);
    }
}

/* Expands to the fixed-size BitStringEq and OctStringEq codec pairs, built on EncodeFixed and
   DecodeFixed. */
PER_STRING_CODECS(BitStringEq, Fixed)
PER_STRING_CODECS(OctStringEq, Fixed)
