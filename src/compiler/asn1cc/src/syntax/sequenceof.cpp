// SEQUENCE OF: one element type, size bounds, one member row.
#include <algorithm>

#include "syntax/constructed_types.h"
#include "syntax/string_types.h"

Ret SequenceOf::FromToken(Token& token, TagDefault& tagMode)
{
    // An optional size constraint token comes before the element type, as in SEQUENCE (SIZE
    // (1..4)) OF, and is kept for NotifyConstrain.
    if (!IsRule(token, RULE_SequenceOfType)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(token);
    Token child = children.Next();
    if (IsRule(child, RULE_ElementSetSpecs)) {
        sizeConstrain = std::make_unique<SubtypeConstrain>();
        sizeConstrain->FromElemSpecsToken(child);
        child = children.Next();
    }
    // The element, and the components of an element SEQUENCE or CHOICE,
    // are tagged under the module's default like any other type.
    auto type = std::make_unique<TypeDef>();
    Ret r = type->FromToken(child, tagMode);
    if (r != RET_OK) {
        return r;
    }
    // Passing true for hasOwnTag means the element is never numbered automatically; only a written
    // element tag has its class and mode completed.
    TypeDef::UpdateLocalTag(tagMode, {&type->localTag}, true);
    item = std::make_unique<NamedType>();
    // builtin is set here, because TypeDef::FromToken returns an error whenever no builtin was
    // created.
    item->name = type->builtin->BuiltinTypeName();
    item->typeDef = std::move(type);
    return RET_OK;
}

std::unique_ptr<TypeDef> SequenceOf::Expand(ModCtx& mctx)
{
    if (item) {
        item->UpdateTypeByParams(mctx);
        if (item->typeDef && item->typeDef->builtin) {
            // Expansion may replace the element's builtin, so the row name is taken again from the
            // new kind.
            item->name = item->typeDef->builtin->BuiltinTypeName();
        }
    }
    return nullptr;
}

void SequenceOf::NotifyConstrain(Constrain& constrain)
{
    if (sizeConstrain) {
        // TypeDef::FromToken calls this after creating the builtin; the size bounds then become
        // the type's subtype constraint, replacing any earlier one.
        constrain.subtype = std::make_unique<SubtypeConstrain>(*sizeConstrain);
    }
}

Ret SequenceOf::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                         unsigned long& descIndex, LTag* tag)
{
    descIndex = static_cast<unsigned long>(-1);
    unsigned long index = AllocTaggedDesc(tabs, ctx, tag, kAsnSequenceOf).index;
    // A list has exactly one member row, the element.
    tabs.types[index].memberCount = 1;
    SubtypeBoundInfo bounds;
    Ret r = constrain.AnalyzeBoundInfo(bounds, mctx);
    if (r != RET_OK) {
        return r;
    }
    // PER encodes a list whose upper bound passes 64K as if unbounded; the C
    // capacity still follows the declared bound so a static array can hold
    // every list the type allows.
    long declaredUb = -1;
    // Example: SIZE (1..100000) under UPER clears the upper bound for the codec, keeps lb 1, and
    // later sets capacity to 100000. With no lower bound at all, PER uses 0.
    if (ctx.method == ASN_METHOD_APER || ctx.method == ASN_METHOD_UPER) {
        if (bounds.hasUb && bounds.ub > 65535) {
            declaredUb = bounds.ub;
            bounds.hasUb = false;
            bounds.ub = 0;
        }
        if (!bounds.hasLb) {
            bounds.hasLb = true;
            bounds.lb = 0;
        }
    }
    AsnTypeInfo& desc = tabs.types[index];
    r = ProcBoundary(bounds, desc);
    if (r != RET_OK) {
        return r;
    }
    descIndex = index;
    const CodecNames names = {"AsnPerEncodeList", "AsnPerDecodeList", "AsnBerEncodeList",
                              "AsnBerDecodeList", "AsnXerEncodeList", "AsnXerDecodeList"};
    SetCodecNames(desc, ctx.method, names);
    desc.flags = RangeFlags(constrain.subtype && constrain.subtype->extensible, bounds.hasLb, bounds.hasUb);
    ProcExtSizeRoom(bounds, desc);
    if (declaredUb > 0) {
        // Caps the capacity at the largest value a uint32_t can hold.
        desc.capacity = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(declaredUb), 4294967295u));
    }

    // The element row is added before the element is generated and is then reached by index,
    // because the element's IntoTabs may append rows of its own.
    size_t row = tabs.cmMembers.size();
    tabs.cmMembers.emplace_back();
    tabs.types[index].memberStart = static_cast<int64_t>(row);
    if (!item) {
        ASN_LOG(RET_IO_ERROR, "Builtin not generated: %s", ctx.name.c_str());
        return RET_IO_ERROR;
    }
    int64_t nameOffset = tabs.AddPoolText(item->name);
    tabs.cmMembers[row].name.offset = nameOffset;
    unsigned long itemIndex = 0;
    LocalTag itemTag;
    r = item->IntoTabs(tabs, constrain, ctx, mctx, itemIndex, &itemTag);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to generate named type: %s.item", ctx.name.c_str());
        return r;
    }
    tabs.cmMembers[row].descIndex = itemIndex;
    tabs.cmMembers[row].tag = itemTag;
    tabs.cmMembers[row].presenceBit = kNoPresenceBit;
    return RET_OK;
}

Ret SequenceOf::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    std::unique_ptr<Token> value = ParseValueText(text, RULE_SequenceOfValue);
    if (!value) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    def.kind = kValueComplex;
    def.builtinName = BuiltinTypeName();
    for (const Token& element : value->children) {
        ValueDef child;
        // Every element child is named after the element type, and children keep the order written
        // in the value.
        child.valueName = item ? item->name : std::string();
        if (!item || !item->typeDef || !item->typeDef->builtin) {
            return RET_IO_ERROR;
        }
        std::string elementText = TokTextTrimmed(element);
        Ret r = item->typeDef->builtin->AddValue(elementText, mctx, child);
        if (r != RET_OK) {
            return r;
        }
        def.children.push_back(child);
    }
    return RET_OK;
}
