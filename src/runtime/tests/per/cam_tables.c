/*
 * Descriptor tables (PER, static-array form) of the CAM, in the positional
 * form codaracli generates.
 */
#include <stddef.h>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "cam_types.h"

/* Marks every row as carrying no explicit tag: tag number -1 in the universal class with implicit
   mode. The hand-written row uses it too. */
#define UNTAGGED { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }
/* Pairs a string literal with its length, taken at compile time and without the terminating NUL:
   NAME("CAM") gives { "CAM", 3 }. Only literals work here, since sizeof of a pointer would give
   the pointer size. */
#define NAME(s) { s, sizeof(s) - 1 }
/* Expands to the encoder and decoder pair by suffix, in that order: CODEC(Sequence) gives
   AsnPerEncodeSequence, AsnPerDecodeSequence, so every fn argument must name an existing pair. */
#define CODEC(f) AsnPerEncode##f, AsnPerDecode##f
/* Builds one AsnDesc positionally, so the arguments must follow the struct's field order. For
   containers, mcount is the number of consecutive g_camMembers entries read from members; for
   scalars, p0 and size carry the byte width and lb, ub the value bounds. The third field is fixed
   at 0, which is why the one-octet AccelerationControl row cannot use ROW and is written out by
   hand. */
#define ROW(idx, flags, mcount, p0, p1, size, members, lb, ub, uns, type, name, fn) \
    { idx, flags, 0, mcount, { .vstr = { p0, p1 } }, 0, 0, size, { .cm = members },   \
      { lb, ub, uns, { 0 } }, UNTAGGED, type, NAME(name), { NULL, 0 }, CODEC(fn), { 0 } }
/* Describes one member. desc points at the row of its type, offsetof places the value inside the
   parent struct, and bit names the presence bit when flags is 0x01; members without that flag pass
   255. Taking &g_camDescs[desc] before the table is defined relies on the extern declaration in
   cam_types.h. */
#define MEMBER(desc, flags, bit, type, field, name) \
    { &g_camDescs[desc], flags, bit, UINT32_MAX, offsetof(type, field), NAME(name), NULL, { 0 } }
/* Describes one CHOICE alternative. Its offset 1 is where the union starts, right after the
   one-byte choice field of the packed CamHighFrequencyContainer. */
#define ALT(desc, name) { &g_camDescs[desc], 0, 255, UINT32_MAX, 1, NAME(name), NULL, { 0 } }
/* Start of a row's member slice; the row reads mcount entries from here. Inserting an entry into
   g_camMembers shifts every later index, so each M() argument after it must change. */
#define M(i) (&g_camMembers[i])
#define BOTH ASN_FLAG_BOTH_BOUNDS
/* Scalar INTEGER row whose width is both the value width and the storage size. For example,
   INT(CAM_IDX_LAT, 4, ...) matches the int32_t latitude field and CAM_IDX_U8 with width 1 matches
   the uint8_t fields, so the width must agree with the C field it is read from. */
#define INT(idx, width, lb, ub, fn, name) ROW(idx, BOTH, 0, width, 0, width, NULL, lb, ub, 0, ASN_TYPE_INTEGER, name, fn)
/* ENUMERATED row stored in 4 bytes, matching the uint32_t enum fields in cam_types.h, with bounds
   0..last. For example, ENUM(CAM_IDX_DRIVE_DIR, 2, ...) allows 0, 1 and 2. */
#define ENUM(idx, last, name) ROW(idx, BOTH, 0, 4, last, 4, NULL, 0, last, 0, ASN_TYPE_ENUMERATED, name, Enum)

/* Member entries are grouped per parent type, in the order the parent struct declares its fields,
   and the group comments give the index each M() reference uses. In the high-frequency group,
   flagged members take bits 0 to 6 in order. Heading and Speed share CamValueConfidence offsets
   but keep separate entries for their names; Curvature and YawRate do the same with CamSignedEnum. */
static const AsnCmMemberDesc g_camMembers[] = {
    /* 0: CAM */
    MEMBER(CAM_IDX_HEADER, 0, 255, Cam, header, "header"),
    MEMBER(CAM_IDX_COOP, 0, 255, Cam, cam, "cam"),
    /* 2: ItsPduHeader */
    MEMBER(CAM_IDX_U8, 0, 255, CamItsPduHeader, protocolVersion, "protocolVersion"),
    MEMBER(CAM_IDX_U8, 0, 255, CamItsPduHeader, messageID, "messageID"),
    MEMBER(CAM_IDX_STATION_ID, 0, 255, CamItsPduHeader, stationID, "stationID"),
    /* 5: CoopAwareness */
    MEMBER(CAM_IDX_DELTA, 0, 255, CamCoopAwareness, generationDeltaTime, "generationDeltaTime"),
    MEMBER(CAM_IDX_PARAMS, 0, 255, CamCoopAwareness, camParameters, "camParameters"),
    /* 7: CamParameters */
    MEMBER(CAM_IDX_BASIC, 0, 255, CamParameters, basicContainer, "basicContainer"),
    MEMBER(CAM_IDX_HF, 0, 255, CamParameters, highFrequencyContainer, "highFrequencyContainer"),
    MEMBER(CAM_IDX_STUB, 0x01, 0, CamParameters, lowFrequencyContainer, "lowFrequencyContainer"),
    MEMBER(CAM_IDX_STUB, 0x01, 1, CamParameters, specialVehicleContainer, "specialVehicleContainer"),
    /* 11: BasicContainer */
    MEMBER(CAM_IDX_U8, 0, 255, CamBasicContainer, stationType, "stationType"),
    MEMBER(CAM_IDX_REFPOS, 0, 255, CamBasicContainer, referencePosition, "referencePosition"),
    /* 13: ReferencePosition */
    MEMBER(CAM_IDX_LAT, 0, 255, CamReferencePosition, latitude, "latitude"),
    MEMBER(CAM_IDX_LON, 0, 255, CamReferencePosition, longitude, "longitude"),
    MEMBER(CAM_IDX_ELLIPSE, 0, 255, CamReferencePosition, positionConfidenceEllipse, "positionConfidenceEllipse"),
    MEMBER(CAM_IDX_ALTITUDE, 0, 255, CamReferencePosition, altitude, "altitude"),
    /* 17: PosConfidenceEllipse */
    MEMBER(CAM_IDX_SEMI_AXIS, 0, 255, CamPosConfidenceEllipse, semiMajorConfidence, "semiMajorConfidence"),
    MEMBER(CAM_IDX_SEMI_AXIS, 0, 255, CamPosConfidenceEllipse, semiMinorConfidence, "semiMinorConfidence"),
    MEMBER(CAM_IDX_HEADING_VALUE, 0, 255, CamPosConfidenceEllipse, semiMajorOrientation, "semiMajorOrientation"),
    /* 20: Altitude */
    MEMBER(CAM_IDX_ALT_VALUE, 0, 255, CamAltitude, altitudeValue, "altitudeValue"),
    MEMBER(CAM_IDX_ALT_CONF, 0, 255, CamAltitude, altitudeConfidence, "altitudeConfidence"),
    /* 22: HighFrequencyContainer */
    ALT(CAM_IDX_BVHF, "basicVehicleContainerHighFrequency"),
    ALT(CAM_IDX_STUB, "rsuContainerHighFrequency"),
    /* 24: BasicVehicleContainerHighFrequency */
    MEMBER(CAM_IDX_HEADING, 0, 255, CamBasicVehicleHighFrequency, heading, "heading"),
    MEMBER(CAM_IDX_SPEED, 0, 255, CamBasicVehicleHighFrequency, speed, "speed"),
    MEMBER(CAM_IDX_DRIVE_DIR, 0, 255, CamBasicVehicleHighFrequency, driveDirection, "driveDirection"),
    MEMBER(CAM_IDX_VLEN, 0, 255, CamBasicVehicleHighFrequency, vehicleLength, "vehicleLength"),
    MEMBER(CAM_IDX_VWIDTH, 0, 255, CamBasicVehicleHighFrequency, vehicleWidth, "vehicleWidth"),
    MEMBER(CAM_IDX_ACCEL, 0, 255, CamBasicVehicleHighFrequency, longitudinalAcceleration, "longitudinalAcceleration"),
    MEMBER(CAM_IDX_CURV, 0, 255, CamBasicVehicleHighFrequency, curvature, "curvature"),
    MEMBER(CAM_IDX_CURV_MODE, 0, 255, CamBasicVehicleHighFrequency, curvatureCalculationMode, "curvatureCalculationMode"),
    MEMBER(CAM_IDX_YAW, 0, 255, CamBasicVehicleHighFrequency, yawRate, "yawRate"),
    MEMBER(CAM_IDX_ACC_CONTROL, 0x01, 0, CamBasicVehicleHighFrequency, accelerationControl, "accelerationControl"),
    MEMBER(CAM_IDX_LANE, 0x01, 1, CamBasicVehicleHighFrequency, lanePosition, "lanePosition"),
    MEMBER(CAM_IDX_STUB, 0x01, 2, CamBasicVehicleHighFrequency, steeringWheelAngle, "steeringWheelAngle"),
    MEMBER(CAM_IDX_ACCEL, 0x01, 3, CamBasicVehicleHighFrequency, lateralAcceleration, "lateralAcceleration"),
    MEMBER(CAM_IDX_STUB, 0x01, 4, CamBasicVehicleHighFrequency, verticalAcceleration, "verticalAcceleration"),
    MEMBER(CAM_IDX_PERF, 0x01, 5, CamBasicVehicleHighFrequency, performanceClass, "performanceClass"),
    MEMBER(CAM_IDX_STUB, 0x01, 6, CamBasicVehicleHighFrequency, cenDsrcTollingZone, "cenDsrcTollingZone"),
    /* 40: Heading, Speed */
    MEMBER(CAM_IDX_HEADING_VALUE, 0, 255, CamValueConfidence, value, "headingValue"),
    MEMBER(CAM_IDX_CONF127, 0, 255, CamValueConfidence, confidence, "headingConfidence"),
    MEMBER(CAM_IDX_SPEED_VALUE, 0, 255, CamValueConfidence, value, "speedValue"),
    MEMBER(CAM_IDX_CONF127, 0, 255, CamValueConfidence, confidence, "speedConfidence"),
    /* 44: VehicleLength */
    MEMBER(CAM_IDX_VLEN_VALUE, 0, 255, CamVehicleLength, value, "vehicleLengthValue"),
    MEMBER(CAM_IDX_VLEN_CONF, 0, 255, CamVehicleLength, confidenceIndication, "vehicleLengthConfidenceIndication"),
    /* 46: Longitudinal and lateral acceleration */
    MEMBER(CAM_IDX_ACCEL_VALUE, 0, 255, CamAcceleration, value, "accelerationValue"),
    MEMBER(CAM_IDX_ACCEL_CONF, 0, 255, CamAcceleration, confidence, "accelerationConfidence"),
    /* 48: Curvature, YawRate */
    MEMBER(CAM_IDX_CURV_VALUE, 0, 255, CamSignedEnum, value, "curvatureValue"),
    MEMBER(CAM_IDX_CURV_CONF, 0, 255, CamSignedEnum, confidence, "curvatureConfidence"),
    MEMBER(CAM_IDX_YAW_VALUE, 0, 255, CamSignedEnum, value, "yawRateValue"),
    MEMBER(CAM_IDX_YAW_CONF, 0, 255, CamSignedEnum, confidence, "yawRateConfidence"),
};

/* EXT appears only on rows whose codec is an Ext variant (SequenceExt, ChoiceExt, EnumExt), so the
   flag and the codec must change together. */
#define EXT ASN_FLAG_EXTENSIBLE

/* Rows are positional, so they must stay in CAM_IDX_* order, and each row's first field repeats
   its own index; a misplaced row would make MEMBER pointers land on the wrong type. For SEQUENCE
   rows, p0 equals the number of the row's members flagged 0x01: 2 for CamParameters and 7 for the
   high-frequency vehicle container. For the CHOICE row, p0 is the alternative count, with bounds
   0..1 on the choice index. Container sizes come from sizeof of the packed types, and the stub
   row's size 1 matches CamStub. */
const AsnDesc g_camDescs[CAM_IDX_COUNT] = {
    ROW(CAM_IDX_CAM, 0, 2, 0, 0, sizeof(Cam), M(0), 0, 0, 0, ASN_TYPE_SEQUENCE, "CAM", Sequence),
    ROW(CAM_IDX_HEADER, 0, 3, 0, 0, sizeof(CamItsPduHeader), M(2), 0, 0, 0, ASN_TYPE_SEQUENCE, "ItsPduHeader", Sequence),
    INT(CAM_IDX_U8, 1, 0, 255, Uint, "INTEGER"),
    ROW(CAM_IDX_STATION_ID, BOTH, 0, 4, 0, 4, NULL, 0, 4294967295, 1, ASN_TYPE_INTEGER, "StationID", Uint),
    ROW(CAM_IDX_COOP, 0, 2, 0, 0, sizeof(CamCoopAwareness), M(5), 0, 0, 0, ASN_TYPE_SEQUENCE, "CoopAwareness", Sequence),
    INT(CAM_IDX_DELTA, 2, 0, 65535, Uint, "GenerationDeltaTime"),
    ROW(CAM_IDX_PARAMS, EXT, 4, 2, 0, sizeof(CamParameters), M(7), 0, 0, 0, ASN_TYPE_SEQUENCE, "CamParameters", SequenceExt),
    ROW(CAM_IDX_BASIC, EXT, 2, 0, 0, sizeof(CamBasicContainer), M(11), 0, 0, 0, ASN_TYPE_SEQUENCE, "BasicContainer", SequenceExt),
    ROW(CAM_IDX_REFPOS, 0, 4, 0, 0, sizeof(CamReferencePosition), M(13), 0, 0, 0, ASN_TYPE_SEQUENCE, "ReferencePosition", Sequence),
    INT(CAM_IDX_LAT, 4, -900000000, 900000001, Int, "Latitude"),
    INT(CAM_IDX_LON, 4, -1800000000, 1800000001, Int, "Longitude"),
    ROW(CAM_IDX_ELLIPSE, 0, 3, 0, 0, sizeof(CamPosConfidenceEllipse), M(17), 0, 0, 0, ASN_TYPE_SEQUENCE, "PosConfidenceEllipse", Sequence),
    INT(CAM_IDX_SEMI_AXIS, 2, 0, 4095, Uint, "SemiAxisLength"),
    INT(CAM_IDX_HEADING_VALUE, 2, 0, 3601, Uint, "HeadingValue"),
    ROW(CAM_IDX_ALTITUDE, 0, 2, 0, 0, sizeof(CamAltitude), M(20), 0, 0, 0, ASN_TYPE_SEQUENCE, "Altitude", Sequence),
    INT(CAM_IDX_ALT_VALUE, 4, -100000, 800001, Int, "AltitudeValue"),
    ENUM(CAM_IDX_ALT_CONF, 15, "AltitudeConfidence"),
    ROW(CAM_IDX_HF, EXT, 2, 2, 0, sizeof(CamHighFrequencyContainer), M(22), 0, 1, 0, ASN_TYPE_CHOICE, "HighFrequencyContainer", ChoiceExt),
    ROW(CAM_IDX_BVHF, 0, 16, 7, 0, sizeof(CamBasicVehicleHighFrequency), M(24), 0, 0, 0, ASN_TYPE_SEQUENCE, "BasicVehicleContainerHighFrequency", Sequence),
    ROW(CAM_IDX_HEADING, 0, 2, 0, 0, sizeof(CamValueConfidence), M(40), 0, 0, 0, ASN_TYPE_SEQUENCE, "Heading", Sequence),
    INT(CAM_IDX_CONF127, 1, 1, 127, Uint, "Confidence"),
    ROW(CAM_IDX_SPEED, 0, 2, 0, 0, sizeof(CamValueConfidence), M(42), 0, 0, 0, ASN_TYPE_SEQUENCE, "Speed", Sequence),
    INT(CAM_IDX_SPEED_VALUE, 2, 0, 16383, Uint, "SpeedValue"),
    ENUM(CAM_IDX_DRIVE_DIR, 2, "DriveDirection"),
    ROW(CAM_IDX_VLEN, 0, 2, 0, 0, sizeof(CamVehicleLength), M(44), 0, 0, 0, ASN_TYPE_SEQUENCE, "VehicleLength", Sequence),
    INT(CAM_IDX_VLEN_VALUE, 2, 1, 1023, Uint, "VehicleLengthValue"),
    ENUM(CAM_IDX_VLEN_CONF, 4, "VehicleLengthConfidenceIndication"),
    INT(CAM_IDX_VWIDTH, 1, 1, 62, Uint, "VehicleWidth"),
    ROW(CAM_IDX_ACCEL, 0, 2, 0, 0, sizeof(CamAcceleration), M(46), 0, 0, 0, ASN_TYPE_SEQUENCE, "Acceleration", Sequence),
    INT(CAM_IDX_ACCEL_VALUE, 2, -160, 161, Int, "AccelerationValue"),
    INT(CAM_IDX_ACCEL_CONF, 1, 0, 102, Uint, "AccelerationConfidence"),
    ROW(CAM_IDX_CURV, 0, 2, 0, 0, sizeof(CamSignedEnum), M(48), 0, 0, 0, ASN_TYPE_SEQUENCE, "Curvature", Sequence),
    INT(CAM_IDX_CURV_VALUE, 2, -30000, 30001, Int, "CurvatureValue"),
    ENUM(CAM_IDX_CURV_CONF, 7, "CurvatureConfidence"),
    ROW(CAM_IDX_CURV_MODE, BOTH | EXT | ASN_FLAG_EXT_CONSTRAINT, 0, 4, 2, 4, NULL, 0, 2, 0, ASN_TYPE_ENUMERATED, "CurvatureCalculationMode", EnumExt),
    ROW(CAM_IDX_YAW, 0, 2, 0, 0, sizeof(CamSignedEnum), M(50), 0, 0, 0, ASN_TYPE_SEQUENCE, "YawRate", Sequence),
    INT(CAM_IDX_YAW_VALUE, 2, -32766, 32767, Int, "YawRateValue"),
    ENUM(CAM_IDX_YAW_CONF, 8, "YawRateConfidence"),
    /* The one row with inline storage: one octet for 7 bits. */
    { CAM_IDX_ACC_CONTROL, BOTH, 1, 0, { .vstr = { 0, 0 } }, 0, 0, 1, { .cm = NULL }, { 7, 7, 0, { 0 } }, UNTAGGED,
      ASN_TYPE_BSTRING, NAME("AccelerationControl"), { NULL, 0 }, CODEC(BitStringEq), { 0 } },
    INT(CAM_IDX_LANE, 1, -1, 14, Int, "LanePosition"),
    INT(CAM_IDX_PERF, 1, 0, 7, Uint, "PerformanceClass"),
    ROW(CAM_IDX_STUB, 0, 0, 0, 0, 1, NULL, 0, 0, 0, ASN_TYPE_SEQUENCE, "SEQUENCE", Sequence),
};
