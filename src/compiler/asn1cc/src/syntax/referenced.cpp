// A type written as the name of a type assignment: shared descriptor inside
// a constructed type, alias descriptor as the whole type of an assignment.
#include <unordered_set>

#include "syntax/simple_types.h"
#include "syntax/type_assign.h"

namespace {

// Alias descriptors whose target is being generated. Reaching one of them as
// the target of another alias means A ::= B, B ::= A: the copy would take
// the still empty descriptor, so the cycle is refused instead.
std::unordered_set<unsigned long> g_aliasesInProgress;

// Type references followed for a value: A ::= B, B ::= A would never end.
unsigned int g_referenceNesting = 0;

}  // namespace

Ret DefinedType::FromToken(Token& t)
{
    name = TokText(t);
    return RET_OK;
}

Ret DefinedType::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                          unsigned long& descIndex, LTag* tag)
{
    descIndex = static_cast<unsigned long>(-1);
    // A constrained alias (A ::= B (1..3)) is generated afresh under A's name
    // anyway; an alias descriptor in front of it would be a second descriptor
    // named A, and the generated index header would define A's index twice.
    bool constrained = constrain.subtype && !constrain.subtype->hasInnerType;
    if (!ctx.isMember && !constrained) {
        return AliasIntoTabs(tabs, constrain, ctx, mctx, descIndex, tag);
    }
    TypeAssign* target = mctx.GetType(name);
    if (target == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Type %s not found", name.c_str());
        return RET_NOT_FOUND;
    }
    Ret r = target->IntoTabs(tabs, constrain, ctx, mctx, descIndex);
    if (r == RET_OK && !ctx.isMember && tag != nullptr) {
        ApplyTag(tabs.types[descIndex].tag, *tag);
    }
    return r;
}

Ret DefinedType::AliasIntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                               unsigned long& descIndex, LTag* tag)
{
    descIndex = static_cast<unsigned long>(-1);
    TypeAssign* target = mctx.GetType(name);
    if (target == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Type %s not found", name.c_str());
        return RET_NOT_FOUND;
    }
    unsigned long self = tabs.AllocDesc(ctx).index;
    g_aliasesInProgress.insert(self);
    unsigned long i = static_cast<unsigned long>(-1);
    Ret r = target->IntoTabs(tabs, constrain, ctx, mctx, i);
    if (r == RET_OK && g_aliasesInProgress.count(i) != 0) {
        ASN_LOG(RET_NOT_FOUND, "Type %s is an alias of itself", ctx.name.c_str());
        r = RET_NOT_FOUND;
    }
    g_aliasesInProgress.erase(self);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to generate named type: %s.item", ctx.name.c_str());
        return r;
    }
    AsnTypeInfo& alias = tabs.types[self];
    const AsnTypeInfo& src = tabs.types[i];
    PoolText ownName = alias.name;
    alias = src;
    alias.index = static_cast<uint16_t>(self);
    alias.name = ownName;
    alias.aliasOf = static_cast<int64_t>(i);
    if (alias.structIndex == -1) {
        alias.structIndex = static_cast<int64_t>(i);
    }
    if (tag != nullptr) {
        ApplyTag(alias.tag, *tag);
    }
    descIndex = self;
    return RET_OK;
}

Ret DefinedType::BuildValue(std::string& text, ModCtx& mctx, long& value)
{
    DepthGuard depth(g_referenceNesting);
    if (depth.Exceeded()) {
        return RET_LIMIT_EXCEEDED;
    }
    TypeAssign* target = mctx.GetType(name);
    if (target == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Type %s not found", name.c_str());
        return RET_NOT_FOUND;
    }
    if (!target->typeDef.builtin) {
        return RET_IO_ERROR;
    }
    return target->typeDef.builtin->BuildValue(text, mctx, value);
}

Ret DefinedType::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    DepthGuard depth(g_referenceNesting);
    if (depth.Exceeded()) {
        return RET_LIMIT_EXCEEDED;
    }
    TypeAssign* target = mctx.GetType(name);
    if (target == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Type %s not found", name.c_str());
        return RET_NOT_FOUND;
    }
    if (!def.typeResolved) {
        def.typeName = name;
        def.typeResolved = true;
    }
    if (!target->typeDef.builtin) {
        return RET_IO_ERROR;
    }
    return target->typeDef.builtin->AddValue(text, mctx, def);
}
