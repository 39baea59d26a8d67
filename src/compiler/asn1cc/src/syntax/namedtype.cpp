// Components: a name and the type generated under "<parent>::<name>".
#include "syntax/namedtype.h"

Ret NamedType::FromToken(Token& t, TagDefault& tagMode)
{
    if (!IsRule(t, RULE_NamedType)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(t);
    name = TokText(children.Next());
    // typeDef is allocated before parsing, so it exists even when FromToken fails and the error is
    // returned.
    typeDef = std::make_unique<TypeDef>();
    Token type = children.Next();
    std::string typeText = TokTextTrimmed(type);
    Ret r = typeDef->FromToken(type, tagMode);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to parse Type in NamedType: %s", typeText.c_str());
    }
    return r;
}

Ret NamedType::UpdateTypeByParams(ModCtx& mctx)
{
    // A member that was never read has no typeDef and fails with RET_IO_ERROR.
    return typeDef ? typeDef->Expand(mctx) : RET_IO_ERROR;
}

Ret NamedType::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                        unsigned long& descIndex, LocalTag* memberTag)
{
    descIndex = static_cast<unsigned long>(-1);
    // Members are generated under the parent's name joined by "::", so "Msg" and "id" give
    // "Msg::id". descIndex stays all ones on any failure.
    TraverseCtx member{ctx.name + "::" + name, ctx.method, true};
    if (!typeDef) {
        ASN_LOG(RET_IO_ERROR, "Builtin not generated: %s", member.name.c_str());
        return RET_IO_ERROR;
    }
    return typeDef->IntoTabs(tabs, constrain, member, mctx, descIndex, memberTag);
}
