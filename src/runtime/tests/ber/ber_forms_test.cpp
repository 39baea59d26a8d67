// The other encodings BER lets a peer choose for the same values: the
// indefinite length form (X.690 8.1.3.6) and segmented strings (8.6.4 BIT
// STRING, 8.7.3 OCTET STRING, 8.23 character strings), each hand-assembled
// from the rules. Under BER they decode to the value of the peer row; under
// DER (10.1, 10.2) they are refused. Hostile variants are refused without
// reading past the input or nesting without bound. Built with the tables of
// both storage forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_harness.h"
#include "value_compare.h"

extern "C" {
#include "ber_peer_values.h"
#include "codec_index.h"
}

namespace {

#ifdef BER_PEER_STATIC_ARRAY
constexpr bool kPointerMode = false;
#else
constexpr bool kPointerMode = true;
#endif

const AsnDesc *Desc(uint32_t idx) { return CODEC_GET_BER_PEER_DESC(idx); }

const BerPeerValue *FindValue(const std::string &label)
{
    for (size_t i = 0; i < g_berPeerValueCount; i++) {
        if (label == g_berPeerValues[i].label) {
            return &g_berPeerValues[i];
        }
    }
    return nullptr;
}

std::string Repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

struct FormRow {
    const char *what;   // the X.690 rule the bytes follow
    const char *label;  // peer row whose value they carry
    std::string hex;
};

const FormRow kForms[] = {
    { "8.1.3.6 SEQUENCE, indefinite", "record_min", "30800201070000" },
    { "8.1.3.6 SEQUENCE OF, indefinite", "flags_tft", "30800101FF0101000101FF0000" },
    { "8.1.3.6 explicit tag, indefinite", "expint_5", "A1800201050000" },
    { "8.1.3.6 explicit tag and its SEQUENCE OF, both indefinite", "tagged_tft",
      "A28030800101FF0101000101FF00000000" },
    { "8.1.3.6 tagged CHOICE and its SEQUENCE, both indefinite", "shape_square", "A180308002010700000000" },
    { "8.7.3 OCTET STRING in two segments", "octets_3", "24070401610402" "6263" },
    { "8.7.3 OCTET STRING, indefinite, one segment nested", "octets_3", "2480240304016104026263" "0000" },
    { "8.23 IA5String in OCTET STRING segments, indefinite", "text_hello", "36800403" "68656C" "0402" "6C6F" "0000" },
    { "8.6.4 BIT STRING in segments, unused bits in the last", "bits_10", "23800302" "00FF" "0302" "06C0" "0000" },
    { "8.1.3.6 and 8.7.3 together: implicit and explicit members, segmented strings", "record_full",
      "3080020203E8A0800403626F620000A18024800403010203000000000A01059F1F02012C0000" },
    { "8.1.3.6 unknown indefinite addition of an extensible SEQUENCE is skipped", "record_min",
      "3080020107" "A580" "3080" "020105" "0000" "0000" "0000" },
};

class CodaraBerForms : public ::testing::TestWithParam<FormRow> {};

TEST_P(CodaraBerForms, DecodeUnderBerAndAreRefusedUnderDer)
{
    const FormRow &r = GetParam();
    const BerPeerValue *row = FindValue(r.label);
    ASSERT_NE(row, nullptr) << r.label;
    const AsnDesc *desc = Desc(row->descIndex);
    std::vector<uint8_t> value(desc->size);
    CodecHarness ber(ASN_BER, kPointerMode);
    ASSERT_EQ(ber.Decode(r.hex, desc, value.data()), static_cast<int64_t>(r.hex.size() / 2))
        << r.what << ": error " << ber.ctx()->error;
    EXPECT_EQ(DescribeValueDifference(desc, row->value, value.data(), ber.ctx()), "") << r.what;

    CodecHarness der(ASN_DER, kPointerMode);
    std::vector<uint8_t> ignored(desc->size);
    int64_t result = der.Decode(r.hex, desc, ignored.data());
    // Indefinite lengths are refused as unsupported (7), constructed
    // strings by their form bit (13).
    EXPECT_TRUE(result == -7 || result == -13) << r.what << ": " << result;
}

INSTANTIATE_TEST_SUITE_P(X690, CodaraBerForms, ::testing::ValuesIn(kForms));

struct HostileRow {
    const char *what;
    uint32_t idx;
    std::string hex;
    int64_t result;
};

class CodaraBerFormsHostile : public ::testing::TestWithParam<HostileRow> {};

TEST_P(CodaraBerFormsHostile, IsRefused)
{
    const HostileRow &r = GetParam();
    CodecHarness h(ASN_BER, kPointerMode);
    std::vector<uint8_t> value(Desc(r.idx)->size);
    EXPECT_EQ(h.Decode(r.hex, Desc(r.idx), value.data()), r.result) << r.what;
}

const HostileRow kHostile[] = {
    { "indefinite SEQUENCE without its end", CODEC_IDX_BER_PEER_RECORD, "3080020107", -1 },
    { "indefinite SEQUENCE OF without its end", CODEC_IDX_BER_PEER_FLAGS, "30800101FF", -1 },
    { "indefinite explicit wrapper without its end", CODEC_IDX_BER_PEER_EXP_INT, "A180020105", -1 },
    { "end-of-contents in place of a mandatory member", CODEC_IDX_BER_PEER_RECORD, "30800000", -10 },
    { "indefinite length on a primitive string", CODEC_IDX_BER_PEER_OCTETS, "04800102", -7 },
    { "segment running past the input", CODEC_IDX_BER_PEER_OCTETS, "24050410616263", -1 },
    { "segment running past its string", CODEC_IDX_BER_PEER_OCTETS, "240304056162636465", -10 },
    { "segment of another type", CODEC_IDX_BER_PEER_OCTETS, "2403020105", -14 },
    { "unused bits before the last bit string segment", CODEC_IDX_BER_PEER_BITS, "2380030204F0030200FF0000", -10 },
    { "segmented string longer than its SIZE", CODEC_IDX_BER_PEER_OCTETS4, "2480040301020304020304" "0000", -10 },
    { "nested segments beyond the depth bound", CODEC_IDX_BER_PEER_OCTETS, Repeat("2480", 200), -10 },
    { "nested unknown additions beyond the depth bound", CODEC_IDX_BER_PEER_RECORD,
      "3080020107" + Repeat("A580", 200), -10 },
    // Counting the items first meets the bound; item by item, the first
    // nested list is no BOOLEAN.
    { "nested list items beyond the depth bound", CODEC_IDX_BER_PEER_FLAGS, "3080" + Repeat("3080", 200),
      kPointerMode ? -10 : -13 },
};

INSTANTIATE_TEST_SUITE_P(Inputs, CodaraBerFormsHostile, ::testing::ValuesIn(kHostile));

}  // namespace
