// Assignments kept by name only (classes, objects, object sets,
// parameterised types).
#include "syntax/object.h"

Ret NamedOnlyAssign::FromToken(Token& t, unsigned long id)
{
    moduleId = id;
    Tokens children(t);
    Token first = children.Next();
    if (IsRule(first, RULE_ParameterizedTypeAssignment)) {
        Tokens inner(first);
        first = inner.Next();
    }
    name = TokText(first);
    return RET_OK;
}
