// The PEG engine: expression nodes, named rules, the parse-tree Token and
// the Tokens cursor the syntax model walks it with.
#ifndef ASN1CC_PEG_CTX_PEG_NODE_H
#define ASN1CC_PEG_CTX_PEG_NODE_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "peg_ctx/peg_ctx.h"

struct PegRule;

// One node of the parse tree. Its text is textBase[start, end).
struct Token {
    const char* textBase;
    const PegRule* rule = nullptr;   // null only for engine-internal tokens
    uint64_t start = 0;
    uint64_t end = 0;
    std::vector<Token> children;

    Token();
    Token(const char* base, uint64_t startPos, uint64_t endPos)
        : textBase(base), start(startPos), end(endPos) {}

    // The rule id, or 0xFFFFFFFF for a token without rule.
    uint32_t RuleId() const;
    std::string_view View() const { return std::string_view(textBase + start, end - start); }
    std::string Text() const { return std::string(View()); }
};

// A cursor over the children of one token, taken over from it.
class Tokens {
public:
    explicit Tokens(Token& token) : children(std::move(token.children)) { token.children.clear(); }

    // The child at index (its children moved out), or a default Token at the end.
    Token Next();
    // The first child from index on whose rule id is id; index moves past it.
    // Null (index unchanged) when there is none.
    Token* NextRule(unsigned int id);
    // The last child (its children moved out); index unchanged.
    Token Last();

    uint64_t index = 0;
    std::vector<Token> children;
};

// How often a node's own match is applied.
enum PegAttr : int32_t {
    PEG_ATTR_ONCE = 0,
    PEG_ATTR_OPTIONAL = 1,
    PEG_ATTR_AND = 2,           // and-predicate: consumes and keeps nothing
    PEG_ATTR_NOT = 3,           // not-predicate
    PEG_ATTR_ONE_OR_MORE = 4,
    PEG_ATTR_ZERO_OR_MORE = 5,
};

// Built-in byte matchers (ASCII classes).
enum PegInnerRule : int32_t {
    PEG_INNER_DIGIT = 0,
    PEG_INNER_HEXDIGIT = 1,
    PEG_INNER_APOS = 2,         // 'quoted run'
    PEG_INNER_QUOTE = 3,        // "quoted run"
    PEG_INNER_LETTER = 4,
    PEG_INNER_LOWER = 5,
    PEG_INNER_UPPER = 6,
    PEG_INNER_ALNUM = 7,
    PEG_INNER_END = 8,          // end of text; consumes nothing
};

// Depth and furthest-position bookkeeping of a tracked (whole file) parse.
struct PegTracker {
    uint64_t furthest = 0;
    uint64_t depth = 0;
};

// Rule parses in progress that a tracked parse allows; the next one fails.
constexpr uint64_t PEG_RECURSION_LIMIT = 256;

class PegNode {
public:
    explicit PegNode(PegAttr a) : attr(a) {}
    virtual ~PegNode() = default;
    // One match of the node itself; null for no match.
    virtual std::unique_ptr<Token> ParseNode(PegCtx ctx, const PegRule* rules,
                                             PegTracker* tracker) const = 0;

    // Skips whitespace/comments, applies attr around ParseNode; the result
    // carries no rule and holds only labelled tokens.
    std::unique_ptr<Token> Parse(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const;
    // Moves token (if it has a rule) or its labelled descendants onto children.
    static bool AppendParsed(std::vector<Token>& children, Token* token);

    PegAttr attr;
};

using PegNodePtr = std::shared_ptr<PegNode>;

class PegNodeSequence : public PegNode {
public:
    PegNodeSequence(PegAttr a, std::vector<PegNodePtr> elems) : PegNode(a), elements(std::move(elems)) {}
    std::unique_ptr<Token> ParseNode(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const override;
    std::vector<PegNodePtr> elements;
};

class PegNodeChoice : public PegNode {
public:
    PegNodeChoice(PegAttr a, std::vector<PegNodePtr> alts) : PegNode(a), alternatives(std::move(alts)) {}
    std::unique_ptr<Token> ParseNode(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const override;
    std::vector<PegNodePtr> alternatives;
};

class PegNodeLiteral : public PegNode {
public:
    // text must have static storage: it is not copied.
    PegNodeLiteral(PegAttr a, const char* t) : PegNode(a), text(t) {}
    std::unique_ptr<Token> ParseNode(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const override;
    const char* text;
};

class PegNodeRuleRefer : public PegNode {
public:
    PegNodeRuleRefer(PegAttr a, int32_t idx) : PegNode(a), index(idx) {}
    std::unique_ptr<Token> ParseNode(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const override;
    int32_t index;
};

class PegNodeRuleInner : public PegNode {
public:
    PegNodeRuleInner(PegAttr a, PegInnerRule k) : PegNode(a), kind(k) {}
    std::unique_ptr<Token> ParseNode(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const override;
    PegInnerRule kind;
};

// One named rule of a grammar; its id equals its index in the rule array.
struct PegRule {
    int32_t id = 0;
    const char* name = nullptr;
    bool lexical = false;      // no whitespace/comment skipping inside
    bool unlabelled = false;   // token dissolves into its parent
    std::unique_ptr<PegNode> top;

    // Parses ctx from this rule; rules is the whole rule array. tracker may
    // be null (no depth limit, no furthest position).
    std::unique_ptr<Token> Parse(PegCtx ctx, const PegRule* rules, PegTracker* tracker) const;
};

#endif
