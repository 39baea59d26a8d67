/*
 * Compares two C values of one descriptor by walking the descriptor tree recursively, and returns
 * the path of the first difference or an empty string. Diff dispatches on the type. Member rows
 * come through RowOf, which picks BER or common rows by the context's rule. Items finds list and
 * string storage either inline or behind a stored pointer, by the context's storage form. The
 * context therefore has to carry the same rule and storage form the values were built under. Paths
 * grow as .i for SEQUENCE members, [i] for list items and /k for the chosen alternative.
 */
#include "value_compare.h"

#include <cmath>
#include <cstring>

namespace {

// In pointer mode the field at offset holds the address of the items, and memcpy reads it without
// assuming alignment. Otherwise the items sit inline in the value, starting at offset.
const uint8_t *Items(const void *value, size_t offset, const AsnCtx *ctx)
{
    const uint8_t *at = static_cast<const uint8_t *>(value) + offset;
    if (!ctx->pointerMode) {
        return at;
    }
    const uint8_t *p;
    std::memcpy(&p, at, sizeof p);
    return p;
}

// The fields of one member row that the comparison needs. Tables for ber
// and der carry BER rows, tables for the other rules common rows.
struct MemberRow {
    const AsnDesc *desc;
    uint64_t offset;
    uint16_t flags;
    uint16_t presenceBit;
    const AsnDefValType *defaultValue;
};

// The same member index reads different row layouts by rule, so a context whose rule disagrees
// with the tables would read the wrong rows.
MemberRow RowOf(const AsnDesc *desc, uint32_t i, const AsnCtx *ctx)
{
    if (ctx->rule == ASN_BER || ctx->rule == ASN_DER) {
        const AsnBerMemberDesc &r = desc->members.ber[i];
        return { r.desc, r.offset, r.flags, r.presenceBit, r.defaultValue };
    }
    const AsnCmMemberDesc &r = desc->members.cm[i];
    return { r.desc, r.offset, r.flags, r.presenceBit, r.defaultValue };
}

// Flag 0x01 marks a member that can be absent, and presenceBit 255 means it has no bit, so both
// count as present. Bits are numbered from the low end of each byte: bit 10 is bit 2 of byte 1.
bool Present(const uint8_t *v, const MemberRow &row)
{
    if (!(row.flags & 0x01) || row.presenceBit == 255) {
        return true;
    }
    return (v[row.presenceBit / 8] >> (row.presenceBit % 8)) & 1;
}

std::string Diff(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx, const std::string &path);

// The length sits in the first lenWidth bytes and the items follow at that offset. A width of 0
// means a fixed size, so both lengths are range.lb. Bit strings count bits: for 9 bits, one whole
// byte is compared and then the mask 0xFF << 7, kept as 0x80, compares only the top bit of the
// second byte.
std::string StringDiff(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx, const std::string &path)
{
    uint8_t width = desc->params.vstr.lenWidth;
    uint64_t la = static_cast<uint64_t>(desc->range.lb), lb = la;
    if (width != 0) {
        AsnMaskUint64Value(a, width, &la);
        AsnMaskUint64Value(b, width, &lb);
    }
    if (la != lb) {
        return path + " length " + std::to_string(la) + " vs " + std::to_string(lb);
    }
    bool bits = desc->type == ASN_TYPE_BSTRING;
    uint64_t whole = bits ? la / 8 : la;
    const uint8_t *pa = Items(a, width, ctx), *pb = Items(b, width, ctx);
    if (whole && std::memcmp(pa, pb, whole) != 0) {
        return path + " bytes";
    }
    if (bits && la % 8) {
        uint8_t mask = static_cast<uint8_t>(0xFF << (8 - la % 8));
        if ((pa[whole] & mask) != (pb[whole] & mask)) {
            return path + " last bits";
        }
    }
    return "";
}

std::string Diff(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx, const std::string &path)
{
    const uint8_t *va = static_cast<const uint8_t *>(a), *vb = static_cast<const uint8_t *>(b);
    switch (desc->type) {
    case ASN_TYPE_NULL:
        return "";
    case ASN_TYPE_BOOLEAN:
        // Any nonzero byte is true, so 1 and 0xFF compare equal.
        return (va[0] != 0) == (vb[0] != 0) ? "" : path + " boolean";
    case ASN_TYPE_INTEGER:
    case ASN_TYPE_ENUMERATED: {
        // Only the width bytes the descriptor declares are compared.
        uint8_t w = desc->type == ASN_TYPE_INTEGER ? desc->params.vint.width : desc->params.venum.width;
        return std::memcmp(va, vb, w) == 0 ? "" : path + " integer";
    }
    case ASN_TYPE_REAL: {
        double x, y;
        std::memcpy(&x, va, 8);
        std::memcpy(&y, vb, 8);
        // Comparing bit patterns makes 0.0 and -0.0 differ, while any two NaNs are taken as equal.
        bool same = std::memcmp(&x, &y, 8) == 0 || (std::isnan(x) && std::isnan(y));
        return same ? "" : path + " real " + std::to_string(x) + " vs " + std::to_string(y);
    }
    case ASN_TYPE_CSTRING:
    case ASN_TYPE_OSTRING:
    case ASN_TYPE_BSTRING:
        return StringDiff(desc, a, b, ctx, path);
    // A two-byte arc count is followed, at offset 2, by four-byte arcs; only the counted arcs are
    // compared.
    case ASN_TYPE_OBJECT_IDENTIFIER: {
        uint16_t ca, cb;
        std::memcpy(&ca, va, 2);
        std::memcpy(&cb, vb, 2);
        if (ca != cb) {
            return path + " arc count";
        }
        return ca == 0 || std::memcmp(Items(a, 2, ctx), Items(b, 2, ctx), 4u * ca) == 0 ? "" : path + " arcs";
    }
    case ASN_TYPE_SEQUENCE:
        for (uint32_t i = 0; i < desc->memberCount; i++) {
            const MemberRow row = RowOf(desc, i, ctx);
            std::string sub = path + "." + std::to_string(i);
            bool pa = Present(va, row), pb = Present(vb, row);
            // Flag 0x04 marks a DEFAULT member. When only one side holds it, that side must equal
            // the default, because an omitted member stands for its default value.
            const AsnDefValType *def = (row.flags & 0x04) ? row.defaultValue : nullptr;
            if (def != nullptr && pa != pb) {
                const uint8_t *given = pa ? va : vb;
                if (!AsnValIsEqual(def, given + row.offset, row.desc, ctx)) {
                    return sub + " differs from its default";
                }
                continue;
            }
            if (pa != pb) {
                return sub + " presence";
            }
            if (pa) {
                std::string d = Diff(row.desc, va + row.offset, vb + row.offset, ctx, sub);
                if (!d.empty()) {
                    return d;
                }
            }
        }
        return "";
    case ASN_TYPE_SEQUENCE_OF:
    case ASN_TYPE_SET_OF: {
        // For lists the row's offset is both the width of the count field and the offset of the
        // items. Items are compared one by one, each row.desc->size bytes apart.
        const MemberRow row = RowOf(desc, 0, ctx);
        uint64_t ca = 0, cb = 0;
        AsnMaskUint64Value(va, static_cast<uint8_t>(row.offset), &ca);
        AsnMaskUint64Value(vb, static_cast<uint8_t>(row.offset), &cb);
        if (ca != cb) {
            return path + " count " + std::to_string(ca) + " vs " + std::to_string(cb);
        }
        const uint8_t *ia = Items(a, row.offset, ctx), *ib = Items(b, row.offset, ctx);
        for (uint64_t i = 0; i < ca; i++) {
            std::string d = Diff(row.desc, ia + i * row.desc->size, ib + i * row.desc->size, ctx,
                                 path + "[" + std::to_string(i) + "]");
            if (!d.empty()) {
                return d;
            }
        }
        return "";
    }
    case ASN_TYPE_CHOICE:
    case ASN_TYPE_OPENTYPE: {
        // The index byte comes first. An index past the alternatives is reported instead of being
        // used to read a row.
        if (va[0] != vb[0] || va[0] >= desc->memberCount) {
            return path + " choice index";
        }
        const MemberRow row = RowOf(desc, va[0], ctx);
        return Diff(row.desc, va + row.offset, vb + row.offset, ctx, path + "/" + std::to_string(va[0]));
    }
    default:
        return path + " unknown type";
    }
}

}  // namespace

std::string DescribeValueDifference(const AsnDesc *desc, const void *a, const void *b, AsnCtx *ctx)
{
    // The root of every path is the type's name, or "value" when the descriptor has none.
    return Diff(desc, a, b, ctx, desc->name.str != nullptr ? desc->name.str : "value");
}
