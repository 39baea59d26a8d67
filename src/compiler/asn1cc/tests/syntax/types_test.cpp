// Descriptors of the simple types, per codec method.
#include <gtest/gtest.h>

#include <cstring>

#include "compile_helper.h"

namespace {

// One INTEGER constraint with the flags, width and codec name stems expected for it; Expected
// turns each stem into a full encoder and decoder name.
struct IntRow {
    const char* constraint;
    uint16_t flags;
    // In these rows a negative width goes with a signed codec, and its magnitude is the byte count
    // that holds both bounds. For example, -1..200 needs -2 because 200 exceeds a signed byte, and
    // 0..65536 needs 4. Rows missing a bound or carrying an extension marker expect -8.
    int8_t width;
    const char* per;   // null: no PER codec fits, generation fails with 10
    // BER stem, used for both BER and DER.
    const char* ber;
    // XER stem; like the BER column, it is never null in the table.
    const char* xer;
};

// Each row is compiled once for every codec method in the width test, so the 16 rows give 80
// compilations.
const IntRow kIntRows[] = {
    {"", 16, -8, "IntUc", "Int64", "Int"},
    {"(0..255)", 4, 1, "Uint", "Uint32", "Uint"},
    {"(-128..127)", 4, -1, "Int", "Int32", "Int"},
    {"(-1..200)", 4, -2, "Int", "Int32", "Int"},
    {"(0..65536)", 4, 4, "Uint", "Uint32", "Uint"},
    {"(0..4294967296)", 4, 8, "Uint", "Uint64", "Uint"},
    {"(-2147483648..2147483647)", 4, -4, "Int", "Int32", "Int"},
    {"(-2147483649..0)", 4, -8, "Int", "Int64", "Int"},
    {"(1..MAX)", 8, -8, "IntSc", "Int64", "Int"},
    {"(MIN..10)", 0, -8, nullptr, "Int64", "Int"},
    {"(0..10, ...)", 6, -8, "IntExt", "Int64", "Int"},
    {"(10..1)", 4, 1, nullptr, "Uint32", "Uint"},
    {"(0..18446744073709551615)", 4, 8, "Uint", "Uint64", "Uint"},
    // A side is bounded only when every root range is bounded on it.
    {"(MIN..10 | 20..30)", 0, -8, nullptr, "Int64", "Int"},
    {"(1..10 | 20..MAX)", 8, -8, "IntSc", "Int64", "Int"},
    // Only the element set's own marker makes it extensible.
    {"(1..10 -- , ... \n)", 4, 1, "Uint", "Uint32", "Uint"},
};

// Joins "Asn", the family, Encode or Decode, and the stem. For example, ("Per", "IntUc", true)
// gives "AsnPerEncodeIntUc".
std::string Expected(const char* family, const char* stem, bool encode)
{
    return std::string("Asn") + family + (encode ? "Encode" : "Decode") + stem;
}

TEST(SyntaxInteger, WidthsFlagsAndCodecsPerMethod)
{
    // UPER and APER share the Per family, and BER and DER share Ber, so each pair must produce the
    // same names.
    const struct {
        AsnMethod method;
        const char* family;
    } methods[] = {{ASN_METHOD_UPER, "Per"}, {ASN_METHOD_APER, "Per"}, {ASN_METHOD_BER, "Ber"},
                   {ASN_METHOD_DER, "Ber"}, {ASN_METHOD_XER, "Xer"}};
    for (const auto& m : methods) {
        for (const auto& row : kIntRows) {
            auto c = CompileAsn(InModule(std::string("T ::= INTEGER ") + row.constraint), {m.method});
            ASSERT_EQ(c->parse, RET_OK) << row.constraint;
            // The first letter of the family picks the stem column: P for PER, B for BER and DER,
            // and anything else for XER.
            const char* stem = m.family[0] == 'P' ? row.per : (m.family[0] == 'B' ? row.ber : row.xer);
            const AsnTypeInfo* d = c->Desc("T");
            // The descriptor must exist even for rows whose code generation then fails.
            ASSERT_NE(d, nullptr);
            // Flags and width are compared before the failure branch, so rows with a null PER stem
            // still have them checked.
            EXPECT_EQ(d->flags, row.flags) << row.constraint;
            EXPECT_EQ(d->unionA, row.width) << row.constraint;
            EXPECT_EQ(d->asnType, kAsnInteger);
            if (stem == nullptr) {
                // Only PER methods reach this branch. The rows that get here lack a lower bound or
                // have lb above ub, as in (10..1).
                EXPECT_EQ(c->gen, RET_IO_ERROR) << row.constraint;
                EXPECT_NE(c->log.find("Failed to make functions for T."), std::string::npos) << c->log;
                continue;
            }
            ASSERT_EQ(c->gen, RET_OK) << row.constraint << c->log;
            EXPECT_EQ(d->encodeFn, Expected(m.family, stem, true)) << row.constraint;
            EXPECT_EQ(d->decodeFn, Expected(m.family, stem, false)) << row.constraint;
        }
    }
}

TEST(SyntaxInteger, BoundsAndFailureMessage)
{
    // MIN..10 has no lower bound, so no PER integer codec fits.
    auto c = CompileAsn(InModule("T ::= INTEGER (MIN..10)"), {ASN_METHOD_UPER});
    // The log prints lb(0) even though no lower bound is set, next to hasLb(0).
    EXPECT_NE(c->log.find("Failed to make functions for T. hasLb(0) hasUb(1) lb(0) ub(10)\n"), std::string::npos)
        << c->log;
    // The failure is reported again for the type and then for module M, on consecutive lines in
    // that order.
    EXPECT_NE(c->log.find("Failed to create tabs: T\nFailed to generate tabs in module M\n"), std::string::npos)
        << c->log;

    // ub is read through a uint64_t cast, so the bound 2^64 - 1 is checked by its bit pattern.
    auto u = CompileAsn(InModule("T ::= INTEGER (0..18446744073709551615)"));
    EXPECT_TRUE(u->Desc("T")->isUnsigned);
    EXPECT_EQ(static_cast<uint64_t>(u->Desc("T")->ub), UINT64_MAX);

    // lb and ub span every root alternative, so 3 | 7 | 1..2 gives 1..7. For U, the addition
    // 20..30 after the marker leaves 1..10.
    auto hull = CompileAsn(InModule("T ::= INTEGER (3 | 7 | 1..2)\nU ::= INTEGER (1..10, ..., 20..30)"));
    EXPECT_EQ(hull->Desc("T")->lb, 1);
    EXPECT_EQ(hull->Desc("T")->ub, 7);
    EXPECT_EQ(hull->Desc("U")->lb, 1);
    EXPECT_EQ(hull->Desc("U")->ub, 10);
}

TEST(SyntaxInteger, ValueReferencesInBounds)
{
    // A value assignment can supply a bound: low is 2, so lb becomes 2.
    auto c = CompileAsn(InModule("low INTEGER ::= 2\nT ::= INTEGER (low..10)"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    EXPECT_EQ(c->Desc("T")->lb, 2);

    // An unknown value name fails generation with RET_NOT_FOUND and is reported as a failure to
    // parse lb.
    auto missing = CompileAsn(InModule("T ::= INTEGER (nowhere..10)"));
    EXPECT_EQ(missing->gen, RET_NOT_FOUND);
    EXPECT_NE(missing->log.find("Failed to parse lb\nFailed to create tabs: T\n"), std::string::npos)
        << missing->log;
}

// A's min..max resolves to -1..1 even though a value min is 3. zero is not a named number, so C
// falls back to the value assignment and gets 0..1, although zero is assigned later in the module.
// B's single value unknown gives 2..2, and Constants keeps its own -1..2.
TEST(SyntaxInteger, NamedNumbersBoundConstraints)
{
    // The type's own named numbers take precedence over value assignments.
    auto c = CompileAsn(InModule("Constants ::= INTEGER { min(-1), max(1), unknown(2) } (-1..2)\n"
                                 "A ::= Constants (min..max)\nB ::= Constants (unknown)\n"
                                 "C ::= Constants (zero..max)\nzero INTEGER ::= 0\nmin INTEGER ::= 3"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const struct {
        const char* type;
        long lb;
        long ub;
    } rows[] = {{"Constants", -1, 2}, {"A", -1, 1}, {"B", 2, 2}, {"C", 0, 1}};
    for (const auto& row : rows) {
        EXPECT_EQ(c->Desc(row.type)->lb, row.lb) << row.type;
        EXPECT_EQ(c->Desc(row.type)->ub, row.ub) << row.type;
    }
}

TEST(SyntaxInteger, NamedNumbersText)
{
    // mid has no number and gets 0; high(0x10) is printed in decimal as 16.
    auto c = CompileAsn(InModule("T ::= INTEGER { low(-1), mid, high(0x10) }\nU ::= INTEGER"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    EXPECT_EQ(c->Pool(c->Desc("T")->nameValueText.offset), "low(-1),mid(0),high(16)");
    // A type without named numbers has the text offset -1.
    EXPECT_EQ(c->Desc("U")->nameValueText.offset, -1);
}

// One ENUMERATED item list with either the expected names text or a log fragment.
struct EnumRow {
    const char* items;
    // Only compared with RET_OK. For failing rows the code expects RET_BUILTIN_CREATE_FAILED from
    // parse, whatever this field holds.
    Ret ret;
    const char* text;   // names text, or the failure message
};

TEST(SyntaxEnumerated, NumberingAndDuplicates)
{
    // The names text is ordered by number. In { a, b(0) }, a takes 1 after b's 0. In { red,
    // green(5), blue }, red gets 0 and blue 1, both listed before green(5). In { a, ..., b(3), c,
    // d(4) }, c follows b(3) and gets 4, which d(4) then repeats.
    const EnumRow rows[] = {
        {"{ a, b(0) }", RET_OK, "b(0),a(1)"},
        {"{ a, b, ..., c }", RET_OK, "a(0),b(1),c(2)"},
        {"{ a(5), ..., b }", RET_OK, "a(5),b(0)"},
        {"{ red, green(5), blue }", RET_OK, "red(0),blue(1),green(5)"},
        {"{ a, b, ..., c(1) }", RET_VALUE_PARSE_FAILED, "Duplicate enum value: c 1"},
        {"{ a(1), b(1) }", RET_VALUE_PARSE_FAILED, "Duplicate enum value: b 1"},
        {"{ a, ..., b(3), c, d(4) }", RET_VALUE_PARSE_FAILED, "Duplicate enum value: c 4"},
        // An item number that cannot be read fails the type.
        {"{ a(99999999999999999999), b }", RET_INVALID_NUMBER, "Invalid number syntax: 99999999999999999999"},
    };
    for (const auto& row : rows) {
        auto c = CompileAsn(InModule(std::string("T ::= ENUMERATED ") + row.items));
        // Failing rows fail at parse time; the row's ret only selects this branch and is not
        // itself compared.
        if (row.ret != RET_OK) {
            EXPECT_EQ(c->parse, RET_BUILTIN_CREATE_FAILED) << row.items;
            // The message may sit anywhere in the log.
            EXPECT_NE(c->log.find(row.text), std::string::npos) << c->log;
            continue;
        }
        ASSERT_EQ(c->gen, RET_OK) << row.items << c->log;
        // The names text is read from the pool at the descriptor's offset.
        EXPECT_EQ(c->Pool(c->Desc("T")->nameValueText.offset), row.text);
    }
}

// The same four enumerations are compiled once per method; of the checked fields, only the encoder
// name changes with the method.
TEST(SyntaxEnumerated, DescriptorPerMethod)
{
    // In Commented the "-- , ..." is a comment, so Commented is not extensible and expects the
    // same flags as Plain.
    const char* body = "Plain ::= ENUMERATED { red, green, blue }\n"
                       "Ext ::= ENUMERATED { red, green, ..., blue }\n"
                       "Commented ::= ENUMERATED { red, green -- , ... \n}\n"
                       "Constrained ::= ENUMERATED { red, green } (red | green)";
    // PER has a separate encoder for extensible enumerations; BER, DER and XER use one encoder for
    // both.
    const struct {
        AsnMethod method;
        const char* plain;
        const char* ext;
    } methods[] = {{ASN_METHOD_UPER, "AsnPerEncodeEnum", "AsnPerEncodeEnumExt"},
                   {ASN_METHOD_APER, "AsnPerEncodeEnum", "AsnPerEncodeEnumExt"},
                   {ASN_METHOD_BER, "AsnBerEncodeEnum", "AsnBerEncodeEnum"},
                   {ASN_METHOD_DER, "AsnBerEncodeEnum", "AsnBerEncodeEnum"},
                   {ASN_METHOD_XER, "AsnXerEncodeEnum", "AsnXerEncodeEnum"}};
    for (const auto& m : methods) {
        auto c = CompileAsn(InModule(body), {m.method});
        ASSERT_EQ(c->gen, RET_OK) << c->log;
        const AsnTypeInfo* plain = c->Desc("Plain");
        // Three items numbered 0 to 2 give ub 2. Ext's blue after the marker still counts, so Ext
        // also expects 2.
        EXPECT_EQ(plain->ub, 2);
        EXPECT_EQ(plain->flags, 4);
        EXPECT_EQ(plain->unionA, 4);
        EXPECT_EQ(plain->unionB, 2);
        EXPECT_STREQ(plain->encodeFn, m.plain);
        const AsnTypeInfo* ext = c->Desc("Ext");
        EXPECT_EQ(ext->ub, 2);
        EXPECT_EQ(ext->flags, 7);
        // Ext expects unionB 1 where Plain expects 2.
        EXPECT_EQ(ext->unionB, 1);
        EXPECT_STREQ(ext->encodeFn, m.ext);
        EXPECT_EQ(c->Desc("Commented")->flags, 4);
        // The constraint (red | green) narrows ub to green's number, 1.
        EXPECT_EQ(c->Desc("Constrained")->ub, 1);
    }
}

TEST(SyntaxEnumerated, EnumAsUintWidthAndRange)
{
    // With option 1, b(255) is accepted and unionA is 1.
    auto ok = CompileAsn(InModule("T ::= ENUMERATED { a, b(255) }"), {ASN_METHOD_BER, 1});
    ASSERT_EQ(ok->gen, RET_OK) << ok->log;
    EXPECT_EQ(ok->Desc("T")->unionA, 1);

    // Numbers that the chosen unsigned C type cannot hold are refused.
    const char* bad[] = {"T ::= ENUMERATED { a, b(256) }", "T ::= ENUMERATED { a(-1), b }"};
    // 256 is above 255 and -1 is below 0, so both bodies fail generation under option 1 with
    // RET_IO_ERROR.
    for (const char* body : bad) {
        auto c = CompileAsn(InModule(body), {ASN_METHOD_BER, 1});
        EXPECT_EQ(c->gen, RET_IO_ERROR) << body;
        EXPECT_NE(c->log.find("Enumerated T: item "), std::string::npos) << c->log;
    }
    // Option 2 accepts 65535.
    auto wide = CompileAsn(InModule("T ::= ENUMERATED { a, b(65535) }"), {ASN_METHOD_BER, 2});
    EXPECT_EQ(wide->gen, RET_OK) << wide->log;

    // An ENUMERATED with no item list still parses, but fails generation because its range is 0.
    auto empty = CompileAsn(InModule("T ::= ENUMERATED"));
    EXPECT_EQ(empty->gen, RET_IO_ERROR);
    EXPECT_NE(empty->log.find("Enumerated, range is 0 T"), std::string::npos) << empty->log;
}

// Each simple type is compiled once per method for APER, DER and XER.
TEST(SyntaxSimple, TypeCodesAndCodecs)
{
    const struct {
        const char* type;
        uint32_t code;
        const char* per;
        const char* ber;
        const char* xer;
    } rows[] = {
        {"NULL", kAsnNull, "AsnPerEncodeNull", "AsnBerEncodeNull", "AsnXerEncodeNull"},
        {"BOOLEAN (TRUE)", kAsnBoolean, "AsnPerEncodeBool", "AsnBerEncodeBool", "AsnXerEncodeBool"},
        {"REAL", kAsnReal, "AsnPerEncodeReal", "AsnBerEncodeReal", "AsnXerEncodeReal"},
        {"OBJECT IDENTIFIER", kAsnObjectIdentifier, "AsnPerEncodeObjectIdentifier",
         "AsnBerEncodeObjectIdentifier", "AsnXerEncodeObjectIdentifier"},
    };
    for (const auto& row : rows) {
        for (AsnMethod method : {ASN_METHOD_APER, ASN_METHOD_DER, ASN_METHOD_XER}) {
            // [APPLICATION 3] IMPLICIT is prefixed to every type so that the tag fields can be
            // checked.
            auto c = CompileAsn(InModule(std::string("T ::= [APPLICATION 3] IMPLICIT ") + row.type), {method});
            ASSERT_EQ(c->gen, RET_OK) << row.type << c->log;
            const AsnTypeInfo* d = c->Desc("T");
            EXPECT_EQ(d->asnType, row.code);
            const char* expect = method == ASN_METHOD_APER ? row.per : (method == ASN_METHOD_DER ? row.ber : row.xer);
            EXPECT_STREQ(d->encodeFn, expect);
            // In every encoder name, characters 6 to 11 are "Encode", because "Asn" and each
            // family name take three letters. Replacing them gives the decoder name, so
            // AsnPerEncodeNull becomes AsnPerDecodeNull.
            EXPECT_EQ(std::string(d->decodeFn), std::string(expect).replace(6, 6, "Decode"));
            EXPECT_EQ(d->tag.number, 3);
            EXPECT_EQ(d->tag.tagClass, kTagClassApplication);
            EXPECT_EQ(d->tag.mode, kTagModeImplicit);
            // Flags are 0 for all four types, BOOLEAN (TRUE) included.
            EXPECT_EQ(d->flags, 0);
        }
    }
}

}  // namespace
