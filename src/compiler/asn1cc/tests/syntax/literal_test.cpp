// Integer literals and tags.
#include <gtest/gtest.h>

#include "compile_helper.h"
#include "syntax/simple_types.h"

namespace {

// value is the long expected after the call, and isUnsigned the expected flag on success.
struct LiteralCase {
    const char* text;
    Ret ret;
    long value;
    bool isUnsigned;
};

TEST(SyntaxLiteral, ParseValueReadsSignedUnsignedAndHexForms)
{
    // Values above LONG_MAX come back as the same bit pattern with isUnsigned set.
    // 18446744073709551615 reads as -1 unsigned, and 9223372036854775808 shares its bits with
    // -9223372036854775808, told apart only by the flag. Hex takes 0x or 0X and a sign, and "007"
    // reads as decimal 7.
    const LiteralCase cases[] = {
        {"18446744073709551615", RET_OK, -1, true},
        {"9223372036854775807", RET_OK, 9223372036854775807L, false},
        {"9223372036854775808", RET_OK, static_cast<long>(0x8000000000000000ul), true},
        {"-9223372036854775808", RET_OK, static_cast<long>(0x8000000000000000ul), false},
        {"-9223372036854775809", RET_INVALID_NUMBER, 0, false},
        {"18446744073709551616", RET_INVALID_NUMBER, 0, false},
        {"-0x10", RET_OK, -16, false},
        {"0X1f", RET_OK, 31, false},
        {"007", RET_OK, 7, false},
        {"maxSize", RET_INVALID_NUMBER, 0, false},
        {"", RET_INVALID_NUMBER, 0, false},
    };
    for (const auto& c : cases) {
        // 12345 is overwritten on every row; the failing rows expect 0, so ParseValue writes the
        // output even when it returns an error.
        long value = 12345;
        bool isUnsigned = false;
        EXPECT_EQ(Integer::ParseValue(c.text, value, isUnsigned), c.ret) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // isUnsigned is compared only for accepted literals.
        if (c.ret == RET_OK) {
            EXPECT_EQ(isUnsigned, c.isUnsigned) << c.text;
        }
    }
}

struct TagCase {
    const char* tag;
    Ret ret;
    LocalTag expect;
};

TEST(SyntaxTag, TagPartsReachTheDescriptor)
{
    // In these rows the second field reads 0 for UNIVERSAL, 1 for APPLICATION, 2 for a bare number
    // and 3 for PRIVATE. The third reads 1 where the mode is EXPLICIT or left out and 2 for
    // IMPLICIT. An untagged type clears all three has-flags.
    const TagCase cases[] = {
        {"[5]", RET_OK, {5, 2, 1, true, true, true}},
        {"[APPLICATION 3] IMPLICIT", RET_OK, {3, 1, 2, true, true, true}},
        {"[UNIVERSAL 16] EXPLICIT", RET_OK, {16, 0, 1, true, true, true}},
        {"[PRIVATE 0x1F]", RET_OK, {31, 3, 1, true, true, true}},
        {"", RET_OK, {0, 0, 0, false, false, false}},
    };
    for (const auto& c : cases) {
        auto m = CompileAsn(InModule(std::string("T ::= ") + c.tag + " INTEGER"));
        ASSERT_EQ(m->parse, RET_OK) << c.tag << m->log;
        ASSERT_EQ(m->gen, RET_OK) << c.tag << m->log;
        const LocalTag& t = m->Desc("T")->tag;
        EXPECT_EQ(t.hasNumber, c.expect.hasNumber) << c.tag;
        EXPECT_EQ(t.hasClass, c.expect.hasClass) << c.tag;
        EXPECT_EQ(t.hasMode, c.expect.hasMode) << c.tag;
        // Number and class are compared only where a tag is expected; for the untagged row they
        // are not checked.
        if (c.expect.hasNumber) {
            EXPECT_EQ(t.number, c.expect.number) << c.tag;
            EXPECT_EQ(t.tagClass, c.expect.tagClass) << c.tag;
        }
        if (c.expect.hasMode) {
            EXPECT_EQ(t.mode, c.expect.mode) << c.tag;
        }
    }
}

// A tag written without a mode takes the module's default (none written is
// EXPLICIT TAGS), on the assignment itself and on SEQUENCE OF elements; a
// tag on a CHOICE is explicit whatever the default.
TEST(SyntaxTag, ModeLeftOutTakesTheModuleDefault)
{
    const struct {
        const char* header;
        const char* type;
        uint32_t mode;
    } rows[] = {
        {"", "[6] INTEGER", kTagModeExplicit},
        {"EXPLICIT TAGS", "[6] INTEGER", kTagModeExplicit},
        {"IMPLICIT TAGS", "[6] INTEGER", kTagModeImplicit},
        {"AUTOMATIC TAGS", "[6] INTEGER", kTagModeImplicit},
        {"AUTOMATIC TAGS", "[6] EXPLICIT INTEGER", kTagModeExplicit},
        {"EXPLICIT TAGS", "[6] IMPLICIT INTEGER", kTagModeImplicit},
        {"IMPLICIT TAGS", "[6] CHOICE { a INTEGER }", kTagModeExplicit},
        {"AUTOMATIC TAGS", "[6] CHOICE { a INTEGER }", kTagModeExplicit},
    };
    for (const auto& row : rows) {
        // InModule's second argument is the module's tagging default; "" writes none.
        auto m = CompileAsn(InModule(std::string("T ::= ") + row.type, row.header));
        ASSERT_EQ(m->gen, RET_OK) << row.header << " " << row.type << m->log;
        const LocalTag& t = m->Desc("T")->tag;
        EXPECT_TRUE(t.hasMode) << row.header << " " << row.type;
        EXPECT_EQ(t.mode, row.mode) << row.header << " " << row.type;
    }
    const struct {
        const char* header;
        uint32_t mode;
    } elements[] = {
        {"", kTagModeExplicit},
        {"IMPLICIT TAGS", kTagModeImplicit},
        {"AUTOMATIC TAGS", kTagModeImplicit},
    };
    for (const auto& row : elements) {
        auto m = CompileAsn(InModule("T ::= SEQUENCE OF [3] INTEGER", row.header));
        ASSERT_EQ(m->gen, RET_OK) << row.header << m->log;
        // The element's tag is read from the first member entry of the SEQUENCE OF descriptor.
        const LocalTag& t = m->tabs->cmMembers[m->Desc("T")->memberStart].tag;
        EXPECT_TRUE(t.hasMode) << row.header;
        EXPECT_EQ(t.mode, row.mode) << row.header;
    }
}

// A mode keyword other than EXPLICIT or IMPLICIT, a number beyond 64 bits and a negative number
// are all refused at parse time. Each refusal is logged three times: for the tag member, for the
// tag list and for the assignment.
TEST(SyntaxTag, BadTagsFailTheAssignment)
{
    const struct {
        const char* tag;
        Ret ret;
        const char* message;
    } cases[] = {
        {"[4] AUTOMATIC", RET_UNEXPECTED_ELEMENT, "Parsing unexpected tag member: AUTOMATIC"},
        {"[18446744073709551616]", RET_INVALID_NUMBER, "Parsing unexpected tag member: 18446744073709551616"},
        // A negative tag number has no encoding.
        {"[-1]", RET_INVALID_NUMBER, "Parsing unexpected tag member: -1"},
    };
    for (const auto& c : cases) {
        auto m = CompileAsn(InModule(std::string("T ::= ") + c.tag + " INTEGER"));
        EXPECT_EQ(m->parse, c.ret) << c.tag;
        EXPECT_NE(m->log.find(c.message), std::string::npos) << m->log;
        EXPECT_NE(m->log.find("Failed to parse tags: "), std::string::npos) << m->log;
        EXPECT_NE(m->log.find("Failed to parse assignments: T ::= "), std::string::npos) << m->log;
    }
}

}  // namespace
