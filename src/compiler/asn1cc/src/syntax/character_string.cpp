// The restricted character string types and CHARACTER STRING.
#include "syntax/string_types.h"

namespace {

// Pairs a grammar rule id with the numeric string kind that is stored in CharacterString::kind.
struct StringKind {
    uint32_t rule;
    int32_t kind;
};

// Grammar rule of each restricted type and the string kind it stands for.
const StringKind kStringKinds[] = {
    {RULE_BMPString, 0},        {RULE_GeneralString, 1},   {RULE_GraphicString, 2},
    {RULE_IA5String, 3},        {RULE_ISO646String, 4},    {RULE_NumericString, 5},
    {RULE_PrintableString, 6},  {RULE_TeletexString, 7},   {RULE_T61String, 8},
    {RULE_UniversalString, 9},  {RULE_UTF8String, 10},     {RULE_VideotexString, 11},
    {RULE_VisibleString, 12},   {RULE_UTCTime, 14},        {RULE_GeneralizedTime, 15},
};

// Kinds whose PER form has a known number of bits per character.
constexpr uint32_t kKnownMultiplierKinds = (1u << 0) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) |
                                           (1u << 9) | (1u << 12) | (1u << 14) | (1u << 15);
// Kinds whose constraints the codecs do not apply: the constraint is dropped.
constexpr uint32_t kUnconstrainedKinds = 0xE586;

}  // namespace

// The first table row whose rule matches wins. When no row matches, kind keeps its previous value
// and false is returned.
bool CharacterString::MapFromRestrictedStringTypeTok(const Token& t)
{
    for (const auto& entry : kStringKinds) {
        if (IsRule(t, entry.rule)) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

// Only the exact text CHARACTER STRING is accepted. It gets kind 13, which no restricted row uses.
bool CharacterString::MapFromUnrestrictedStringTypeTok(Token& t)
{
    if (TokText(t) != "CHARACTER STRING") {
        return false;
    }
    kind = 13;
    return true;
}

// The first child decides the form. The restricted flag is set before the name is mapped, so it
// stays set even when the name maps to no kind.
Ret CharacterString::FromToken(Token& characterStringType)
{
    Tokens children(characterStringType);
    Token type = children.Next();
    if (IsRule(type, RULE_RestrictedCharacterStringType)) {
        restricted = true;
        Tokens name(type);
        return MapFromRestrictedStringTypeTok(name.Next()) ? RET_OK : RET_UNEXPECTED_ELEMENT;
    }
    if (IsRule(type, RULE_UnrestrictedCharacterStringType)) {
        restricted = false;
        return MapFromUnrestrictedStringTypeTok(type) ? RET_OK : RET_UNEXPECTED_ELEMENT;
    }
    return RET_UNEXPECTED_ELEMENT;
}

// Kind 13 with a contents constraint keeps its constraints only when ENCODED BY is given; every
// other case is decided by the kind's bit in kUnconstrainedKinds. A kind outside 0..31 never drops
// anything. Dropping always clears table, subtype and contents together.
void CharacterString::NotifyConstrain(Constrain& constrain)
{
    bool drop = false;
    if (constrain.contents && kind == 13) {
        drop = !constrain.contents->hasEncodedBy;
    } else {
        drop = kind >= 0 && kind < 32 && ((kUnconstrainedKinds >> kind) & 1u) != 0;
    }
    if (drop) {
        constrain.table.reset();
        constrain.subtype.reset();
        constrain.contents.reset();
    }
}

// Reads the kind back from desc.unionA, so IntoTabs must store the kind before calling this; a
// kind above 15 gets no functions. The known-multiplier bit changes only the PER function names,
// and every kind shares the BER and XER names.
bool CharacterString::SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const
{
    uint8_t stringKind = static_cast<uint8_t>(desc.unionA);
    if (stringKind > 15) {
        return false;
    }
    bool known = ((kKnownMultiplierKinds >> stringKind) & 1u) != 0;
    const CodecNames names = {known ? "AsnPerEncodeCharStrKnownMulti" : "AsnPerEncodeCharStrOthers",
                              known ? "AsnPerDecodeCharStrKnownMulti" : "AsnPerDecodeCharStrOthers",
                              "AsnBerEncodeCharString", "AsnBerDecodeCharString",
                              "AsnXerEncodeCharString", "AsnXerDecodeCharString"};
    return SetCodecNames(desc, ctx.method, names);
}

Ret CharacterString::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                              unsigned long& descIndex, LTag* tag)
{
    SubtypeBoundInfo bounds;
    unsigned long index = 0;
    // The all-ones sentinel stays in descIndex on every failure path below.
    descIndex = static_cast<unsigned long>(-1);
    Ret r = AllocSizedDesc(tabs, constrain, ctx, mctx, tag, kAsnCString, true, bounds, index);
    if (r != RET_OK) {
        return r;
    }
    // The descriptor is fetched again by the index that AllocSizedDesc reported.
    AsnTypeInfo& desc = tabs.types[index];
    desc.unionA = static_cast<int8_t>(ToCodecStringType());
    if (!SetCodecHookFunc(desc, ctx)) {
        // bounds is read here only to build this message.
        ASN_LOG(RET_IO_ERROR, "Failed to make functions for %s. hasLb(%u) hasUb(%u) lb(%ld) ub(%ld)",
                ctx.name.c_str(), unsigned(bounds.hasLb), unsigned(bounds.hasUb), bounds.lb, bounds.ub);
        return RET_IO_ERROR;
    }
    descIndex = index;
    return RET_OK;
}

Ret CharacterString::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    (void)mctx;
    // The text must parse as a whole quoted string before anything is stored in def.
    if (!ParseValueText(text, RULE_CString)) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    def.kind = kValueString;
    def.builtinName = BuiltinTypeName();
    // Drops the first and last characters, which are the quotes. For example, "abc" in quotes
    // gives text abc and number 3, the length in bytes.
    def.text = text.substr(1, text.size() - 2);
    def.number = static_cast<int64_t>(def.text.size());
    return RET_OK;
}
