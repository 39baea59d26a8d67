// Type codecs on the edge cases that the peer rows do not reach: values
// stored in non-canonical form, DER's differences, REAL, refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "codec_harness.h"

extern "C" {
#include "codec_index.h"
#include "codec_interfaces.h"
}

namespace {

// Looks up a descriptor of the BER peer table by index.
const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_BER_PEER_DESC(idx); }

// Encodes with a fresh harness. A positive result returns the hex; otherwise the result is "error
// N" with the sign dropped, so -10 becomes "error 10".
std::string EncodeHex(uint8_t rule, uint32_t idx, const void *value)
{
    CodecHarness h(rule, false);
    CodecResult r = h.Encode(Desc(idx), value);
    return r.result > 0 ? r.hex : "error " + std::to_string(-r.result);
}

// The same stored TRUE (1) is written as 01 under BER and FF under DER. The 10 bits fill two
// octets with 6 unused bits: BER copies the stored FF into them, while DER clears them, giving C0.
TEST(CodaraBerCodecs, DerCanonicalisesBooleanAndBitString)
{
    uint8_t one = 1;
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_BOOL, &one), "010101");
    EXPECT_EQ(EncodeHex(ASN_DER, CODEC_IDX_BER_PEER_BOOL, &one), "0101FF");
    Bits bits = { 10, { 0xFF, 0xFF } };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_BITS, &bits), "030306FFFF");
    EXPECT_EQ(EncodeHex(ASN_DER, CODEC_IDX_BER_PEER_BITS, &bits), "030306FFC0");
    EXPECT_EQ(bits.item[1], 0xFF);  // the value itself is not changed
}

// Both members are marked present, but 3 and 0 equal their defaults. DER leaves them out and
// writes an empty SEQUENCE, while BER writes both INTEGERs.
TEST(CodaraBerCodecs, DerLeavesOutDefaultsBerKeepsThem)
{
    Empty given = {};
    given.bitAPresent = given.bitBPresent = 1;
    given.a = 3;
    given.b = 0;
    EXPECT_EQ(EncodeHex(ASN_DER, CODEC_IDX_BER_PEER_EMPTY, &given), "3000");
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_EMPTY, &given), "3006020103010100");
}

TEST(CodaraBerCodecs, EmptySequenceDecodesToItsDefaults)
{
    for (uint8_t rule : { ASN_BER, ASN_DER }) {
        CodecHarness h(rule, false);
        Empty e;
        // Filling with 0x5A makes any field the decoder fails to set visible. The checks that
        // follow prove the decoder writes the defaults and presence bits itself.
        std::memset(&e, 0x5A, sizeof e);
        Record r;
        ASSERT_EQ(h.Decode("3000", Desc(CODEC_IDX_BER_PEER_EMPTY), &e), 2);
        EXPECT_EQ(e.bitAPresent, 1);
        EXPECT_EQ(e.bitBPresent, 1);
        EXPECT_EQ(e.a, 3);
        EXPECT_EQ(e.b, 0);
        ASSERT_EQ(h.Decode("3003020107", Desc(CODEC_IDX_BER_PEER_RECORD), &r), 5);
        // The defaulted BOOLEAN is stored as each rule's TRUE octet, the same values the first
        // test writes.
        EXPECT_EQ(r.flag, rule == ASN_DER ? 0xFF : 1);
        EXPECT_EQ(r.kind, COLOR_GREEN);
        EXPECT_EQ(r.bitNamePresent, 0);
        EXPECT_EQ(r.bitBigPresent, 0);
    }
}

TEST(CodaraBerCodecs, IntegerRangeIsCheckedUnlessExtensible)
{
    Small eleven = 11;
    CodecHarness h(ASN_BER, false);
    // 11 lies outside the range of Small, so encoding is refused before any octet is written.
    CodecResult r = h.Encode(Desc(CODEC_IDX_BER_PEER_SMALL), &eleven);
    EXPECT_EQ(r.result, -10);
    EXPECT_EQ(h.output()[0], 0xEE);  // nothing written

    // The descriptor is copied so the shared table is unchanged. With ASN_FLAG_EXT_CONSTRAINT set,
    // 11 passes and is written as an ordinary INTEGER.
    AsnDesc extensible = *Desc(CODEC_IDX_BER_PEER_SMALL);
    extensible.flags |= ASN_FLAG_EXT_CONSTRAINT;
    EXPECT_EQ(h.Encode(&extensible, &eleven).hex, "02010B");

    Int8 low = -128;
    AsnDesc narrow = *Desc(CODEC_IDX_BER_PEER_INT8);
    // Raising the lower bound to -100 puts -128 out of range.
    narrow.range.lb = -100;
    EXPECT_EQ(h.Encode(&narrow, &low).result, -10);
}

TEST(CodaraBerCodecs, IntegerDecodingKeepsWhatFitsAndRefusesWhatDoesNot)
{
    struct Row { uint32_t idx; const char *hex; int64_t result; int64_t value; } rows[] = {
        { CODEC_IDX_BER_PEER_INT32, "02050000000001", 7, 1 },    // redundant leading zero
        { CODEC_IDX_BER_PEER_INT32, "02050100000000", -10, 0 },  // wider than 32 bits
        { CODEC_IDX_BER_PEER_INT8, "020200FF", -10, 0 },         // 255 does not fit int8
        { CODEC_IDX_BER_PEER_INT8, "0202FF80", 4, -128 },        // redundant sign octet
        { CODEC_IDX_BER_PEER_U_INT16, "0201FF", -10, 0 },        // negative into unsigned
        { CODEC_IDX_BER_PEER_U_INT16, "020300FFFF", 5, 65535 },
        { CODEC_IDX_BER_PEER_U_INT16, "0203010000", -10, 0 },
        { CODEC_IDX_BER_PEER_INT64, "0209008000000000000000", -10, 0 },
        { CODEC_IDX_BER_PEER_INT64, "0200", -7, 0 },             // no content octets
        { CODEC_IDX_BER_PEER_SMALL, "0201FF", -10, 0 },
        { CODEC_IDX_BER_PEER_COLOR, "0A01FD", 3, -3 },
        { CODEC_IDX_BER_PEER_COLOR, "0A050100000000", -10, 0 },
    };
    for (const Row &r : rows) {
        CodecHarness h(ASN_BER, false);
        // Eight zeroed octets can hold the widest stored integer. Each row is then read back at
        // the descriptor's size.
        uint8_t value[8] = {};
        EXPECT_EQ(h.Decode(r.hex, Desc(r.idx), value), r.result) << r.hex;
        if (r.result > 0) {
            int64_t v = 0;
            uint8_t width = static_cast<uint8_t>(Desc(r.idx)->size);
            // The unsigned row is read through the unsigned helper, so 65535 compares as 65535 and
            // not as a narrowed signed value.
            if (r.idx == CODEC_IDX_BER_PEER_U_INT16) {
                uint64_t u = 0;
                AsnMaskUint64Value(value, width, &u);
                v = static_cast<int64_t>(u);
            } else {
                AsnMaskInt64Value(value, width, &v);
            }
            EXPECT_EQ(v, r.value) << r.hex;
        }
    }
}

TEST(CodaraBerCodecs, BooleanAndNullLengths)
{
    CodecHarness h(ASN_BER, false);
    uint8_t b = 0;
    // Any nonzero content octet is accepted as a BOOLEAN and stored as sent (5). Two content
    // octets are refused, as is a NULL with content or with an indefinite length.
    EXPECT_EQ(h.Decode("010105", Desc(CODEC_IDX_BER_PEER_BOOL), &b), 3);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(h.Decode("01020101", Desc(CODEC_IDX_BER_PEER_BOOL), &b), -10);
    EXPECT_EQ(h.Decode("050100", Desc(CODEC_IDX_BER_PEER_NUL), &b), -10);
    EXPECT_EQ(h.Decode("0580", Desc(CODEC_IDX_BER_PEER_NUL), &b), -7);
}

TEST(CodaraBerCodecs, RealContents)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Row { double value; const char *hex; } rows[] = {
        { 1.0, "0903800001" }, { 0.5, "090380FF01" }, { 3.0, "0903800003" },
        { -2.5, "0903C0FF05" }, { 1e-16, "090980980734ACA5F6226F" }, { 0.0, "0900" },
        { -1e-16, "0909C0980734ACA5F6226F" }, { -0.0, "090143" }, { std::nan(""), "090142" },
        { inf, "090140" }, { -inf, "090141" },
        { 1e300, "090A8103B205F90F22001D67" },  // worked out with Python's math.frexp
    };
    for (const Row &r : rows) {
        EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_REAL, &r.value), r.hex) << r.value;
    }
    // Decoding gives the value back, the sign of zero included.
    for (const Row &r : rows) {
        CodecHarness h(ASN_BER, false);
        // Starting at 42 makes a decode that leaves the value unwritten fail the check.
        double back = 42;
        ASSERT_GT(h.Decode(r.hex, Desc(CODEC_IDX_BER_PEER_REAL), &back), 0) << r.hex;
        if (std::isnan(r.value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            EXPECT_EQ(back, r.value);
            // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked separately. NaN
            // never equals itself, so that row takes the isnan branch instead.
            EXPECT_EQ(std::signbit(back), std::signbit(r.value));
        }
    }
}

TEST(CodaraBerCodecs, RealDecodingRefusals)
{
    struct Row { const char *hex; int64_t result; } rows[] = {
        { "090144", -9 },                     // unknown special value
        { "0903030131", -7 },                 // decimal form
        { "090181", -10 },                    // two exponent octets announced, none there
        { "090B80000102030405060708 09", -9 },// nine mantissa octets
    };
    for (const Row &r : rows) {
        CodecHarness h(ASN_BER, false);
        double v;
        EXPECT_EQ(h.Decode(r.hex, Desc(CODEC_IDX_BER_PEER_REAL), &v), r.result) << r.hex;
    }
}

TEST(CodaraBerCodecs, ObjectIdentifierArcsAreChecked)
{
    // The first two arcs 1 and 2 pack into one subidentifier (1*40+2=42), and 840 takes two
    // base-128 octets. A first arc of 3, a second arc of 40 under first arc 1, and a single arc
    // are each refused.
    Oid oid = { 3, { 1, 2, 840 } };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_OID, &oid), "06032A8648");
    Oid bad = { 2, { 3, 1 } };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_OID, &bad), "error 6");
    Oid wideSecond = { 2, { 1, 40 } };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_OID, &wideSecond), "error 6");
    Oid single = { 1, { 1 } };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_OID, &single), "error 10");

    struct Row { const char *hex; int64_t result; } rows[] = {
        { "0600", -10 }, { "06022A86", -9 }, { "0606FFFFFFFFFF01", -9 },
        { "06059080808150", -9 },  // first subidentifier above 2^32 + 79
    };
    for (const Row &r : rows) {
        CodecHarness h(ASN_BER, false);
        Oid v;
        EXPECT_EQ(h.Decode(r.hex, Desc(CODEC_IDX_BER_PEER_OID), &v), r.result) << r.hex;
    }
}

TEST(CodaraBerCodecs, ChoiceIndexAndAlternatives)
{
    Shape shape{};
    // 200 selects no alternative, so encoding is refused. The decodes below fail the same way,
    // because neither identifier matches an alternative's tag.
    shape.choice = 200;
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_SHAPE, &shape), "error 3");
    CodecHarness h(ASN_BER, false);
    EXPECT_EQ(h.Decode("0201FF", Desc(CODEC_IDX_BER_PEER_SHAPE), &shape), -3);
    // [2] matches no alternative although its number equals a universal tag.
    EXPECT_EQ(h.Decode("A203020101", Desc(CODEC_IDX_BER_PEER_SHAPE), &shape), -3);
}

TEST(CodaraBerCodecs, TaggedChoiceMemberIsWrapped)
{
    // Nest with its CHOICE member tagged [3]: X.690 wraps the chosen
    // alternative's own TLV in a constructed [3].
    const AsnDesc *nestDesc = Desc(CODEC_IDX_BER_PEER_NEST);
    // The first four member descriptors are copied so the shared table is left unchanged. Only
    // member 1, the CHOICE, is retagged as [3].
    AsnBerMemberDesc rows[4];
    std::memcpy(rows, nestDesc->members.ber, sizeof rows);
    rows[1].tag = AsnBerTag{ 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT };
    AsnDesc tagged = *nestDesc;
    tagged.members.ber = rows;

    Nest nest{};
    nest.bitPickPresent = 1;
    nest.pick.choice = SHAPE_CIRCLE;
    nest.pick.u.circle = 2;
    nest.oid.cnt = 2;
    CodecHarness h(ASN_DER, false);
    // The decode input is the encoded bytes with a space inserted. All 14 octets must be consumed.
    const char *hex = "300C3000A305A0030201020601 00";
    EXPECT_EQ(h.Encode(&tagged, &nest).hex, "300C3000A305A003020102060100");
    Nest back;
    ASSERT_EQ(h.Decode(hex, &tagged, &back), 14);
    EXPECT_EQ(back.bitPickPresent, 1);
    EXPECT_EQ(back.pick.choice, SHAPE_CIRCLE);
    EXPECT_EQ(back.pick.u.circle, 2);
}

TEST(CodaraBerCodecs, StringsOfBmpAndUniversalKindAreUnsupported)
{
    AsnDesc bmp = *Desc(CODEC_IDX_BER_PEER_TEXT);
    // Switching the copied Text descriptor to the BMP kind makes both encoding and decoding refuse
    // the value with -7.
    bmp.params.vstr.kind = ASN_CSTR_BMP_STRING;
    Text t = { 1, { 'a' } };
    CodecHarness h(ASN_BER, false);
    EXPECT_EQ(h.Encode(&bmp, &t).result, -7);
    EXPECT_EQ(h.Decode("1E020061", &bmp, &t), -7);
}

TEST(CodaraBerCodecs, SizeConstraintsOnEncode)
{
    // Each count here is refused by its type's SIZE constraint before anything is encoded.
    Text long41 = { 41, {} };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_TEXT, &long41), "error 10");
    Bits bits65 = { 65, {} };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_BITS, &bits65), "error 10");
    Flags nine = { 9, {} };
    EXPECT_EQ(EncodeHex(ASN_BER, CODEC_IDX_BER_PEER_FLAGS, &nine), "error 10");
}

TEST(CodaraBerCodecs, OutputFullIsReported)
{
    Text hello = { 5, { 'h', 'e', 'l', 'l', 'o' } };
    CodecHarness h(ASN_BER, false);
    // The third argument limits the output. hello needs tag, length and 5 octets, which is 7, so 6
    // is too few. Three BOOLEANs take 2 header octets plus 3 times 3, which is 11, so 10 fails and
    // 11 succeeds.
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &hello, 6).result, -5);
    Flags flags = { 3, { 1, 0, 1 } };
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_FLAGS), &flags, 10).result, -5);
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_FLAGS), &flags, 11).result, 11);
}

}  // namespace
