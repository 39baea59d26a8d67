/*
 * RRC through the real module: UL-CCCH messages of rrc_8_6_0.asn (nested
 * CHOICEs, fixed-size bit strings, enumerations) against the encodings
 * Erlang's asn1 produces, in both variants, and those asn1c produces (UPER).
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "peer_values.h"
#include "rrc_types.h"

namespace {

// Each entry pairs a label with a rule (APER or UPER) and the peer's octets as text. The label
// must be a key of kValues, because the test looks it up with at(), which throws for an unknown
// label.
const PeerVector kVectors[] = {
#include "rrc_vectors.inc"
};

// The asn1c entries use the same labels as the Erlang ones, so one set of fillers covers both
// suites.
const PeerVector kAsn1cVectors[] = {
#include "rrc_asn1c_vectors.inc"
};

// Sets every CHOICE index on the path down to the r8 body and returns a reference into the union.
// Index 1 of c1 is rrcConnectionRequest because the reestablishment request comes first in the
// member table.
RrcConnectionRequestR8 &Request(RrcUlCcchMessage &m)
{
    m.message.choice = 0;
    m.message.u.c1.choice = 1;
    m.message.u.c1.u.rrcConnectionRequest.criticalExtensions.choice = 0;
    return m.message.u.c1.u.rrcConnectionRequest.criticalExtensions.u.rrcConnectionRequestR8;
}

// Every filler runs on a zeroed value, so spare bits and unused union bytes stay 0. The decoded
// copy can then be compared with memcmp.
const std::map<std::string, std::function<void(RrcUlCcchMessage &)>> kValues = {
    { "request_tmsi", [](RrcUlCcchMessage &m) {
          RrcConnectionRequestR8 &r = Request(m);
          r.ueIdentity.choice = 0;
          r.ueIdentity.u.sTMSI.mmec.item[0] = 0x5A;
          // m-TMSI is a fixed 32-bit string, so exactly 4 octets are copied with no length field.
          memcpy(r.ueIdentity.u.sTMSI.mTMSI.item, "\x12\x34\x56\x78", 4);
          r.establishmentCause = 3;
      } },
    { "request_random", [](RrcUlCcchMessage &m) {
          RrcConnectionRequestR8 &r = Request(m);
          r.ueIdentity.choice = 1;
          memcpy(r.ueIdentity.u.randomValue.item, "\x01\x02\x03\x04\x05", 5);
          r.establishmentCause = 0;
      } },
    { "reestablishment", [](RrcUlCcchMessage &m) {
          m.message.choice = 0;
          m.message.u.c1.choice = 0;
          RrcReestablishmentExtensions &ext = m.message.u.c1.u.rrcConnectionReestablishmentRequest.criticalExtensions;
          ext.choice = 0;
          RrcReestablishmentRequestR8 &r = ext.u.rrcConnectionReestablishmentRequestR8;
          memcpy(r.ueIdentity.cRNTI.item, "\xBE\xEF", 2);
          // 503 is the top of the descriptor's 0..503 range, so the value tests the bound itself.
          r.ueIdentity.physCellId = 503;
          memcpy(r.ueIdentity.shortMACI.item, "\xCA\xFE", 2);
          r.reestablishmentCause = 1;
      } },
};

class RrcVectors : public ::testing::TestWithParam<PeerVector> {};

TEST_P(RrcVectors, EncodesAsThePeerAndDecodesThePeer)
{
    const PeerVector &v = GetParam();
    RrcUlCcchMessage value;
    // memcmp at the end compares the whole struct, union bytes included, so both sides must start
    // from identical zeroes.
    memset(&value, 0, sizeof value);
    kValues.at(v.label)(value);
    std::vector<uint8_t> peer = PeerOctets(v.text);
    const AsnDesc *desc = &g_rrcDescs[RRC_IDX_MESSAGE];
    AsnCtx ctx = PeerContext(false);

    // The output buffer is exactly as large as the peer's octets, so an encoder that writes one
    // octet too many fails instead of passing.
    std::vector<uint8_t> out(peer.size());
    AsnBuf buf = { out.data(), (uint32_t)out.size(), 0 };
    AsnInit(&ctx, &buf);
    ctx.rule = (uint8_t)v.rule;
    ASSERT_GT(AsnEncode(desc, &value, &ctx), 0) << v.label;
    EXPECT_EQ(out, peer) << v.label;

    RrcUlCcchMessage back;
    memset(&back, 0, sizeof back);
    AsnBuf ib = { peer.data(), (uint32_t)peer.size(), 0 };
    AsnInit(&ctx, &ib);
    ctx.rule = (uint8_t)v.rule;
    int64_t used = AsnDecode(desc, &back, &ctx);
    ASSERT_GT(used, 0) << v.label;
    // used counts bits; adding 7 and dividing by 8 rounds up to octets, for example 43 bits give 6
    // octets.
    EXPECT_EQ((size_t)(used + 7) / 8, peer.size());
    EXPECT_EQ(0, memcmp(&back, &value, sizeof value)) << v.label;
}

std::string Name(const ::testing::TestParamInfo<PeerVector> &info)
{
    return std::string(info.param.label) + (info.param.rule == ASN_APER ? "_APER" : "_UPER");
}

INSTANTIATE_TEST_SUITE_P(Erlang, RrcVectors, ::testing::ValuesIn(kVectors), Name);
INSTANTIATE_TEST_SUITE_P(Asn1c, RrcVectors, ::testing::ValuesIn(kAsn1cVectors), Name);

} // namespace
