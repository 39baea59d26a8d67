// Parameterised types: the assignment keeps its body as text; each use is
// instantiated by substituting the actual parameters and reading it again.
#ifndef SYNTAX_PARAM_H
#define SYNTAX_PARAM_H

#include <memory>
#include <string>
#include <vector>

#include "syntax/builtin.h"
#include "syntax/mod_ctx.h"
#include "syntax/syntax_common.h"

class ParamAssign : public SyntaxHashable {
public:
    Ret FromToken(Token& assignment, unsigned long moduleId, const TagDefault& moduleTagMode);
    // A new, expanded instance for the actual texts args, or null.
    std::unique_ptr<TypeDef> ReParseParams(const std::vector<std::string>& args, ModCtx& mctx) const;

    std::string typeText;
    std::vector<std::string> params;
    // Instances are tagged as the defining module says, wherever they are used.
    TagDefault tagMode{false, TAG_MODE_EXPLICIT};
};

// A use T{...} of a parameterised type, replaced by its instance at expansion.
class DefinedParamType : public Builtin {
public:
    Ret FromToken(Token& t);
    std::unique_ptr<TypeDef> Expand(ModCtx& mctx) override;
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;

    std::string name;
    std::vector<std::string> args;
};

// Replaces every whole-word occurrence of name in text by value; a match
// inside a longer identifier (T in INTEGER) is left alone.
std::string SubstituteWord(const std::string& text, const std::string& name, const std::string& value);

#endif
