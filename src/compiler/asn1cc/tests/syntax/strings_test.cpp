// Size boundaries and the string kinds.
#include <gtest/gtest.h>

#include "compile_helper.h"

namespace {

struct SizeRow {
    const char* type;
    AsnMethod method;
    Ret ret;
    // Byte capacity the descriptor must report. A BIT STRING size counts bits, so SIZE(9) expects
    // 2 and SIZE(524280) expects 65535. Rows with no size expect 255. Open-ended or extensible
    // sizes expect 255 plus their largest finite root bound, in bytes, or in items for SEQUENCE
    // OF: SIZE(4..8, ...) gives 263 = 255 + 8, and BIT STRING SIZE(10..MAX) gives 257 = 255 + 2.
    uint32_t capacity;
    // Compared with the descriptor's unionB, except in SEQUENCE OF rows, where it is not checked.
    uint8_t width;
    uint16_t flags;
    const char* message;   // failure message, or the encode function
};

// Capacity, width, flags and encoder name are checked only for rows whose ret is RET_OK; the error
// rows leave those fields 0 and give a log fragment instead.
TEST(SyntaxStrings, SizeBoundsCapacityAndWidth)
{
    const SizeRow rows[] = {
        {"OCTET STRING (SIZE(65535))", ASN_METHOD_BER, RET_OK, 65535, 0, 4, "AsnBerEncodeOctString"},
        {"OCTET STRING (SIZE(65536))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Lower boundary(65536) is greater than the maximum(65535 bytes)"},
        {"BIT STRING (SIZE(524280))", ASN_METHOD_BER, RET_OK, 65535, 0, 4, "AsnBerEncodeBitString"},
        {"BIT STRING (SIZE(524281))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Lower boundary(524281) is greater than the maximum(524280 bytes)"},
        {"BIT STRING (SIZE(9))", ASN_METHOD_BER, RET_OK, 2, 0, 4, "AsnBerEncodeBitString"},
        {"OCTET STRING (SIZE(10..MAX))", ASN_METHOD_BER, RET_OK, 265, 2, 8, "AsnBerEncodeOctString"},
        {"BIT STRING (SIZE(10..MAX))", ASN_METHOD_BER, RET_OK, 257, 2, 8, "AsnBerEncodeBitString"},
        {"OCTET STRING", ASN_METHOD_BER, RET_OK, 255, 2, 16, "AsnBerEncodeOctString"},
        {"OCTET STRING (SIZE(10..5))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Lower boundary(10) is greater than the upper boundary(5)"},
        {"OCTET STRING (SIZE(-1..3))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0, "Lower boundary(-1) is less than 0"},
        {"OCTET STRING (SIZE(0..18446744073709551615))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "The maximum boundary is 65535, lower boundary is 0, upper boundary is 18446744073709551615"},
        {"OCTET STRING (SIZE(4, ...))", ASN_METHOD_UPER, RET_OK, 259, 2, 6, "AsnPerEncodeOctStringEq"},
        {"OCTET STRING (SIZE(4..8, ...))", ASN_METHOD_APER, RET_OK, 263, 2, 6, "AsnPerEncodeOctString"},
        {"OCTET STRING (SIZE(4, ...))", ASN_METHOD_BER, RET_OK, 259, 2, 6, "AsnBerEncodeOctString"},
        {"OCTET STRING (SIZE(4..8, ...))", ASN_METHOD_DER, RET_OK, 263, 2, 6, "AsnBerEncodeOctString"},
        {"OCTET STRING (SIZE(4))", ASN_METHOD_UPER, RET_OK, 4, 0, 4, "AsnPerEncodeOctStringEq"},
        {"BIT STRING (SIZE(8))", ASN_METHOD_APER, RET_OK, 1, 0, 4, "AsnPerEncodeBitStringEq"},
        {"BIT STRING", ASN_METHOD_UPER, RET_OK, 255, 2, 8, "AsnPerEncodeBitString"},
        {"OCTET STRING (SIZE(MIN..70000))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Upper boundary(70000) is greater than the maximum(65535 bytes)"},
        {"OCTET STRING (SIZE(0..65536))", ASN_METHOD_UPER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Upper boundary(65536) is greater than the maximum(65535 bytes)"},
        {"BIT STRING (SIZE(1..524281))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Upper boundary(524281) is greater than the maximum(524280 bytes)"},
        {"IA5String (SIZE(2..-1))", ASN_METHOD_BER, RET_BAD_SIZE_BOUNDS, 0, 0, 0,
         "Lower boundary(2) is greater than the upper boundary(-1)"},
        {"BIT STRING", ASN_METHOD_XER, RET_OK, 255, 2, 16, "AsnXerEncodeBitString"},
        {"BIT STRING (SIZE(1..8, ...))", ASN_METHOD_BER, RET_OK, 256, 2, 6, "AsnBerEncodeBitString"},
        {"IA5String (SIZE(1..64))", ASN_METHOD_APER, RET_OK, 64, 2, 4, "AsnPerEncodeCharStrKnownMulti"},
        // UTF8String constraints are not applied: dropped, PER assumes lb 0.
        {"UTF8String (SIZE(1..64))", ASN_METHOD_APER, RET_OK, 255, 2, 8, "AsnPerEncodeCharStrOthers"},
        {"VideotexString (SIZE(4))", ASN_METHOD_BER, RET_OK, 4, 2, 4, "AsnBerEncodeCharString"},
        {"GeneralizedTime", ASN_METHOD_UPER, RET_OK, 255, 2, 8, "AsnPerEncodeCharStrKnownMulti"},
        {"SEQUENCE (SIZE(0..4294967295)) OF INTEGER", ASN_METHOD_BER, RET_OK, 4294967295u, 0, 4, "AsnBerEncodeList"},
        {"SEQUENCE OF INTEGER", ASN_METHOD_BER, RET_OK, 255, 0, 16, "AsnBerEncodeList"},
        {"SEQUENCE OF INTEGER", ASN_METHOD_UPER, RET_OK, 255, 0, 8, "AsnPerEncodeList"},
        {"SEQUENCE (SIZE(1..100000)) OF INTEGER", ASN_METHOD_UPER, RET_OK, 100000, 0, 8, "AsnPerEncodeList"},
        {"SEQUENCE (SIZE(1..100000)) OF INTEGER", ASN_METHOD_BER, RET_OK, 100000, 0, 4, "AsnBerEncodeList"},
        {"SEQUENCE (SIZE(1..10, ...)) OF INTEGER", ASN_METHOD_APER, RET_OK, 265, 0, 6, "AsnPerEncodeList"},
    };
    for (const auto& row : rows) {
        // Each row becomes a one-line module holding "T ::= <type>" and is compiled for that row's
        // method only.
        auto c = CompileAsn(InModule(std::string("T ::= ") + row.type), {row.method});
        // Every row must parse, bad bounds included, because size bounds are judged at generation.
        // ASSERT_EQ returns from the test, so one parse failure skips all later rows.
        ASSERT_EQ(c->parse, RET_OK) << row.type << c->log;
        EXPECT_EQ(c->gen, row.ret) << row.type << c->log;
        if (row.ret != RET_OK) {
            // An error row passes when its message occurs anywhere in the log, not only when it is
            // the whole log.
            EXPECT_NE(c->log.find(row.message), std::string::npos) << c->log;
            // Skips the descriptor checks, since error rows carry no expected descriptor values.
            continue;
        }
        const AsnTypeInfo* d = c->Desc("T");
        EXPECT_EQ(d->capacity, row.capacity) << row.type;
        // SEQUENCE OF rows give width 0, but the code does not compare it for them.
        if (d->asnType != kAsnSequenceOf) {
            EXPECT_EQ(d->unionB, row.width) << row.type;
        }
        EXPECT_EQ(d->flags, row.flags) << row.type;
        // EXPECT_STREQ compares the C string contents, so the name must match exactly and the
        // pointers need not be the same.
        EXPECT_STREQ(d->encodeFn, row.message) << row.type;
    }
}

// Checks the unionA codes of five string kinds, the named-bit text of a BIT STRING, and that
// CHARACTER STRING is only recognised when written with a single space.
TEST(SyntaxStrings, StringKindsAndNamedBits)
{
    // Seven assignments share one module. F has named bits only, while G adds a size constraint to
    // a named-bit list.
    auto c = CompileAsn(InModule("A ::= BMPString\nB ::= IA5String\nC ::= UTCTime\nD ::= CHARACTER STRING\n"
                                 "E ::= GeneralizedTime\nF ::= BIT STRING { read(0), write(1), exec(2) }\n"
                                 "G ::= BIT STRING { a(0) } (SIZE(8))"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    EXPECT_EQ(c->Desc("A")->unionA, 0);
    EXPECT_EQ(c->Desc("B")->unionA, 3);
    EXPECT_EQ(c->Desc("C")->unionA, 14);
    EXPECT_EQ(c->Desc("D")->unionA, 13);
    EXPECT_EQ(c->Desc("E")->unionA, 15);
    EXPECT_EQ(c->Desc("A")->asnType, kAsnCString);
    // Named bits come back in source order as name(number), joined by commas with no spaces.
    EXPECT_EQ(c->Pool(c->Desc("F")->nameValueText.offset), "read(0),write(1),exec(2)");
    // F, whose highest named bit is 2, expects unionB 2. G, with a(0) and SIZE(8), expects 0.
    EXPECT_EQ(c->Desc("F")->unionB, 2);
    EXPECT_EQ(c->Desc("G")->unionB, 0);

    auto twoSpaces = CompileAsn(InModule("D ::= CHARACTER  STRING"));
    // With two spaces the builtin name is not recognised, and the failure shows at parse rather
    // than at generation.
    EXPECT_EQ(twoSpaces->parse, RET_BUILTIN_CREATE_FAILED) << twoSpaces->log;
}

// Expected outcome of declaring "v <type> ::= <value>". Kind, text and number are read from the
// value table only when ret is RET_OK.
struct StringValueRow {
    const char* type;
    const char* value;
    Ret ret;
    uint32_t kind;
    // Held as std::string so that a leading or embedded NUL byte can be given with an explicit
    // length.
    std::string bytes;
    // Bit count for a BIT STRING and byte count for an OCTET STRING, so '000000001'B into OCTET
    // STRING gives 2. It is the character count for a character string and 0 for a CONTAINING
    // reference.
    int64_t count;
};

// Checks how bit, hex and character literals become packed value text, and which literals
// generation refuses.
TEST(SyntaxStrings, Values)
{
    // '101010101'B fills 0xAA from its first eight bits and puts the ninth at the top of a second
    // byte, 0x80, counting 9. '0F1'H into a BIT STRING puts the last digit in a high nibble,
    // giving 0x0F 0x10 and 12 bits. An odd digit count such as 'ABC'H is refused for OCTET STRING,
    // yet '3'H is accepted for BIT STRING.
    const StringValueRow rows[] = {
        {"BIT STRING", "'1'B", RET_OK, kValueString, "\x80", 1},
        {"BIT STRING", "'101010101'B", RET_OK, kValueString, "\xAA\x80", 9},
        {"BIT STRING", "'11110000'B", RET_OK, kValueString, "\xF0", 8},
        {"BIT STRING", "''B", RET_OK, kValueString, "", 0},
        {"BIT STRING", "'12'B", RET_VALUE_PARSE_FAILED, 0, "", 0},
        // A hex string gives a BIT STRING four bits a digit.
        {"BIT STRING", "'A5'H", RET_OK, kValueString, "\xA5", 8},
        {"BIT STRING", "'3'H", RET_OK, kValueString, "\x30", 4},
        {"BIT STRING", "'0F1'H", RET_OK, kValueString, "\x0F\x10", 12},
        {"BIT STRING", "'0G'H", RET_VALUE_PARSE_FAILED, 0, "", 0},
        {"OCTET STRING", "'0A1b'H", RET_OK, kValueString, "\x0A\x1B", 2},
        {"OCTET STRING", "''H", RET_OK, kValueString, "", 0},
        {"OCTET STRING", "'ABC'H", RET_VALUE_PARSE_FAILED, 0, "", 0},
        {"OCTET STRING", "'0G'H", RET_VALUE_PARSE_FAILED, 0, "", 0},
        {"OCTET STRING", "'1'B", RET_OK, kValueString, "\x80", 1},
        {"OCTET STRING", "'000000001'B", RET_OK, kValueString, std::string("\x00\x80", 2), 2},
        {"OCTET STRING", "CONTAINING 5", RET_OK, kValueReference, "CONTAINING 5", 0},
        {"IA5String", "\"abc\"", RET_OK, kValueString, "abc", 3},
        {"UTF8String", "\"\"", RET_OK, kValueString, "", 0},
    };
    for (const auto& row : rows) {
        auto c = CompileAsn(InModule(std::string("v ") + row.type + " ::= " + row.value));
        // Malformed literals such as '12'B still parse; they are refused only at generation.
        ASSERT_EQ(c->parse, RET_OK) << row.value << c->log;
        EXPECT_EQ(c->gen, row.ret) << row.value << c->log;
        if (row.ret != RET_OK) {
            // Failing rows carry no expected value, so nothing more is compared.
            continue;
        }
        const ValueDef& v = c->tabs->values.at("v");
        EXPECT_EQ(v.kind, row.kind) << row.value;
        // Compared as std::string, so bytes after an embedded NUL are compared too.
        EXPECT_EQ(v.text, row.bytes) << row.value;
        EXPECT_EQ(v.number, row.count) << row.value;
    }
}

}  // namespace
