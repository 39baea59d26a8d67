// Member-count limits of CHOICE and SEQUENCE: the largest accepted table and
// the first refused one.
#include <gtest/gtest.h>

#include "compile_helper.h"

namespace {

// "name0 T marker, name1 T marker, ..." for count components.
std::string Components(const char* name, size_t count, const char* marker)
{
    // For example ("o", 2, " OPTIONAL") gives "o0 BOOLEAN OPTIONAL, o1 BOOLEAN OPTIONAL". A count
    // of 0 gives an empty string.
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += (i ? ", " : "") + std::string(name) + std::to_string(i) + " BOOLEAN" + marker;
    }
    return text;
}

// 255 alternatives are accepted. In the second module 200 root alternatives plus 56 after the
// extension marker make 256 and are refused, so extension additions count toward the limit.
TEST(SyntaxLimits, ChoiceAlternatives)
{
    auto ok = CompileAsn(InModule("C ::= CHOICE { " + Components("a", 255, "") + " }", "AUTOMATIC TAGS"));
    EXPECT_EQ(ok->gen, RET_OK) << ok->log.substr(0, 300);
    EXPECT_EQ(ok->Desc("C")->memberCount, 255u);

    auto tooMany = CompileAsn(InModule("C ::= CHOICE { " + Components("a", 200, "") + ", ..., " +
                                       Components("x", 56, "") + " }", "AUTOMATIC TAGS"));
    EXPECT_EQ(tooMany->gen, RET_MEMBER_TABLE_ERROR);
    EXPECT_NE(tooMany->log.find("Choice C member count(256) exceeds the maximum(255)"), std::string::npos)
        << tooMany->log.substr(0, 300);
}

// OPTIONAL members are limited to 255. DEFAULT members and extension additions share one presence
// count: 200 plus 55 gives 255 and passes, while 200 plus 56 gives 256 and fails.
TEST(SyntaxLimits, SequencePresenceNumbering)
{
    const struct {
        std::string body;
        Ret ret;
        const char* message;
    } rows[] = {
        {Components("o", 255, " OPTIONAL"), RET_OK, ""},
        {Components("o", 256, " OPTIONAL"), RET_MEMBER_TABLE_ERROR,
         "Sequence S optional member count(256) exceeds the maximum(255)"},
        {Components("o", 200, " DEFAULT TRUE") + ", ..., " + Components("x", 55, ""), RET_OK, ""},
        {Components("o", 200, " DEFAULT TRUE") + ", ..., " + Components("x", 56, ""), RET_MEMBER_TABLE_ERROR,
         "Sequence S presence member count(256) exceeds the maximum(255)"},
    };
    for (const auto& row : rows) {
        auto c = CompileAsn(InModule("S ::= SEQUENCE { " + row.body + " }", "AUTOMATIC TAGS"));
        EXPECT_EQ(c->gen, row.ret) << c->log.substr(0, 300);
        if (row.ret != RET_OK) {
            EXPECT_NE(c->log.find(row.message), std::string::npos) << c->log.substr(0, 300);
            continue;
        }
        // Presence numbers run 0..254 without a gap; none takes the "none" marker.
        const AsnTypeInfo* s = c->Desc("S");
        // presenceBit must equal the member's position. In the third row the DEFAULT members take
        // 0..199 and the additions 200..254.
        for (uint32_t i = 0; i < s->memberCount; ++i) {
            EXPECT_EQ(c->tabs->cmMembers[s->memberStart + i].presenceBit, i);
        }
    }
}

}  // namespace
