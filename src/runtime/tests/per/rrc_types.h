/*
 * C value types (static-array form) of the UL-CCCH-Message of rrc_8_6_0.asn
 * and everything it reaches, laid out as codaracli lays them out.
 */
#ifndef CODARA_TESTS_PER_RRC_TYPES_H
#define CODARA_TESTS_PER_RRC_TYPES_H

#include <stdint.h>

#include "asn_codec_types.h"

#pragma pack(1)
/* A single octet holds any fixed bit string of 1 to 8 bits; mmec (8), spare (1) and spare (2) all
   use it. */
typedef struct { uint8_t item[1]; } RrcBits1;   /* BIT STRING (SIZE (1..8)), fixed */
typedef struct { uint8_t item[2]; } RrcBits16;
typedef struct { uint8_t item[4]; } RrcBits32;
typedef struct { uint8_t item[5]; } RrcBits40;
/* A C struct cannot be empty, so SEQUENCE {} gets one octet, which is also the size its descriptor
   gives. */
typedef struct { uint8_t spare; } RrcEmpty;     /* SEQUENCE {} */

/* Packing puts mTMSI right after the one-octet mmec, which is the offset the member table takes
   with offsetof. */
typedef struct {
    RrcBits1 mmec;
    RrcBits32 mTMSI;
} RrcSTmsi;

/* The choice octet is followed by the union at offset 1, matching the offset 1 that every CHOICE
   alternative has in the member table; the index follows member order. */
typedef struct {
    uint8_t choice;
    union {
        RrcSTmsi sTMSI;
        RrcBits40 randomValue;
    } u;
} RrcInitialUeIdentity;

typedef struct {
    RrcInitialUeIdentity ueIdentity;
    /* Enumerations are held in 4 octets, the size their descriptors state. */
    uint32_t establishmentCause;
    RrcBits1 spare;
} RrcConnectionRequestR8;

typedef struct {
    uint8_t choice;
    union {
        RrcConnectionRequestR8 rrcConnectionRequestR8;
        RrcEmpty criticalExtensionsFuture;
    } u;
} RrcRequestExtensions;

typedef struct {
    RrcRequestExtensions criticalExtensions;
} RrcConnectionRequest;

typedef struct {
    RrcBits16 cRNTI;
    /* Two octets hold the 0..503 range of PhysCellId. */
    uint16_t physCellId;
    RrcBits16 shortMACI;
} RrcReestabUeIdentity;

typedef struct {
    RrcReestabUeIdentity ueIdentity;
    uint32_t reestablishmentCause;
    RrcBits1 spare;
} RrcReestablishmentRequestR8;

typedef struct {
    uint8_t choice;
    union {
        RrcReestablishmentRequestR8 rrcConnectionReestablishmentRequestR8;
        RrcEmpty criticalExtensionsFuture;
    } u;
} RrcReestablishmentExtensions;

typedef struct {
    RrcReestablishmentExtensions criticalExtensions;
} RrcReestablishmentRequest;

typedef struct {
    uint8_t choice;
    union {
        RrcReestablishmentRequest rrcConnectionReestablishmentRequest;
        RrcConnectionRequest rrcConnectionRequest;
    } u;
} RrcUlCcchC1;

typedef struct {
    uint8_t choice;
    union {
        RrcUlCcchC1 c1;
        RrcEmpty messageClassExtension;
    } u;
} RrcUlCcchMessageType;

typedef struct {
    RrcUlCcchMessageType message;
} RrcUlCcchMessage;
#pragma pack()

/* Order must match the rows of g_rrcDescs, and RRC_IDX_COUNT sizes that array. */
enum {
    RRC_IDX_MESSAGE, RRC_IDX_MESSAGE_TYPE, RRC_IDX_C1, RRC_IDX_EMPTY, RRC_IDX_REQUEST,
    RRC_IDX_REQUEST_EXT, RRC_IDX_REQUEST_R8, RRC_IDX_INITIAL_UE_ID, RRC_IDX_S_TMSI, RRC_IDX_MMEC,
    RRC_IDX_BITS32, RRC_IDX_BITS40, RRC_IDX_EST_CAUSE, RRC_IDX_SPARE1, RRC_IDX_REESTAB,
    RRC_IDX_REESTAB_EXT, RRC_IDX_REESTAB_R8, RRC_IDX_REESTAB_UE_ID, RRC_IDX_BITS16,
    RRC_IDX_PHYS_CELL_ID, RRC_IDX_REESTAB_CAUSE, RRC_IDX_SPARE2, RRC_IDX_COUNT
};

#ifdef __cplusplus
extern "C" {
#endif
/* Declared with C linkage so that the C++ tests link against the table defined in rrc_tables.c. */
extern const AsnDesc g_rrcDescs[RRC_IDX_COUNT];
#ifdef __cplusplus
}
#endif

#endif /* CODARA_TESTS_PER_RRC_TYPES_H */
