/*
 * Value helpers shared by every rule: integers of any generated C width,
 * DEFAULT comparison and filling, object-identifier lengths, copies.
 */
#include <math.h>
#include <string.h>

#include "asn_internal.h"

/* Reads 1, 2, 4 or 8 bytes in host order from possibly unaligned memory, zero-extending into *out.
   Any other width returns ASN_ERR_UNSUPPORTED and leaves *out unchanged. */
uint32_t AsnMaskUint64Value(const void *src, uint8_t width, uint64_t *out)
{
    switch (width) {
    case 1: { uint8_t v; memcpy(&v, src, 1); *out = v; return 0; }
    case 2: { uint16_t v; memcpy(&v, src, 2); *out = v; return 0; }
    case 4: { uint32_t v; memcpy(&v, src, 4); *out = v; return 0; }
    case 8: { uint64_t v; memcpy(&v, src, 8); *out = v; return 0; }
    default: return ASN_ERR_UNSUPPORTED;
    }
}

/* Same as above, but sign-extending: the single byte 0xFF yields -1. */
uint32_t AsnMaskInt64Value(const void *src, uint8_t width, int64_t *out)
{
    switch (width) {
    case 1: { int8_t v; memcpy(&v, src, 1); *out = v; return 0; }
    case 2: { int16_t v; memcpy(&v, src, 2); *out = v; return 0; }
    case 4: { int32_t v; memcpy(&v, src, 4); *out = v; return 0; }
    case 8: { int64_t v; memcpy(&v, src, 8); *out = v; return 0; }
    default: return ASN_ERR_UNSUPPORTED;
    }
}

/* The value is truncated to the width: 0x1234 stored at width 1 writes 0x34. */
bool AsnStoreUintWidth(void *dst, uint8_t width, uint64_t v)
{
    switch (width) {
    case 1: { uint8_t t = (uint8_t)v; memcpy(dst, &t, 1); return true; }
    case 2: { uint16_t t = (uint16_t)v; memcpy(dst, &t, 2); return true; }
    case 4: { uint32_t t = (uint32_t)v; memcpy(dst, &t, 4); return true; }
    case 8: memcpy(dst, &v, 8); return true;
    default: return false;
    }
}

/* Bits are numbered from the most significant bit of each byte. For example, 12 bits over the
   bytes 0xA0 0x00 with a floor of 0 trim to 3 bits, stopping at the set bit 2 (0x20 in data[0]). */
uint64_t AsnBitsToWrite(const AsnDesc *desc, const void *value, const AsnCtx *ctx, uint64_t bits)
{
    if (desc->type != ASN_TYPE_BSTRING || desc->nameValues.count == 0) {
        return bits;
    }
    uint64_t floor = 0;
    /* Without a lower bound the floor is 0, so an all-zero value trims to no bits. */
    if (desc->flags & (ASN_FLAG_BOTH_BOUNDS | ASN_FLAG_LOWER_BOUND_ONLY)) {
        floor = (uint64_t)desc->range.lb;
    }
    const uint8_t *data = (const uint8_t *)value + desc->params.vstr.lenWidth;
    if (ctx->pointerMode) {
        data = AsnLoadPtr(data);
    } else if ((bits + 7) / 8 > desc->capacity) {
        return bits;
    }
    if (data == NULL) {
        return bits;
    }
    while (bits > floor && (data[(bits - 1) / 8] & (0x80u >> ((bits - 1) % 8))) == 0) {
        bits--;
    }
    return bits;
}

/* A zero count skips memcpy, so an empty copy may pass NULL pointers. */
void *AsnCpy(void *dst, const void *src, uint64_t n)
{
    if (n != 0) {
        memcpy(dst, src, (size_t)n);
    }
    return dst;
}

/* Equal when the bits are identical, when both are NaN of any payload, or when both are infinities
   of the same sign. +0 and -0 have different bits and compare unequal. */
static bool AsnRealEqual(double a, double b)
{
    uint64_t ba, bb;
    memcpy(&ba, &a, 8);
    memcpy(&bb, &b, 8);
    if (ba == bb) {
        return true;
    }
    if (isnan(a) && isnan(b)) {
        return true;
    }
    return isinf(a) && isinf(b) && (signbit(a) == signbit(b));
}

/* Bytes of a string value: inline after the length field, or through the
 * pointer stored there in pointer mode. */
static const uint8_t *AsnStringBytes(const void *value, uint8_t lenWidth, const AsnCtx *ctx)
{
    const uint8_t *at = (const uint8_t *)value + lenWidth;
    return ctx->pointerMode ? (const uint8_t *)AsnLoadPtr(at) : at;
}

/* The length of a string value: its length field, or the fixed size. */
static bool AsnStringLength(const void *value, const AsnDesc *desc, uint64_t *len)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (width == 0) {
        /* A character string without a length field has no length here, so comparing it is
           reported as unsupported. */
        if (desc->type == ASN_TYPE_CSTRING) {
            return false;
        }
        *len = (uint64_t)desc->range.lb;
        return true;
    }
    return AsnMaskUint64Value(value, width, len) == 0;
}

/* Returns 1 when the value equals the DEFAULT. A 0 means either unequal or failed, and only
   ctx->error tells the two apart. */
uint8_t AsnValIsEqual(const AsnDefValType *def, const void *value, const AsnDesc *desc, AsnCtx *ctx)
{
    if (def == NULL) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return 0;
    }
    switch (desc->type) {
    case ASN_TYPE_NULL:
        return 1;
    case ASN_TYPE_BOOLEAN:
        /* Booleans compare by truth, so any two nonzero bytes are equal. */
        return (def->u.iVal != 0) == (*(const uint8_t *)value != 0);
    case ASN_TYPE_INTEGER:
    case ASN_TYPE_ENUMERATED: {
        int64_t v;
        uint8_t width = desc->type == ASN_TYPE_INTEGER ? desc->params.vint.width : desc->params.venum.width;
        if (AsnMaskInt64Value(value, width, &v) != 0) {
            AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
            return 0;
        }
        return v == def->u.iVal;
    }
    case ASN_TYPE_REAL: {
        double v;
        memcpy(&v, value, 8);
        return AsnRealEqual(v, def->u.fVal);
    }
    case ASN_TYPE_CSTRING:
    case ASN_TYPE_OSTRING:
    case ASN_TYPE_BSTRING: {
        uint64_t len;
        if (!AsnStringLength(value, desc, &len)) {
            AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
            return 0;
        }
        /* The default's length is in the same unit as the value's: bits for BIT STRING. So 13 bits
           compares one whole byte, then the top 5 bits of the next. */
        if (len != def->u.len) {
            return 0;
        }
        const uint8_t *bytes = AsnStringBytes(value, desc->params.vstr.lenWidth, ctx);
        uint64_t whole = desc->type == ASN_TYPE_BSTRING ? len / 8 : len;
        if (whole != 0 && (bytes == NULL || def->data == NULL || memcmp(bytes, def->data, whole) != 0)) {
            return 0;
        }
        if (desc->type == ASN_TYPE_BSTRING && len % 8 != 0) {
            /* With len % 8 = 5 the mask is 0xF8. Only the value's byte is masked, so the default's
               unused trailing bits must be zero to match. */
            uint8_t mask = (uint8_t)(0xFFu << (8 - len % 8));
            if (bytes == NULL || def->data == NULL) {
                return 0;
            }
            return (uint8_t)def->data[whole] == (bytes[whole] & mask);
        }
        return 1;
    }
    default:
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return 0;
    }
}

/* Writes the DEFAULT into the value as a decode would have produced it. Pointer mode allocates the
   string bytes from the pool, so the pool must already be set up. */
void AsnDecodeDefaultValue(const AsnDefValType *def, void *value, const AsnDesc *desc, AsnCtx *ctx)
{
    if (def == NULL) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return;
    }
    switch (desc->type) {
    case ASN_TYPE_NULL:
    case ASN_TYPE_BOOLEAN: {
        uint8_t b = (uint8_t)def->u.iVal;
        /* Under DER a true default is stored as 0xFF; other rules store the default's own byte. */
        if (ctx->rule == ASN_DER && b != 0) {
            b = 0xFF;
        }
        *(uint8_t *)value = b;
        return;
    }
    /* The default is stored truncated to the generated width. */
    case ASN_TYPE_INTEGER:
        (void)AsnStoreUintWidth(value, desc->params.vint.width, (uint64_t)def->u.iVal);
        return;
    case ASN_TYPE_ENUMERATED:
        (void)AsnStoreUintWidth(value, desc->params.venum.width, (uint64_t)def->u.iVal);
        return;
    case ASN_TYPE_REAL:
        memcpy(value, &def->u.fVal, 8);
        return;
    case ASN_TYPE_CSTRING:
    case ASN_TYPE_OSTRING:
    case ASN_TYPE_BSTRING: {
        /* A width of 0 stores no length field, because the store call below writes nothing at that
           width. */
        uint8_t width = desc->params.vstr.lenWidth;
        /* BIT STRING lengths count bits: 13 bits need 2 bytes. */
        uint64_t bytes = desc->type == ASN_TYPE_BSTRING ? (def->u.len + 7) / 8 : def->u.len;
        uint8_t *at = (uint8_t *)value + width;
        (void)AsnStoreUintWidth(value, width, def->u.len);
        if (ctx->pointerMode) {
            /* A failed allocation has already recorded its error; it leaves the length written but
               no pointer stored. */
            uint8_t *p = AsnAlloc(ctx, bytes);
            if (p == NULL) {
                return;
            }
            AsnStorePtr(at, p);
            at = p;
        } else if (width != 0 && bytes > desc->capacity) {
            /* A default longer than the inline array cannot be stored. */
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return;
        }
        /* When the default has no data or a zero length, nothing is copied. */
        if (bytes != 0 && def->data != NULL) {
            AsnCpy(at, def->data, bytes);
        }
        return;
    }
    default:
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
}

/* Counts the base-128 octets of v: 127 takes 1, 128 takes 2 and 16384 takes 3. */
static uint32_t AsnSubIdOctets(uint64_t v)
{
    uint32_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        n++;
    }
    return n;
}

/* Content octets of an OBJECT IDENTIFIER, whose first two arcs merge into one subidentifier, 40 *
   arcs[0] + arcs[1]. For 1.2.840 that gives 42 (1 octet) plus 840 (2 octets), 3 in all. arcs[0]
   and arcs[1] are always read, so count must be at least 2. */
uint32_t AsnGetObjectIdentifierLength(uint16_t count, const uint32_t *arcs)
{
    uint32_t len = AsnSubIdOctets((uint64_t)arcs[0] * 40u + arcs[1]);
    for (uint16_t i = 2; i < count; i++) {
        len += AsnSubIdOctets(arcs[i]);
    }
    return len;
}
