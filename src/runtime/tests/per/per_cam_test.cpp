/*
 * ITS through the real modules: CAMs of cam_pdu_descriptions_1_3_2.asn
 * (negative ranges, wide constrained integers, enumerations, OPTIONAL
 * members, extensible SEQUENCE and CHOICE) against the encodings Erlang's
 * asn1 produces, in both variants.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "cam_types.h"
#include "peer_values.h"

namespace {

// Peer encodings from cam_vectors.inc, one suite instance per entry; each label must be a key of
// kValues, or kValues.at throws inside the test.
const PeerVector kVectors[] = {
#include "cam_vectors.inc"
};

// Fills the header and generation time shared by both values and selects choice 0 of the
// high-frequency container, then returns that alternative for the caller to fill; it expects an
// already zeroed Cam.
CamBasicVehicleHighFrequency &Common(Cam &c, uint32_t station, uint16_t delta)
{
    c.header.protocolVersion = 1;
    c.header.messageID = 2;
    c.header.stationID = station;
    c.cam.generationDeltaTime = delta;
    c.cam.camParameters.highFrequencyContainer.choice = 0;
    return c.cam.camParameters.highFrequencyContainer.u.basicVehicleContainerHighFrequency;
}

// Each entry writes its value into a zeroed Cam, so every field it leaves unset stays zero;
// cam_full sets four present bits, while cam_bounds sets none (those OPTIONAL members stay absent)
// and passes 4294967295 and 65535, the maxima of Common's uint32_t and uint16_t parameters.
const std::map<std::string, std::function<void(Cam &)>> kValues = {
    { "cam_full", [](Cam &c) {
          CamBasicVehicleHighFrequency &h = Common(c, 12345, 1000);
          CamBasicContainer &b = c.cam.camParameters.basicContainer;
          b.stationType = 5;
          b.referencePosition.latitude = 487654321;
          b.referencePosition.longitude = 93456789;
          b.referencePosition.positionConfidenceEllipse = { 100, 50, 900 };
          b.referencePosition.altitude = { 50000, 4 };
          h.heading = { 900, 10 };
          h.speed = { 1500, 100 };
          h.driveDirection = 0;
          h.vehicleLength = { 45, 0 };
          h.vehicleWidth = 18;
          h.longitudinalAcceleration = { -5, 10 };
          h.curvature = { 0, 4 };
          h.curvatureCalculationMode = 0;
          h.yawRate = { -100, 3 };
          // Each present bit is set together with its member; a member filled without its bit
          // would be neither encoded nor restored by the decoder.
          h.bitAccelerationControlPresent = 1;
          h.accelerationControl.item[0] = 0x40;
          h.bitLanePositionPresent = 1;
          h.lanePosition = -1;
          h.bitLateralAccelerationPresent = 1;
          h.lateralAcceleration = { 3, 7 };
          h.bitPerformanceClassPresent = 1;
          h.performanceClass = 1;
      } },
    { "cam_bounds", [](Cam &c) {
          CamBasicVehicleHighFrequency &h = Common(c, 4294967295u, 65535);
          CamBasicContainer &b = c.cam.camParameters.basicContainer;
          b.stationType = 15;
          b.referencePosition.latitude = -900000000;
          b.referencePosition.longitude = 1800000001;
          b.referencePosition.positionConfidenceEllipse = { 4095, 0, 3601 };
          b.referencePosition.altitude = { -100000, 15 };
          h.heading = { 3601, 127 };
          h.speed = { 16383, 1 };
          h.driveDirection = 2;
          h.vehicleLength = { 1023, 4 };
          h.vehicleWidth = 62;
          h.longitudinalAcceleration = { -160, 102 };
          h.curvature = { -30000, 7 };
          h.curvatureCalculationMode = 2;
          h.yawRate = { 32767, 8 };
      } },
};

class CamVectors : public ::testing::TestWithParam<PeerVector> {};

TEST_P(CamVectors, EncodesAsThePeerAndDecodesThePeer)
{
    const PeerVector &v = GetParam();
    Cam value;
    // Zeroing covers the padding too, because the final memcmp compares the whole struct byte for
    // byte against the equally zeroed decode result.
    memset(&value, 0, sizeof value);
    kValues.at(v.label)(value);
    std::vector<uint8_t> peer = PeerOctets(v.text);
    const AsnDesc *desc = &g_camDescs[CAM_IDX_CAM];
    AsnCtx ctx = PeerContext(false);

    // The output buffer is exactly the peer's length, so an encoding that needs even one more
    // octet fails rather than growing the buffer.
    std::vector<uint8_t> out(peer.size());
    AsnBuf buf = { out.data(), (uint32_t)out.size(), 0 };
    // The same context serves both directions; each time it is bound to its buffer first and the
    // rule is set afterwards.
    AsnInit(&ctx, &buf);
    ctx.rule = (uint8_t)v.rule;
    ASSERT_GT(AsnEncode(desc, &value, &ctx), 0) << v.label;
    EXPECT_EQ(out, peer) << v.label;

    Cam back;
    memset(&back, 0, sizeof back);
    AsnBuf ib = { peer.data(), (uint32_t)peer.size(), 0 };
    AsnInit(&ctx, &ib);
    ctx.rule = (uint8_t)v.rule;
    int64_t used = AsnDecode(desc, &back, &ctx);
    ASSERT_GT(used, 0) << v.label;
    // used counts bits; rounding up to octets (for example 83 bits gives 11) must equal the peer's
    // length, so only padding is left unread.
    EXPECT_EQ((size_t)(used + 7) / 8, peer.size());
    EXPECT_EQ(0, memcmp(&back, &value, sizeof value)) << v.label;
}

std::string Name(const ::testing::TestParamInfo<PeerVector> &info)
{
    // Gives names such as cam_full_APER; any rule other than ASN_APER is labelled UPER.
    return std::string(info.param.label) + (info.param.rule == ASN_APER ? "_APER" : "_UPER");
}

INSTANTIATE_TEST_SUITE_P(Erlang, CamVectors, ::testing::ValuesIn(kVectors), Name);

} // namespace
