// A component of a SEQUENCE or CHOICE, or the element of a SEQUENCE OF.
#ifndef SYNTAX_NAMEDTYPE_H
#define SYNTAX_NAMEDTYPE_H

#include <memory>
#include <string>

#include "syntax/type_assign.h"

class NamedType {
public:
    Ret FromToken(Token& t, TagDefault& tagMode);
    Ret UpdateTypeByParams(ModCtx& mctx);
    // Generates the component's type under "<parent>::<name>".
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LocalTag* memberTag);

    std::string name;
    std::unique_ptr<TypeDef> typeDef;
};

#endif
