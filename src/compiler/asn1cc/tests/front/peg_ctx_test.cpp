// The input cursor: literal boundaries, comments, quoted runs, positions.
#include <gtest/gtest.h>

#include "peg_ctx/peg_ctx.h"

namespace {

// One ConsumeMatched check from position 0; pos is compared only when the result is PEG_CTX_OK, so
// failing rows leave it at 0.
struct LiteralCase {
    const char* text;
    const char* literal;
    int result;
    uint64_t pos;   // position after a match
};

// A literal ending in a letter or digit stands only when the next byte cannot continue a word. A
// letter, a digit, or a single hyphen not followed by another hyphen holds it back. A blank, "(",
// "--", a byte above 127 or the end of the text lets it stand. Literals such as "::=" or "{" match
// whatever follows.
TEST(PegCtxTest, LiteralBoundaryRule)
{
    const LiteralCase cases[] = {
        {"INTEGER(0..7)", "INTEGER", PEG_CTX_OK, 7},
        {"INTEGER--c", "INTEGER", PEG_CTX_OK, 7},
        {"INTEGER", "INTEGER", PEG_CTX_OK, 7},
        {"INTEGERS", "INTEGER", PEG_CTX_NO_MATCH, 0},
        {"INTEGER2", "INTEGER", PEG_CTX_NO_MATCH, 0},
        {"INTEGER-x", "INTEGER", PEG_CTX_NO_MATCH, 0},
        {"END x", "END", PEG_CTX_OK, 3},
        {"END--", "END", PEG_CTX_OK, 3},
        {"END-", "END", PEG_CTX_NO_MATCH, 0},
        {"END\xC2\xA0", "END", PEG_CTX_OK, 3},      // a byte above 127 ends the word
        {"::=x", "::=", PEG_CTX_OK, 3},             // not a word: never held back
        {"{a", "{", PEG_CTX_OK, 1},
        {"integer", "INTEGER", PEG_CTX_NO_MATCH, 0}, // case-sensitive
        {"INT", "INTEGER", PEG_CTX_NO_MATCH, 0},     // text ends first
        {"", "", PEG_CTX_OK, 0},
        {"", "A", PEG_CTX_NO_MATCH, 0},
    };
    for (const LiteralCase& c : cases) {
        std::string text = c.text;
        PegCtx ctx(text);
        EXPECT_EQ(ctx.ConsumeMatched(c.literal), c.result) << c.text;
        if (c.result == PEG_CTX_OK) {
            EXPECT_EQ(ctx.Pos(), c.pos) << c.text;
        }
    }
}

struct SkipCase {
    const char* text;
    uint64_t pos;   // where skipping whitespace and comments stops
};

// Each row skips from position 0 and checks where it stops. In the first row all eight bytes
// before x count as blanks, including the single bytes 0x85 and 0xA0, while the two-byte run in
// the second row does not. In "-- a -- INTEGER" the second "--" closes the comment at 7, then one
// blank is skipped, giving 8.
TEST(PegCtxTest, SkipsWhitespaceAndComments)
{
    const SkipCase cases[] = {
        {" \t\v\f\r\n\x85\xA0x", 8},
        {"\xC2\xA0x", 0},                     // UTF-8 no-break space is not whitespace
        {"-- a -- INTEGER", 8},               // "--" closes a comment on its line
        {"--a--b", 5},
        {"-- a\nb", 5},                       // else the line feed closes it
        {"-- to the end", 13},
        {"-- x -- END", 8},                   // last line without line feed keeps END
        {"/* a /* b */ c */", 13},            // block comments do not nest
        {"/* never closed", 15},
        {"/*/ x", 5},                         // slash-star-slash opens, does not close
        {"-- a\n  /* b */ -- c --  d", 24},
        {"", 0},
    };
    for (const SkipCase& c : cases) {
        std::string text = c.text;
        PegCtx ctx(text);
        ctx.ConsumeWhiteSpaceAndComments();
        EXPECT_EQ(ctx.Pos(), c.pos) << c.text;
    }
}

// An unclosed block comment still moves the cursor to the end of the text but reports
// PEG_CTX_UNTERMINATED. Text that does not start with a comment reports PEG_CTX_NO_MATCH and keeps
// position 0.
TEST(PegCtxTest, CommentResults)
{
    std::string open = "/* never closed";
    PegCtx unterminated(open);
    EXPECT_EQ(unterminated.ConsumeComments(), PEG_CTX_UNTERMINATED);
    EXPECT_EQ(unterminated.Pos(), open.size());

    std::string plain = "x -- y";
    PegCtx none(plain);
    EXPECT_EQ(none.ConsumeComments(), PEG_CTX_NO_MATCH);
    EXPECT_EQ(none.Pos(), 0u);
}

// DoNotSkipWhiteSpace clears Skip() and turns the combined skip into a no-op, and a copied context
// keeps that setting; ConsumeWhiteSpace ignores it and still moves past the two blanks.
TEST(PegCtxTest, SkippingOffLeavesBlanks)
{
    std::string text = "  x";
    PegCtx ctx(text);
    ctx.DoNotSkipWhiteSpace();
    PegCtx copy = ctx;
    copy.ConsumeWhiteSpaceAndComments();
    EXPECT_EQ(copy.Pos(), 0u);
    EXPECT_FALSE(copy.Skip());
    copy.ConsumeWhiteSpace();   // explicit whitespace skipping still works
    EXPECT_EQ(copy.Pos(), 2u);
}

// MoveTo only moves forward within the text. A target before the cursor or beyond size 6 is
// refused and the position kept. The current position or exactly 6 is accepted, and after 6
// TestEnd reports the end.
TEST(PegCtxTest, MoveToNeverGoesBackOrPastTheEnd)
{
    std::string text = "abcdef";
    PegCtx ctx(text);
    EXPECT_EQ(ctx.MoveTo(3), PEG_CTX_OK);
    EXPECT_EQ(ctx.MoveTo(2), PEG_CTX_REFUSED);
    EXPECT_EQ(ctx.MoveTo(7), PEG_CTX_REFUSED);
    EXPECT_EQ(ctx.Pos(), 3u);
    EXPECT_EQ(ctx.MoveTo(3), PEG_CTX_OK);
    EXPECT_EQ(ctx.MoveTo(6), PEG_CTX_OK);
    EXPECT_EQ(ctx.TestEnd(), PEG_CTX_OK);
}

// ConsumeQuoterWithChar needs a closing quote and stops just past it, at 5 in "'abc'x". An
// unclosed run fails and keeps position 0. The first repeated quote closes the run even when
// another follows at once, a line feed may lie inside, and at the end of the text it fails.
TEST(PegCtxTest, QuotedRuns)
{
    std::string whole = "'abc'x";
    PegCtx ctx(whole);
    EXPECT_EQ(ctx.ConsumeQuoterWithChar('\''), PEG_CTX_OK);
    EXPECT_EQ(ctx.Pos(), 5u);

    std::string open = "'abc";
    PegCtx unclosed(open);
    EXPECT_EQ(unclosed.ConsumeQuoterWithChar('\''), PEG_CTX_NO_MATCH);
    EXPECT_EQ(unclosed.Pos(), 0u);

    std::string doubled = "\"a\"\"b\"";   // no escape: the doubled quote closes the run
    PegCtx quotes(doubled);
    EXPECT_EQ(quotes.ConsumeQuoterWithChar('"'), PEG_CTX_OK);
    EXPECT_EQ(quotes.Pos(), 3u);

    std::string lines = "\"a\nb\"";
    PegCtx multiLine(lines);
    EXPECT_EQ(multiLine.ConsumeQuoterWithChar('"'), PEG_CTX_OK);
    EXPECT_EQ(multiLine.Pos(), 5u);

    std::string empty;
    PegCtx atEnd(empty);
    EXPECT_EQ(atEnd.ConsumeQuoterWithChar('"'), PEG_CTX_NO_MATCH);
    EXPECT_EQ(atEnd.TestEnd(), PEG_CTX_OK);
}

// On a match the cursor advances one byte; at the end of the text the predicate is never
// consulted.
TEST(PegCtxTest, CharacterTest)
{
    std::string text = "7";
    PegCtx ctx(text);
    EXPECT_EQ(ctx.ConsumeMatchedChar([](char c) { return c == 'x'; }), PEG_CTX_NO_MATCH);
    EXPECT_EQ(ctx.ConsumeMatchedChar([](char c) { return c == '7'; }), PEG_CTX_OK);
    bool called = false;
    EXPECT_EQ(ctx.ConsumeMatchedChar([&called](char) { return called = true; }), PEG_CTX_NO_MATCH);
    EXPECT_FALSE(called);   // not called at the end of the text
    EXPECT_EQ(ctx.TestEnd(), PEG_CTX_OK);
}

// MatchAt tests a literal at a given offset without moving. FindUntil searches from the cursor for
// a start that does not pass the limit, else unsigned -1. From 0 the "--" at 2 is within limit 7
// but not limit 1. From 3 the next one starts at 6.
TEST(PegCtxTest, MatchAtAndFindUntil)
{
    std::string text = "ab--cd--";
    PegCtx ctx(text);
    EXPECT_TRUE(ctx.MatchAt("--", 2));
    EXPECT_FALSE(ctx.MatchAt("--", 7));     // would run past the end
    EXPECT_TRUE(ctx.MatchAt("", 8));
    EXPECT_TRUE(ctx.MatchAt("", 99));       // the empty literal stands everywhere
    EXPECT_EQ(ctx.FindUntil("--", 7), 2u);
    EXPECT_EQ(ctx.FindUntil("--", 1), static_cast<unsigned long>(-1));
    EXPECT_EQ(ctx.FindUntil("", 0), 0u);
    ctx.MoveTo(3);
    EXPECT_EQ(ctx.FindUntil("--", 7), 6u);
    EXPECT_EQ(ctx.FindUntil("--", 2), static_cast<unsigned long>(-1));   // pos past limit
    EXPECT_EQ(ctx.Pos(), 3u);
}

// Lines count from 1. The column is the offset on the first line, and the distance from the
// preceding line feed on later lines: offset 5 minus the line feed at 2 gives column 3.
TEST(PegCtxTest, LineAndColumn)
{
    const std::string text = "ab\ncd\nef";
    const struct {
        uint64_t pos;
        size_t line;
        size_t column;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {3, 2, 1}, {5, 2, 3}, {6, 3, 1}};
    for (const auto& c : cases) {
        size_t line = 0;
        size_t column = 0;
        PegCtx::LineColumn(text, c.pos, line, column);
        EXPECT_EQ(line, c.line) << c.pos;
        EXPECT_EQ(column, c.column) << c.pos;
    }
    // A NUL byte hides the line feeds after it.
    const std::string withNul("ab\0\ncd\nef", 9);
    size_t line = 0;
    size_t column = 0;
    PegCtx::LineColumn(withNul, 8, line, column);
    EXPECT_EQ(line, 1u);
    EXPECT_EQ(column, 8u);
}

}  // namespace
