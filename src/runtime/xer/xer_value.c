/*
 * Value-side helpers of the XER codecs: string lengths and their room,
 * presence bits and the time-text rules.
 */
#include "xer_internal.h"

bool AsnXerStringLength(const AsnDesc *desc, const void *value, AsnCtx *ctx, uint64_t *len)
{
    uint8_t width = desc->params.vstr.lenWidth;
    /* Width 0 on a type other than a character string means a fixed size, whose length is the
       range's lower bound. A character string must have a length field. */
    if (width == 0 && desc->type != ASN_TYPE_CSTRING) {
        *len = (uint64_t)desc->range.lb;
        return true;
    }
    if (width == 0 || AsnMaskUint64Value(value, width, len) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    return true;
}

bool AsnXerStoreLength(const AsnDesc *desc, void *value, AsnCtx *ctx, uint64_t count)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (width == 0 && desc->type != ASN_TYPE_CSTRING) {
        /* A fixed size stores nothing, and a decoded count other than lb is a syntax error. */
        return count == (uint64_t)desc->range.lb || AsnXerSyntaxError(ctx);
    }
    if (width != 1 && width != 2 && width != 4 && width != 8) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    /* A count the field cannot hold would be stored cut short. */
    if (width < 8 && count >> (8u * width) != 0) {
        /* For example, width 1 with count 256 gives 256 >> 8 = 1, which is a syntax error. Width 8
           skips the test because every count fits and a 64-bit shift would be undefined. */
        return AsnXerSyntaxError(ctx);
    }
    (void)AsnStoreUintWidth(value, width, count);
    return true;
}

uint8_t *AsnXerDecodeRoom(const AsnDesc *desc, void *value, AsnCtx *ctx, uint64_t n, uint64_t *room)
{
    uint8_t *at = (uint8_t *)value + desc->params.vstr.lenWidth;
    /* In static mode the bytes go inline after the length field, and the room is the inline
       capacity whatever n is. */
    if (!ctx->pointerMode) {
        *room = desc->capacity;
        return at;
    }
    /* In pointer mode exactly n bytes are allocated through the context, and their address is
       stored right after the length field. */
    uint8_t *p = AsnAlloc(ctx, n);
    if (p == NULL) {
        return NULL;
    }
    AsnStorePtr(at, p);
    *room = n;
    return p;
}

bool AsnXerPresent(const uint8_t *value, uint16_t bit)
{
    /* For example, bit 10 is bit 2 of byte 1. */
    return (value[bit / 8] >> (bit % 8)) & 1u;
}

void AsnXerSetPresent(uint8_t *value, uint16_t bit, bool present)
{
    if (bit == ASN_NO_PRESENCE_BIT) {
        return;
    }
    uint8_t mask = (uint8_t)(1u << (bit % 8));
    /* Bits 1 to 7 of a byte must be set after bit 0 of that byte, because bit 0's write clears
       them. */
    if (bit % 8 == 0) {
        value[bit / 8] = present ? mask : 0;
    } else if (present) {
        value[bit / 8] |= mask;
    } else {
        value[bit / 8] &= (uint8_t)~mask;
    }
}

/* Two digits at p within [lo, hi]. */
static bool AsnXerTwoDigits(const uint8_t *p, unsigned lo, unsigned hi, unsigned *out)
{
    if (!AsnXerIsDigit(p[0]) || !AsnXerIsDigit(p[1])) {
        return false;
    }
    *out = (unsigned)(p[0] - '0') * 10u + (unsigned)(p[1] - '0');
    return *out >= lo && *out <= hi;
}

/* February allows 29 here, and a 29th in a non-leap year is refused once the year is known. */
static const uint8_t g_asnXerDaysPerMonth[12] = { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

bool AsnXerScanTime(const uint8_t *p, const uint8_t *end, bool generalized, size_t *used, size_t *normal)
{
    /* Year, then month, day, hour, minute and second of two digits each,
     * then at least "Z". */
    size_t yearDigits = generalized ? 4 : 2;
    /* After the year come 10 digits for month through second and one byte for "Z". */
    if ((size_t)(end - p) < yearDigits + 11) {
        return false;
    }
    unsigned year = 0, month, day, hour, minute, second;
    for (size_t i = 0; i < yearDigits; i++) {
        if (!AsnXerIsDigit(p[i])) {
            return false;
        }
        year = year * 10u + (unsigned)(p[i] - '0');
    }
    const uint8_t *q = p + yearDigits;
    /* The short-circuit order matters: month is known to be 1 to 12 before it indexes the day
       table. */
    if (!AsnXerTwoDigits(q, 1, 12, &month) || !AsnXerTwoDigits(q + 2, 1, g_asnXerDaysPerMonth[month - 1], &day) ||
        !AsnXerTwoDigits(q + 4, 0, 23, &hour) || !AsnXerTwoDigits(q + 6, 0, 59, &minute) ||
        !AsnXerTwoDigits(q + 8, 0, 59, &second)) {
        return false;
    }
    /* A two-digit UTCTime year is tested as written, so "00" counts as a leap year. */
    bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (month == 2 && day == 29 && !leap) {
        return false;
    }
    q += 10;
    size_t keep = (size_t)(q - p); /* through the seconds */
    /* UTCTime takes no fraction, so a "." after its seconds fails the "Z" test below. */
    if (generalized && q < end && *q == '.') {
        const uint8_t *digits = ++q;
        while (q < end && AsnXerIsDigit(*q)) {
            q++;
        }
        const uint8_t *last = q;
        while (last > digits && last[-1] == '0') {
            last--;
        }
        /* For "20240229120000.500Z", trailing zeros trim "500" to "5", so keep is 16, normal is 17
           and used is 19. A fraction of only zeros, or an empty one, leaves keep at 14, which
           drops the ".". */
        if (last > digits) {
            keep = (size_t)(last - p);
        }
    }
    if (q >= end || *q != 'Z') {
        return false;
    }
    *used = (size_t)(q + 1 - p);
    *normal = keep + 1;
    return true;
}
