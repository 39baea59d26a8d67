// Decoding bytes from an untrusted peer: every malformed or oversized
// input is refused with an error, never read or written out of bounds.
// Built with the tables of both storage forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_harness.h"

extern "C" {
#include "codec_index.h"
#include "codec_interfaces.h"
}

namespace {

#ifdef BER_PEER_STATIC_ARRAY
// Follows the storage form the tables were built in, so each harness context reads values in the
// same layout.
constexpr bool kPointerMode = false;
#else
constexpr bool kPointerMode = true;
#endif

const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_BER_PEER_DESC(idx); }

std::string Repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

struct HostileRow {
    const char *what;
    uint32_t idx;
    std::string hex;
    // The expected decode result: the octets consumed, or minus the error code.
    int64_t result;
};

class CodaraBerHostile : public ::testing::TestWithParam<HostileRow> {};

TEST_P(CodaraBerHostile, IsRefusedOrDecodedSafely)
{
    const HostileRow &r = GetParam();
    CodecHarness h(ASN_BER, kPointerMode);
    // The value starts zeroed at the descriptor's size, so the encode below reads defined bytes
    // even after a failed decode.
    std::vector<uint8_t> value(Desc(r.idx)->size);
    EXPECT_EQ(h.Decode(r.hex, Desc(r.idx), value.data()), r.result) << r.what;
    // Whatever the decoder left behind can be encoded without harm.
    CodecHarness again(ASN_BER, kPointerMode);
    // The encode result is not checked. The call only has to complete on whatever the decode left
    // behind.
    again.Encode(Desc(r.idx), value.data(), 4096);
}

// List rows carry three-octet items: 8 items give 24 content octets (0x18) and 26 in all, and 9
// give 27 (0x1B), past the limit. Strings longer than their inline storage decode fully in pointer
// mode, 2 + 41 = 43 for the text row, but fail with -1 in the static form. A length running past
// the buffer fails with -1, while five length octets fail with -10.
const HostileRow kRows[] = {
    { "more list items than SIZE and storage allow", CODEC_IDX_BER_PEER_FLAGS, "301B" + Repeat("0101FF", 9), -10 },
    { "list at its limit", CODEC_IDX_BER_PEER_FLAGS, "3018" + Repeat("0101FF", 8), 26 },
    { "list item running past the list", CODEC_IDX_BER_PEER_FLAGS, "30050101FF0105" + Repeat("00", 6), -10 },
    { "unused-bit count above 7", CODEC_IDX_BER_PEER_BITS, "030208FF", -10 },
    { "unused bits in an empty bit string", CODEC_IDX_BER_PEER_BITS, "030101", -10 },
    { "empty bit string", CODEC_IDX_BER_PEER_BITS, "030100", 3 },
    { "bit string without its unused-bit octet", CODEC_IDX_BER_PEER_BITS, "0300", -1 },
    { "fixed-size bit string of another size", CODEC_IDX_BER_PEER_BITS32, "030400DEADBE", -10 },
    { "fixed-size octet string of another size", CODEC_IDX_BER_PEER_OCTETS4, "0403010203", -10 },
    { "string longer than its storage", CODEC_IDX_BER_PEER_TEXT, "1629" + Repeat("41", 41),
      kPointerMode ? 43 : -1 },
    { "bit string longer than its storage", CODEC_IDX_BER_PEER_BITS, "030A00" + Repeat("FF", 9),
      kPointerMode ? 12 : -1 },
    { "missing mandatory member", CODEC_IDX_BER_PEER_RECORD, "3000", -10 },
    { "member running past its SEQUENCE", CODEC_IDX_BER_PEER_RECORD, "3003020207D0", -10 },
    { "extension addition of a newer version", CODEC_IDX_BER_PEER_RECORD, "3006020107850105", 8 },
    { "extension addition inside a CHOICE", CODEC_IDX_BER_PEER_SHAPE, "A1083006020107850105", 10 },
    { "untagged OPTIONAL CHOICE found by its alternative", CODEC_IDX_BER_PEER_NEST, "3008300016017A060100", 10 },
    { "indefinite length, read under BER", CODEC_IDX_BER_PEER_RECORD, "30800201070000", 7 },
    { "length past the buffer", CODEC_IDX_BER_PEER_RECORD, "30050201", -1 },
    { "huge length", CODEC_IDX_BER_PEER_OCTETS, "0484FFFFFFFF00", -1 },
    { "five length octets", CODEC_IDX_BER_PEER_OCTETS, "04850000000001AA", -10 },
    { "explicit inner TLV shorter than its wrapper", CODEC_IDX_BER_PEER_EXP_INT, "A10402010500", -10 },
    { "constructed string, read under BER", CODEC_IDX_BER_PEER_OCTETS, "24030401AA", 5 },
    { "empty input", CODEC_IDX_BER_PEER_NEST, "", -1 },
    { "identifier with endless high-number octets", CODEC_IDX_BER_PEER_NEST, "3F" + Repeat("FF", 12), -14 },
    { "tail with a tag above 30 is matched exactly", CODEC_IDX_BER_PEER_NEST, "300A30000601009F814801FF", 12 },
    { "tail with a similar high tag is not", CODEC_IDX_BER_PEER_NEST, "300A30000601009F814901FF", -10 },
    { "content left over in a closed SEQUENCE", CODEC_IDX_BER_PEER_EMPTY, "3003050000", -10 },
    { "list item that fails midway", CODEC_IDX_BER_PEER_NEST, "300F300AA003020101A103020101060100", -13 },
};

INSTANTIATE_TEST_SUITE_P(Inputs, CodaraBerHostile, ::testing::ValuesIn(kRows));

TEST(CodaraBerHostileSequenceOf, CountFieldWidthBoundsTheList)
{
    // A list whose count field is one byte cannot take 256 items.
    AsnBerMemberDesc row = Desc(CODEC_IDX_BER_PEER_FLAGS)->members.ber[0];
    // For lists the row's offset is the width of the count field, so 1 makes it a single byte,
    // followed by the items.
    row.offset = 1;
    AsnDesc wide = *Desc(CODEC_IDX_BER_PEER_FLAGS);
    wide.members.ber = &row;
    // Without a SIZE bound and with room for 1000 items, only the one-byte count can stop the
    // list.
    wide.flags = ASN_FLAG_NO_BOUND;
    wide.capacity = 1000;
    // One count byte, then either a pointer or inline room for 1000 one-byte items.
    wide.size = 1 + (kPointerMode ? 8 : 1000);
    // 256 items of three octets make 768 content octets, 0x300, written with the two-octet long
    // length form.
    std::string hex = "30820300" + Repeat("010100", 256);
    CodecHarness h(ASN_BER, kPointerMode);
    std::vector<uint8_t> value(wide.size);
    EXPECT_EQ(h.Decode(hex, &wide, value.data()), -10);
}

}  // namespace
