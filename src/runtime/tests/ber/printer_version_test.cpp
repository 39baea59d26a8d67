// Value printer output and the version record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

extern "C" {
#include "asn_codec_types.h"
#include "codec_index.h"
#include "codec_interfaces.h"
}
#include "kit_version.h"

namespace {

std::string Printed(uint32_t idx, const void *value, uint8_t rule = ASN_UPER)
{
    // The shared print context is copied so that changing the rule does not carry over to other
    // calls. AsnPrint writes to stdout, which is captured and returned.
    AsnCtx ctx = *CODEC_GET_PRINT_PEER_CTX();
    ctx.rule = rule;
    ::testing::internal::CaptureStdout();
    AsnPrint(CODEC_GET_PRINT_PEER_DESC(idx), value, &ctx);
    return ::testing::internal::GetCapturedStdout();
}

TEST(CodaraPrinter, SequenceWithOptionalTime)
{
    Pair pair{};
    pair.a = 5;
    pair.b = 1;
    // when is printed only once bitWhenPresent is set; booleans print as true or false.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PAIR, &pair), "Pair: {\n  a = 5,\n  b = true,\n}\n");
    pair.bitWhenPresent = 1;
    pair.when.len = 13;
    std::memcpy(pair.when.item, "240101120000Z", 13);
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PAIR, &pair),
              "Pair: {\n  a = 5,\n  b = true,\n  when = {\n    len = 13,\n    item = \"240101120000Z\",\n  },\n}\n");
}

TEST(CodaraPrinter, TimeBytesThatCouldDriveTheTerminalAreEscaped)
{
    Pair pair{};
    pair.bitWhenPresent = 1;
    pair.when.len = 6;
    // The ESC byte is written as \x1B, so no raw control byte reaches the output, as the second
    // check confirms.
    std::memcpy(pair.when.item, "24\x1b[2J", 6);
    std::string out = Printed(CODEC_IDX_PRINT_PEER_PAIR, &pair);
    EXPECT_NE(out.find("item = \"24\\x1B[2J\","), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

TEST(CodaraPrinter, StringsAndBitsAreHexEscaped)
{
    Octs octs = { 3, { 'a', 'b', 'c' } };
    // Octet strings are hex-escaped byte by byte, even printable letters.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_OCTS, &octs), "Octs: {\n  len = 3,\n  item = \"\\x61\\x62\\x63\",\n}\n");
    Bits bits = { 9, { 0xFF, 0x80 } };
    // Bit strings print their bit count and then whole bytes, here 9 bits in two bytes.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_BITS, &bits), "Bits: {\n  bitCnt = 9,\n  item = \"\\xFF\\x80\",\n}\n");
}

TEST(CodaraPrinter, ChoiceListAndObjectIdentifier)
{
    Pick pick{};
    pick.choice = PICK_X;
    pick.u.x = 7;
    // The alternative is printed by its index, with the chosen member nested under u.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PICK, &pick), "Pick: {\n  choice = 0,\n  u = {\n    x = 7,\n  },\n}\n");
    Nums nums = { 2, { 1, 2 } };
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_NUMS, &nums),
              "Nums: {\n  cnt = 2,\n  item = {\n    [0] = 1,\n    [1] = 2,\n  },\n}\n");
    Oid oid = { 2, { 1, 2 } };
    // The object identifier also prints its arcs under the BER rule.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_OID, &oid, ASN_BER),
              "Oid: {\n  cnt = 2,\n  item = {\n    [0] = 1,\n    [1] = 2,\n  },\n}\n");
}

TEST(CodaraPrinter, ChoiceIndexBeyondTheAlternativesIsRefused)
{
    Pick pick{};
    pick.choice = 9;
    // An index past the alternatives prints a message instead of reading u.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PICK, &pick), "Pick: Invalid choice index 9.\n");
}

TEST(CodaraPrinter, IntegersAndEnumerations)
{
    int64_t minusOne = -1;
    uint8_t u255 = 255;
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PAIR_A, &minusOne), "Pair::a: -1\n");
    // Each field prints at the width its descriptor declares; Pick::x is one unsigned byte, so 255
    // stays 255.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PICK_X, &u255), "Pick::x: 255\n");
    Col col = COL_B;
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_COL, &col), "Col: b(1)\n");
    int32_t seven = 7;
    // Enumerations print name(number); a number outside the enumeration prints a message instead.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_COL, &seven), "Col: Invalid enum value 7.\n");
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_COL, &col, ASN_BER), "Col: b(1)\n");
}

TEST(CodaraPrinter, BerTablesOnlyPrintSimpleTypes)
{
    Pair pair{};
    uint8_t b = 0;
    // Under BER or DER a SEQUENCE prints only the refusal, while a simple member such as a BOOLEAN
    // still prints.
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PAIR, &pair, ASN_DER), "Pair: Not support BER or DER\n");
    EXPECT_EQ(Printed(CODEC_IDX_PRINT_PEER_PAIR_B, &b, ASN_BER), "Pair::b: false\n");
}

TEST(CodaraPrinter, NullArguments)
{
    AsnCtx ctx{};
    ::testing::internal::CaptureStdout();
    AsnPrint(nullptr, nullptr, &ctx);
    AsnPrint(CODEC_GET_PRINT_PEER_DESC(0), nullptr, nullptr);
    AsnPrint(CODEC_GET_PRINT_PEER_DESC(CODEC_IDX_PRINT_PEER_PAIR_B), nullptr, &ctx);
    // A null desc or ctx gives the first message; a null value with a known descriptor gives its
    // name followed by the second.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "desc or ctx is NULL\ndesc or ctx is NULL\nPair::b: input desc or stru is NULL\n");
}

TEST(CodaraVersion, FillsTheSevenTexts)
{
    ProductVersionRecord rec;
    // Filling with 'z' makes any text left unterminated fail the string checks.
    std::memset(&rec, 'z', sizeof rec);
    ASSERT_EQ(AsnGetProductVersion(&rec), 0u);
    EXPECT_STREQ(rec.productName, "Torvane Lumiscale");
    EXPECT_STREQ(rec.productVersion, "24.0.RC4");
    EXPECT_STREQ(rec.componentName, "Lumiscale-dorn");
    EXPECT_STREQ(rec.componentVersion, KIT_PACKAGE_VERSION);
    EXPECT_STREQ(rec.compiler, "gcc");
    EXPECT_STREQ(rec.packageName, "lumiscale-dorn-asn1");
    EXPECT_STREQ(rec.packageVersion, KIT_PACKAGE_VERSION);
    // The record is seven fixed 64-byte texts.
    EXPECT_EQ(sizeof rec, 7u * 64);
    // A null record returns all ones rather than 0.
    EXPECT_EQ(AsnGetProductVersion(nullptr), 0xFFFFFFFFu);
}

}  // namespace
