// ENUMERATED: numbered items, C width and codec functions.
#include "syntax/simple_types.h"

Ret Enumerated::FromToken(Token& enumeratedType)
{
    Tokens children(enumeratedType);
    Token* named = children.NextRule(RULE_NamedElements);
    if (named != nullptr) {
        Ret r = items.FromToken(*named);
        if (r != RET_OK) {
            return r;
        }
    }
    // UpdateValues gives unnumbered root items free numbers and sorts both lists by value, so it
    // has to run after the read and before any lookup or table output.
    return items.UpdateValues();
}

Ret Enumerated::BuildValue(std::string& text, ModCtx& mctx, long& value)
{
    (void)mctx;
    // The text is taken only as an item name; no numeric literal or value reference is tried here,
    // and a miss leaves value 0.
    return items.GetValue(text, value);
}

Ret Enumerated::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    def.kind = kValueEnumerated;
    def.builtinName = BuiltinTypeName();
    return items.AddValue(text, mctx, def);
}

uint16_t Enumerated::GetAttrs() const
{
    // An extensible list adds the two extension flags to the both-bounds flag that every
    // enumeration carries.
    return items.extensible ? (kDescExtensible | kDescExtConstraint | kDescBothBounds) : kDescBothBounds;
}

void Enumerated::SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const
{
    static const CodecNames plain = {"AsnPerEncodeEnum", "AsnPerDecodeEnum", "AsnBerEncodeEnum",
                                     "AsnBerDecodeEnum", "AsnXerEncodeEnum", "AsnXerDecodeEnum"};
    static const CodecNames ext = {"AsnPerEncodeEnumExt", "AsnPerDecodeEnumExt", "AsnBerEncodeEnum",
                                   "AsnBerDecodeEnum", "AsnXerEncodeEnum", "AsnXerDecodeEnum"};
    // The two tables differ only in the PER pair, so BER and XER use the same functions whether or
    // not the list is extensible.
    SetCodecNames(desc, ctx.method, items.extensible ? ext : plain);
}

namespace {

// With --enum-as-uint every item number must be representable in the chosen
// unsigned C type, or values would be silently truncated.
bool FitsEnumWidth(const NamedValueList& items, uint64_t width, const NamedValue*& bad)
{
    // Width is in bytes: 1 gives limit 255 and 2 gives 65535. Widths of 8 or more take the full
    // range, because shifting a 64-bit one by 64 is undefined.
    uint64_t limit = width >= 8 ? UINT64_MAX : ((uint64_t{1} << (8 * width)) - 1);
    for (const auto* list : {&items.root, &items.extension}) {
        for (const auto& item : *list) {
            // Negative numbers never fit an unsigned type. The first offending item, searching
            // root before extension, is reported through bad.
            if (item.value < 0 || static_cast<uint64_t>(item.value) > limit) {
                bad = &item;
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Ret Enumerated::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                         unsigned long& descIndex, LTag* tag)
{
    (void)constrain;
    (void)mctx;
    // Callers see this all-ones index whenever the function returns an error.
    descIndex = static_cast<unsigned long>(-1);
    AsnTypeInfo& desc = AllocTaggedDesc(tabs, ctx, tag, kAsnEnumerated);
    uint16_t index = desc.index;
    size_t count = items.Count();
    // Without a NamedElements child, FromToken leaves the lists empty and still succeeds, so an
    // empty enumeration is rejected only here.
    if (count == 0) {
        ASN_LOG(RET_IO_ERROR, "Enumerated, range is 0 %s", ctx.name.c_str());
        return RET_IO_ERROR;
    }
    // Each item becomes a C enumerator named after the type and the item.
    if (const NamedValue* repeated = items.FindRepeatedName()) {
        std::string where = ctx.name + "::" + repeated->name;
        ASN_LOG(RET_GRAMMAR_ERROR, "Duplicate enum item name: %s", where.c_str());
        return RET_GRAMMAR_ERROR;
    }
    uint64_t enumSize = tabs.config->enumSize;
    const NamedValue* bad = nullptr;
    // An enumSize of 0 skips the width check altogether.
    if (enumSize != 0 && !FitsEnumWidth(items, enumSize, bad)) {
        ASN_LOG(RET_IO_ERROR, "Enumerated %s: item %s(%ld) does not fit an unsigned %lu-byte value",
                ctx.name.c_str(), bad->name.c_str(), bad->value, static_cast<unsigned long>(enumSize));
        return RET_IO_ERROR;
    }
    // ub is the last item's position, not its number: three items a(5), b(9), c(20) give ub 2.
    desc.ub = static_cast<int64_t>(count) - 1;
    // unionA takes the configured byte width, or 4 when none is set. unionB is the index of the
    // last root item, e.g. 1 for a two-item root, and 0 when the root is empty.
    desc.unionA = static_cast<int8_t>(enumSize != 0 ? enumSize : 4);
    desc.unionB = items.root.empty() ? 0 : static_cast<uint8_t>(items.root.size() - 1);
    desc.flags = GetAttrs();
    SetCodecHookFunc(desc, ctx);
    int64_t offset = tabs.AddPoolText(items.toString());
    tabs.types[index].nameValueText.offset = offset;
    descIndex = index;
    return RET_OK;
}
