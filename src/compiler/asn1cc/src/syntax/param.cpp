// Parameterised type assignments and their instantiation.
#include "syntax/param.h"

#include <algorithm>
#include <cctype>

#include "peg_ctx/peg_ctx.h"
#include "syntax/type_assign.h"

namespace {

// Instances being read: a body that uses itself would instantiate forever.
// Real specifications nest instances a few levels deep; every level of a
// runaway instance becomes a nested type whose failure is logged on the way
// out, so the bound is kept well below the general recursion limit.
constexpr unsigned int kMaxInstanceNesting = 32;
unsigned int g_instanceNesting = 0;

// Bytes that continue an ASN.1 identifier or reference.
bool IsWordByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '&';
}

}  // namespace

// The end of a comment or quoted text starting at pos, or pos when none does:
// "--" runs to the next "--" or the line end, "/*" to "*/", and a quoted
// text (doubled quotes inside) or a bstring/hstring to its closing quote.
size_t SkipOpaque(const std::string& text, size_t pos)
{
    if (text.compare(pos, 2, "--") == 0) {
        size_t close = text.find("--", pos + 2);
        size_t line = text.find('\n', pos + 2);
        size_t end = std::min(close == std::string::npos ? text.size() : close + 2,
                              line == std::string::npos ? text.size() : line);
        return end;
    }
    if (text.compare(pos, 2, "/*") == 0) {
        size_t close = text.find("*/", pos + 2);
        return close == std::string::npos ? text.size() : close + 2;
    }
    if (text[pos] == '"' || text[pos] == '\'') {
        size_t close = text.find(text[pos], pos + 1);
        return close == std::string::npos ? text.size() : close + 1;
    }
    return pos;
}

std::string SubstituteWord(const std::string& text, const std::string& name, const std::string& value)
{
    // Only whole identifiers of the body are parameters: never part of a
    // longer name, nor anything inside a comment or a quoted text.
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t skip = SkipOpaque(text, pos);
        if (skip != pos) {
            out.append(text, pos, skip - pos);
            pos = skip;
            continue;
        }
        bool whole = !name.empty() && text.compare(pos, name.size(), name) == 0 &&
                     (pos == 0 || !IsWordByte(text[pos - 1])) &&
                     (pos + name.size() >= text.size() || !IsWordByte(text[pos + name.size()]));
        if (whole) {
            out += value;
            pos += name.size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

Ret ParamAssign::FromToken(Token& assignment, unsigned long id, const TagDefault& moduleTagMode)
{
    tagMode = moduleTagMode;
    Tokens outer(assignment);
    Token typeAssignment = outer.Next();
    Tokens children(typeAssignment);
    moduleId = id;
    name = TokText(children.Next());
    Token list = children.Next();
    Token body = children.Next();
    if (!IsRule(list, RULE_ParameterList) || !IsRule(body, RULE_Type)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    typeText = TokText(body);
    for (Token& parameter : list.children) {
        params.push_back(TokText(parameter.children.back()));
    }
    return RET_OK;
}

std::unique_ptr<TypeDef> ParamAssign::ReParseParams(const std::vector<std::string>& args, ModCtx& mctx) const
{
    if (params.size() != args.size()) {
        ASN_LOG(RET_BAD_ARGUMENTS, "params size: %lu, args size: %lu", static_cast<unsigned long>(params.size()),
                static_cast<unsigned long>(args.size()));
        return nullptr;
    }
    if (g_instanceNesting >= kMaxInstanceNesting) {
        ASN_LOG(RET_LIMIT_EXCEEDED, "Recursion depth exceeds the limit %u.", kMaxInstanceNesting);
        return nullptr;
    }
    std::string text = typeText;
    for (size_t i = 0; i < params.size(); ++i) {
        text = SubstituteWord(text, params[i], args[i]);
    }
    std::unique_ptr<Token> type = g_asnPegRules[RULE_Type].Parse(PegCtx(text), g_asnPegRules, nullptr);
    if (!type) {
        ASN_LOG(RET_PARAM_REPARSE_FAILED, "ParamTypeSyntaxError: %s", text.c_str());
        return nullptr;
    }
    auto instance = std::make_unique<TypeDef>();
    TagDefault definingModule = tagMode;
    if (instance->FromToken(*type, definingModule) != RET_OK) {
        ASN_LOG(RET_PARAM_REPARSE_FAILED, "Failed to parse tokens: %s", text.c_str());
        return nullptr;
    }
    ++g_instanceNesting;
    instance->Expand(mctx);
    --g_instanceNesting;
    return instance;
}

Ret DefinedParamType::FromToken(Token& t)
{
    Tokens children(t);
    name = TokText(children.Next());
    Token list = children.Next();
    for (const Token& arg : list.children) {
        std::string s = TokTextTrimmed(arg);
        if (!s.empty() && s[0] == '{') {
            s = s.size() >= 2 ? s.substr(1, s.size() - 2) : std::string();
        }
        args.push_back(s);
    }
    return RET_OK;
}

std::unique_ptr<TypeDef> DefinedParamType::Expand(ModCtx& mctx)
{
    ParamAssign* p = mctx.GetParamType(name);
    if (p == nullptr) {
        ASN_LOG(RET_PARAM_TYPE_NOT_FOUND, "Param type %s not found", name.c_str());
        return nullptr;
    }
    return p->ReParseParams(args, mctx);
}

Ret DefinedParamType::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                               unsigned long& descIndex, LTag* tag)
{
    (void)tabs;
    (void)constrain;
    (void)ctx;
    (void)mctx;
    (void)tag;
    descIndex = static_cast<unsigned long>(-1);
    return RET_LIMIT_EXCEEDED;
}
