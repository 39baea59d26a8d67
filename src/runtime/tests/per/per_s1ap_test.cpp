/*
 * S1AP through the real module: S1 Setup Requests (an elementary procedure
 * chosen by procedureCode, a protocol-IE container whose values are open
 * types chosen by their ids) against the encodings Erlang's asn1 produces
 * from s1ap_14_4_0.asn, in both variants.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "peer_values.h"
#include "s1ap_types.h"

namespace {

// Entries come in pairs per label, one for APER and one for UPER; kVectors[0] is read as APER by
// UnknownIeIdIsRefused.
const PeerVector kVectors[] = {
#include "s1ap_vectors.inc"
};

// Three-octet PLMN identity, reused both in Global-ENB-ID and as a broadcast PLMN.
const uint8_t kPlmn[3] = { 0x21, 0xF3, 0x54 };

// Appends one IE to the S1 Setup container; the call order becomes the IE order on the wire.
// choice must match id as the table keys them: 0 for 59, 1 for 60, 2 for 64, 3 for 137. Otherwise
// the encoding and the decoded value disagree.
S1apSetupIeField &AddIe(S1apPdu &pdu, uint16_t id, uint32_t criticality, uint8_t choice)
{
    S1apSetupIes &ies = pdu.u.initiatingMessage.value.u.s1SetupRequest17.protocolIEs;
    S1apSetupIeField &f = ies.item[ies.cnt++];
    f.id = id;
    f.criticality = criticality;
    f.value.choice = choice;
    return f;
}

// procedureCode 17 is the key of the single S1SetupRequest alternative, and value choice 0 selects
// it.
void Setup(S1apPdu &pdu)
{
    pdu.choice = 0;
    pdu.u.initiatingMessage.procedureCode = 17;
    pdu.u.initiatingMessage.criticality = 0;
    pdu.u.initiatingMessage.value.choice = 0;
}

// kind is the ENB-ID alternative: 0 macro (20 bits), 1 home (28), 2 short macro (18), 3 long macro
// (21). All alternatives sit at the same union offset, so copying into macroEnbId fills whichever
// one kind selects.
void GlobalEnb(S1apPdu &pdu, uint8_t kind, std::vector<uint8_t> bits)
{
    S1apGlobalEnbId &g = AddIe(pdu, 59, 0, 0).value.u.globalENBID59;
    memcpy(g.pLMNidentity.item, kPlmn, 3);
    g.eNBID.choice = kind;
    memcpy(g.eNBID.u.macroEnbId.item, bits.data(), bits.size());
}

// Adds one TA item with a two-octet TAC and each given PLMN, appended in order to its
// broadcastPLMNs list.
void Ta(S1apSupportedTas &tas, uint8_t tac0, uint8_t tac1, std::vector<std::vector<uint8_t>> plmns)
{
    S1apSupportedTasItem &t = tas.item[tas.cnt++];
    t.tAC.item[0] = tac0, t.tAC.item[1] = tac1;
    for (auto &p : plmns) {
        memcpy(t.broadcastPLMNs.item[t.broadcastPLMNs.cnt++].item, p.data(), 3);
    }
}

const std::map<std::string, std::function<void(S1apPdu &)>> kValues = {
    { "s1setup_macro", [](S1apPdu &pdu) {
          Setup(pdu);
          // 20 bits in 3 octets: the low nibble of 0xE0 lies past the string's length and stays
          // zero.
          GlobalEnb(pdu, 0, { 0xAB, 0xCD, 0xE0 });
          S1apEnbName &name = AddIe(pdu, 60, 1, 1).value.u.eNBname60;
          // ENBname is a 1..150 character PrintableString in the table; 13 characters are copied
          // with no terminator.
          name.len = 13;
          memcpy(name.item, "eNB-Berlin-17", 13);
          Ta(AddIe(pdu, 64, 0, 2).value.u.supportedTAs64, 0, 1, { { 0x21, 0xF3, 0x54 } });
          AddIe(pdu, 137, 1, 3).value.u.pagingDRX137 = 2;
      } },
    { "s1setup_home", [](S1apPdu &pdu) {
          Setup(pdu);
          GlobalEnb(pdu, 1, { 0x12, 0x34, 0x56, 0x70 });
          S1apSupportedTas &tas = AddIe(pdu, 64, 0, 2).value.u.supportedTAs64;
          Ta(tas, 0x12, 0x34, { { 0x21, 0xF3, 0x54 }, { 0x99, 0xF9, 0x10 } });
          Ta(tas, 0x56, 0x78, { { 0x62, 0xF2, 0x20 } });
          AddIe(pdu, 137, 1, 3).value.u.pagingDRX137 = 0;
      } },
    { "s1setup_longmacro", [](S1apPdu &pdu) {
          Setup(pdu);
          // Long macro is 21 bits: 0xFF, 0xFF and the top five bits of 0xF8 are set, and the last
          // three bits are padding.
          GlobalEnb(pdu, 3, { 0xFF, 0xFF, 0xF8 });
          Ta(AddIe(pdu, 64, 0, 2).value.u.supportedTAs64, 0, 7, { { 0x21, 0xF3, 0x54 } });
          AddIe(pdu, 137, 1, 3).value.u.pagingDRX137 = 3;
      } },
};

class S1apVectors : public ::testing::TestWithParam<PeerVector> {};

TEST_P(S1apVectors, EncodesAsThePeerAndDecodesThePeer)
{
    const PeerVector &v = GetParam();
    auto value = std::make_unique<S1apPdu>();
    // The memset covers the whole struct so that memcmp against the decoded copy sees equal bytes
    // in unused union and list slots.
    memset(value.get(), 0, sizeof(S1apPdu));
    kValues.at(v.label)(*value);
    std::vector<uint8_t> peer = PeerOctets(v.text);
    const AsnDesc *desc = &g_s1apDescs[S1AP_IDX_PDU];
    AsnCtx ctx = PeerContext(false);

    std::vector<uint8_t> out(peer.size());
    AsnBuf buf = { out.data(), (uint32_t)out.size(), 0 };
    AsnInit(&ctx, &buf);
    ctx.rule = (uint8_t)v.rule;
    int64_t bits = AsnEncode(desc, value.get(), &ctx);
    ASSERT_GT(bits, 0) << v.label;
    EXPECT_EQ(out, peer) << v.label;

    auto back = std::make_unique<S1apPdu>();
    memset(back.get(), 0, sizeof(S1apPdu));
    // Decoding works on a copy, so peer stays unchanged for the length check below.
    std::vector<uint8_t> in = peer;
    AsnBuf ib = { in.data(), (uint32_t)in.size(), 0 };
    AsnInit(&ctx, &ib);
    ctx.rule = (uint8_t)v.rule;
    int64_t used = AsnDecode(desc, back.get(), &ctx);
    ASSERT_GT(used, 0) << v.label;
    EXPECT_EQ((size_t)(used + 7) / 8, peer.size());
    EXPECT_EQ(0, memcmp(back.get(), value.get(), sizeof(S1apPdu))) << v.label;
}

TEST(S1apOpenTypes, UnknownIeIdIsRefused)
{
    /* The first IE's id changed from 59 to 58: no alternative carries it. */
    std::vector<uint8_t> in = PeerOctets(kVectors[0].text);
    // Octet 8 of the first APER vector holds the low octet of the first IE's id. With 58 no
    // open-type alternative has that key, and the decoder returns -16, the same code the open-type
    // test in per_types_test expects.
    in[8] = 58;
    auto back = std::make_unique<S1apPdu>();
    AsnCtx ctx = PeerContext(false);
    AsnBuf ib = { in.data(), (uint32_t)in.size(), 0 };
    AsnInit(&ctx, &ib);
    ctx.rule = ASN_APER;
    EXPECT_EQ(AsnDecode(&g_s1apDescs[S1AP_IDX_PDU], back.get(), &ctx), -16);
}

std::string Name(const ::testing::TestParamInfo<PeerVector> &info)
{
    // Adds the rule so each label yields distinct test names for its APER and UPER entries.
    return std::string(info.param.label) + (info.param.rule == ASN_APER ? "_APER" : "_UPER");
}

INSTANTIATE_TEST_SUITE_P(Erlang, S1apVectors, ::testing::ValuesIn(kVectors), Name);

} // namespace
