/*
 * XER decoder of OBJECT IDENTIFIER: arcs as numbers or as the standard
 * arc names, a name optionally followed by its number in parentheses.
 */
#include <string.h>

#include "xer_internal.h"

/* Decodes an OBJECT IDENTIFIER element whose text is a dot-separated list of arcs, each a number
   or a name from the sorted name table, optionally followed by "(number)". Arcs are first
   collected in a local array of up to 64 and checked as a whole. Only then are they copied into
   the value: inline after its 16-bit count, or into a pool allocation in pointer mode. The count
   is stored last, and the close tag is matched at the depth the caller set. */
#define ASN_XER_MAX_ARCS 64

typedef struct {
    const char *name;
    uint32_t value;
} AsnXerArcName;

/* Sorted by name for the binary search. */
static const AsnXerArcName g_asnXerArcNames[] = {
    { "administration", 2 },
    { "ccitt", 0 },
    { "data", 9 },
    { "identified-organization", 4 },
    { "iso", 1 },
    { "itu-t", 0 },
    { "joint-iso-ccitt", 2 },
    { "joint-iso-itu-t", 2 },
    { "member-body", 2 },
    { "network-operator", 3 },
    { "question", 1 },
    { "r-recommendation", 5 },
    { "recommendation", 0 },
    { "registration-authority", 1 },
    { "standard", 0 },
};

static const AsnXerArcName *AsnXerFindArcName(const uint8_t *name, size_t n)
{
    /* Compares the shared prefix first, then sorts a shorter table name first. For example, table
       "iso" against input "isox" gives -1 and the search moves right, so the table must stay in
       byte order. */
    size_t lo = 0, hi = sizeof g_asnXerArcNames / sizeof g_asnXerArcNames[0];
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        const char *s = g_asnXerArcNames[mid].name;
        size_t len = strlen(s);
        int c = memcmp(s, name, len < n ? len : n);
        if (c == 0) {
            c = len < n ? -1 : len > n ? 1 : 0;
        }
        if (c == 0) {
            return &g_asnXerArcNames[mid];
        }
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return NULL;
}

/* A number that fits 32 bits. */
static const uint8_t *AsnXerArcNumber(const uint8_t *p, const uint8_t *end, uint32_t *arc)
{
    uint64_t v;
    p = AsnXerGetDigits(p, end, &v);
    /* A number that does not fit 32 bits is refused rather than cut. */
    if (p == NULL || v > UINT32_MAX) {
        return NULL;
    }
    *arc = (uint32_t)v;
    return p;
}

/* One arc: a number, or a name with an optional "(number)". The first arc
 * decides which value "identified-organization" has. */
static const uint8_t *AsnXerArc(const uint8_t *p, const uint8_t *end, const uint32_t *arcs, uint16_t index,
                                uint32_t *arc)
{
    if (p < end && AsnXerIsDigit(*p)) {
        return AsnXerArcNumber(p, end, arc);
    }
    const uint8_t *name = p;
    while (p < end && (AsnXerIsAlnum(*p) || *p == '-')) {
        p++;
    }
    if (p == name) {
        return NULL;
    }
    const AsnXerArcName *known = AsnXerFindArcName(name, (size_t)(p - name));
    bool hasNumber = p < end && *p == '(';
    if (hasNumber) {
        p = AsnXerArcNumber(p + 1, end, arc);
        if (p == NULL || *p != ')') {
            return NULL;
        }
        p++;
    }
    /* An unknown name is accepted only when "(number)" follows, and that number becomes the arc. */
    if (known == NULL) {
        return hasNumber ? p : NULL;
    }
    uint32_t value = known->value;
    /* For "iso.identified-organization", index is 1 and arcs[0] is 1, so the arc becomes 3. A
       following "(4)" is then refused at the check below. */
    if (value == 4 && strcmp(known->name, "identified-organization") == 0 && index > 0 && arcs[0] == 1) {
        value = 3;
    }
    if (hasNumber && *arc != value) {
        return NULL;
    }
    *arc = value;
    return p;
}

void AsnXerDecodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), end);
    if (p == end) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    /* Inline arcs start right after the 16-bit count at the front of the value. */
    uint32_t *arcs = (uint32_t *)((uint8_t *)value + sizeof(uint16_t));
    uint32_t local[ASN_XER_MAX_ARCS];
    /* Pointer mode always takes room for the full 64 arcs and stores the pointer where inline arcs
       would begin. */
    if (ctx->pointerMode) {
        uint8_t *room = AsnAlloc(ctx, sizeof local);
        if (room == NULL) {
            ctx->error = ASN_ERR_XER_SYNTAX;
            return;
        }
        AsnStorePtr((uint8_t *)value + sizeof(uint16_t), room);
        arcs = (uint32_t *)room;
    }
    uint16_t count = 0;
    for (;;) {
        /* Each arc goes to local first, so the value is not touched until every check below has
           passed. */
        p = AsnXerArc(p, end, local, count, &local[count]);
        if (p == NULL) {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
        count++;
        /* Reading stops after the 64th arc whether or not a "." follows. */
        if (count == ASN_XER_MAX_ARCS || p >= end || *p != '.') {
            break;
        }
        p++;
    }
    /* At least two arcs are needed. For example, "1.40" and "3.1" are refused while "2.40" is
       accepted. */
    if (count < 2 || local[0] > 2 || (local[0] < 2 && local[1] > 39)) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    memcpy(arcs, local, sizeof local[0] * count);
    memcpy(value, &count, sizeof count);
    AsnXerSetAt(ctx, p);
    AsnXerDecodeClose(desc, ctx, false);
}
