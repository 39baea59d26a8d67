// The XER decoder on the cases its rules list: the declaration, empty
// elements, white space, numbers, REAL tokens, strings with references,
// time texts, object-identifier names, constructed values, and input that
// must be refused without reading or writing outside the buffers.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "xer_harness.h"

extern "C" {
#include "asn_xer_dec.h"
#include "codec_interfaces.h"
#include "xer_peer_index.h"
}

namespace {

const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_XER_PEER_DESC(idx); }

AsnDesc Renamed(uint32_t idx, const char *name)
{
    AsnDesc d = *Desc(idx);
    d.name = { name, std::strlen(name) };
    return d;
}

template <class T>
int64_t Decode(const std::string &text, const AsnDesc *desc, T *value)
{
    XerHarness h;
    return h.Decode(text, desc, value);
}

const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TEST(CodaraXerDecode, DeclarationAndBooleanForms)
{
    AsnDesc flag = Renamed(CODEC_IDX_BER_PEER_BOOL, "Flag");
    struct Row { std::string text; int64_t result; uint8_t value; } rows[] = {
        { std::string(kDecl) + "<Flag> <true/> </Flag>", 60, 1 },
        { "<?xml  version = \"1.0\"\tencoding= \"UTF-8\" ?>\n<Flag><true/></Flag>", 64, 1 },
        { "<?xml version='1.0' encoding=\"UTF-8\"?><Flag><true/></Flag>", -2, 0 },
        { "<?xml version=\"1.1\" encoding=\"UTF-8\"?><Flag><true/></Flag>", -2, 0 },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Flag><true/></Flag>", -2, 0 },
        { std::string(" ") + kDecl + "<Flag><true/></Flag>", -2, 0 },
        { "<Flag><false></false></Flag>", 28, 0 },
        { "<Flag>\n  <true >\n  </true>\n</Flag>", 34, 1 },
        { "<Flag ><true /></Flag >", 23, 1 },
        { "<Flag>true</Flag>", -2, 0 },
        { "<Flag><truth/></Flag>", -2, 0 },
        { "<Flag><true/>", -2, 0 },
        { "<Flag a=\"1\"><true/></Flag>", -2, 0 },
    };
    for (const Row &r : rows) {
        uint8_t v = 0x55;
        EXPECT_EQ(Decode(r.text, &flag, &v), r.result) << r.text;
        if (r.result > 0) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
}

TEST(CodaraXerDecode, IntegersAndTheirCWidths)
{
    struct Row { uint32_t idx; const char *text; int64_t result; int64_t value; } rows[] = {
        { CODEC_IDX_BER_PEER_INT32, "<Int32>+42</Int32>", 18, 42 },
        { CODEC_IDX_BER_PEER_INT32, "<Int32> -42\n</Int32>", 20, -42 },
        { CODEC_IDX_BER_PEER_INT32, "<Int32>-+42</Int32>", -2, 0 },
        { CODEC_IDX_BER_PEER_INT32, "<Int32>4x</Int32>", -2, 0 },
        { CODEC_IDX_BER_PEER_INT32, "<Int32></Int32>", -2, 0 },
        { CODEC_IDX_BER_PEER_INT32, "<Int32>42", -2, 0 },  // digits run to the end
        { CODEC_IDX_BER_PEER_INT32, "<Int32>2147483648</Int32>", -2, 0 },  // does not fit int32
        { CODEC_IDX_BER_PEER_INT32, "<Int32>-2147483648</Int32>", 26, INT32_MIN },
        { CODEC_IDX_BER_PEER_INT8, "<Int8>-129</Int8>", -2, 0 },
        { CODEC_IDX_BER_PEER_U_INT16, "<UInt16>65535</UInt16>", 22, -1 },  // all ones at 16 bits
        { CODEC_IDX_BER_PEER_U_INT16, "<UInt16>65536</UInt16>", -2, 0 },
        { CODEC_IDX_BER_PEER_U_INT16, "<UInt16>-1</UInt16>", -2, 0 },
        { CODEC_IDX_BER_PEER_INT64, "<Int64>-9223372036854775808</Int64>", 35, INT64_MIN },
        { CODEC_IDX_BER_PEER_INT64, "<Int64>9223372036854775808</Int64>", -2, 0 },
        { CODEC_IDX_BER_PEER_U_INT64, "<UInt64>18446744073709551615</UInt64>", 37, -1 },
        { CODEC_IDX_BER_PEER_U_INT64, "<UInt64>18446744073709551616</UInt64>", -2, 0 },
    };
    for (const Row &r : rows) {
        int64_t v = 0;
        EXPECT_EQ(Decode(r.text, Desc(r.idx), &v), r.result) << r.text;
        if (r.result > 0) {
            int64_t got = 0;
            AsnMaskInt64Value(&v, Desc(r.idx)->params.vint.width, &got);
            EXPECT_EQ(got, r.value) << r.text;
        }
    }
}

TEST(CodaraXerDecode, EnumeratedItems)
{
    struct Row { const char *text; int64_t result; Color value; } rows[] = {
        { "<Color><dark/></Color>", 22, COLOR_DARK },
        { "<Color> <blue > </blue> </Color>", 32, COLOR_BLUE },
        { "<Color><Blue/></Color>", -2, COLOR_RED },
        { "<Color><purple/></Color>", -2, COLOR_RED },
        { "<Color><blue></Color>", -2, COLOR_RED },
    };
    for (const Row &r : rows) {
        Color c = COLOR_RED;
        EXPECT_EQ(Decode(r.text, Desc(CODEC_IDX_BER_PEER_COLOR), &c), r.result) << r.text;
        EXPECT_EQ(c, r.value) << r.text;
    }
}

TEST(CodaraXerDecode, RealTokens)
{
    AsnDesc real = Renamed(CODEC_IDX_BER_PEER_REAL, "R");
    const double inf = std::numeric_limits<double>::infinity();
    struct Row { std::string text; int64_t result; double value; } rows[] = {
        { "<R></R>", 7, 0.0 },
        { "<R> -INF </R>", 13, -inf },
        { "<R>INF</R>", 10, inf },
        { "<R>1.5E0</R>", 12, 1.5 },
        { "<R>1.00000000000000005E300</R>", 30, 1.0e300 },
        { "<R>1.5x</R>", -2, 0.0 },
        { "<R>1.5 2</R>", -2, 0.0 },
        // A token longer than any REAL text is refused, not copied whole.
        { "<R>" + std::string(600, '1') + "</R>", -2, 0.0 },
    };
    for (const Row &r : rows) {
        double v = 7.0;
        EXPECT_EQ(Decode(r.text, &real, &v), r.result) << r.text;
        if (r.result > 0) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
    double nan = 0;
    EXPECT_EQ(Decode(std::string("<R>NaN</R>"), &real, &nan), 10);
    EXPECT_TRUE(std::isnan(nan));
}

TEST(CodaraXerDecode, OctetAndBitStrings)
{
    Octets o;
    EXPECT_EQ(Decode(std::string("<Octets>0a 1B</Octets>"), Desc(CODEC_IDX_BER_PEER_OCTETS), &o), 22);
    EXPECT_EQ(+o.len, 2);
    EXPECT_EQ(o.item[0], 0x0A);
    EXPECT_EQ(o.item[1], 0x1B);
    EXPECT_EQ(Decode(std::string("<Octets>0\n A</Octets>"), Desc(CODEC_IDX_BER_PEER_OCTETS), &o), 21);
    EXPECT_EQ(o.item[0], 0x0A);
    EXPECT_EQ(Decode(std::string("<Octets>0A1</Octets>"), Desc(CODEC_IDX_BER_PEER_OCTETS), &o), -2);
    EXPECT_EQ(Decode(std::string("<Octets>0G</Octets>"), Desc(CODEC_IDX_BER_PEER_OCTETS), &o), -2);
    EXPECT_EQ(Decode(std::string("<Octets/>"), Desc(CODEC_IDX_BER_PEER_OCTETS), &o), 9);
    EXPECT_EQ(+o.len, 0);
    Octets4 o4;
    EXPECT_EQ(Decode(std::string("<Octets4>01020304</Octets4>"), Desc(CODEC_IDX_BER_PEER_OCTETS4), &o4), 27);
    EXPECT_EQ(Decode(std::string("<Octets4>010203</Octets4>"), Desc(CODEC_IDX_BER_PEER_OCTETS4), &o4), -2);
    EXPECT_EQ(Decode(std::string("<Octets4>0102030405</Octets4>"), Desc(CODEC_IDX_BER_PEER_OCTETS4), &o4), -2);

    Bits b;
    EXPECT_EQ(Decode(std::string("<Bits>1 0 1</Bits>"), Desc(CODEC_IDX_BER_PEER_BITS), &b), 18);
    EXPECT_EQ(+b.bitCnt, 3);
    EXPECT_EQ(b.item[0], 0xA0);
    EXPECT_EQ(Decode(std::string("<Bits>102</Bits>"), Desc(CODEC_IDX_BER_PEER_BITS), &b), -2);
    EXPECT_EQ(Decode("<Bits>" + std::string(65, '1') + "</Bits>", Desc(CODEC_IDX_BER_PEER_BITS), &b), -2);
    Bits32 b32;
    EXPECT_EQ(Decode(std::string("<Bits32>1010</Bits32>"), Desc(CODEC_IDX_BER_PEER_BITS32), &b32), -2);
}

TEST(CodaraXerDecode, CharacterStringsAndReferences)
{
    struct Row { const char *text; int64_t result; std::string value; } rows[] = {
        { "<Utf>a&amp;b&#x263A;</Utf>", 26, "a&b\xE2\x98\xBA" },
        { "<Utf>&lt;&gt;&#65;&#x10FFFF;&#xe9;</Utf>", 40, "<>A\xF4\x8F\xBF\xBF\xC3\xA9" },
        { "<Utf> keeps  white space\n</Utf>", 31, " keeps  white space\n" },
        { "<Utf/>", 6, "" },
        { "<Utf>&quot;</Utf>", -2, "" },
        { "<Utf>&apos;</Utf>", -2, "" },
        { "<Utf>&#x110000;</Utf>", -2, "" },
        { "<Utf>&#65</Utf>", -2, "" },
        { "<Utf>&#;</Utf>", -2, "" },
        { "<Utf>&amp</Utf>", -2, "" },
        { "<Utf>no end", -2, "" },
    };
    for (const Row &r : rows) {
        Utf u = {};
        EXPECT_EQ(Decode(std::string(r.text), Desc(CODEC_IDX_BER_PEER_UTF), &u), r.result) << r.text;
        if (r.result > 0) {
            EXPECT_EQ(std::string(reinterpret_cast<char *>(u.item), u.len), r.value) << r.text;
        }
    }
    Text t;
    EXPECT_EQ(Decode("<Text>" + std::string(41, 'x') + "</Text>", Desc(CODEC_IDX_BER_PEER_TEXT), &t), -2);
    EXPECT_EQ(Decode("<Text>" + std::string(40, 'x') + "</Text>", Desc(CODEC_IDX_BER_PEER_TEXT), &t), 53);
}

TEST(CodaraXerDecode, TimeTexts)
{
    AsnDesc utc = Renamed(CODEC_IDX_BER_PEER_TIME, "T");
    utc.params.vstr.kind = ASN_CSTR_UTC_TIME;
    AsnDesc gen = Renamed(CODEC_IDX_BER_PEER_TIME, "T");
    struct Row { const AsnDesc *desc; const char *text; std::string value; } rows[] = {
        { &gen, "<T>20240101000000.000Z</T>", "20240101000000Z" },
        { &gen, "<T> 20240229120000.250Z </T>", "20240229120000.25Z" },
        { &gen, "<T>20240101000000+0100</T>", "" },
        { &gen, "<T>20230229000000Z</T>", "" },
        { &gen, "<T>20240101000060Z</T>", "" },
        { &gen, "<T>202401010000Z</T>", "" },
        { &utc, "<T>000229120000Z</T>", "000229120000Z" },
        { &utc, "<T>990229120000Z</T>", "" },
    };
    for (const Row &r : rows) {
        Time t = {};
        int64_t n = Decode(std::string(r.text), r.desc, &t);
        if (r.value.empty()) {
            EXPECT_EQ(n, -2) << r.text;
        } else {
            EXPECT_EQ(n, static_cast<int64_t>(std::strlen(r.text))) << r.text;
            EXPECT_EQ(std::string(reinterpret_cast<char *>(t.item), t.len), r.value) << r.text;
        }
    }
}

TEST(CodaraXerDecode, ObjectIdentifierNumbersAndNames)
{
    struct Row { const char *text; std::vector<uint32_t> arcs; } rows[] = {
        { "<Oid>iso.member-body.840</Oid>", { 1, 2, 840 } },
        { "<Oid>iso.identified-organization.6</Oid>", { 1, 3, 6 } },
        { "<Oid>joint-iso-itu-t.identified-organization</Oid>", { 2, 4 } },
        { "<Oid>itu-t.data(9).1</Oid>", { 0, 9, 1 } },
        { "<Oid>1.foo(5).7</Oid>", { 1, 5, 7 } },
        { "<Oid> 2.999 </Oid>", { 2, 999 } },
        { "<Oid>1.2.4294967295</Oid>", { 1, 2, 4294967295u } },
        { "<Oid>itu-t.data(6)</Oid>", {} },  // name and number disagree
        { "<Oid>foo.1</Oid>", {} },          // unknown name without a number
        { "<Oid>1.40</Oid>", {} },
        { "<Oid>3.1</Oid>", {} },
        { "<Oid>1</Oid>", {} },
        { "<Oid>1.2.4294967296</Oid>", {} },
        { "<Oid>1..2</Oid>", {} },
        { "<Oid></Oid>", {} },
    };
    for (const Row &r : rows) {
        Oid oid = {};
        int64_t n = Decode(std::string(r.text), Desc(CODEC_IDX_BER_PEER_OID), &oid);
        if (r.arcs.empty()) {
            EXPECT_EQ(n, -2) << r.text;
            continue;
        }
        ASSERT_GT(n, 0) << r.text;
        EXPECT_EQ(std::vector<uint32_t>(oid.item, oid.item + oid.cnt), r.arcs) << r.text;
    }
    std::string many = "<Oid>1.2";
    for (int i = 2; i < 64; i++) {
        many += ".7";
    }
    Oid oid;
    EXPECT_GT(Decode(many + "</Oid>", Desc(CODEC_IDX_BER_PEER_OID), &oid), 0);
    EXPECT_EQ(+oid.cnt, 64);
    EXPECT_EQ(Decode(many + ".7</Oid>", Desc(CODEC_IDX_BER_PEER_OID), &oid), -2);  // a 65th arc
}

TEST(CodaraXerDecode, SequenceMembersOptionalAndDefault)
{
    Record r;
    std::memset(&r, 0x5A, sizeof r);
    const std::string text = "<Record>\n  <id>7</id>\n  <name>bob</name>\n</Record>";
    ASSERT_EQ(Decode(text, Desc(CODEC_IDX_BER_PEER_RECORD), &r), static_cast<int64_t>(text.size()));
    EXPECT_EQ(+r.id, 7);
    EXPECT_EQ(+r.bitFlagPresent, 1);  // DEFAULT filled in
    EXPECT_EQ(+r.flag, 1);
    EXPECT_EQ(+r.bitNamePresent, 1);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(r.name.item), r.name.len), "bob");
    EXPECT_EQ(+r.bitDataPresent, 0);  // OPTIONAL left out
    EXPECT_EQ(+r.bitKindPresent, 1);
    EXPECT_EQ(+r.kind, COLOR_GREEN);
    EXPECT_EQ(+r.bitBigPresent, 0);

    EXPECT_EQ(Decode(std::string("<Record><name>bob</name></Record>"), Desc(CODEC_IDX_BER_PEER_RECORD), &r), -2);
    EXPECT_EQ(Decode(std::string("<Record><id>7</id><extra/></Record>"), Desc(CODEC_IDX_BER_PEER_RECORD), &r), -2);
    EXPECT_EQ(Decode(std::string("<Record><id>7</id>x</Record>"), Desc(CODEC_IDX_BER_PEER_RECORD), &r), -2);
    XerHarness h;  // a failure deep inside restores the depth on the way out
    Nest n;
    EXPECT_EQ(h.Decode("<Nest><shapes><Shape><square><id>x</id></square></Shape></shapes></Nest>",
                       Desc(CODEC_IDX_BER_PEER_NEST), &n), -2);
    EXPECT_EQ(h.ctx()->xerDepth, 0);
    Empty e;
    EXPECT_EQ(Decode(std::string("<Empty/>"), Desc(CODEC_IDX_BER_PEER_EMPTY), &e), 8);
    EXPECT_EQ(Decode(std::string("<Empty><b/></Empty>"), Desc(CODEC_IDX_BER_PEER_EMPTY), &e), -2);
}

TEST(CodaraXerDecode, ChoiceAlternatives)
{
    Shape s = {};
    EXPECT_EQ(Decode(std::string("<Shape> <label>x y</label> </Shape>"), Desc(CODEC_IDX_BER_PEER_SHAPE), &s), 35);
    EXPECT_EQ(+s.choice, SHAPE_LABEL);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(s.u.label.item), s.u.label.len), "x y");
    EXPECT_EQ(Decode(std::string("<Shape><circle>7</circle></Shape>"), Desc(CODEC_IDX_BER_PEER_SHAPE), &s), 33);
    EXPECT_EQ(+s.choice, SHAPE_CIRCLE);
    EXPECT_EQ(+s.u.circle, 7);
    EXPECT_EQ(Decode(std::string("<Shape><z/></Shape>"), Desc(CODEC_IDX_BER_PEER_SHAPE), &s), -2);
    EXPECT_EQ(Decode(std::string("<Shape><circlet>7</circlet></Shape>"), Desc(CODEC_IDX_BER_PEER_SHAPE), &s), -2);
}

TEST(CodaraXerDecode, ListsTheirRoomAndEmptyForms)
{
    Flags f;
    const std::string two = "<Flags>\n  <BOOLEAN><true/></BOOLEAN>\n  <BOOLEAN> <false/> </BOOLEAN>\n</Flags>";
    ASSERT_EQ(Decode(two, Desc(CODEC_IDX_BER_PEER_FLAGS), &f), static_cast<int64_t>(two.size()));
    EXPECT_EQ(+f.cnt, 2);
    EXPECT_EQ(f.item[0], 1);
    EXPECT_EQ(f.item[1], 0);
    EXPECT_EQ(Decode(std::string("<Flags/>"), Desc(CODEC_IDX_BER_PEER_FLAGS), &f), 8);
    EXPECT_EQ(+f.cnt, 0);
    std::string nine = "<Flags>";
    for (int i = 0; i < 9; i++) {
        nine += "<BOOLEAN><true/></BOOLEAN>";
    }
    EXPECT_EQ(Decode(nine + "</Flags>", Desc(CODEC_IDX_BER_PEER_FLAGS), &f), -2);  // room for 8
    // Items whose value is an element may also stand bare (X.693 value lists).
    const std::string bare = "<Flags> <true/><BOOLEAN><false/></BOOLEAN>\n<true/></Flags>";
    ASSERT_EQ(Decode(bare, Desc(CODEC_IDX_BER_PEER_FLAGS), &f), static_cast<int64_t>(bare.size()));
    EXPECT_EQ(+f.cnt, 3);
    EXPECT_EQ(f.item[2], 1);
    EXPECT_EQ(Decode(std::string("<Flags><nope/></Flags>"), Desc(CODEC_IDX_BER_PEER_FLAGS), &f), -2);
    Nest n;
    const std::string shapes = "<Nest><shapes><circle>1</circle><Shape><label>x</label></Shape></shapes><oid>1.2</oid></Nest>";
    ASSERT_EQ(Decode(shapes, Desc(CODEC_IDX_BER_PEER_NEST), &n), static_cast<int64_t>(shapes.size()));
    EXPECT_EQ(+n.shapes.cnt, 2);
    EXPECT_EQ(n.shapes.item[1].choice, SHAPE_LABEL);
}

TEST(CodaraXerDecode, ArgumentChecks)
{
    XerHarness h;
    uint8_t v;
    EXPECT_EQ(h.Decode("<Bool><true/></Bool>", nullptr, &v), -9);
    AsnDesc noDecoder = *Desc(CODEC_IDX_BER_PEER_BOOL);
    noDecoder.decode = nullptr;
    EXPECT_EQ(h.Decode("<Bool><true/></Bool>", &noDecoder, &v), -9);
    AsnXerDecodeBool(Desc(CODEC_IDX_BER_PEER_BOOL), nullptr, h.ctx());
    EXPECT_EQ(h.ctx()->error, 9u);
}

}  // namespace
