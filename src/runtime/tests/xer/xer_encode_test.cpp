// The XER encoder on the cases its rules list: element frames, every
// type's content, REAL forms, escapes, time texts, refusals and a full
// buffer. Static-array tables of peers/ber_peer.asn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "xer_harness.h"

extern "C" {
#include "codec_interfaces.h"
#include "xer_peer_index.h"
}

namespace {

const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_XER_PEER_DESC(idx); }

// A copy of a table descriptor under another name (the element name).
AsnDesc Renamed(uint32_t idx, const char *name)
{
    AsnDesc d = *Desc(idx);
    d.name = { name, std::strlen(name) };
    return d;
}

std::string Encode(const AsnDesc *desc, const void *value, size_t capacity = 4096)
{
    XerHarness h;
    return h.Encode(desc, value, capacity);
}

TEST(CodaraXerEncode, BooleanFlagIsTwentyBytes)
{
    AsnDesc flag = Renamed(CODEC_IDX_BER_PEER_BOOL, "Flag");
    uint8_t yes = 1, other = 0x80, no = 0;
    XerHarness h;
    EXPECT_EQ(h.Encode(&flag, &yes), "<Flag><true/></Flag>");
    EXPECT_EQ(h.Encode(&flag, &other), "<Flag><true/></Flag>");
    EXPECT_EQ(h.Encode(&flag, &no), "<Flag><false/></Flag>");
    EXPECT_EQ(AsnEncode(&flag, &yes, h.ctx()), 20);
}

#pragma pack(push, 1)
struct Pair {
    uint8_t bBit;
    int32_t a;
    uint8_t b;
};
struct NullAndOctets {
    uint8_t n;
    Octets o;
};
#pragma pack(pop)

TEST(CodaraXerEncode, SequenceWritesPresentMembersOnly)
{
    const AsnCmMemberDesc rows[] = {
        { Desc(CODEC_IDX_BER_PEER_INT32), 0, 255, UINT32_MAX, offsetof(Pair, a), { "a", 1 }, nullptr, { 0 } },
        { Desc(CODEC_IDX_BER_PEER_BOOL), ASN_MEMBER_OPTIONAL, 0, UINT32_MAX, offsetof(Pair, b), { "b", 1 }, nullptr, { 0 } },
    };
    AsnDesc pair = Renamed(CODEC_IDX_BER_PEER_EMPTY, "Pair");
    pair.memberCount = 2;
    pair.members.cm = rows;
    pair.size = sizeof(Pair);
    Pair v = { 0, -5, 1 };
    EXPECT_EQ(Encode(&pair, &v), "<Pair><a>-5</a></Pair>");
    v.bBit = 1;
    EXPECT_EQ(Encode(&pair, &v), "<Pair><a>-5</a><b><true/></b></Pair>");

    const AsnCmMemberDesc nullOctets[] = {
        { Desc(CODEC_IDX_BER_PEER_NUL), 0, 255, UINT32_MAX, offsetof(NullAndOctets, n), { "n", 1 }, nullptr, { 0 } },
        { Desc(CODEC_IDX_BER_PEER_OCTETS), 0, 255, UINT32_MAX, offsetof(NullAndOctets, o), { "o", 1 }, nullptr, { 0 } },
    };
    AsnDesc no = Renamed(CODEC_IDX_BER_PEER_EMPTY, "S");
    no.memberCount = 2;
    no.members.cm = nullOctets;
    no.size = sizeof(NullAndOctets);
    NullAndOctets empty = {};
    EXPECT_EQ(Encode(&no, &empty), "<S><n></n><o></o></S>");
}

TEST(CodaraXerEncode, DefaultMembersAreWrittenWhenPresentEvenAtTheirDefault)
{
    Empty given = {};
    given.bitAPresent = given.bitBPresent = 1;
    given.a = 3;
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_EMPTY), &given), "<Empty><a>3</a><b><false/></b></Empty>");
}

TEST(CodaraXerEncode, IntegersAtEveryWidth)
{
    Int8 i8 = -128;
    UInt16 u16 = 65535;
    Int64 min = std::numeric_limits<int64_t>::min(), zero = 0;
    UInt64 umax = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_INT8), &i8), "<Int8>-128</Int8>");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_U_INT16), &u16), "<UInt16>65535</UInt16>");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_INT64), &min), "<Int64>-9223372036854775808</Int64>");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_INT64), &zero), "<Int64>0</Int64>");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_U_INT64), &umax), "<UInt64>18446744073709551615</UInt64>");
    AsnDesc odd = *Desc(CODEC_IDX_BER_PEER_INT32);
    odd.params.vint.width = 3;
    EXPECT_EQ(Encode(&odd, &zero), "error 7");
}

TEST(CodaraXerEncode, EnumeratedNamesTheItemOrFailsAfterItsStartTag)
{
    Color dark = COLOR_DARK, none = static_cast<Color>(7);
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_COLOR), &dark), "<Color><dark/></Color>");
    XerHarness h;
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_COLOR), &none), "error 6");
    EXPECT_EQ(h.Written(), "<Color>");
}

TEST(CodaraXerEncode, RealForms)
{
    struct Row { double x; const char *text; } rows[] = {
        { 0.0, "0" },
        { -0.0, "0" },
        { 1.5, "1.5E0" },
        { 100.0, "1.0E2" },
        { 0.25, "2.5E-1" },
        { 1024.0, "1.024E3" },
        { -2.5, "-2.5E0" },
        { 1.0, "1.0E0" },
        { 1.0e300, "1.00000000000000005E300" },
        { 0.1, "1.00000000000000006E-1" },
        { std::numeric_limits<double>::infinity(), "INF" },
        { -std::numeric_limits<double>::infinity(), "-INF" },
        { std::numeric_limits<double>::quiet_NaN(), "NaN" },
        { -std::numeric_limits<double>::quiet_NaN(), "NaN" },  // sign bit set: still NaN
    };
    for (const Row &r : rows) {
        EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_REAL), &r.x), std::string("<Real>") + r.text + "</Real>") << r.text;
    }
}

TEST(CodaraXerEncode, CharacterStringsEscapeOnlyMarkup)
{
    Text t = { 5, "a<b&c" };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &t), "<Text>a&lt;b&amp;c</Text>");
    Text gt = { 4, "x>\x01\xff" };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &gt), "<Text>x&gt;\x01\xff</Text>");
    Text none = { 0, "" };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &none), "<Text></Text>");
}

TEST(CodaraXerEncode, TimeTextsAreCheckedAndNormalised)
{
    AsnDesc utc = Renamed(CODEC_IDX_BER_PEER_TIME, "T");
    utc.params.vstr.kind = ASN_CSTR_UTC_TIME;
    AsnDesc gen = Renamed(CODEC_IDX_BER_PEER_TIME, "T");
    struct Row { const AsnDesc *desc; const char *value; const char *text; } rows[] = {
        { &gen, " 20240229120000.500Z", "<T>20240229120000.5Z</T>" },
        { &gen, "20240101000000.000Z", "<T>20240101000000Z</T>" },
        { &gen, "20240101000000.Z", "<T>20240101000000Z</T>" },
        { &gen, "20000229235959Z  ", "<T>20000229235959Z</T>" },
        { &gen, "20230229120000Z", "error 6" },  // not a leap year
        { &gen, "19000229120000Z", "error 6" },  // divisible by 100, not by 400
        { &gen, "20241301120000Z", "error 6" },
        { &gen, "20240431120000Z", "error 6" },
        { &gen, "20240101240000Z", "error 6" },
        { &gen, "20240101120000+0100", "error 6" },
        { &gen, "20240101120000Zx", "error 6" },
        { &gen, "2024010112000Z", "error 5" },  // shorter than 15 bytes
        { &utc, "240229120000Z", "<T>240229120000Z</T>" },
        { &utc, "2402291200Z", "error 5" },  // shorter than 13 bytes
        { &utc, "240101120000.5Z", "error 6" },  // no fraction in UTCTime
    };
    for (const Row &r : rows) {
        Time t = {};
        t.len = static_cast<uint16_t>(std::strlen(r.value));
        std::memcpy(t.item, r.value, t.len);
        EXPECT_EQ(Encode(r.desc, &t), r.text) << r.value;
    }
}

TEST(CodaraXerEncode, BitAndOctetStrings)
{
    Bits twelve = { 12, { 0xA5, 0xF0 } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_BITS), &twelve), "<Bits>101001011111</Bits>");
    Bits32 fixed = { { 0xDE, 0xAD, 0xBE, 0xEF } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_BITS32), &fixed), "<Bits32>11011110101011011011111011101111</Bits32>");
    Octets o = { 3, { 0x0A, 0xFF, 0x10 } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_OCTETS), &o), "<Octets>0AFF10</Octets>");
    Octets4 o4 = { { 1, 2, 3, 4 } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_OCTETS4), &o4), "<Octets4>01020304</Octets4>");
}

TEST(CodaraXerEncode, ObjectIdentifiersAndTheirLimits)
{
    struct Row { std::vector<uint32_t> arcs; const char *text; } rows[] = {
        { { 1, 2, 840, 113549 }, "<Oid>1.2.840.113549</Oid>" },
        { { 0, 0 }, "<Oid>0.0</Oid>" },
        { { 2, 999, 4294967295u }, "<Oid>2.999.4294967295</Oid>" },
        { { 1 }, "error 6" },
        { { 3, 1 }, "error 6" },
        { { 1, 40 }, "error 6" },
    };
    for (const Row &r : rows) {
        Oid oid = {};
        oid.cnt = static_cast<uint16_t>(r.arcs.size());
        std::memcpy(oid.item, r.arcs.data(), 4 * r.arcs.size());
        EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_OID), &oid), r.text);
    }
    Oid tooMany = {};
    tooMany.cnt = 65;
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_OID), &tooMany), "error 6");
}

TEST(CodaraXerEncode, ChoicesAndListsNestTheirElements)
{
    Shape label = { SHAPE_LABEL, {} };
    label.u.label = { 2, "hi" };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_SHAPE), &label), "<Shape><label>hi</label></Shape>");
    Shape bad = { 3, {} };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_SHAPE), &bad), "error 6");
    Nest badInside = {};
    badInside.shapes.cnt = 1;
    badInside.shapes.item[0] = bad;
    XerHarness h;  // the failure deep inside restores the depth on the way out
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_NEST), &badInside), "error 6");
    EXPECT_EQ(h.Written(), "<Nest><shapes><Shape>");
    EXPECT_EQ(h.ctx()->xerDepth, 0);

    Flags flags = { 2, { 1, 0 } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_FLAGS), &flags),
              "<Flags><BOOLEAN><true/></BOOLEAN><BOOLEAN><false/></BOOLEAN></Flags>");
    Nest nest = {};
    nest.shapes.cnt = 1;
    nest.shapes.item[0] = { SHAPE_CIRCLE, {} };
    nest.shapes.item[0].u.circle = 9;
    nest.oid = { 2, { 1, 3 } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_NEST), &nest),
              "<Nest><shapes><Shape><circle>9</circle></Shape></shapes><oid>1.3</oid></Nest>");
}

// Counts and lengths above the inline array would read past the value.
TEST(CodaraXerEncode, StaticCountsAboveTheCapacityAreRefused)
{
    Octets o = {};
    o.len = 201;
    Bits b = {};
    b.bitCnt = 65;
    Text t = {};
    t.len = 41;
    Flags f = {};
    f.cnt = 9;
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_OCTETS), &o), "error 6");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_BITS), &b), "error 6");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &t), "error 6");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_FLAGS), &f), "error 6");
    b.bitCnt = 64;
    EXPECT_NE(Encode(Desc(CODEC_IDX_BER_PEER_BITS), &b), "error 6");
}

TEST(CodaraXerEncode, UnsupportedWidthsAreRefused)
{
    AsnDesc text = *Desc(CODEC_IDX_BER_PEER_TEXT);
    Text t = { 1, "a" };
    text.params.vstr.lenWidth = 0;  // a fixed-size character string
    EXPECT_EQ(Encode(&text, &t), "error 7");
    text.params.vstr.lenWidth = 3;
    EXPECT_EQ(Encode(&text, &t), "error 7");
}

TEST(CodaraXerEncode, AFullBufferStopsWithNothingWrittenPastIt)
{
    AsnDesc flag = Renamed(CODEC_IDX_BER_PEER_BOOL, "Flag");
    uint8_t yes = 1;
    for (size_t capacity = 0; capacity < 20; capacity++) {
        XerHarness h;
        EXPECT_EQ(h.Encode(&flag, &yes, capacity), "error 5") << capacity;
        EXPECT_LE(h.Written().size(), capacity);
    }
    EXPECT_EQ(Encode(&flag, &yes, 20), "<Flag><true/></Flag>");
    Text t = { 3, "<<<" };  // 12 bytes of escapes: exact room suffices
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &t, 25), "<Text>&lt;&lt;&lt;</Text>");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_TEXT), &t, 24), "error 5");
    Bits b = { 12, { 0xA5, 0xF0 } };
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_BITS), &b, 6 + 12 + 7), "<Bits>101001011111</Bits>");
    EXPECT_EQ(Encode(Desc(CODEC_IDX_BER_PEER_BITS), &b, 6 + 11), "error 5");
}

}  // namespace
