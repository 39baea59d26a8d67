/*
 * C value types (static-array form) of the CAM of
 * cam_pdu_descriptions_1_3_2.asn with the ITS-Container types it reaches,
 * laid out as codaracli lays them out. Containers that the test messages
 * never carry (low-frequency, special-vehicle, RSU high-frequency, steering
 * wheel angle, vertical acceleration, tolling zone) stand as empty stubs.
 */
#ifndef CODARA_TESTS_PER_CAM_TYPES_H
#define CODARA_TESTS_PER_CAM_TYPES_H

#include <stdint.h>

#include "asn_codec_types.h"

#pragma pack(1)
/* One-octet placeholder value. Every stub member and alternative points at the CAM_IDX_STUB row, a
   SEQUENCE with no members and size 1. */
typedef struct { uint8_t spare; } CamStub;

/* With pack(1) the fields lie back to back: 1 + 1 + 4 = 6 bytes, with stationID at offset 2
   instead of a padded offset 4. The offsetof values in the member table take this packed layout. */
typedef struct {
    uint8_t protocolVersion;
    uint8_t messageID;
    uint32_t stationID;
} CamItsPduHeader;

typedef struct {
    uint16_t semiMajorConfidence;
    uint16_t semiMinorConfidence;
    uint16_t semiMajorOrientation;
} CamPosConfidenceEllipse;

typedef struct {
    int32_t altitudeValue;
    uint32_t altitudeConfidence;
} CamAltitude;

typedef struct {
    int32_t latitude;
    int32_t longitude;
    CamPosConfidenceEllipse positionConfidenceEllipse;
    CamAltitude altitude;
} CamReferencePosition;

typedef struct {
    uint8_t stationType;
    CamReferencePosition referencePosition;
} CamBasicContainer;

typedef struct { uint16_t value; uint8_t confidence; } CamValueConfidence; /* Heading, Speed */
typedef struct { uint16_t value; uint32_t confidenceIndication; } CamVehicleLength;
typedef struct { int16_t value; uint8_t confidence; } CamAcceleration;
typedef struct { int16_t value; uint32_t confidence; } CamSignedEnum;    /* Curvature, YawRate */
/* Fixed bit-string storage: the row's bounds of 7..7 bits fit in this single octet, and its size
   field is 1. */
typedef struct { uint8_t item[1]; } CamAccelerationControl;

/* The seven presence bits come first, one per member flagged 0x01 in the member table, numbered 0
   to 6 in declaration order; the last bit is padding. The fields after them follow the member
   table's order. */
typedef struct {
    uint8_t bitAccelerationControlPresent : 1;
    uint8_t bitLanePositionPresent : 1;
    uint8_t bitSteeringWheelAnglePresent : 1;
    uint8_t bitLateralAccelerationPresent : 1;
    uint8_t bitVerticalAccelerationPresent : 1;
    uint8_t bitPerformanceClassPresent : 1;
    uint8_t bitCenDsrcTollingZonePresent : 1;
    uint8_t : 1;
    CamValueConfidence heading;
    CamValueConfidence speed;
    uint32_t driveDirection;
    CamVehicleLength vehicleLength;
    uint8_t vehicleWidth;
    CamAcceleration longitudinalAcceleration;
    CamSignedEnum curvature;
    uint32_t curvatureCalculationMode;
    CamSignedEnum yawRate;
    CamAccelerationControl accelerationControl;
    int8_t lanePosition;
    CamStub steeringWheelAngle;
    CamAcceleration lateralAcceleration;
    CamStub verticalAcceleration;
    uint8_t performanceClass;
    CamStub cenDsrcTollingZone;
} CamBasicVehicleHighFrequency;

/* The row bounds the choice index to 0..1, the two ALT entries in table order. The union starts at
   offset 1, which is the offset the ALT entries give. */
typedef struct {
    uint8_t choice;
    union {
        CamBasicVehicleHighFrequency basicVehicleContainerHighFrequency;
        CamStub rsuContainerHighFrequency;
    } u;
} CamHighFrequencyContainer;

/* Two presence bits for the optional containers, bits 0 and 1 in the member table, then six bits
   of padding before the members. */
typedef struct {
    uint8_t bitLowFrequencyContainerPresent : 1;
    uint8_t bitSpecialVehicleContainerPresent : 1;
    uint8_t : 6;
    CamBasicContainer basicContainer;
    CamHighFrequencyContainer highFrequencyContainer;
    CamStub lowFrequencyContainer;
    CamStub specialVehicleContainer;
} CamParameters;

typedef struct {
    uint16_t generationDeltaTime;
    CamParameters camParameters;
} CamCoopAwareness;

typedef struct {
    CamItsPduHeader header;
    CamCoopAwareness cam;
} Cam;
#pragma pack()

/* Each value is both the position of its row in g_camDescs and the index MEMBER uses to reach it.
   A new type needs a row at the same position, and CAM_IDX_COUNT must stay last because it sizes
   the table. */
enum {
    CAM_IDX_CAM, CAM_IDX_HEADER, CAM_IDX_U8, CAM_IDX_STATION_ID, CAM_IDX_COOP, CAM_IDX_DELTA,
    CAM_IDX_PARAMS, CAM_IDX_BASIC, CAM_IDX_REFPOS, CAM_IDX_LAT, CAM_IDX_LON, CAM_IDX_ELLIPSE,
    CAM_IDX_SEMI_AXIS, CAM_IDX_HEADING_VALUE, CAM_IDX_ALTITUDE, CAM_IDX_ALT_VALUE, CAM_IDX_ALT_CONF,
    CAM_IDX_HF, CAM_IDX_BVHF, CAM_IDX_HEADING, CAM_IDX_CONF127, CAM_IDX_SPEED, CAM_IDX_SPEED_VALUE,
    CAM_IDX_DRIVE_DIR, CAM_IDX_VLEN, CAM_IDX_VLEN_VALUE, CAM_IDX_VLEN_CONF, CAM_IDX_VWIDTH,
    CAM_IDX_ACCEL, CAM_IDX_ACCEL_VALUE, CAM_IDX_ACCEL_CONF, CAM_IDX_CURV, CAM_IDX_CURV_VALUE,
    CAM_IDX_CURV_CONF, CAM_IDX_CURV_MODE, CAM_IDX_YAW, CAM_IDX_YAW_VALUE, CAM_IDX_YAW_CONF,
    CAM_IDX_ACC_CONTROL, CAM_IDX_LANE, CAM_IDX_PERF, CAM_IDX_STUB, CAM_IDX_COUNT
};

#ifdef __cplusplus
extern "C" {
#endif
/* Defined in cam_tables.c; its member table takes addresses of these rows. */
extern const AsnDesc g_camDescs[CAM_IDX_COUNT];
#ifdef __cplusplus
}
#endif

#endif /* CODARA_TESTS_PER_CAM_TYPES_H */
