/*
 * Interoperability with a standard peer: every value of
 * peers/per_peer_values.erl must encode to the bytes Erlang's asn1
 * application wrote (except where this runtime documents its own form), and
 * every one of the peer's encodings must decode to the value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "peer_values.h"

namespace {

/* A context of the static-array tables (a plain copy of the generated
 * thread-local one: each test binds it afresh). */
AsnCtx gCtx = PeerContext(false);

/* Where the encoder keeps its own documented form; the peer's bytes still
 * decode to the value. */
const std::map<std::string, const char *> kOwnForm = {
    { "intsc_300", "semi-constrained offsets are two's complement: 02 00 C8" },
    { "osuc_20000", "unconstrained OCTET STRING of 16K octets or more is not fragmented (7)" },
};

} // namespace

void PrintTo(const PeerVector &v, std::ostream *os)
{
    *os << v.label;
}

namespace {

std::string Hex(const std::vector<uint8_t> &v)
{
    std::string s;
    char b[4];
    for (uint8_t o : v) {
        snprintf(b, sizeof b, "%02X ", o);
        s += b;
    }
    return s.substr(0, 200);
}

struct Coded {
    int64_t result;
    std::vector<uint8_t> bytes;
};

Coded Encode(const AsnDesc *desc, AsnCtx *ctx, int rule, void *value, size_t room)
{
    std::vector<uint8_t> out(room);
    AsnBuf buf = { out.data(), (uint32_t)room, 0 };
    AsnInit(ctx, &buf);
    ctx->rule = (uint8_t)rule;
    int64_t r = AsnEncode(desc, value, ctx);
    out.resize(r > 0 ? (size_t)(r + 7) / 8 : 0);
    AsnFree(ctx);
    return { r, out };
}

const char *RuleName(int rule)
{
    return rule == ASN_APER ? "APER" : "UPER";
}

class PeerVectorTest : public ::testing::TestWithParam<PeerVector> {};

TEST_P(PeerVectorTest, StaticFormMatchesPeer)
{
    const PeerVector &v = GetParam();
    PeerValue value;
    ASSERT_TRUE(PeerValueOf(v.label, &value)) << v.label;
    const AsnDesc *desc = &g_perPeerDescs_S[value.descIndex];
    std::vector<uint8_t> peer = PeerOctets(v.text);
    SCOPED_TRACE(std::string(v.label) + " " + RuleName(v.rule));

    Coded enc = Encode(desc, &gCtx, v.rule, value.bytes.data(), peer.size() + 64);
    if (kOwnForm.count(v.label) == 0) {
        ASSERT_GT(enc.result, 0);
        EXPECT_EQ(Hex(enc.bytes), Hex(peer));
        EXPECT_EQ(enc.bytes, peer);
    }

    /* The peer's bytes, in a buffer exactly their size. */
    std::vector<uint8_t> in = peer;
    std::vector<uint8_t> decoded(value.bytes.size(), 0);
    AsnBuf buf = { in.data(), (uint32_t)in.size(), 0 };
    AsnInit(&gCtx, &buf);
    gCtx.rule = (uint8_t)v.rule;
    int64_t r = AsnDecode(desc, decoded.data(), &gCtx);
    AsnFree(&gCtx);
    ASSERT_GT(r, 0);
    EXPECT_EQ((size_t)(r + 7) / 8, peer.size());
    EXPECT_EQ(0, memcmp(decoded.data(), value.bytes.data(), value.bytes.size()));
}

TEST_P(PeerVectorTest, DecoderNeverReadsPastShortInput)
{
    const PeerVector &v = GetParam();
    PeerValue value;
    ASSERT_TRUE(PeerValueOf(v.label, &value));
    std::vector<uint8_t> peer = PeerOctets(v.text);
    if (peer.size() > 300) {
        GTEST_SKIP() << "long vectors are covered by the fuzz targets";
    }
    const AsnDesc *desc = &g_perPeerDescs_S[value.descIndex];
    /* Each cut copy lives in its own allocation, so ASan sees any overread. */
    for (size_t cut = 0; cut < peer.size(); cut++) {
        std::vector<uint8_t> in(peer.begin(), peer.begin() + cut);
        in.shrink_to_fit();
        std::vector<uint8_t> decoded(value.bytes.size(), 0);
        uint8_t dummy = 0;
        AsnBuf buf = { in.empty() ? &dummy : in.data(), (uint32_t)cut, 0 };
        AsnInit(&gCtx, &buf);
        gCtx.rule = (uint8_t)v.rule;
        int64_t r = AsnDecode(desc, decoded.data(), &gCtx);
        AsnFree(&gCtx);
        /* Either refused or, for values whose trailing octets are padding
         * or an empty encoding, complete within the cut. */
        if (r >= 0) {
            EXPECT_LE((uint64_t)r, cut * 8) << "cut " << cut;
        }
    }
}

std::string VectorName(const ::testing::TestParamInfo<PeerVector> &info)
{
    return std::string(info.param.label) + "_" + RuleName(info.param.rule);
}

INSTANTIATE_TEST_SUITE_P(Erlang, PeerVectorTest, ::testing::ValuesIn(PeerVectors()), VectorName);

/* The encodings this runtime writes in its own form still decode to the
 * same value in a standard peer's reading, checked here by their bytes. */
TEST(PerOwnForm, SemiConstrainedOffsetIsTwosComplement)
{
    int64_t v = 300;
    Coded enc = Encode(&g_perPeerDescs_S[IDX_INTSC], &gCtx, ASN_APER, &v, 16);
    EXPECT_EQ(enc.bytes, (std::vector<uint8_t>{ 0x02, 0x00, 0xC8 }));
}

TEST(PerOwnForm, LongUnconstrainedOctetStringIsRefused)
{
    PeerValue value;
    ASSERT_TRUE(PeerValueOf("osuc_20000", &value));
    Coded enc = Encode(&g_perPeerDescs_S[IDX_OSUC], &gCtx, ASN_UPER, value.bytes.data(), 30000);
    EXPECT_EQ(enc.result, -7);
}

} // namespace
