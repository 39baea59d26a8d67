/*
 * C value types (static-array form) of the part of s1ap_14_4_0.asn that an
 * S1 Setup Request reaches, laid out as codaracli lays them out. Types the
 * request never carries (the other elementary procedures and IEs, the
 * contents of iE-Extensions) are left out: their alternatives are absent
 * from the open types below, so such a message is refused with error 16.
 */
#ifndef CODARA_TESTS_PER_S1AP_TYPES_H
#define CODARA_TESTS_PER_S1AP_TYPES_H

#include <stdint.h>

#include "asn_codec_types.h"

#pragma pack(1)
typedef struct { uint8_t item[3]; } S1apPlmn;          /* TBCD-STRING, SIZE(3) */
typedef struct { uint8_t item[2]; } S1apTac;           /* OCTET STRING (SIZE(2)) */
typedef struct { uint8_t item[4]; } S1apEnbBits;       /* BIT STRING (SIZE(18..28)), fixed */
typedef struct { uint16_t cnt; uint8_t item[1]; } S1apExtContainer; /* never present */

typedef struct {
    uint8_t choice;
    union {
        S1apEnbBits macroEnbId;
        S1apEnbBits homeEnbId;
        S1apEnbBits shortMacroEnbId;
        S1apEnbBits longMacroEnbId;
    } u;
} S1apEnbId;

typedef struct {
    uint8_t bitIEExtensionsPresent : 1;
    uint8_t : 7;
    S1apPlmn pLMNidentity;
    S1apEnbId eNBID;
    S1apExtContainer iEExtensions;
} S1apGlobalEnbId;

typedef struct { uint16_t len; uint8_t item[150]; } S1apEnbName;
typedef struct { uint16_t cnt; S1apPlmn item[6]; } S1apBplmns;

typedef struct {
    uint8_t bitIEExtensionsPresent : 1;
    uint8_t : 7;
    S1apTac tAC;
    S1apBplmns broadcastPLMNs;
    S1apExtContainer iEExtensions;
} S1apSupportedTasItem;

typedef struct { uint16_t cnt; S1apSupportedTasItem item[4]; } S1apSupportedTas;

typedef struct {
    uint8_t choice;
    union {
        S1apGlobalEnbId globalENBID59;
        S1apEnbName eNBname60;
        S1apSupportedTas supportedTAs64;
        uint32_t pagingDRX137;
    } u;
} S1apSetupIeValue;

typedef struct {
    uint16_t id;
    uint32_t criticality;
    S1apSetupIeValue value;
} S1apSetupIeField;

typedef struct { uint16_t cnt; S1apSetupIeField item[8]; } S1apSetupIes;

typedef struct {
    S1apSetupIes protocolIEs;
} S1apS1SetupRequest;

typedef struct {
    uint8_t choice;
    union {
        S1apS1SetupRequest s1SetupRequest17;
    } u;
} S1apInitiatingValue;

typedef struct {
    uint8_t procedureCode;
    uint32_t criticality;
    S1apInitiatingValue value;
} S1apInitiatingMessage;

typedef struct {
    uint8_t choice;
    union {
        S1apInitiatingMessage initiatingMessage;
        S1apInitiatingMessage successfulOutcome;
        S1apInitiatingMessage unsuccessfulOutcome;
    } u;
} S1apPdu;
#pragma pack()

enum {
    S1AP_IDX_PDU, S1AP_IDX_INITIATING, S1AP_IDX_PROCEDURE_CODE, S1AP_IDX_CRITICALITY,
    S1AP_IDX_INITIATING_VALUE, S1AP_IDX_SETUP_REQUEST, S1AP_IDX_SETUP_IES, S1AP_IDX_SETUP_FIELD,
    S1AP_IDX_IE_ID, S1AP_IDX_SETUP_IE_VALUE, S1AP_IDX_GLOBAL_ENB_ID, S1AP_IDX_PLMN,
    S1AP_IDX_ENB_ID, S1AP_IDX_MACRO, S1AP_IDX_HOME, S1AP_IDX_SHORT_MACRO, S1AP_IDX_LONG_MACRO,
    S1AP_IDX_EXT_CONTAINER, S1AP_IDX_ENB_NAME, S1AP_IDX_SUPPORTED_TAS, S1AP_IDX_TAS_ITEM,
    S1AP_IDX_TAC, S1AP_IDX_BPLMNS, S1AP_IDX_PAGING_DRX, S1AP_IDX_NULL, S1AP_IDX_COUNT
};

#ifdef __cplusplus
extern "C" {
#endif
extern const AsnDesc g_s1apDescs[S1AP_IDX_COUNT];
#ifdef __cplusplus
}
#endif

#endif /* CODARA_TESTS_PER_S1AP_TYPES_H */
