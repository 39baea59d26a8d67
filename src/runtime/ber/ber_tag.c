/*
 * Identifier and length octets: writing, matching, back-patching the
 * lengths of constructed values, and the list pre-count.
 */
#include "boundscheck.h"
#include "ber_internal.h"

/* Looks kind up in a table indexed by string kind. An index past the table or a zero entry returns
   ASN_ERR_UNSUPPORTED and leaves uniTag unwritten. */
uint32_t AsnBerSubtypeToUniTag(uint32_t kind, uint32_t *uniTag)
{
    /* BMPString and UniversalString are not supported in BER (-> 0). */
    static const uint8_t kTags[] = {
        0, 27, 25, 22, 26, 18, 19, 20, 20, 0, 12, 21, 26, 29, 23, 24,
    };
    if (kind >= sizeof kTags || kTags[kind] == 0) {
        return ASN_ERR_UNSUPPORTED;
    }
    *uniTag = kTags[kind];
    return 0;
}

/* Character strings defer to their kind. Any type missing from the designated initialiser reads as
   zero and is refused. */
uint32_t AsnBerBuiltinTypeToUniTag(const AsnDesc *desc, uint32_t *uniTag)
{
    static const uint8_t kTags[] = {
        [ASN_TYPE_NULL] = 5, [ASN_TYPE_OSTRING] = 4, [ASN_TYPE_BOOLEAN] = 1,
        [ASN_TYPE_BSTRING] = 3, [ASN_TYPE_ENUMERATED] = 10, [ASN_TYPE_INTEGER] = 2,
        [ASN_TYPE_REAL] = 9, [ASN_TYPE_CHOICE] = 16, [ASN_TYPE_SEQUENCE] = 16,
        [ASN_TYPE_SEQUENCE_OF] = 16, [ASN_TYPE_OBJECT_IDENTIFIER] = 6,
    };
    if (desc->type == ASN_TYPE_CSTRING) {
        return AsnBerSubtypeToUniTag(desc->params.vstr.kind, uniTag);
    }
    if (desc->type >= sizeof kTags || kTags[desc->type] == 0) {
        return ASN_ERR_UNSUPPORTED;
    }
    *uniTag = kTags[desc->type];
    return 0;
}

/* Builds the identifier octets in a local array and writes them only after checking room for all
   of them, so a full buffer leaves no partial identifier. The class comes from the top two bits of
   tagClass, and the constructed bit is set only for SEQUENCE. */
void AsnBerPutTag(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag)
{
    uint8_t octets[6];
    uint32_t n = 0;
    uint8_t first = (uint8_t)((tag->tagClass & 0xC0u) | (uniTag == ASN_BER_UNI_SEQUENCE ? ASN_BER_CONSTRUCTED : 0));
    /* A number of -1 means untagged, and the universal tag number fills the low five bits. */
    if (tag->number == -1) {
        octets[n++] = (uint8_t)(first | (uniTag & 0x1Fu));
    } else if (tag->number >= 0 && tag->number <= 30) {
        octets[n++] = (uint8_t)(first | (uint8_t)tag->number);
    } else {
        /* Numbers from 31 up use the high-tag form: low bits 0x1F, then base-128 groups, most
           significant first, with bit 8 set on all but the last group. Example: 200 adds 0x81
           0x48. A 32-bit number needs at most five groups, hence the six-octet array. */
        uint32_t number = (uint32_t)tag->number;
        uint32_t groups = 1;
        for (uint32_t v = number >> 7; v != 0; v >>= 7) {
            groups++;
        }
        octets[n++] = (uint8_t)(first | 0x1Fu);
        for (uint32_t g = groups; g-- > 0;) {
            octets[n++] = (uint8_t)(((number >> (7 * g)) & 0x7Fu) | (g != 0 ? 0x80u : 0));
        }
    }
    if (AsnBufOctetsLeft(ctx->buf) < n) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    for (uint32_t i = 0; i < n; i++) {
        (void)AsnBerPutU8(ctx->buf, octets[i]);
    }
}

/* Uses the short form below 128. Otherwise it writes 0x80 plus the octet count, then the length
   big-endian; for example, 300 in two octets is 0x82 0x01 0x2C. Room for every octet is checked
   first, so the prefix is never written alone. */
uint32_t AsnBerPutLength(AsnBuf *buf, uint32_t len)
{
    if (len < 128) {
        return AsnBerPutU8(buf, (uint8_t)len);
    }
    uint32_t n = AsnBerOctetsOf(len);
    if (AsnBufOctetsLeft(buf) < 1u + n) {
        return ASN_ERR_OUTPUT_FULL;
    }
    (void)AsnBerPutU8(buf, (uint8_t)(0x80u | n));
    return AsnBerPutIntByByteCnt(buf, len, n);
}

static void AsnBerPutLengthChecked(AsnCtx *ctx, uint32_t len)
{
    uint32_t rc = AsnBerPutLength(ctx->buf, len);
    if (rc != 0) {
        AsnSetError(ctx, rc);
    }
}

/* Leaves one length octet to be back-patched. The octet is room-tested
 * when it is finally written. */
static void AsnBerReserveOctet(AsnCtx *ctx)
{
    /* Only the position moves; the octet keeps whatever the buffer held until the back-patch
       overwrites it. */
    ctx->buf->position += 8u;
}

static void AsnBerPutImplicitHeader(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag, uint32_t len)
{
    AsnBerPutTag(ctx, uniTag, tag);
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    /* A length of 0 for a SEQUENCE stands for a length not yet known. One octet is reserved, and
       AsnBerPutLenFrom later fills it from the octets written after it. */
    if (len == 0 && uniTag == ASN_BER_UNI_SEQUENCE) {
        AsnBerReserveOctet(ctx);
    } else {
        AsnBerPutLengthChecked(ctx, len);
    }
}

void AsnBerPutTagAndLen(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag, uint32_t len)
{
    if (!AsnBerIsExplicit(tag)) {
        AsnBerPutImplicitHeader(ctx, uniTag, tag, len);
        return;
    }
    /* Explicit tagging writes two headers: an outer constructed identifier carrying the tag's
       class and number, then the type's universal identifier. */
    const AsnBerTag outer = { tag->number, tag->tagClass, BER_TAG_MODE_IMPLICIT };
    const AsnBerTag inner = { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT };
    /* For an unknown SEQUENCE length, both length octets are reserved, giving outer identifier,
       outer length, inner identifier and inner length. AsnBerExplicitModePutLenFrom expects this
       layout, with r at the inner length. */
    if (len == 0 && uniTag == ASN_BER_UNI_SEQUENCE) {
        AsnBerPutTag(ctx, ASN_BER_UNI_SEQUENCE, &outer);
        if (ctx->error != ASN1_SUCC) {
            return;
        }
        AsnBerReserveOctet(ctx);
        AsnBerPutTag(ctx, uniTag, &inner);
        if (ctx->error == ASN1_SUCC) {
            AsnBerReserveOctet(ctx);
        }
        return;
    }
    /* The outer length also covers the inner header: one identifier octet, the length prefix octet
       and, from 128 up, the long-form octets. Example: len 200 with one length octet gives 200 + 2
       + 1 = 203. */
    uint64_t innerSize = (uint64_t)len + 2u + (len < 128 ? 0u : AsnBerOctetsOf(len));
    if (innerSize > UINT32_MAX) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    AsnBerPutTag(ctx, ASN_BER_UNI_SEQUENCE, &outer);
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutLengthChecked(ctx, (uint32_t)innerSize);
    }
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutTag(ctx, uniTag, &inner);
    }
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutLengthChecked(ctx, len);
    }
}

/* Decodes the identifier at the position without moving it. It returns false on an empty buffer,
   or when no final number octet appears within five octets after the first or before the buffer
   ends. */
bool AsnBerPeekIdentifier(const AsnBuf *buf, uint8_t *classBits, bool *constructed, uint64_t *number)
{
    uint64_t left = AsnBufOctetsLeft(buf);
    if (left == 0) {
        return false;
    }
    const uint8_t *p = buf->data + buf->position / 8u;
    *classBits = p[0] & 0xC0u;
    *constructed = (p[0] & ASN_BER_CONSTRUCTED) != 0;
    if ((p[0] & 0x1Fu) != 0x1Fu) {
        *number = p[0] & 0x1Fu;
        return true;
    }
    /* High-number form: at most five octets carry the 32 bits we keep. */
    uint64_t v = 0;
    for (uint64_t i = 1; i < left && i <= 5; i++) {
        v = (v << 7) | (p[i] & 0x7Fu);
        if ((p[i] & 0x80u) == 0) {
            *number = v;
            return true;
        }
    }
    return false;
}

void AsnBerMatchTag(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag)
{
    AsnBerMatchIdentifier(ctx, uniTag, tag, uniTag == ASN_BER_UNI_SEQUENCE);
}

/* Checks the identifier's class, then its form, then its number, each failure with its own error.
   It moves past the identifier octets only when all three match. */
void AsnBerMatchIdentifier(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag, bool wantConstructed)
{
    uint8_t classBits;
    bool constructed;
    uint64_t number;
    if (AsnBufOctetsLeft(ctx->buf) == 0) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    const uint8_t *p = ctx->buf->data + ctx->buf->position / 8u;
    if (!AsnBerPeekIdentifier(ctx->buf, &classBits, &constructed, &number)) {
        /* Cut short by the buffer, or more number octets than 32 bits need. */
        AsnSetError(ctx, AsnBufOctetsLeft(ctx->buf) <= 5 ? ASN_ERR_SHORT_INPUT : ASN_ERR_TAG_NUMBER);
        return;
    }
    if (classBits != (tag->tagClass & 0xC0u)) {
        AsnSetError(ctx, ASN_ERR_TAG_CLASS);
        return;
    }
    if (constructed != wantConstructed) {
        AsnSetError(ctx, ASN_ERR_TAG_FORM);
        return;
    }
    uint64_t expected = tag->number == -1 ? uniTag : (uint64_t)(uint32_t)tag->number;
    /* An untagged value's universal number must also use the one-octet form, so a high-tag coding
       of it is refused. */
    if (number != expected || (tag->number == -1 && (p[0] & 0x1Fu) == 0x1Fu)) {
        AsnSetError(ctx, ASN_ERR_TAG_NUMBER);
        return;
    }
    uint32_t octets = 1;
    if ((p[0] & 0x1Fu) == 0x1Fu) {
        /* This scan relies on AsnBerPeekIdentifier having found the final number octet within
           reach. */
        while (p[octets] & 0x80u) {
            octets++;
        }
        octets++;
    }
    ctx->buf->position += 8u * octets;
}

bool AsnBerIdentifierIs(const AsnBuf *buf, uint8_t classBits, uint64_t number, bool constructed, bool anyForm)
{
    uint8_t c;
    bool k;
    uint64_t n;
    /* With anyForm set the constructed bit is ignored; otherwise it must equal constructed. */
    return AsnBerPeekIdentifier(buf, &c, &k, &n) && c == classBits && n == number && (anyForm || k == constructed);
}

uint8_t AsnBerUniSeekMatchTag(const AsnBerTag *tag, AsnBuf *buf, uint32_t uniTag)
{
    /* Only peeks, so the position is not moved. SEQUENCE is expected constructed and every other
       type primitive. */
    if (tag->number == -1) {
        return AsnBerIdentifierIs(buf, BER_TAG_CLASS_UNIVERSAL, uniTag, uniTag == ASN_BER_UNI_SEQUENCE, false);
    }
    return AsnBerIdentifierIs(buf, (uint8_t)(tag->tagClass & 0xC0u), (uint32_t)tag->number,
                              uniTag == ASN_BER_UNI_SEQUENCE, false);
}

static bool AsnBerIsChoiceType(const AsnDesc *desc)
{
    return desc->type == ASN_TYPE_CHOICE || desc->type == ASN_TYPE_OPENTYPE;
}

/* Strings may be segmented (constructed) in BER. */
static bool AsnBerIsStringType(const AsnDesc *desc)
{
    return desc->type == ASN_TYPE_OSTRING || desc->type == ASN_TYPE_BSTRING || desc->type == ASN_TYPE_CSTRING;
}

/* Tells, without consuming anything, whether the identifier at the position can begin a member
   described by rowTag and desc. A tag on the row overrides the type's own tag, and an explicit
   layer is recognised by its constructed outer identifier alone. */
bool AsnBerPeekStartsMember(const AsnBuf *buf, const AsnBerTag *rowTag, const AsnDesc *desc)
{
    AsnBerTag outer;
    const AsnBerTag *inner;
    if (AsnBerExplicitLayer(rowTag, desc, &outer, &inner)) {
        return AsnBerIdentifierIs(buf, (uint8_t)(outer.tagClass & 0xC0u), (uint32_t)outer.number, true, false);
    }
    const AsnBerTag *tag = (rowTag != NULL && rowTag->number != -1) ? rowTag : &desc->tag;
    uint32_t uniTag = 0;
    bool hasUni = AsnBerBuiltinTypeToUniTag(desc, &uniTag) == 0;
    /* Strings accept either form, because BER may send them segmented. */
    bool anyForm = AsnBerIsStringType(desc);
    if (tag->number != -1) {
        /* Tagged CHOICEs are always wrapped in a constructed TLV. */
        bool constructed = AsnBerIsChoiceType(desc) || (hasUni && uniTag == ASN_BER_UNI_SEQUENCE);
        return AsnBerIdentifierIs(buf, (uint8_t)(tag->tagClass & 0xC0u), (uint32_t)tag->number, constructed,
                                  anyForm);
    }
    if (AsnBerIsChoiceType(desc)) {
        /* An untagged CHOICE starts with any of its alternatives. */
        for (uint32_t i = 0; i < desc->memberCount && desc->members.ber != NULL; i++) {
            const AsnBerMemberDesc *row = &desc->members.ber[i];
            if (row->desc != NULL && AsnBerPeekStartsMember(buf, &row->tag, row->desc)) {
                return true;
            }
        }
        return false;
    }
    return hasUni &&
           AsnBerIdentifierIs(buf, BER_TAG_CLASS_UNIVERSAL, uniTag, uniTag == ASN_BER_UNI_SEQUENCE, anyForm);
}

/* Reads a definite length only. The indefinite form 0x80 is refused, and so are more than four
   length octets, since the result is 32 bits. Example: 0x82 0x01 0x2C gives 300. */
void AsnBerGetLength(AsnCtx *ctx, uint32_t *len)
{
    uint8_t first;
    uint32_t rc = AsnBerGetU8(ctx->buf, &first);
    if (rc != 0) {
        AsnSetError(ctx, rc);
        return;
    }
    if (first < 0x80u) {
        *len = first;
        return;
    }
    uint32_t n = first & 0x7Fu;
    if (n == 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED); /* indefinite form */
        return;
    }
    if (n > 4) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    uint64_t v;
    rc = AsnBerGetInt(ctx->buf, &v, n);
    if (rc != 0) {
        AsnSetError(ctx, rc);
        return;
    }
    *len = (uint32_t)v;
}

/* Matches the identifier or identifiers, reads the length and checks that the content octets are
   in the buffer. It returns 0 on every failure, so callers must test ctx->error, because 0 is also
   a valid length. */
uint32_t AsnBerCheckTagAndGetLen(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag)
{
    uint32_t len = 0;
    if (AsnBerIsExplicit(tag)) {
        const AsnBerTag outer = { tag->number, tag->tagClass, BER_TAG_MODE_IMPLICIT };
        const AsnBerTag inner = { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT };
        uint32_t outerLen = 0;
        /* Passing ASN_BER_UNI_SEQUENCE makes the outer identifier be matched as constructed. */
        AsnBerMatchTag(ctx, ASN_BER_UNI_SEQUENCE, &outer);
        if (ctx->error == ASN1_SUCC) {
            AsnBerGetLength(ctx, &outerLen);
        }
        if (ctx->error != ASN1_SUCC || !AsnBerContentInBuffer(ctx, outerLen)) {
            return 0;
        }
        /* For example, an outer length of 5 must hold a 2-octet inner header plus an inner len of
           3. */
        uint32_t start = ctx->buf->position;
        AsnBerMatchTag(ctx, uniTag, &inner);
        if (ctx->error == ASN1_SUCC) {
            AsnBerGetLength(ctx, &len);
        }
        /* The inner TLV must fill the outer one exactly. */
        if (ctx->error == ASN1_SUCC &&
            (uint64_t)(ctx->buf->position - start) / 8u + len != outerLen) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        }
    } else {
        AsnBerMatchTag(ctx, uniTag, tag);
        if (ctx->error == ASN1_SUCC) {
            AsnBerGetLength(ctx, &len);
        }
    }
    if (ctx->error != ASN1_SUCC || !AsnBerContentInBuffer(ctx, len)) {
        return 0;
    }
    return len;
}

/* Shifts count octets at from by shift octets to the right inside the
 * buffer; false (error 5) when they would pass its end. */
static bool AsnBerShiftRight(AsnCtx *ctx, uint64_t from, uint64_t count, uint64_t shift)
{
    /* The shifted range must end inside the buffer; memmove_s handles the overlap of source and
       destination. */
    uint64_t cap = AsnBufBytes(ctx->buf);
    if (from + shift + count > cap ||
        memmove_s(ctx->buf->data + from + shift, (size_t)(cap - from - shift), ctx->buf->data + from,
                  (size_t)count) != 0) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return false;
    }
    return true;
}

/* Writes a length in place, in the same short or long form as AsnBerPutLength, with no room check;
   callers shift the contents first to make room. */
static void AsnBerWriteLengthAt(uint8_t *at, uint64_t len)
{
    if (len < 128) {
        at[0] = (uint8_t)len;
        return;
    }
    uint32_t n = AsnBerOctetsOf(len);
    at[0] = (uint8_t)(0x80u | n);
    for (uint32_t i = 0; i < n; i++) {
        at[1 + i] = (uint8_t)(len >> (8 * (n - 1 - i)));
    }
}

/* Back-patches the octet reserved at reservedBitPos with the count of octets written after it. If
   that count needs the long form, the contents shift right by the extra octets and the position
   follows. Example: 200 contents octets needing one length octet move right by 1, and the header
   becomes 0x81 0xC8. */
void AsnBerImplicitModePutLenFrom(AsnCtx *ctx, uint32_t reservedBitPos)
{
    uint64_t r = reservedBitPos / 8u;
    uint64_t end = ctx->buf->position / 8u;
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    /* The reserved octet must lie inside the buffer, and before the current position. */
    if (r >= AsnBufBytes(ctx->buf) || end < r + 1) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    uint64_t len = end - r - 1;
    uint32_t n = len < 128 ? 0 : AsnBerOctetsOf(len);
    if (n != 0 && !AsnBerShiftRight(ctx, r + 1, len, n)) {
        return;
    }
    AsnBerWriteLengthAt(ctx->buf->data + r, len);
    ctx->buf->position += 8u * n;
}

void AsnBerExplicitModePutLenFrom(AsnCtx *ctx, uint32_t reservedBitPos)
{
    /* Layout: outer length at r - 2, inner identifier at r - 1, inner
     * length at r, contents from r + 1. */
    uint64_t r = reservedBitPos / 8u;
    uint64_t end = ctx->buf->position / 8u;
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    if (r < 2 || r >= AsnBufBytes(ctx->buf) || end < r + 1) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    uint8_t *data = ctx->buf->data;
    uint64_t len = end - r - 1;
    /* Up to 125, the outer length len + 2 still fits the short form, so both lengths are written
       in place with no shift. */
    if (len <= 125) {
        data[r] = (uint8_t)len;
        data[r - 2] = (uint8_t)(len + 2);
        return;
    }
    /* At 126 or 127, only the outer length (128 or 129) needs the long form. The inner identifier,
       inner length and contents move right one octet, and the outer length becomes 0x81 followed
       by len + 2. */
    if (len <= 127) {
        data[r] = (uint8_t)len;
        if (!AsnBerShiftRight(ctx, r - 1, len + 2, 1)) {
            return;
        }
        data[r - 2] = 0x81;
        data[r - 1] = (uint8_t)(len + 2);
        ctx->buf->position += 8u;
        return;
    }
    /* From 128 up, the inner length takes 1 + d octets and the outer length, len + d + 2, takes 1
       + e octets, so the contents move right by d + e. Example: len 200 with d and e both 1 gives
       an outer length of 203 and a shift of 2. */
    uint32_t d = AsnBerOctetsOf(len);
    uint64_t outerLen = len + d + 2;
    uint32_t e = AsnBerOctetsOf(outerLen);
    if (!AsnBerShiftRight(ctx, r + 1, len, (uint64_t)d + e)) {
        return;
    }
    /* The inner identifier must be copied before the outer length is written at r - 2, because
       that long-form length overwrites the identifier's old octet. */
    data[r - 1 + e] = data[r - 1];
    AsnBerWriteLengthAt(data + r + e, len);
    AsnBerWriteLengthAt(data + r - 2, outerLen);
    ctx->buf->position += 8u * (d + e);
}

void AsnBerPutLenFrom(AsnCtx *ctx, uint32_t reservedBitPos, uint8_t implicit)
{
    /* A nonzero implicit selects the one-header layout; zero selects the explicit two-header
       layout. */
    if (implicit) {
        AsnBerImplicitModePutLenFrom(ctx, reservedBitPos);
    } else {
        AsnBerExplicitModePutLenFrom(ctx, reservedBitPos);
    }
}

void AsnBerPutRaw(AsnCtx *ctx, const uint8_t *bytes, uint32_t n)
{
    /* Room is checked before copying, so a full buffer gets nothing written. */
    if (AsnBufOctetsLeft(ctx->buf) < n) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    AsnCpy(ctx->buf->data + ctx->buf->position / 8u, bytes, n);
    ctx->buf->position += 8u * n;
}

void AsnBerPutString(AsnCtx *ctx, const void *src, uint32_t capacity, uint32_t n)
{
    if (AsnBufOctetsLeft(ctx->buf) < n) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    const uint8_t *bytes = src;
    /* In pointer mode, src holds a pointer to the octets, which may be null only when n is 0.
       Otherwise the octets sit at src, and n must not exceed capacity. */
    if (ctx->pointerMode) {
        bytes = AsnLoadPtr(src);
        if (bytes == NULL && n != 0) {
            AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
            return;
        }
    } else if (n > capacity) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    AsnCpy(ctx->buf->data + ctx->buf->position / 8u, bytes, n);
    ctx->buf->position += 8u * n;
}

void AsnBerGetString(AsnCtx *ctx, void *dst, uint32_t capacity, uint32_t n)
{
    /* Checking the input first means no storage is allocated for a short input. In pointer mode, n
       octets are allocated and their address is stored at dst; otherwise n must fit capacity. */
    if (AsnBufOctetsLeft(ctx->buf) < n) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    uint8_t *to = dst;
    if (ctx->pointerMode) {
        to = AsnAlloc(ctx, n);
        if (to == NULL) {
            return;
        }
        AsnStorePtr(dst, to);
    } else if (n > capacity) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    AsnCpy(to, ctx->buf->data + ctx->buf->position / 8u, n);
    ctx->buf->position += 8u * n;
}

/* Counts the complete TLVs within the next bits of the buffer by skipping each identifier, length
   and content. On success it puts the position back to start, so the caller can decode the same
   items. */
uint32_t AsnBerPreGetListCnt(AsnCtx *ctx, uint64_t bits)
{
    AsnBuf *buf = ctx->buf;
    uint32_t start = buf->position;
    uint64_t end = (uint64_t)start + bits;
    uint32_t count = 0;
    while (buf->position < end) {
        uint8_t classBits;
        bool constructed;
        uint64_t number;
        uint32_t len = 0;
        if (!AsnBerPeekIdentifier(buf, &classBits, &constructed, &number)) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return 0;
        }
        const uint8_t *p = buf->data + buf->position / 8u;
        uint32_t idOctets = 1;
        /* The identifier's octet count comes from scanning the number octets, which
           AsnBerPeekIdentifier has just bounded. */
        if ((p[0] & 0x1Fu) == 0x1Fu) {
            while (p[idOctets] & 0x80u) {
                idOctets++;
            }
            idOctets++;
        }
        buf->position += 8u * idOctets;
        AsnBerGetLength(ctx, &len);
        if (ctx->error != ASN1_SUCC) {
            return 0;
        }
        /* An item that runs past the list's end makes the list invalid. */
        if ((uint64_t)buf->position + 8u * (uint64_t)len > end) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return 0;
        }
        buf->position += 8u * len;
        count++;
    }
    buf->position = start;
    return count;
}
