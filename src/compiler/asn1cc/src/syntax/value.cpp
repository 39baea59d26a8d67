// Value assignments: the value text is interpreted by a fresh reading of its
// type at each use.
#include "syntax/value.h"

#include "syntax/type_assign.h"

namespace {

// Value references being resolved: a ::= b, b ::= a would never end.
unsigned int g_valueNesting = 0;

}  // namespace

// When the module context already holds a value named by text, its name, value text and type token
// are copied. Otherwise text serves as both the name and the value text, and the given token is
// used as the type. Neither branch sets method or moduleId.
ValueAssign::ValueAssign(const std::string& text, const Token& type, ModCtx& mctx)
{
    ValueAssign* named = mctx.GetValue(text);
    if (named != nullptr) {
        name = named->name;
        valueText = named->valueText;
        typeToken = named->typeToken;
    } else {
        name = text;
        valueText = text;
        typeToken = type;
    }
}

// Reads the node's first three children in order: the name, the type token and the value node. The
// value text is the first child of that value node. The result is always RET_OK.
Ret ValueAssign::FromToken(Token& t, unsigned long id, const std::pair<bool, AsnMethod>& methodPair)
{
    method = methodPair;
    moduleId = id;
    Tokens children(t);
    name = TokText(children.Next());
    typeToken = children.Next();
    Token value = children.Next();
    Tokens valueChildren(value);
    valueText = TokText(valueChildren.Next());
    return RET_OK;
}

// Each call parses a local copy of the stored token from scratch, with no module tag default and
// explicit mode, so typeToken itself is never consumed.
void ValueAssign::ReadType(TypeDef& type) const
{
    Token copy = typeToken;
    TagDefault noDefault{false, TAG_MODE_EXPLICIT};
    type.FromToken(copy, noDefault);
}

Ret ValueAssign::GetValue(ModCtx& mctx, long& value)
{
    // GetValue and AddValue share one nesting counter. A cycle of references such as a ::= b, b
    // ::= a stops with RET_LIMIT_EXCEEDED instead of recursing without end.
    DepthGuard depth(g_valueNesting);
    if (depth.Exceeded()) {
        return RET_LIMIT_EXCEEDED;
    }
    TypeDef type;
    ReadType(type);
    // A type that resolves to no builtin cannot build a value and gives RET_IO_ERROR.
    if (!type.builtin) {
        return RET_IO_ERROR;
    }
    std::string text = valueText;
    return type.builtin->BuildValue(text, mctx, value);
}

Ret ValueAssign::AddValue(ModCtx& mctx, ValueDef& def)
{
    DepthGuard depth(g_valueNesting);
    if (depth.Exceeded()) {
        return RET_LIMIT_EXCEEDED;
    }
    TypeDef type;
    ReadType(type);
    if (!type.builtin) {
        return RET_IO_ERROR;
    }
    std::string text = valueText;
    return type.builtin->AddValue(text, mctx, def);
}

// Builds a row named after the value that carries its own encoding method. When the type has a
// contents constraint with ENCODED BY and the builtin reports category 1 or 2, the row becomes a
// test case. It is then named after the encodedBy text and keyed as name::encodedBy, so value v
// with encodedBy r gets the key "v::r".
Ret ValueAssign::IntoTabs(CodecTabs& tabs, ModCtx& mctx)
{
    TypeDef type;
    ReadType(type);
    ValueDef def;
    def.valueName = name;
    def.hasOwnMethod = method.first;
    def.ownMethod = static_cast<uint32_t>(method.second);
    std::string text = valueText;
    Ret r = type.builtin ? type.builtin->AddValue(text, mctx, def) : RET_IO_ERROR;
    std::string key = name;
    const ContentsConstrain* contents = type.constrain.contents.get();
    if (contents && contents->hasEncodedBy && type.builtin) {
        uint32_t category = type.builtin->BuiltinType(mctx);
        if (category == 1 || category == 2) {
            key = name + "::" + contents->encodedBy;
            def.valueName = contents->encodedBy;
            def.isTestCase = true;
        }
    }
    // The key is worked out before this check, but nothing reaches tabs unless AddValue succeeded.
    if (r != RET_OK) {
        return r;
    }
    return tabs.AddValue(def, key);
}

// The type's name is taken from the second child of the type token. If that child has no rule, an
// error is logged and an empty string is returned.
std::string ValueAssign::GetTypeName() const
{
    Token copy = typeToken;
    Tokens children(copy);
    children.Next();
    Token proper = children.Next();
    if (proper.rule) {
        return TokTextTrimmed(proper);
    }
    ASN_LOG(RET_IO_ERROR, "Not found value: %s's type", name.c_str());
    return "";
}
