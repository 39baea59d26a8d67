// The PEG engine on small grammars of its own: attributes, ordered choice,
// labelled and unlabelled rules, lexical rules, depth limit, Tokens.
#include <gtest/gtest.h>

#include "parser/grammar_builder.h"
#include "token_dump.h"

namespace {

// A toy grammar exercising every node kind and attribute.
const GrammarRuleDef TOY_RULES[] = {
    {0, "Word", LEXICAL, "%lower+"},
    {1, "Pair", LABELLED, "Word Word"},
    {2, "Opt", LABELLED, "\"A\" Word? \"B\""},
    {3, "Many", LABELLED, "Word*"},
    {4, "Some", LABELLED, "Word+"},
    {5, "NotX", LABELLED, "!\"x\" Word"},
    {6, "AndX", LABELLED, "&\"x\" Word"},
    {7, "Greedy", LABELLED, "(\"a\" / \"a\" \"b\") \"c\""},
    {8, "Inner", UNLABELLED, "Word \",\" Word"},
    {9, "Outer", LABELLED, "\"(\" Inner \")\""},
    {10, "Nest", LABELLED, "\"(\" Nest \")\" / \"x\""},
    {11, "Glued", LEXICAL, "Word \" \" Word"},
    {12, "UseGlued", LABELLED, "Glued Word"},
    {13, "Empty", LABELLED, "Word?"},
    {14, "HoldsEmpty", LABELLED, "\"[\" Empty \"]\""},
    {15, "Loop", LABELLED, "Empty* \"Z\""},
    {16, "End", LABELLED, "Word %end"},
    {17, "Digits", LABELLED, "%digit %hexdigit %upper %alnum %letter %apos %quote"},
};
constexpr size_t TOY_COUNT = sizeof(TOY_RULES) / sizeof(TOY_RULES[0]);

class PegEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildGrammar(TOY_RULES, TOY_COUNT, rules_); }

    // Dump of a tracker-less parse from rule id, "NO MATCH" or the end.
    static std::string Parse(int id, std::string text)
    {
        std::unique_ptr<Token> token = rules_[id].Parse(PegCtx(text), rules_, nullptr);
        if (token == nullptr) {
            return "NO MATCH";
        }
        return DumpTokens(*token) + " @" + std::to_string(token->start) + "-" + std::to_string(token->end);
    }

    static PegRule rules_[TOY_COUNT];
};

PegRule PegEngineTest::rules_[TOY_COUNT];

TEST_F(PegEngineTest, AttributesAndShapes)
{
    const struct {
        int rule;
        const char* text;
        const char* expected;
    } cases[] = {
        {1, "ab cd", "Pair(Word\"ab\" Word\"cd\") @0-5"},
        {1, "ab", "NO MATCH"},
        // A missing optional is an empty success; the blanks before it stay inside.
        {2, "A  B", "Opt\"A  B\" @0-4"},
        {2, "A x B", "Opt(Word\"x\") @0-5"},
        {3, "", "Many\"\" @0-0"},
        {3, "ab cd ef", "Many(Word\"ab\" Word\"cd\" Word\"ef\") @0-8"},
        // The blanks skipped before the failed last attempt lie inside the token.
        {3, "ab  ", "Many(Word\"ab\") @0-4"},
        {4, "", "NO MATCH"},
        {4, "ab", "Some(Word\"ab\") @0-2"},
        {5, "x y", "NO MATCH"},
        {5, "y x", "NotX(Word\"y\") @0-1"},
        {6, "x y", "AndX(Word\"x\") @0-1"},
        {6, "y x", "NO MATCH"},
        // Ordered choice keeps "a" even though "a" "b" would let the rest match.
        {7, "a c", "Greedy\"a c\" @0-3"},
        {7, "a b c", "NO MATCH"},
        // A repeated element that matched nothing ends the repetition.
        {15, "Z", "Loop(Empty\"\") @0-1"},
        {15, "ab Z", "Loop(Empty(Word\"ab\")) @0-4"},
        // An unlabelled rule's tokens land directly among the parent's children.
        {9, "(ab, cd)", "Outer(Word\"ab\" Word\"cd\") @0-8"},
        {8, "ab,cd", "_(Word\"ab\" Word\"cd\") @0-5"},
        // A lexical rule skips nothing inside; its caller skips before it.
        {12, "  ab cd ef", "UseGlued(Glued(Word\"ab\" Word\"cd\") Word\"ef\") @2-10"},
        {12, "ab  cd ef", "NO MATCH"},
        {12, "ab /*c*/cd ef", "NO MATCH"},
        // A labelled rule matching the empty text still leaves its token.
        {14, "[ ]", "HoldsEmpty(Empty\"\") @0-3"},
        {16, "ab", "End(Word\"ab\") @0-2"},
        {16, "ab c", "NO MATCH"},
        {17, "1fZ9q'x'\"y\"", "Digits\"1fZ9q'x'\"y\"\" @0-11"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.rule, c.text), c.expected) << c.text;
    }
}

TEST_F(PegEngineTest, UnknownAttributeOrMatcherNeverMatches)
{
    std::string text = "a";
    PegNodeLiteral badAttr(static_cast<PegAttr>(9), "a");
    EXPECT_EQ(badAttr.Parse(PegCtx(text), rules_, nullptr), nullptr);
    PegNodeRuleInner badKind(PEG_ATTR_ONCE, static_cast<PegInnerRule>(42));
    EXPECT_EQ(badKind.Parse(PegCtx(text), rules_, nullptr), nullptr);
}

TEST_F(PegEngineTest, TrackerRecordsFurthestRuleEnd)
{
    std::string text = "ab cd ef";
    PegTracker tracker;
    // Pair matches "ab cd" and stops; the furthest rule end is 5.
    ASSERT_NE(rules_[1].Parse(PegCtx(text), rules_, &tracker), nullptr);
    EXPECT_EQ(tracker.furthest, 5u);
    EXPECT_EQ(tracker.depth, 0u);
    // A failed parse still records how far its successful parts reached.
    PegTracker failed;
    std::string bad = "ab cd 1";
    EXPECT_EQ(rules_[16].Parse(PegCtx(bad), rules_, &failed), nullptr);
    EXPECT_EQ(failed.furthest, 2u);
}

std::string Nested(size_t depth)
{
    return std::string(depth, '(') + "x" + std::string(depth, ')');
}

TEST_F(PegEngineTest, DepthLimitRefusesThe256thRuleAndRecovers)
{
    // Nest parses of n parentheses keep n + 1 rule parses in progress.
    PegTracker tracker;
    std::string deepest = Nested(254);
    EXPECT_NE(rules_[10].Parse(PegCtx(deepest), rules_, &tracker), nullptr);
    EXPECT_EQ(tracker.depth, 0u);

    std::string tooDeep = Nested(255);
    testing::internal::CaptureStdout();
    EXPECT_EQ(rules_[10].Parse(PegCtx(tooDeep), rules_, &tracker), nullptr);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "Recursion depth exceeds the limit 256. Parsing at 1:255.\n");
    EXPECT_EQ(tracker.depth, 0u);

    EXPECT_NE(rules_[10].Parse(PegCtx(deepest), rules_, &tracker), nullptr);
    // Without a tracker there is no limit.
    std::string veryDeep = Nested(600);
    EXPECT_NE(rules_[10].Parse(PegCtx(veryDeep), rules_, nullptr), nullptr);
}

TEST(PegSpliceTest, SplicingRefusesRunawayNesting)
{
    // 300 levels of rule-less tokens around one labelled token.
    PegRule labelled;
    labelled.name = "L";
    Token chain;
    chain.rule = &labelled;
    for (int i = 0; i < 300; ++i) {
        Token wrapper;
        wrapper.children.push_back(std::move(chain));
        chain = std::move(wrapper);
    }
    std::vector<Token> out;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PegNode::AppendParsed(out, &chain));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Recursion depth exceeds the limit 256.\n");

    // The counter is back at 0: a shallow splice works again.
    Token shallow;
    Token inner;
    inner.rule = &labelled;
    shallow.children.push_back(std::move(inner));
    EXPECT_TRUE(PegNode::AppendParsed(out, &shallow));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rule, &labelled);
}

TEST(TokensTest, CursorOverChildren)
{
    PegRule a;
    a.id = 7;
    a.name = "A";
    PegRule b;
    b.id = 9;
    b.name = "B";
    const char* text = "a b a";
    Token parent(text, 0, 5);
    const PegRule* order[] = {&a, &b, &a};
    for (int i = 0; i < 3; ++i) {
        Token child(text, 2 * i, 2 * i + 1);
        child.rule = order[i];
        child.children.emplace_back(text, 2 * i, 2 * i + 1);
        parent.children.push_back(std::move(child));
    }
    Tokens tokens(parent);
    EXPECT_TRUE(parent.children.empty());

    EXPECT_EQ(tokens.NextRule(42), nullptr);   // absent: index unchanged
    Token first = tokens.Next();
    EXPECT_EQ(first.rule, &a);
    EXPECT_EQ(first.children.size(), 1u);
    EXPECT_TRUE(tokens.children[0].children.empty());   // taken over
    EXPECT_EQ(tokens.children[0].end, 1u);              // span kept

    Token* nextA = tokens.NextRule(7);                   // skips the B
    ASSERT_NE(nextA, nullptr);
    EXPECT_EQ(nextA->start, 4u);
    EXPECT_EQ(tokens.index, 3u);
    EXPECT_EQ(tokens.NextRule(9), nullptr);              // passed over, not revisited

    for (int i = 0; i < 2; ++i) {
        Token past = tokens.Next();
        EXPECT_EQ(past.rule, nullptr);
        EXPECT_EQ(past.start, past.end);
        EXPECT_EQ(past.Text(), "");
    }
    Token last = tokens.Last();
    EXPECT_EQ(last.start, 4u);
    EXPECT_EQ(tokens.index, 3u);

    Token empty;
    Tokens none(empty);
    EXPECT_EQ(none.Last().rule, nullptr);
    EXPECT_EQ(none.Next().RuleId(), 0xFFFFFFFFu);
}

}  // namespace
