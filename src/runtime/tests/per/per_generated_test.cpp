/*
 * The real modules through the tables codaracli generates for them (pointer
 * form): every peer encoding of an RRC UL-CCCH-Message and an S1AP-PDU
 * decodes completely and encodes back to the peer's very bytes. (The values
 * themselves are checked against hand-written tables in per_rrc_test and
 * per_s1ap_test.)
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "peer_values.h"
#include "per_generated.h"

namespace {

const PeerVector kRrc[] = {
#include "rrc_vectors.inc"
#include "rrc_asn1c_vectors.inc"
};

const PeerVector kS1ap[] = {
#include "s1ap_vectors.inc"
};

void RoundTrip(const AsnDesc *desc, AsnCtx *ctx, const PeerVector &v)
{
    SCOPED_TRACE(std::string(v.label) + (v.rule == ASN_APER ? " APER" : " UPER"));
    std::vector<uint8_t> peer = PeerOctets(v.text);
    void *value = calloc(1, desc->size);
    AsnBuf in = { peer.data(), (uint32_t)peer.size(), 0 };
    AsnInit(ctx, &in);
    ctx->rule = (uint8_t)v.rule;
    int64_t used = AsnDecode(desc, value, ctx);
    ASSERT_GT(used, 0);
    EXPECT_EQ((size_t)(used + 7) / 8, peer.size());

    std::vector<uint8_t> out(peer.size());
    AsnBuf buf = { out.data(), (uint32_t)out.size(), 0 };
    ctx->buf = &buf;
    ctx->error = ASN1_SUCC;
    EXPECT_GT(AsnEncode(desc, value, ctx), 0);
    EXPECT_EQ(out, peer);
    AsnFree(ctx);
    free(value);
}

TEST(PerGeneratedTables, RrcUlCcchMessages)
{
    if (PerGeneratedRrcPdu() == nullptr) {
        FAIL() << "codaracli did not generate the RRC tables; its log: generated_rrc/codaracli.log";
    }
    for (const PeerVector &v : kRrc) {
        RoundTrip(PerGeneratedRrcPdu(), PerGeneratedRrcCtx(), v);
    }
}

TEST(PerGeneratedTables, S1apSetupRequests)
{
    if (PerGeneratedS1apPdu() == nullptr) {
        FAIL() << "codaracli did not generate the S1AP tables; its log: generated_s1ap/codaracli.log";
    }
    for (const PeerVector &v : kS1ap) {
        RoundTrip(PerGeneratedS1apPdu(), PerGeneratedS1apCtx(), v);
    }
}

} // namespace
