// Reading, expanding and generating a written type, and type assignments:
// one descriptor per type name, a fresh one per constrained use.
#include "syntax/type_assign.h"

#include "syntax/class_field.h"
#include "syntax/constructed_types.h"
#include "syntax/param.h"
#include "syntax/simple_types.h"
#include "syntax/string_types.h"

namespace {

// Bounds g_constrainedNesting, which TypeAssign::IntoTabs checks before each constrained use.
constexpr unsigned int kMaxConstrainedNesting = 256;
// Constrained uses being generated. They bypass the table of generated
// names, so a type that uses itself under a subtype constraint would nest
// without end; the bound turns that into an error.
unsigned int g_constrainedNesting = 0;

// Makes a default object of kind T, lets it read its source, and hands it to
// the TypeDef only when the reading succeeded.
template <class T>
void ReadKind(std::unique_ptr<Builtin>& builtin, Token& t)
{
    auto kind = std::make_unique<T>();
    if (kind->FromToken(t) == RET_OK) {
        builtin = std::move(kind);
    } else {
        builtin.reset();
    }
}

// The same for the kinds that read the module's tagging default.
template <class T>
void ReadKind(std::unique_ptr<Builtin>& builtin, Token& t, TagDefault& tagMode)
{
    auto kind = std::make_unique<T>();
    if (kind->FromToken(t, tagMode) == RET_OK) {
        builtin = std::move(kind);
    } else {
        builtin.reset();
    }
}

// Used for kinds that read nothing from their token.
template <class T>
void MakeKind(std::unique_ptr<Builtin>& builtin)
{
    builtin = std::make_unique<T>();
}

}  // namespace

Ret TypeDef::FromToken(Token& type, TagDefault& tagMode)
{
    // A Type token holds tags, the type itself and a constraint, in that order. The constraint and
    // tags are parsed before the kind is built.
    std::string wholeText = TokTextTrimmed(type);
    Tokens children(type);
    Token tags = children.Next();
    Token proper = children.Next();
    Token constraint = children.Next();
    std::string constraintText = TokTextTrimmed(constraint);
    Ret r = constrain.FromToken(constraint);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to parse constraint: %s", constraintText.c_str());
        return r;
    }
    std::string tagsText = TokTextTrimmed(tags);
    r = Constrain::ParseTagsToken(tags, localTag);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to parse tags: %s", tagsText.c_str());
        return r;
    }
    if (IsRule(proper, RULE_BuiltinType)) {
        Tokens inner(proper);
        Token t = inner.Next();
        // The return value is not checked; ReadKind clears builtin when reading fails, so the null
        // check below reports it.
        FromBuiltinToken(t, tagMode);
        kind = BUILTIN;
    } else if (IsRule(proper, RULE_ReferencedType)) {
        Tokens inner(proper);
        Token t = inner.Next();
        FromReferencedToken(t);
        kind = REFERENCE;
    } else {
        ASN_LOG(RET_UNEXPECTED_ELEMENT, "Unexpected type: %s", TokText(proper).c_str());
        return RET_UNEXPECTED_ELEMENT;
    }
    if (!builtin) {
        ASN_LOG(RET_BUILTIN_CREATE_FAILED, "Failed to create builtin: %s", wholeText.c_str());
        return RET_BUILTIN_CREATE_FAILED;
    }
    builtin->NotifyConstrain(constrain);
    return RET_OK;
}

Ret TypeDef::FromBuiltinToken(Token& t, TagDefault& tagMode)
{
    // A token without a rule falls through to the default branch.
    switch (t.rule ? t.RuleId() : 0xFFFFFFFFu) {
    case RULE_CharacterStringType:
        ReadKind<CharacterString>(builtin, t);
        return RET_OK;
    case RULE_OctetStringType:
        ReadKind<OctetString>(builtin, t);
        return RET_OK;
    case RULE_BooleanType:
        MakeKind<Boolean>(builtin);
        return RET_OK;
    case RULE_NullType:
        MakeKind<Null>(builtin);
        return RET_OK;
    case RULE_RealType:
        MakeKind<Real>(builtin);
        return RET_OK;
    case RULE_ObjectIdentifierType:
        MakeKind<ObjectIdentifier>(builtin);
        return RET_OK;
    case RULE_IntegerType:
        ReadKind<Integer>(builtin, t);
        return RET_OK;
    case RULE_EnumeratedType:
        ReadKind<Enumerated>(builtin, t);
        return RET_OK;
    case RULE_BitStringType:
        ReadKind<BitString>(builtin, t);
        return RET_OK;
    case RULE_SequenceType:
        ReadKind<Sequence>(builtin, t, tagMode);
        return RET_OK;
    case RULE_ChoiceType:
        ReadKind<Choice>(builtin, t, tagMode);
        return RET_OK;
    case RULE_SequenceOfType:
        ReadKind<SequenceOf>(builtin, t, tagMode);
        return RET_OK;
    case RULE_ObjectClassFieldType:
        ReadKind<ClassField>(builtin, t);
        return RET_OK;
    default:
        SYN_LOG(RET_UNEXPECTED_ELEMENT, "FromBuiltinToken", "Unsupport builtin type: %s", RuleName(t));
        return RET_UNEXPECTED_ELEMENT;
    }
}

Ret TypeDef::FromReferencedToken(Token& t)
{
    if (IsRule(t, RULE_TypeName)) {
        ReadKind<DefinedType>(builtin, t);
        return RET_OK;
    }
    if (IsRule(t, RULE_ParameterizedType)) {
        ReadKind<DefinedParamType>(builtin, t);
        return RET_OK;
    }
    SYN_LOG(RET_UNEXPECTED_ELEMENT, "FromReferencedToken", "Unexpected rule: %s", RuleName(t));
    return RET_UNEXPECTED_ELEMENT;
}

// Under AUTOMATIC with no written tag, members are numbered in order as implicit context tags: for
// {a, b, c}, a becomes [0], b becomes [1] and c becomes [2]. Otherwise only tags that have a
// number are completed: the class defaults to context, and the mode to explicit when the default
// is missing or EXPLICIT, and to implicit in every other case.
void TypeDef::UpdateLocalTag(const TagDefault& tagMode, std::vector<LTag*> tags, bool hasOwnTag)
{
    // A module that names no tagging default is an EXPLICIT TAGS module:
    // peers wrap its tags written without a mode.
    if (tagMode.first && tagMode.second == TAG_MODE_AUTOMATIC && !hasOwnTag) {
        int64_t i = 0;
        for (LTag* tag : tags) {
            tag->number = {true, i++};
            tag->tagClass = {true, kTagClassContext};
            tag->mode = {true, TAG_MODE_IMPLICIT};
        }
        return;
    }
    TagMode def = (!tagMode.first || tagMode.second == TAG_MODE_EXPLICIT) ? TAG_MODE_EXPLICIT : TAG_MODE_IMPLICIT;
    for (LTag* tag : tags) {
        if (!tag->number.first) {
            continue;
        }
        if (!tag->tagClass.first) {
            tag->tagClass = {true, kTagClassContext};
        }
        if (!tag->mode.first) {
            tag->mode = {true, def};
        }
    }
}

// The builtin may return a replacement TypeDef. Its kind, builtin and constraint are adopted,
// while this TypeDef's written tag is kept.
Ret TypeDef::Expand(ModCtx& mctx)
{
    std::unique_ptr<TypeDef> r = builtin ? builtin->Expand(mctx) : nullptr;
    if (r) {
        kind = r->kind;
        builtin = std::move(r->builtin);
        constrain = r->constrain;
    }
    return RET_OK;
}

Ret TypeDef::IntoTabs(CodecTabs& tabs, const Constrain& outer, TraverseCtx& ctx, ModCtx& mctx,
                      unsigned long& descIndex, LocalTag* memberTag)
{
    descIndex = static_cast<unsigned long>(-1);
    if (!builtin) {
        ASN_LOG(RET_IO_ERROR, "Builtin not generated: %s", ctx.name.c_str());
        return RET_IO_ERROR;
    }
    // Each tag field is copied only when written, and its has-flag records whether it was.
    if (memberTag != nullptr) {
        if (localTag.number.first) {
            memberTag->number = localTag.number.second;
        }
        if (localTag.tagClass.first) {
            memberTag->tagClass = localTag.tagClass.second;
        }
        if (localTag.mode.first) {
            memberTag->mode = static_cast<uint32_t>(localTag.mode.second);
        }
        memberTag->hasNumber = localTag.number.first;
        memberTag->hasClass = localTag.tagClass.first;
        memberTag->hasMode = localTag.mode.first;
    }
    // An outer table constraint is inherited only when this type has none. It goes into a copy, so
    // this TypeDef's own constraint is left unchanged.
    if (!constrain.table && outer.table) {
        Constrain c = constrain;
        c.table = std::make_unique<TableConstrain>(*outer.table);
        return builtin->IntoTabs(tabs, c, ctx, mctx, descIndex, &localTag);
    }
    return builtin->IntoTabs(tabs, constrain, ctx, mctx, descIndex, &localTag);
}

// Uses the caller's constraint in place of its own and fills no member tag; TypeAssign uses this
// path for constrained uses.
Ret TypeDef::OverrideIntoTabs(CodecTabs& tabs, Constrain& c, TraverseCtx& ctx, ModCtx& mctx,
                              unsigned long& descIndex)
{
    descIndex = static_cast<unsigned long>(-1);
    if (!builtin) {
        ASN_LOG(RET_IO_ERROR, "Builtin not generated: %s", ctx.name.c_str());
        return RET_IO_ERROR;
    }
    return builtin->IntoTabs(tabs, c, ctx, mctx, descIndex, &localTag);
}

// ---- Type assignments -------------------------------------------------------

Ret TypeAssign::FromToken(Token& assignment, unsigned long id, TagDefault& tagMode,
                          const std::pair<bool, AsnMethod>& methodPair)
{
    moduleId = id;
    method = methodPair;
    Tokens children(assignment);
    // The assignment's children are the name and then the Type.
    name = TokText(children.Next());
    Token type = children.Next();
    if (!IsRule(type, RULE_Type)) {
        ASN_LOG(RET_UNEXPECTED_ELEMENT, "Unexpected rule: %s", TokText(type).c_str());
        return RET_UNEXPECTED_ELEMENT;
    }
    Ret r = typeDef.FromToken(type, tagMode);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to parse type define");
        return r;
    }
    CompleteOwnTagMode(tagMode);
    return RET_OK;
}

// The tag of the assignment itself (T ::= [6] INTEGER) takes the module's
// default mode like any other tag, so peers and the tables agree on whether
// T's encoding is wrapped. A tag on a CHOICE or an open type cannot replace
// an outer tag, so it is always explicit.
void TypeAssign::CompleteOwnTagMode(const TagDefault& tagMode)
{
    LTag& tag = typeDef.localTag;
    // Only a tag with a number and no written mode needs completing.
    if (!tag.number.first || tag.mode.first) {
        return;
    }
    const Builtin* b = typeDef.builtin.get();
    if (dynamic_cast<const Choice*>(b) != nullptr || dynamic_cast<const OpenType*>(b) != nullptr) {
        tag.mode = {true, TAG_MODE_EXPLICIT};
        return;
    }
    TypeDef::UpdateLocalTag(tagMode, {&tag}, true);
}

Ret TypeAssign::Expand(ModCtx& mctx)
{
    return typeDef.Expand(mctx);
}

Ret TypeAssign::IntoTabs(CodecTabs& tabs, const Constrain& outer, TraverseCtx& ctx, ModCtx& mctx,
                         unsigned long& descIndex)
{
    // A constrained use builds a fresh descriptor every time. The outer subtype replaces the
    // type's own subtype, while the rest of its own constraint is kept.
    if (outer.subtype && !outer.subtype->hasInnerType) {
        if (g_constrainedNesting >= kMaxConstrainedNesting) {
            ASN_LOG(RET_LIMIT_EXCEEDED, "Recursion depth exceeds the limit %u.", kMaxConstrainedNesting);
            return RET_LIMIT_EXCEEDED;
        }
        Constrain c = typeDef.constrain;
        c.subtype = std::make_unique<SubtypeConstrain>(*outer.subtype);
        ++g_constrainedNesting;
        Ret r = typeDef.OverrideIntoTabs(tabs, c, ctx, mctx, descIndex);
        --g_constrainedNesting;
        return r;
    }
    // An unconstrained use reuses the descriptor already recorded under this name.
    auto it = tabs.typeIndex.find(name);
    if (it != tabs.typeIndex.end() && it->second != static_cast<uint64_t>(-1)) {
        descIndex = static_cast<unsigned long>(it->second);
        UpdateIsOpenTypeKey(tabs, outer, descIndex);
        return RET_OK;
    }
    descIndex = static_cast<unsigned long>(-1);
    // A first generation runs under the assignment's own name and with no member tag.
    TraverseCtx own{name, mctx.method, false};
    return typeDef.IntoTabs(tabs, outer, own, mctx, descIndex, nullptr);
}

void TypeAssign::UpdateIsOpenTypeKey(CodecTabs& tabs, const Constrain& outer, unsigned long descIndex)
{
    // Only INTEGER descriptors reached as the key of an open-type table constraint are marked, by
    // setting unionB to 1.
    if (outer.table && outer.table->isOpenTypeKey && tabs.types[descIndex].asnType == kAsnInteger) {
        tabs.types[descIndex].unionB = 1;
    }
}
