// A type as written at one place (tag, builtin or reference, constraint) and
// the assignment of a type to a name.
#ifndef SYNTAX_TYPE_ASSIGN_H
#define SYNTAX_TYPE_ASSIGN_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "syntax/builtin.h"
#include "syntax/constrain.h"
#include "syntax/mod_ctx.h"
#include "syntax/syntax_common.h"
#include "syntax/tag.h"
#include "syntax/traverse_ctx.h"

// kind tells whether builtin holds a builtin kind or a reference; localTag keeps absent parts
// absent until UpdateLocalTag or the assignment completes them.
class TypeDef {
public:
    enum Kind : int32_t { BUILTIN = 0, REFERENCE = 1 };

    Ret FromToken(Token& type, TagDefault& tagMode);
    Ret FromBuiltinToken(Token& t, TagDefault& tagMode);
    Ret FromReferencedToken(Token& t);
    // Completes the tags of SEQUENCE/CHOICE components from the module default.
    static void UpdateLocalTag(const TagDefault& tagMode, std::vector<LTag*> tags, bool hasOwnTag);
    // Must run before IntoTabs: the passes register all modules, resolve imports, expand, then
    // generate.
    Ret Expand(ModCtx& mctx);
    Ret IntoTabs(CodecTabs& tabs, const Constrain& outer, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LocalTag* memberTag);
    // Unlike IntoTabs, it takes the constraint as mutable and no member tag.
    Ret OverrideIntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                         unsigned long& descIndex);

    Kind kind = BUILTIN;
    std::unique_ptr<Builtin> builtin;
    Constrain constrain;
    LTag localTag;
};

class TypeAssign : public SyntaxHashable {
public:
    Ret FromToken(Token& assignment, unsigned long moduleId, TagDefault& tagMode,
                  const std::pair<bool, AsnMethod>& method);
    Ret Expand(ModCtx& mctx);
    Ret IntoTabs(CodecTabs& tabs, const Constrain& outer, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex);
    void UpdateIsOpenTypeKey(CodecTabs& tabs, const Constrain& outer, unsigned long descIndex);
    // Fills in only the parts of the own tag that the source left absent, from the module default.
    void CompleteOwnTagMode(const TagDefault& tagMode);

    TypeDef typeDef;
    // Present only when the module identifier names a codec rule; otherwise the run's method
    // applies.
    std::pair<bool, AsnMethod> method{false, ASN_METHOD_BER};
};

#endif
