// A value assignment: the value kept as source text and its type as an
// unread parse tree, interpreted afresh at each use.
#ifndef SYNTAX_VALUE_H
#define SYNTAX_VALUE_H

#include <string>
#include <utility>

#include "ctabs/codec_tabs.h"
#include "syntax/mod_ctx.h"
#include "syntax/syntax_common.h"

class TypeDef;

class ValueAssign : public SyntaxHashable {
public:
    ValueAssign() = default;
    // A value named or written as `text` of the type `type`: an existing value
    // assignment of that name is taken over, else the text is the value.
    ValueAssign(const std::string& text, const Token& type, ModCtx& mctx);

    Ret FromToken(Token& t, unsigned long moduleId, const std::pair<bool, AsnMethod>& method);
    Ret GetValue(ModCtx& mctx, long& value);
    Ret AddValue(ModCtx& mctx, ValueDef& def);
    Ret IntoTabs(CodecTabs& tabs, ModCtx& mctx);
    std::string GetTypeName() const;

    std::string valueText;
    Token typeToken;
    std::pair<bool, AsnMethod> method{false, ASN_METHOD_APER};

private:
    // A fresh, unexpanded reading of typeToken.
    void ReadType(TypeDef& type) const;
};

#endif
