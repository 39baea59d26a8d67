/*
 * PER codecs of SEQUENCE: the preamble of presence bits, root members and
 * extension additions carried as open types.
 */
#include "per_internal.h"

/* Presence bits sit at the start of the value, least significant bit first within each octet: bit
   10 is octet 1, mask 0x04. */
static bool PresenceOf(const void *value, uint16_t bit)
{
    return (((const uint8_t *)value)[bit / 8] >> (bit % 8)) & 1u;
}

static void SetPresence(void *value, uint16_t bit, bool present)
{
    /* Only the addressed bit changes; the other bits of that octet are kept. */
    uint8_t *octet = (uint8_t *)value + bit / 8;
    uint8_t mask = (uint8_t)(1u << (bit % 8));
    *octet = present ? (uint8_t)(*octet | mask) : (uint8_t)(*octet & ~mask);
}

static bool HasPresenceBit(const AsnCmMemberDesc *row)
{
    /* Only rows flagged ASN_MEMBER_OPTIONAL and given a bit take a place in the root preamble. In
       the root, every other member is always encoded. */
    return (row->flags & ASN_MEMBER_OPTIONAL) && row->presenceBit != ASN_NO_PRESENCE_BIT;
}

static uint32_t RootCount(const AsnDesc *desc)
{
    /* The extension additions are the last extCount member rows, and the rows before them form the
       root. */
    return desc->memberCount - desc->extCount;
}

/* A member is sent when its presence bit is set and, for DEFAULT, its
 * value differs from the default. */
static bool MemberSent(const AsnCmMemberDesc *row, void *value, AsnCtx *ctx)
{
    if (!PresenceOf(value, row->presenceBit)) {
        return false;
    }
    /* The default comparison goes through the context and may fail. EncodeRoot checks for that
       failure before writing the preamble. */
    if ((row->flags & ASN_MEMBER_DEFAULT) && row->defaultValue != NULL &&
        AsnValIsEqual(row->defaultValue, (uint8_t *)value + row->offset, row->desc, ctx)) {
        return false;
    }
    return true;
}

/* A presence bitmap: bit k (the k-th member that has one) in the k-th
 * place, most significant first, as the bitmap goes out. */
typedef struct {
    /* 32 octets hold up to 256 presence bits, and n counts the bits added so far. */
    uint8_t octets[32];
    uint32_t n;
} PresenceMap;

static void MapAdd(PresenceMap *map, bool present)
{
    if (present) {
        /* Bits fill each octet from the top, the reverse of the value's own presence bits. */
        map->octets[map->n / 8] |= (uint8_t)(0x80u >> (map->n % 8));
    }
    map->n++;
}

/* The whole bitmap in one write: one field when it fits 64 bits. */
static void PutMap(AsnCtx *ctx, const PresenceMap *map)
{
    if (map->n == 0) {
        return;
    }
    if (map->n > 64) {
        PerCheck(ctx, PerPutBitRun(ctx->buf, map->octets, map->n));
        return;
    }
    /* Up to 64 bits are packed left-aligned into one word and shifted down. Three bits 1,0,1 give
       octet 0xA0, then (0xA0 << 56) >> 61 = 5, written in 3 bits. */
    uint64_t word = 0;
    for (uint32_t i = 0; i < (map->n + 7) / 8; i++) {
        word |= (uint64_t)map->octets[i] << (56 - 8 * i);
    }
    PerPutField(ctx, word >> (64 - map->n), map->n);
}

static void EncodeRoot(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    const AsnCmMemberDesc *rows = desc->members.cm;
    /* optCount is the preamble width on the wire; collection stops once that many bits exist. */
    uint32_t bits = desc->params.vstru.optCount;
    PresenceMap map = { { 0 }, 0 };
    for (uint32_t i = 0; i < RootCount(desc) && map.n < bits; i++) {
        if (HasPresenceBit(&rows[i])) {
            MapAdd(&map, MemberSent(&rows[i], value, ctx));
        }
    }
    map.n = bits; /* members without a row of their own send a zero bit */
    if (PerFailed(ctx)) {
        return;
    }
    PutMap(ctx, &map);
    /* The second pass walks the rows in the same order, so the k-th row with a presence bit reads
       the k-th map bit. Rows past the preamble width are not sent, and rows without a bit are
       always encoded. */
    for (uint32_t i = 0, next = 0; i < RootCount(desc) && !PerFailed(ctx); i++) {
        const AsnCmMemberDesc *row = &rows[i];
        if (HasPresenceBit(row)) {
            bool sent = next < bits && (map.octets[next / 8] & (0x80u >> (next % 8)));
            next++;
            if (!sent) {
                continue;
            }
        }
        row->desc->encode(row->desc, (uint8_t *)value + row->offset, ctx);
    }
}

static void EncodeAdditions(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    const AsnCmMemberDesc *rows = desc->members.cm + RootCount(desc);
    uint32_t n = desc->extCount;
    PresenceMap map = { { 0 }, 0 };
    for (uint32_t i = 0; i < n; i++) {
        /* Every addition takes a bitmap place, and one without a presence bit counts as absent. */
        MapAdd(&map, HasPresenceBit(&rows[i]) && PresenceOf(value, rows[i].presenceBit));
    }
    /* The count of additions comes first, then their bitmap, then octet alignment before the first
       open type. */
    AsnPerPutNormalSmallLength(ctx, n);
    PutMap(ctx, &map);
    PerAlignEnc(ctx);
    for (uint32_t i = 0; i < n && !PerFailed(ctx); i++) {
        if (map.octets[i / 8] & (0x80u >> (i % 8))) {
            AsnPerEncodeOpenType(rows[i].desc, (uint8_t *)value + rows[i].offset, ctx);
        }
    }
}

void AsnPerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    if (desc->memberCount != 0) {
        EncodeRoot(desc, value, ctx);
    }
}

void AsnPerEncodeSequenceExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    const AsnCmMemberDesc *adds = desc->members.cm + RootCount(desc);
    bool anyAddition = false;
    /* The extension bit says whether any addition is present. It is written before the root
       preamble, and the additions block is written only when this bit is 1. */
    for (uint32_t i = 0; i < desc->extCount && !anyAddition; i++) {
        anyAddition = HasPresenceBit(&adds[i]) && PresenceOf(value, adds[i].presenceBit);
    }
    PerPutField(ctx, anyAddition, 1);
    if (RootCount(desc) != 0) {
        EncodeRoot(desc, value, ctx);
    }
    if (anyAddition) {
        EncodeAdditions(desc, value, ctx);
    }
}

/* Clears every presence bit of the value, so that only what the input says
 * is present ends up set. */
static void ClearPresence(const AsnDesc *desc, void *value)
{
    /* Whole octets are zeroed up to the one holding the highest presence bit: a top bit of 10
       clears 2 octets. A value with no presence bits is left untouched. */
    int32_t top = -1;
    for (uint32_t i = 0; i < desc->memberCount; i++) {
        const AsnCmMemberDesc *row = &desc->members.cm[i];
        if (HasPresenceBit(row) && row->presenceBit > top) {
            top = row->presenceBit;
        }
    }
    if (top >= 0) {
        memset(value, 0, (size_t)top / 8 + 1);
    }
}

static void DecodeRoot(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    const AsnCmMemberDesc *rows = desc->members.cm;
    AsnBuf *buf = ctx->buf;
    uint32_t bits = desc->params.vstru.optCount;
    /* The whole preamble must be in the input. Its position is kept and the reader skips past it,
       jumping back for each bit as the row that owns it comes up, then returning to the member
       data. */
    if (!PerHasBits(buf, bits)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    uint32_t preamble = buf->position;
    buf->position += bits;
    for (uint32_t i = 0, next = 0; i < RootCount(desc) && !PerFailed(ctx); i++) {
        const AsnCmMemberDesc *row = &rows[i];
        void *member = (uint8_t *)value + row->offset;
        if (HasPresenceBit(row)) {
            uint32_t saved = buf->position;
            uint64_t present = 0;
            buf->position = preamble + next++;
            PerGetBits(buf, 1, &present);
            buf->position = saved;
            /* An absent DEFAULT member with a default value stays marked present and receives that
               default. Any other absent member gets its bit cleared again. */
            SetPresence(value, row->presenceBit, true);
            if (!present) {
                if ((row->flags & ASN_MEMBER_DEFAULT) && row->defaultValue != NULL) {
                    AsnDecodeDefaultValue(row->defaultValue, member, row->desc, ctx);
                } else {
                    SetPresence(value, row->presenceBit, false);
                }
                continue;
            }
        }
        /* Reached by present optional members and by members without a presence bit. */
        row->desc->decode(row->desc, member, ctx);
    }
}

/* Additions this version knows are decoded; those it does not know are
 * skipped through their open-type length; those the sender's version
 * lacks stay absent. */
static void DecodeAdditions(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    const AsnCmMemberDesc *rows = desc->members.cm + RootCount(desc);
    AsnBuf *buf = ctx->buf;
    uint32_t n = 0;
    AsnPerGetNormalSmallLength(ctx, &n);
    if (PerFailed(ctx)) {
        return;
    }
    /* The bitmap of n bits is checked, remembered and skipped, then the reader aligns before the
       open types, as the encoder does. */
    if (!PerHasBits(buf, n)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    uint32_t bitmap = buf->position;
    buf->position += n;
    PerAlignDec(ctx);
    for (uint32_t i = 0; i < n && !PerFailed(ctx); i++) {
        uint32_t saved = buf->position;
        uint64_t present = 0;
        buf->position = bitmap + i;
        PerGetBits(buf, 1, &present);
        buf->position = saved;
        if (!present) {
            continue;
        }
        /* Additions beyond those this descriptor knows are skipped whole through their open-type
           length. */
        if (i >= desc->extCount) {
            PerSkipOpenType(ctx);
            continue;
        }
        if (HasPresenceBit(&rows[i])) {
            SetPresence(value, rows[i].presenceBit, true);
        }
        AsnPerDecodeOpenType(rows[i].desc, (uint8_t *)value + rows[i].offset, ctx);
    }
}

void AsnPerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* Presence is cleared first, so only what the input carries ends up set. */
    ClearPresence(desc, value);
    if (desc->memberCount != 0) {
        DecodeRoot(desc, value, ctx);
    }
}

void AsnPerDecodeSequenceExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* Additions the sender did not include keep the cleared presence bits. */
    ClearPresence(desc, value);
    /* The extension bit precedes the root preamble; the additions block is read only after the
       root members and only when the bit is 1. */
    uint64_t extended = PerGetField(ctx, 1);
    if (RootCount(desc) != 0) {
        DecodeRoot(desc, value, ctx);
    }
    if (extended && !PerFailed(ctx)) {
        DecodeAdditions(desc, value, ctx);
    }
}
