// DEFAULT values: which texts become rows, how each is written, which are
// refused and with what message.
#include <gtest/gtest.h>

#include "ctabs/table_writers.h"
#include "fixtures.h"

namespace {

// Each kind picks one member type in AddType, and each case is checked against that type's limits.
enum class Kind { Null, CharString, Octets, FixedOctets, Boolean, Bits, Enum, Integer, Real, Choice };

struct DefaultCase {
    Kind kind;
    const char* text;
    // A null row marks a refused text. For such a case the test expects RET_LIMIT_EXCEEDED and
    // message as the whole captured log.
    const char* row;      // expected value part, or nullptr when refused
    const char* message;  // expected log line when refused
};

// Worked edges: "a""b" keeps both inner quotes and fills the 4-character limit, while "abcde"
// exceeds it. '101'B packs its bits from the top into 0xa0 with length 3, and 9 bits need two
// octets, f0 80. 010 reads as decimal 10. Integers are accepted across the int64 and uint64
// ranges, the top uint64 value being written with a cast. A leading space, a hexadecimal float and
// a real that overflows are all refused.
const DefaultCase kCases[] = {
    {Kind::Null, "NULL", ".u = { .iVal = 0 }, .data = NULL", nullptr},
    {Kind::Null, "null", nullptr, "The Null default value is error"},
    {Kind::CharString, "\"a\"\"b\"", ".u = { .len = 4 }, .data = \"\\x61\\x22\\x22\\x62\"", nullptr},
    {Kind::CharString, "\"\"", ".u = { .len = 0 }, .data = \"\"", nullptr},
    {Kind::CharString, "\"abcde\"", nullptr, "The CharString default value's length exceeds the limit"},
    {Kind::CharString, "abc", nullptr, "The CharString default value is error"},
    {Kind::CharString, "\"", nullptr, "The CharString default value is error"},
    {Kind::Octets, "'0aFF'H", ".u = { .len = 2 }, .data = \"\\x0a\\xFF\"", nullptr},
    {Kind::Octets, "''H", ".u = { .len = 0 }, .data = \"\"", nullptr},
    {Kind::Octets, "'A'H", nullptr, "The OctString default value is error"},
    {Kind::Octets, "'0G'H", nullptr, "The OctString default value is error"},
    {Kind::Octets, "'01'B", nullptr, "The OctString default value is error"},
    {Kind::Octets, "'0102030405'H", nullptr, "The string default value's length exceeds the limit"},
    {Kind::FixedOctets, "'01020304'H", ".u = { .len = 4 }, .data = \"\\x01\\x02\\x03\\x04\"", nullptr},
    {Kind::FixedOctets, "'0102'H", nullptr, "The string default value length is error"},
    {Kind::Boolean, "TRUE", ".u = { .iVal = 1 }, .data = NULL", nullptr},
    {Kind::Boolean, "FALSE", ".u = { .iVal = 0 }, .data = NULL", nullptr},
    {Kind::Boolean, "1", nullptr, "The Boolean default value is error"},
    {Kind::Bits, "''B", ".u = { .len = 0 }, .data = \"\"", nullptr},
    {Kind::Bits, "'1'B", ".u = { .len = 1 }, .data = \"\\x80\"", nullptr},
    {Kind::Bits, "'101'B", ".u = { .len = 3 }, .data = \"\\xa0\"", nullptr},
    {Kind::Bits, "'111100001'B", ".u = { .len = 9 }, .data = \"\\xf0\\x80\"", nullptr},
    {Kind::Bits, "'12'B", nullptr, "The BitString default value is error"},
    {Kind::Bits, "'0F'H", nullptr, "The BitString default value is error"},
    {Kind::Bits, "{ a, b }", nullptr, "The BitString default value is error"},
    {Kind::Bits, "'11111111111111111'B", nullptr, "The string default value's length exceeds the limit"},
    {Kind::Enum, "dark-green", ".u = { .iVal = COLOUR_DARK_GREEN }, .data = NULL", nullptr},
    {Kind::Enum, "green", nullptr, "The Enumerated default value is error"},
    {Kind::Enum, "dark", nullptr, "The Enumerated default value is error"},
    {Kind::Integer, "-9223372036854775808", ".u = { .iVal = INT64_MIN }, .data = NULL", nullptr},
    {Kind::Integer, "18446744073709551615", ".u = { .iVal = (int64_t)18446744073709551615ULL }, .data = NULL",
     nullptr},
    {Kind::Integer, "-17", ".u = { .iVal = -17 }, .data = NULL", nullptr},
    {Kind::Integer, "010", ".u = { .iVal = 10 }, .data = NULL", nullptr},
    {Kind::Integer, "12abc", nullptr, "The Integer default value is error"},
    {Kind::Integer, "18446744073709551616", nullptr, "The Integer default value is error"},
    {Kind::Integer, "-9223372036854775809", nullptr, "The Integer default value is error"},
    {Kind::Integer, "one", nullptr, "The Integer default value is error"},
    {Kind::Integer, " 5", nullptr, "The Integer default value is error"},
    {Kind::Real, "MINUS-INFINITY", ".u = { .fVal = -INFINITY }, .data = NULL", nullptr},
    {Kind::Real, "PLUS-INFINITY", ".u = { .fVal = INFINITY }, .data = NULL", nullptr},
    {Kind::Real, "NOT-A-NUMBER", ".u = { .fVal = NAN }, .data = NULL", nullptr},
    {Kind::Real, "-1.5e-3", ".u = { .fVal = -1.5e-3 }, .data = NULL", nullptr},
    {Kind::Real, "09", ".u = { .fVal = 09.0 }, .data = NULL", nullptr},
    {Kind::Real, "1e400", nullptr, "The Real default value is error"},
    {Kind::Real, "inf", nullptr, "The Real default value is error"},
    {Kind::Real, "nan(1)", nullptr, "The Real default value is error"},
    {Kind::Real, "0x1p3", nullptr, "The Real default value is error"},
    {Kind::Real, "{ mantissa 1, base 2, exponent 3 }", nullptr, "The Real default value is error"},
};

// The bounds here are the ones the length messages test: at most 4 characters, at most 4 octets,
// exactly 4 octets, and at most 16 bits. The final return is reached only for a value outside the
// enumerators.
size_t AddType(TabsBuilder& b, Kind kind)
{
    switch (kind) {
        case Kind::Null: return b.Simple("T", kAsnNull);
        case Kind::CharString: return b.CharString("T", 3, 4);
        case Kind::Octets: return b.ByteString("T", kAsnOString, 0, 4, 4, false);
        case Kind::FixedOctets: return b.ByteString("T", kAsnOString, 4, 4, 4, true);
        case Kind::Boolean: return b.Simple("T", kAsnBoolean);
        case Kind::Bits: return b.ByteString("T", kAsnBString, 0, 16, 2, false);
        case Kind::Enum: return b.Enumerated("Colour", "red(0),dark-green(1)", 2, false);
        case Kind::Integer: return b.Integer("T", -8, kDescNoBound);
        case Kind::Real: return b.Simple("T", kAsnReal);
        case Kind::Choice: return b.Choice("T", {{"a", b.Simple("N", kAsnNull)}});
    }
    return 0;
}

// Every test runs once for each encoding method. SetUp hands that method to the fixture options
// before any tables are built.
class DefaultValuesTest : public testing::TestWithParam<AsnMethod> {
protected:
    void SetUp() override
    {
        FixtureOptions options;
        options.method = GetParam();
        ApplyOptions(options);
    }
    // With BER the default index is read from berMembers, otherwise from cmMembers.
    bool Ber() const { return GetParam() == ASN_METHOD_BER; }
};

// Each case gets fresh tables holding one OPTIONAL DEFAULT member, so its row, when written, is
// the only one. Standard output is captured as the log of refusals.
TEST_P(DefaultValuesTest, EachTextIsWrittenOrRefused)
{
    for (const DefaultCase& c : kCases) {
        CodecTabs tabs("m");
        TabsBuilder b(tabs, GetParam());
        size_t type = AddType(b, c.kind);
        b.Sequence("S", {{"d", type, kMemberOptional | kMemberDefault, c.text}});
        tabs.UpdateAddrs();
        std::string text;
        testing::internal::CaptureStdout();
        Ret ret = ctabs::GenerateCCGDefValues(tabs, text);
        std::string log = testing::internal::GetCapturedStdout();
        if (c.row == nullptr) {
            EXPECT_EQ(ret, RET_LIMIT_EXCEEDED) << c.text;
            EXPECT_EQ(log, std::string(c.message) + "\n") << c.text;
            continue;
        }
        EXPECT_EQ(ret, RET_OK) << c.text;
        EXPECT_EQ(log, "") << c.text;
        // The table name is built from the module name "m", and a single row carries no trailing
        // comma.
        EXPECT_EQ(text, "static const AsnDefValType g_mDefaultValues[] = {\n    { " + std::string(c.row) + " }\n};\n\n")
            << c.text;
        // The only row is at index 0.
        int64_t index = Ber() ? tabs.berMembers[0].defaultIndex : tabs.cmMembers[0].defaultIndex;
        EXPECT_EQ(index, 0) << c.text;
        // usesMath is expected only when a Real row writes INFINITY or NAN.
        EXPECT_EQ(tabs.usesMath, c.kind == Kind::Real && std::string(c.row).find("INFINITY") != std::string::npos ||
                                     std::string(c.row).find("NAN") != std::string::npos)
            << c.text;
    }
}

// A DEFAULT of a constructed type such as a CHOICE gets no row. Its member keeps only flag 0x01
// and default index -1. The integer defaults take rows 0 and 1 in member order and keep flags
// 0x05, or 0x07 for the extension member.
TEST_P(DefaultValuesTest, ConstructedDefaultsBecomeOptional)
{
    // S ::= SEQUENCE { c T DEFAULT a : NULL, i INTEGER DEFAULT 3, d T DEFAULT a : NULL, j INTEGER DEFAULT 4 }
    CodecTabs tabs("m");
    TabsBuilder b(tabs, GetParam());
    size_t choice = AddType(b, Kind::Choice);
    size_t integer = AddType(b, Kind::Integer);
    const uint16_t def = kMemberOptional | kMemberDefault;
    b.Sequence("S", {{"c", choice, def, "a : NULL"},
                     {"i", integer, def, "3"},
                     {"d", choice, def, "a : NULL"},
                     {"j", integer, def | kMemberExtension, "4"}}, 1, true);
    tabs.UpdateAddrs();
    std::string text;
    ASSERT_EQ(ctabs::GenerateCCGDefValues(tabs, text), RET_OK);
    EXPECT_EQ(text,
              "static const AsnDefValType g_mDefaultValues[] = {\n"
              "    { .u = { .iVal = 3 }, .data = NULL },\n"
              "    { .u = { .iVal = 4 }, .data = NULL }\n};\n\n");
    // The members are found from S's memberStart, because the choice type's own member is stored
    // before them.
    const size_t first = tabs.types[tabs.typeIndex.at("S")].memberStart;
    const uint16_t expectedFlags[] = {0x01, 0x05, 0x01, 0x07};
    const int64_t expectedIndex[] = {-1, 0, -1, 1};
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(tabs.cmMembers[first + i].flags, expectedFlags[i]) << i;
        // Under BER both member arrays must carry the same flags, and the index is read from
        // berMembers.
        if (Ber()) {
            EXPECT_EQ(tabs.berMembers[first + i].flags, expectedFlags[i]) << i;
            EXPECT_EQ(tabs.berMembers[first + i].defaultIndex, expectedIndex[i]) << i;
        } else {
            EXPECT_EQ(tabs.cmMembers[first + i].defaultIndex, expectedIndex[i]) << i;
        }
    }
}

// When no member has a DEFAULT, no table is written at all and the output is empty, not an empty
// array.
TEST_P(DefaultValuesTest, NoDefaultsNoTable)
{
    CodecTabs tabs("m");
    TabsBuilder b(tabs, GetParam());
    b.Sequence("S", {{"o", AddType(b, Kind::Boolean), kMemberOptional, "OPTIONAL"}});
    tabs.UpdateAddrs();
    std::string text;
    EXPECT_EQ(ctabs::GenerateCCGDefValues(tabs, text), RET_OK);
    EXPECT_EQ(text, "");
}

INSTANTIATE_TEST_SUITE_P(Methods, DefaultValuesTest, testing::Values(ASN_METHOD_BER, ASN_METHOD_UPER));

}  // namespace
