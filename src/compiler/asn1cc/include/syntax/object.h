// Information object classes, objects, object sets and parameterised type
// assignments. They are registered by name so that modules holding them
// compile; only the types and constraints that use them would generate them,
// and that machinery is not built yet, so they keep just their name.
#ifndef SYNTAX_OBJECT_H
#define SYNTAX_OBJECT_H

#include "syntax/mod_ctx.h"
#include "syntax/syntax_common.h"

// Reads the assignment's name (its first child) and keeps nothing else.
class NamedOnlyAssign : public SyntaxHashable {
public:
    Ret FromToken(Token& t, unsigned long moduleId);
};

class ClassAssign : public NamedOnlyAssign {};
class ObjectAssign : public NamedOnlyAssign {};
class ObjectSetAssign : public NamedOnlyAssign {};
class ParamAssign : public NamedOnlyAssign {};

#endif
