// Encodes every value of the peer rows and compares with the bytes that
// Erlang's asn1 application produced for the same module and value; decodes
// the peer's bytes and compares with the value. Built once per storage form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hex.h"
#include "value_compare.h"

extern "C" {
#include "asn_ber_dec.h"
#include "asn_ber_enc.h"
#include "ber_peer_values.h"
#include "codec_index.h"
}

namespace {

struct PeerVector {
    const char *label;
    uint8_t rule;
    const char *hex;
};

const PeerVector kVectors[] = {
#include "ber_peer_vectors.inc"
};

const BerPeerValue *FindValue(const std::string &label)
{
    for (size_t i = 0; i < g_berPeerValueCount; i++) {
        if (label == g_berPeerValues[i].label) {
            return &g_berPeerValues[i];
        }
    }
    return nullptr;
}

// The peer leaves out members equal to their DEFAULT under BER as well;
// BER here encodes what the value holds, so those rows are DER-only.
bool EncodesUnderRule(const std::string &label, uint8_t rule)
{
    return rule == ASN_DER || label.find("_given") == std::string::npos;
}

class BerPeerTest : public ::testing::TestWithParam<PeerVector> {
protected:
    void TearDown() override { AsnFree(CODEC_GET_BER_PEER_CTX()); }
};

TEST_P(BerPeerTest, EncodesLikeThePeerAndDecodesBack)
{
    const PeerVector &v = GetParam();
    const BerPeerValue *row = FindValue(v.label);
    ASSERT_NE(row, nullptr) << "no C value for " << v.label;
    const AsnDesc *desc = CODEC_GET_BER_PEER_DESC(row->descIndex);
    AsnCtx *ctx = CODEC_GET_BER_PEER_CTX();
    ctx->rule = v.rule;
    std::vector<uint8_t> expected = FromHex(v.hex);

    if (EncodesUnderRule(v.label, v.rule)) {
        std::vector<uint8_t> out(expected.size() + 64);
        AsnBuf buf = { out.data(), static_cast<uint32_t>(out.size()), 0 };
        ASSERT_EQ(AsnInit(ctx, &buf), 1);
        int64_t n = AsnEncode(desc, row->value, ctx);
        ASSERT_GT(n, 0) << "error " << -n;
        EXPECT_EQ(ToHex(out.data(), static_cast<size_t>(n)), v.hex);
        AsnFree(ctx);
    }

    std::vector<uint8_t> decoded(desc->size + 16, 0xA5);
    AsnBuf in = { expected.data(), static_cast<uint32_t>(expected.size()), 0 };
    ASSERT_EQ(AsnInit(ctx, &in), 1);
    int64_t consumed = AsnDecode(desc, decoded.data(), ctx);
    ASSERT_EQ(consumed, static_cast<int64_t>(expected.size())) << "error " << ctx->error;
    EXPECT_EQ(DescribeValueDifference(desc, row->value, decoded.data(), ctx), "");

    // Under DER the decoded value encodes to the same bytes again.
    if (v.rule == ASN_DER) {
        std::vector<uint8_t> again(expected.size() + 64);
        AsnBuf buf = { again.data(), static_cast<uint32_t>(again.size()), 0 };
        ASSERT_EQ(AsnInit(ctx, &buf), 1);
        int64_t n = AsnEncode(desc, decoded.data(), ctx);
        ASSERT_GT(n, 0);
        EXPECT_EQ(ToHex(again.data(), static_cast<size_t>(n)), v.hex);
    }
}

std::string VectorName(const ::testing::TestParamInfo<PeerVector> &info)
{
    return std::string(info.param.rule == ASN_DER ? "der_" : "ber_") + info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Peer, BerPeerTest, ::testing::ValuesIn(kVectors), VectorName);

}  // namespace
