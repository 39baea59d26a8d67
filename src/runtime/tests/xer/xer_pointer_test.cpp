// The pointer storage form: encoders follow the value's pointers, decoders
// take their storage from the thread's pool, sized from the text ahead
// (lists by their items one level down, strings by the text up to "<",
// bits rounded up to whole bytes). Pointer-form tables of
// peers/ber_peer.asn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "xer_harness.h"

extern "C" {
#include "codec_interfaces.h"
#include "xer_peer_index.h"
}

namespace {

const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_XER_PEER_DESC(idx); }

TEST(CodaraXerPointer, EncodersNeedThePointers)
{
    XerHarness h(true);
    Octets missing = { 3, nullptr };
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_OCTETS), &missing), "error 6");
    uint8_t bytes[] = { 0xAB, 0xCD };
    Octets two = { 2, bytes };
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_OCTETS), &two), "<Octets>ABCD</Octets>");
    Flags none = { 1, nullptr };
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_FLAGS), &none), "error 6");
    Oid noArcs = { 2, nullptr };
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_OID), &noArcs), "error 6");
    // No inline array limits a pointer value.
    FlagsItem many[20] = {};
    Flags twenty = { 20, many };
    EXPECT_EQ(h.Encode(Desc(CODEC_IDX_BER_PEER_FLAGS), &twenty).size(), 7u + 20 * 27 + 8);
}

TEST(CodaraXerPointer, DecodersAllocateFromTheTextAhead)
{
    XerHarness h(true);
    Bits bits;
    ASSERT_EQ(h.Decode("<Bits>101</Bits>", Desc(CODEC_IDX_BER_PEER_BITS), &bits), 16);
    EXPECT_EQ(+bits.bitCnt, 3);
    EXPECT_EQ(bits.item[0], 0xA0);
    Text text;
    ASSERT_EQ(h.Decode("<Text>a&lt;b</Text>", Desc(CODEC_IDX_BER_PEER_TEXT), &text), 19);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(text.item), text.len), "a<b");
    Octets empty;
    ASSERT_EQ(h.Decode("<Octets/>", Desc(CODEC_IDX_BER_PEER_OCTETS), &empty), 9);
    EXPECT_EQ(+empty.len, 0);

    // Items of inner lists and text after the list do not count.
    Nest nest;
    const std::string doc =
        "<Nest><shapes><Shape><circle>1</circle></Shape>\n<Shape><label>x</label></Shape></shapes>"
        "<oid>iso.2</oid></Nest>";
    ASSERT_EQ(h.Decode(doc, Desc(CODEC_IDX_BER_PEER_NEST), &nest), static_cast<int64_t>(doc.size()));
    ASSERT_EQ(+nest.shapes.cnt, 2);
    EXPECT_EQ(+nest.shapes.item[0].u.circle, 1);
    EXPECT_EQ(+nest.shapes.item[1].choice, SHAPE_LABEL);
    EXPECT_EQ(+nest.oid.cnt, 2);

    // Bare items are counted too: any element one level down.
    Flags flags;
    ASSERT_EQ(h.Decode("<Flags><true/><BOOLEAN><false/></BOOLEAN><true/></Flags>", Desc(CODEC_IDX_BER_PEER_FLAGS), &flags), 56);
    ASSERT_EQ(+flags.cnt, 3);
    EXPECT_EQ(flags.item[1], 0);
    EXPECT_EQ(flags.item[2], 1);
    EXPECT_EQ(nest.oid.item[0], 1u);
}

TEST(CodaraXerPointer, CountsBeyondTheCountFieldAreRefused)
{
    // 65,536 one-bit items would wrap the 16-bit count field.
    std::string doc = "<Flags>";
    for (int i = 0; i < 65536; i++) {
        doc += "<BOOLEAN><true/></BOOLEAN>";
    }
    doc += "</Flags>";
    XerHarness h(true);
    Flags f;
    EXPECT_EQ(h.Decode(doc, Desc(CODEC_IDX_BER_PEER_FLAGS), &f), -2);
    std::string bits = "<Bits>" + std::string(65536, '1') + "</Bits>";
    Bits b;
    EXPECT_EQ(h.Decode(bits, Desc(CODEC_IDX_BER_PEER_BITS), &b), -2);
}

}  // namespace
