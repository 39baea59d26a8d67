// CHOICE: alternatives read like SEQUENCE components, one member row each.
#include "syntax/constructed_types.h"
#include "syntax/string_types.h"

namespace {

// The limit covers root and extension alternatives together.
constexpr size_t kMaxAlternatives = 255;

}  // namespace

// The shared component reader, run in CHOICE flavour, fills rootMembers and extMembers.
Ret Choice::FromToken(Token& token, TagDefault& tagMode)
{
    if (!IsRule(token, RULE_ChoiceType)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    return ReadComponents(token, tagMode, Flavour::CHOICE);
}

// The result of SetCodecNames is not passed on, so for a method with no names the descriptor keeps
// the function names it already had.
void Choice::SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const
{
    const CodecNames names = {extensible ? "AsnPerEncodeChoiceExt" : "AsnPerEncodeChoice",
                              extensible ? "AsnPerDecodeChoiceExt" : "AsnPerDecodeChoice",
                              "AsnBerEncodeChoice", "AsnBerDecodeChoice",
                              "AsnXerEncodeChoice", "AsnXerDecodeChoice"};
    SetCodecNames(desc, ctx.method, names);
}

Ret Choice::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                     unsigned long& descIndex, LTag* tag)
{
    // Member names are checked before this method allocates a descriptor, so a failure here adds
    // nothing to tabs.
    Ret named = CheckMemberNames(ctx);
    if (named != RET_OK) {
        return named;
    }
    AsnTypeInfo& desc = AllocTaggedDesc(tabs, ctx, tag, kAsnChoice);
    if (extensible) {
        desc.flags |= kDescExtensible;
    }
    // ub is the highest root index: three root alternatives give ub 2, and no root alternatives
    // give -1.
    desc.ub = static_cast<int64_t>(rootMembers.size()) - 1;
    size_t n = rootMembers.size() + extMembers.size();
    // These count checks run after allocation, so a refused choice still leaves its descriptor in
    // tabs.
    if (n == 0) {
        ASN_LOG(RET_MEMBER_TABLE_ERROR, "Choice %s is empty", ctx.name.c_str());
        return RET_MEMBER_TABLE_ERROR;
    }
    if (n > kMaxAlternatives) {
        ASN_LOG(RET_MEMBER_TABLE_ERROR, "Choice %s member count(%zu) exceeds the maximum(%zu)", ctx.name.c_str(),
                n, kMaxAlternatives);
        return RET_MEMBER_TABLE_ERROR;
    }
    descIndex = desc.index;
    desc.memberCount = static_cast<uint32_t>(n);
    // unionA carries the root count and extCount the extension count, while memberCount is their
    // sum.
    desc.unionA = static_cast<int8_t>(rootMembers.size());
    desc.extCount = static_cast<uint8_t>(extMembers.size());
    SetCodecHookFunc(desc, ctx);
    // The member rows are made last, once descIndex names the parent descriptor.
    return MakeCmMembers(descIndex, tabs, constrain, ctx, mctx, Flavour::CHOICE);
}

Ret Choice::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    // A choice value is an identifier, a colon and a value, as in "flag : TRUE". The first part
    // names the alternative and the second is its value text.
    std::unique_ptr<Token> value = ParseValueText(text, RULE_ChoiceValue);
    if (!value) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    def.kind = kValueComplex;
    def.builtinName = BuiltinTypeName();
    Tokens parts(*value);
    ValueDef child;
    child.valueName = TokText(parts.Next());
    std::string altText = TokTextTrimmed(parts.Next());
    const Component* alternative = nullptr;
    // Root alternatives are searched before extension ones, and the first alternative whose name
    // matches wins.
    for (auto* list : {&rootMembers, &extMembers}) {
        for (const auto& c : *list) {
            if (alternative == nullptr && c.member.name == child.valueName) {
                alternative = &c;
            }
        }
    }
    if (alternative == nullptr) {
        return RET_VALUE_PARSE_FAILED;
    }
    TypeDef* type = alternative->member.typeDef.get();
    if (type == nullptr || !type->builtin) {
        return RET_IO_ERROR;
    }
    // The alternative's own builtin parses the value text into child, and child becomes the only
    // child of def.
    Ret r = type->builtin->AddValue(altText, mctx, child);
    if (r != RET_OK) {
        return r;
    }
    def.children.push_back(child);
    return RET_OK;
}
