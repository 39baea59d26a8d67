// Token and the Tokens cursor over a token's children.
#include "peg_ctx/peg_node.h"

namespace {
const char EMPTY_TEXT[] = "";
constexpr uint32_t NO_RULE_ID = 0xFFFFFFFFu;
}  // namespace

Token::Token() : textBase(EMPTY_TEXT) {}

uint32_t Token::RuleId() const
{
    return rule == nullptr ? NO_RULE_ID : static_cast<uint32_t>(rule->id);
}

namespace {

// A copy of the child's span that takes over its children; the child keeps
// its span so later NextRule scans still see it.
Token TakeChild(Token& child)
{
    Token taken(child.textBase, child.start, child.end);
    taken.rule = child.rule;
    taken.children = std::move(child.children);
    child.children.clear();
    return taken;
}

}  // namespace

Token Tokens::Next()
{
    if (index >= children.size()) {
        return Token();
    }
    return TakeChild(children[index++]);
}

Token* Tokens::NextRule(unsigned int id)
{
    for (uint64_t i = index; i < children.size(); ++i) {
        if (children[i].RuleId() == id) {
            index = i + 1;
            return &children[i];
        }
    }
    return nullptr;
}

Token Tokens::Last()
{
    if (children.empty()) {
        return Token();
    }
    return TakeChild(children.back());
}
