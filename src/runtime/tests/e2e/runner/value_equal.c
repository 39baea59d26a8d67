/* Structural comparison of generated C values, driven by the descriptor
 * tables alone, so one runner serves every generated module and rule. */
#include "value_equal.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

/* The fields both member-row layouts share, read from whichever the tables
 * were generated with (BER rows under ber and der, common rows otherwise). */
typedef struct {
    const AsnDesc *desc;
    /* Byte offset of the member in its parent value. In a list's item row it is also the width of
       the count that precedes the items. */
    uint64_t offset;
    uint16_t flags;
    /* Bit index into the presence bits at the start of the value, lowest bit of each octet first. */
    uint16_t presenceBit;
    const AsnDefValType *defaultValue;
    /* NULL for BER rows, which carry no names; paths then show the member's index. */
    const char *name;
} MemberView;

/* Shared by the whole recursion: the context's rule picks the member rows, and its pointer mode
   says where variable parts live. */
typedef struct {
    AsnCtx *ctx;
    char *where;
    size_t whereSize;
} Compare;

static MemberView Member(const AsnDesc *desc, uint32_t i, const AsnCtx *ctx)
{
    MemberView m;
    if (ctx->rule == ASN_BER || ctx->rule == ASN_DER) {
        const AsnBerMemberDesc *row = &desc->members.ber[i];
        m = (MemberView){ row->desc, row->offset, row->flags, row->presenceBit, row->defaultValue, NULL };
    } else {
        const AsnCmMemberDesc *row = &desc->members.cm[i];
        m = (MemberView){ row->desc, row->offset, row->flags, row->presenceBit, row->defaultValue, row->name.str };
    }
    return m;
}

static int Differ(Compare *c, const char *path, const char *what)
{
    /* Always returns 0, so a caller can return it as the unequal result. Callers stop at the first
       difference, so its text is the one kept. */
    snprintf(c->where, c->whereSize, "%s: %s", path, what);
    return 0;
}

/* Start of the variable part at offset: inline, or behind a pointer. */
static const uint8_t *Items(const void *value, uint64_t offset, const AsnCtx *ctx)
{
    const uint8_t *at = (const uint8_t *)value + offset;
    if (!ctx->pointerMode) {
        return at;
    }
    /* In pointer mode the field holds the pointer itself; memcpy reads it whatever its alignment
       inside the value. */
    const uint8_t *p;
    memcpy(&p, at, sizeof p);
    return p;
}

static uint64_t Unsigned(const void *at, uint8_t width)
{
    uint64_t v = 0;
    /* The status is ignored: a width the helper refuses leaves v at 0. */
    AsnMaskUint64Value(at, width, &v);
    return v;
}

static int Equal(Compare *c, const AsnDesc *desc, const uint8_t *a, const uint8_t *b, const char *path);

static uint64_t SignificantBits(const uint8_t *p, uint64_t n)
{
    /* Drops zero bits from the end, reading each octet from its top bit. For '1100'B (0xC0, n 4)
       it drops two and gives 2; all zeros give 0. */
    while (n > 0 && (p[(n - 1) / 8] & (0x80u >> ((n - 1) % 8))) == 0) {
        n--;
    }
    return n;
}

static int StringsEqual(Compare *c, const AsnDesc *desc, const uint8_t *a, const uint8_t *b, const char *path)
{
    /* Width 0 means a fixed size, so both lengths are the lower bound. Otherwise the items follow
       the length field, which is why Items gets width as the offset. */
    uint8_t width = desc->params.vstr.lenWidth;
    uint64_t la = (uint64_t)desc->range.lb, lb = la;
    if (width != 0) {
        la = Unsigned(a, width);
        lb = Unsigned(b, width);
    }
    const uint8_t *pa = Items(a, width, c->ctx), *pb = Items(b, width, c->ctx);
    if (desc->type == ASN_TYPE_BSTRING && desc->nameValues.count != 0) {
        /* Trailing zero bits of a string with named bits carry no value. */
        la = SignificantBits(pa, la);
        lb = SignificantBits(pb, lb);
    }
    if (la != lb) {
        char what[96];
        snprintf(what, sizeof what, "length %llu vs %llu", (unsigned long long)la, (unsigned long long)lb);
        return Differ(c, path, what);
    }
    int bits = desc->type == ASN_TYPE_BSTRING;
    /* Bit strings count bits: 12 bits compare one whole octet, then the next under mask 0xFF << 4
       = 0xF0. Other strings compare la octets. */
    uint64_t whole = bits ? la / 8 : la;
    if (whole != 0 && memcmp(pa, pb, whole) != 0) {
        return Differ(c, path, "bytes differ");
    }
    if (bits && la % 8 != 0) {
        uint8_t mask = (uint8_t)(0xFF << (8 - la % 8));
        if ((pa[whole] & mask) != (pb[whole] & mask)) {
            return Differ(c, path, "last bits differ");
        }
    }
    return 1;
}

static int SequencesEqual(Compare *c, const AsnDesc *desc, const uint8_t *a, const uint8_t *b, const char *path)
{
    for (uint32_t i = 0; i < desc->memberCount; i++) {
        MemberView m = Member(desc, i, c->ctx);
        char sub[512];
        if (m.name != NULL) {
            snprintf(sub, sizeof sub, "%s.%s", path, m.name);
        } else {
            snprintf(sub, sizeof sub, "%s.%u", path, i);
        }
        /* A member that is not optional, or has no presence bit, counts as present on both sides. */
        int optional = (m.flags & ASN_MEMBER_OPTIONAL) && m.presenceBit != ASN_NO_PRESENCE_BIT;
        int inA = !optional || ((a[m.presenceBit / 8] >> (m.presenceBit % 8)) & 1);
        int inB = !optional || ((b[m.presenceBit / 8] >> (m.presenceBit % 8)) & 1);
        if (inA != inB) {
            /* A DEFAULT member left out is the same value as one set to it. */
            const uint8_t *given = inA ? a : b;
            /* Only the side that has the member is checked against the default; the other side
               holds nothing to compare. */
            if ((m.flags & ASN_MEMBER_DEFAULT) && m.defaultValue != NULL &&
                AsnValIsEqual(m.defaultValue, given + m.offset, m.desc, c->ctx)) {
                continue;
            }
            return Differ(c, sub, inA ? "present in the value only" : "present in the decoded value only");
        }
        /* When both sides leave an optional member out, there is nothing more to compare. */
        if (inA && !Equal(c, m.desc, a + m.offset, b + m.offset, sub)) {
            return 0;
        }
    }
    return 1;
}

static int ListsEqual(Compare *c, const AsnDesc *desc, const uint8_t *a, const uint8_t *b, const char *path)
{
    MemberView item = Member(desc, 0, c->ctx);
    /* Row 0 describes the items, and its offset gives both the count's width and where the items
       start. */
    uint8_t width = (uint8_t)item.offset; /* the items follow the count */
    uint64_t na = Unsigned(a, width), nb = Unsigned(b, width);
    if (na != nb) {
        char what[96];
        snprintf(what, sizeof what, "count %llu vs %llu", (unsigned long long)na, (unsigned long long)nb);
        return Differ(c, path, what);
    }
    const uint8_t *ia = Items(a, item.offset, c->ctx), *ib = Items(b, item.offset, c->ctx);
    for (uint64_t i = 0; i < na; i++) {
        char sub[512];
        snprintf(sub, sizeof sub, "%s[%llu]", path, (unsigned long long)i);
        /* Items lie back to back, item.desc->size bytes each. */
        if (!Equal(c, item.desc, ia + i * item.desc->size, ib + i * item.desc->size, sub)) {
            return 0;
        }
    }
    return 1;
}

static int ChoicesEqual(Compare *c, const AsnDesc *desc, const uint8_t *a, const uint8_t *b, const char *path)
{
    /* The first octet is the index of the chosen alternative. The range check reads only a[0],
       because b[0] is equal by then. */
    if (a[0] != b[0]) {
        char what[96];
        snprintf(what, sizeof what, "alternative %u vs %u", a[0], b[0]);
        return Differ(c, path, what);
    }
    if (a[0] >= desc->memberCount) {
        return Differ(c, path, "alternative out of range");
    }
    MemberView m = Member(desc, a[0], c->ctx);
    char sub[512];
    if (m.name != NULL) {
        snprintf(sub, sizeof sub, "%s/%s", path, m.name);
    } else {
        snprintf(sub, sizeof sub, "%s/%u", path, a[0]);
    }
    return Equal(c, m.desc, a + m.offset, b + m.offset, sub);
}

static int Equal(Compare *c, const AsnDesc *desc, const uint8_t *a, const uint8_t *b, const char *path)
{
    switch (desc->type) {
    case ASN_TYPE_NULL:
        return 1;
    case ASN_TYPE_BOOLEAN:
        return (a[0] != 0) == (b[0] != 0) ? 1 : Differ(c, path, "boolean differs");
    case ASN_TYPE_INTEGER:
    case ASN_TYPE_ENUMERATED: {
        /* Read at the type's width and sign-extended, so only the used octets decide equality. */
        uint8_t width = desc->type == ASN_TYPE_INTEGER ? desc->params.vint.width : desc->params.venum.width;
        int64_t x = 0, y = 0;
        AsnMaskInt64Value(a, width, &x);
        AsnMaskInt64Value(b, width, &y);
        if (x == y) {
            return 1;
        }
        char what[96];
        snprintf(what, sizeof what, "%lld vs %lld", (long long)x, (long long)y);
        return Differ(c, path, what);
    }
    case ASN_TYPE_REAL: {
        double x, y;
        memcpy(&x, a, sizeof x);
        memcpy(&y, b, sizeof y);
        /* The comparison is bitwise, so -0.0 and 0.0 differ and equal infinities match. Any NaN
           matches any NaN, whatever its payload. */
        if (memcmp(&x, &y, sizeof x) == 0 || (isnan(x) && isnan(y))) {
            return 1;
        }
        char what[96];
        snprintf(what, sizeof what, "%.17g vs %.17g", x, y);
        return Differ(c, path, what);
    }
    case ASN_TYPE_CSTRING:
    case ASN_TYPE_OSTRING:
    case ASN_TYPE_BSTRING:
        return StringsEqual(c, desc, a, b, path);
    case ASN_TYPE_OBJECT_IDENTIFIER: {
        /* A 16-bit arc count, then 32-bit arcs from offset 2, inline or behind a pointer. With no
           arcs, nothing behind the count is read. */
        uint16_t na, nb;
        memcpy(&na, a, sizeof na);
        memcpy(&nb, b, sizeof nb);
        if (na != nb) {
            return Differ(c, path, "arc count differs");
        }
        return na == 0 || memcmp(Items(a, 2, c->ctx), Items(b, 2, c->ctx), 4u * na) == 0
                   ? 1 : Differ(c, path, "arcs differ");
    }
    case ASN_TYPE_SEQUENCE:
        return SequencesEqual(c, desc, a, b, path);
    case ASN_TYPE_SEQUENCE_OF:
    case ASN_TYPE_SET_OF:
        return ListsEqual(c, desc, a, b, path);
    case ASN_TYPE_CHOICE:
    case ASN_TYPE_OPENTYPE:
        return ChoicesEqual(c, desc, a, b, path);
    default:
        /* A type code outside this switch is reported as a difference, not skipped. */
        return Differ(c, path, "unknown type code");
    }
}

int ValuesEqual(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx, char *where, size_t whereSize)
{
    Compare c = { ctx, where, whereSize };
    where[0] = '\0';
    return Equal(&c, desc, a, b, desc->name.str != NULL ? desc->name.str : "value");
}
