// The PEG engine: a backtracking recursive-descent interpreter over rule
// tables. The cursor travels by value, so a failed branch needs no undo.
#include "peg_ctx/peg_node.h"

#include <cctype>

#include "common/logger.h"

namespace {

// Splices in progress (AppendParsed); a guard against runaway nesting.
unsigned int g_spliceDepth = 0;
constexpr unsigned int SPLICE_LIMIT = 256;

// The new token spans from start to the cursor's position and points at the cursor's text rather
// than holding its own copy.
std::unique_ptr<Token> MakeToken(const PegCtx& ctx, uint64_t start)
{
    return std::make_unique<Token>(ctx.Text().data(), start, ctx.Pos());
}

}  // namespace

// A labelled token (one with a rule) is kept whole; any other is dissolved and its children are
// spliced in, recursively. Example: a sequence with children [labelled A, literal, choice wrapping
// labelled B] contributes A and B only.
bool PegNode::AppendParsed(std::vector<Token>& children, Token* token)
{
    if (g_spliceDepth >= SPLICE_LIMIT) {
        Logger::Log(RET_LIMIT_EXCEEDED, __FILE__, __LINE__, "AppendParsed",
                    "Recursion depth exceeds the limit %u.", SPLICE_LIMIT);
        return false;
    }
    ++g_spliceDepth;
    bool ok = true;
    if (token->rule != nullptr) {
        children.push_back(std::move(*token));
    } else {
        // The children are moved out so the dissolved token is left empty.
        std::vector<Token> inner = std::move(token->children);
        token->children.clear();
        for (Token& child : inner) {
            if (!AppendParsed(children, &child)) {
                ok = false;
                break;
            }
        }
    }
    --g_spliceDepth;
    return ok;
}

namespace {

// Moves the cursor past a match and keeps its labelled tokens.
bool Accept(PegCtx& ctx, std::vector<Token>& children, std::unique_ptr<Token>& match)
{
    ctx.MoveTo(match->end);
    return PegNode::AppendParsed(children, match.get());
}

}  // namespace

// Applies the node's mark around ParseNode. Leading blanks and comments are skipped first, so
// start excludes them. NOT, AND, and an OPTIONAL or ZERO_OR_MORE without a first match all succeed
// with a zero-width token at start.
std::unique_ptr<Token> PegNode::Parse(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const
{
    ctx.ConsumeWhiteSpaceAndComments();
    uint64_t start = ctx.Pos();
    std::unique_ptr<Token> match = ParseNode(ctx, rules, tracker);
    std::vector<Token> children;

    switch (attr) {
        case PEG_ATTR_ONCE:
        case PEG_ATTR_ONE_OR_MORE:
            if (match == nullptr) {
                return nullptr;
            }
            break;
        case PEG_ATTR_AND:
            if (match == nullptr) {
                return nullptr;
            }
            match.reset();   // looks ahead only
            break;
        case PEG_ATTR_NOT:
            if (match != nullptr) {
                return nullptr;
            }
            break;
        case PEG_ATTR_OPTIONAL:
        case PEG_ATTR_ZERO_OR_MORE:
            break;
        default:
            return nullptr;
    }
    // Accept fails only when splicing exceeds the depth limit, and that fails the whole node.
    if (match != nullptr && !Accept(ctx, children, match)) {
        return nullptr;
    }
    // Each further iteration repeats the blank skip, so blanks between repeats belong to no child
    // but lie inside the token's span.
    bool repeats = attr == PEG_ATTR_ONE_OR_MORE || attr == PEG_ATTR_ZERO_OR_MORE;
    while (repeats && match != nullptr) {
        ctx.ConsumeWhiteSpaceAndComments();
        uint64_t before = ctx.Pos();
        match = ParseNode(ctx, rules, tracker);
        // An iteration that consumed nothing would repeat forever.
        if (match == nullptr || match->end <= before) {
            break;
        }
        if (!Accept(ctx, children, match)) {
            return nullptr;
        }
    }
    std::unique_ptr<Token> token = MakeToken(ctx, start);
    token->children = std::move(children);
    return token;
}

// The cursor is a copy: each element starts where the previous one ended, and a failing element
// abandons the whole sequence with the caller's cursor untouched. Element tokens are kept whole
// here; the enclosing Parse splices them.
std::unique_ptr<Token> PegNodeSequence::ParseNode(PegCtx ctx, const PegRule* rules,
                                                  PegTracker* tracker) const
{
    uint64_t start = ctx.Pos();
    std::vector<Token> children;
    children.reserve(elements.size());
    for (const PegNodePtr& element : elements) {
        std::unique_ptr<Token> r = element->Parse(ctx, rules, tracker);
        if (r == nullptr) {
            return nullptr;
        }
        ctx.MoveTo(r->end);
        children.push_back(std::move(*r));
    }
    std::unique_ptr<Token> token = MakeToken(ctx, start);
    token->children = std::move(children);
    return token;
}

// Ordered choice: the first alternative that parses wins and later ones are never tried, even if
// they would match more text. The result wraps that single token.
std::unique_ptr<Token> PegNodeChoice::ParseNode(PegCtx ctx, const PegRule* rules,
                                                PegTracker* tracker) const
{
    uint64_t start = ctx.Pos();
    for (const PegNodePtr& alternative : alternatives) {
        std::unique_ptr<Token> r = alternative->Parse(ctx, rules, tracker);
        if (r != nullptr) {
            ctx.MoveTo(r->end);
            std::unique_ptr<Token> token = MakeToken(ctx, start);
            token->children.push_back(std::move(*r));
            return token;
        }
    }
    return nullptr;
}

// Literals go through ConsumeMatched, so a literal starting with a letter does not match the
// prefix of a longer word.
std::unique_ptr<Token> PegNodeLiteral::ParseNode(PegCtx ctx, const PegRule*, PegTracker*) const
{
    uint64_t start = ctx.Pos();
    if (ctx.ConsumeMatched(text) != PEG_CTX_OK) {
        return nullptr;
    }
    return MakeToken(ctx, start);
}

// index is a rule id used directly as an array index, which BuildGrammar's id-order check makes
// line up with rules.
std::unique_ptr<Token> PegNodeRuleRefer::ParseNode(PegCtx ctx, const PegRule* rules,
                                                   PegTracker* tracker) const
{
    return rules[index].Parse(ctx, rules, tracker);
}

namespace {

// Character tests are plain functions: no captured state, no allocation.
bool TestDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool TestHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool TestLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool TestLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool TestUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool TestAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// APOS and QUOTE consume a whole quoted run; END consumes nothing and succeeds only at the end of
// the text; an unknown kind fails.
std::unique_ptr<Token> PegNodeRuleInner::ParseNode(PegCtx ctx, const PegRule*, PegTracker*) const
{
    uint64_t start = ctx.Pos();
    int result = PEG_CTX_NO_MATCH;
    switch (kind) {
        case PEG_INNER_DIGIT: result = ctx.ConsumeMatchedChar(TestDigit); break;
        case PEG_INNER_HEXDIGIT: result = ctx.ConsumeMatchedChar(TestHexDigit); break;
        case PEG_INNER_APOS: result = ctx.ConsumeQuoterWithChar('\''); break;
        case PEG_INNER_QUOTE: result = ctx.ConsumeQuoterWithChar('"'); break;
        case PEG_INNER_LETTER: result = ctx.ConsumeMatchedChar(TestLetter); break;
        case PEG_INNER_LOWER: result = ctx.ConsumeMatchedChar(TestLower); break;
        case PEG_INNER_UPPER: result = ctx.ConsumeMatchedChar(TestUpper); break;
        case PEG_INNER_ALNUM: result = ctx.ConsumeMatchedChar(TestAlnum); break;
        case PEG_INNER_END: result = ctx.TestEnd(); break;
        default: break;
    }
    if (result != PEG_CTX_OK) {
        return nullptr;
    }
    return MakeToken(ctx, start);
}

// Because ctx is a copy, turning off skipping for a lexical rule affects only this rule's subtree.
// The referencing node's Parse has already skipped leading blanks before the rule is entered.
std::unique_ptr<Token> PegRule::Parse(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const
{
    if (lexical) {
        ctx.DoNotSkipWhiteSpace();
    }
    if (tracker != nullptr) {
        // RecurseEnter: the 256th rule parse in progress fails.
        if (++tracker->depth >= PEG_RECURSION_LIMIT) {
            size_t line = 0;
            size_t column = 0;
            PegCtx::LineColumn(ctx.Text(), ctx.Pos(), line, column);
            Logger::Log(RET_LIMIT_EXCEEDED, __FILE__, __LINE__, "RecurseEnter",
                        "Recursion depth exceeds the limit %zu. Parsing at %zu:%zu.",
                        static_cast<size_t>(PEG_RECURSION_LIMIT), line, column);
            // The counter is lowered before returning so enter and leave stay balanced.
            --tracker->depth;
            return nullptr;
        }
    }
    // A rule with no top node never matches.
    std::unique_ptr<Token> t = top ? top->Parse(ctx, rules, tracker) : nullptr;
    if (tracker != nullptr) {
        --tracker->depth;
    }
    if (t == nullptr) {
        return nullptr;
    }
    // furthest records the greatest end reached by any successful rule, a high-water mark that
    // survives backtracking.
    if (tracker != nullptr && t->end > tracker->furthest) {
        tracker->furthest = t->end;
    }
    // Labelling is what makes AppendParsed keep this token whole; an unlabelled rule's token is
    // spliced away.
    if (!unlabelled) {
        t->rule = this;
    }
    return t;
}
