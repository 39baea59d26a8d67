/*
 * Descriptor tables (PER, static-array form) of the S1 Setup Request part of
 * s1ap_14_4_0.asn, in the positional form codaracli generates.
 */
#include <stddef.h>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "s1ap_types.h"

#define UNTAGGED { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }
#define NAME(s) { s, sizeof(s) - 1 }
#define CODEC(f) AsnPerEncode##f, AsnPerDecode##f
/* Same positional layout as the RRC table, with one more parameter, uns, placed as the third bound
   field; every row here passes 0. */
#define ROW(idx, flags, cap, mcount, p0, p1, ext, size, members, lb, ub, uns, type, name, fn) \
    { idx, flags, cap, mcount, { .vstr = { p0, p1 } }, ext, 0, size, { .cm = members },        \
      { lb, ub, uns, { 0 } }, UNTAGGED, type, NAME(name), { NULL, 0 }, CODEC(fn), { 0 } }
/* Unlike the RRC table, flags, bit and key are parameters. Only the two iE-Extensions members have
   flags 0x01 and bit 0; all others have 0 and 255. key is what procedureCode or id must equal for
   an open-type alternative, and NOKEY marks every other member. */
#define MEMBER(desc, flags, bit, key, offset, name) \
    { &g_s1apDescs[desc], flags, bit, key, offset, NAME(name), NULL, { 0 } }
#define NOKEY UINT32_MAX
#define M(i) (&g_s1apMembers[i])

/* All three PDU alternatives point at the InitiatingMessage descriptor. List item members sit at
   offset 2 of their list struct, and CHOICE and open-type alternatives at offset 1. */
static const AsnCmMemberDesc g_s1apMembers[] = {
    /* 0: S1AP-PDU */
    MEMBER(S1AP_IDX_INITIATING, 0, 255, NOKEY, 1, "initiatingMessage"),
    MEMBER(S1AP_IDX_INITIATING, 0, 255, NOKEY, 1, "successfulOutcome"),
    MEMBER(S1AP_IDX_INITIATING, 0, 255, NOKEY, 1, "unsuccessfulOutcome"),
    /* 3: InitiatingMessage */
    MEMBER(S1AP_IDX_PROCEDURE_CODE, 0, 255, NOKEY, offsetof(S1apInitiatingMessage, procedureCode), "procedureCode"),
    MEMBER(S1AP_IDX_CRITICALITY, 0, 255, NOKEY, offsetof(S1apInitiatingMessage, criticality), "criticality"),
    MEMBER(S1AP_IDX_INITIATING_VALUE, 0, 255, NOKEY, offsetof(S1apInitiatingMessage, value), "value"),
    /* 6: InitiatingMessage.value, keyed by procedureCode */
    MEMBER(S1AP_IDX_SETUP_REQUEST, 0, 255, 17, 1, "S1SetupRequest"),
    /* 7: S1SetupRequest */
    MEMBER(S1AP_IDX_SETUP_IES, 0, 255, NOKEY, 0, "protocolIEs"),
    /* 8: ProtocolIE-Container */
    MEMBER(S1AP_IDX_SETUP_FIELD, 0, 255, NOKEY, 2, "item"),
    /* 9: ProtocolIE-Field */
    MEMBER(S1AP_IDX_IE_ID, 0, 255, NOKEY, offsetof(S1apSetupIeField, id), "id"),
    MEMBER(S1AP_IDX_CRITICALITY, 0, 255, NOKEY, offsetof(S1apSetupIeField, criticality), "criticality"),
    MEMBER(S1AP_IDX_SETUP_IE_VALUE, 0, 255, NOKEY, offsetof(S1apSetupIeField, value), "value"),
    /* 12: ProtocolIE-Field.value, keyed by id */
    MEMBER(S1AP_IDX_GLOBAL_ENB_ID, 0, 255, 59, 1, "Global-ENB-ID"),
    MEMBER(S1AP_IDX_ENB_NAME, 0, 255, 60, 1, "ENBname"),
    MEMBER(S1AP_IDX_SUPPORTED_TAS, 0, 255, 64, 1, "SupportedTAs"),
    MEMBER(S1AP_IDX_PAGING_DRX, 0, 255, 137, 1, "PagingDRX"),
    /* 16: Global-ENB-ID */
    MEMBER(S1AP_IDX_PLMN, 0, 255, NOKEY, offsetof(S1apGlobalEnbId, pLMNidentity), "pLMNidentity"),
    MEMBER(S1AP_IDX_ENB_ID, 0, 255, NOKEY, offsetof(S1apGlobalEnbId, eNBID), "eNB-ID"),
    MEMBER(S1AP_IDX_EXT_CONTAINER, 0x01, 0, NOKEY, offsetof(S1apGlobalEnbId, iEExtensions), "iE-Extensions"),
    /* 19: ENB-ID */
    MEMBER(S1AP_IDX_MACRO, 0, 255, NOKEY, 1, "macroENB-ID"),
    MEMBER(S1AP_IDX_HOME, 0, 255, NOKEY, 1, "homeENB-ID"),
    MEMBER(S1AP_IDX_SHORT_MACRO, 0, 255, NOKEY, 1, "short-macroENB-ID"),
    MEMBER(S1AP_IDX_LONG_MACRO, 0, 255, NOKEY, 1, "long-macroENB-ID"),
    /* 23: SupportedTAs, SupportedTAs-Item, BPLMNs, the extension container */
    MEMBER(S1AP_IDX_TAS_ITEM, 0, 255, NOKEY, 2, "item"),
    MEMBER(S1AP_IDX_TAC, 0, 255, NOKEY, offsetof(S1apSupportedTasItem, tAC), "tAC"),
    MEMBER(S1AP_IDX_BPLMNS, 0, 255, NOKEY, offsetof(S1apSupportedTasItem, broadcastPLMNs), "broadcastPLMNs"),
    MEMBER(S1AP_IDX_EXT_CONTAINER, 0x01, 0, NOKEY, offsetof(S1apSupportedTasItem, iEExtensions), "iE-Extensions"),
    MEMBER(S1AP_IDX_PLMN, 0, 255, NOKEY, 2, "item"),
    MEMBER(S1AP_IDX_NULL, 0, 255, NOKEY, 2, "item"),
};

#define NONE NULL
#define BOTH ASN_FLAG_BOTH_BOUNDS
#define EXT ASN_FLAG_EXTENSIBLE
#define EXTC ASN_FLAG_EXT_CONSTRAINT

/* The ProtocolIE-Container allows 0..65535 items but holds at most 8 in static form. ENB-ID has
   four members, bounds 0..1 and an ext value of 2, so short and long macro lie past the root. The
   four bit strings have 20, 28, 18 and 21 bits in 3, 4, 3 and 3 octets. SupportedTAs allows 1..256
   but holds 4, and BPLMNs holds 1..6. ENBname has 1..150 PrintableString characters with an
   extensible constraint. PagingDRX is an extensible 0..3 enumeration. Rows must follow the enum
   order of s1ap_types.h, as members index this array. */
const AsnDesc g_s1apDescs[S1AP_IDX_COUNT] = {
    ROW(S1AP_IDX_PDU, EXT, 0, 3, 3, 0, 0, sizeof(S1apPdu), M(0), 0, 2, 0, ASN_TYPE_CHOICE, "S1AP-PDU", ChoiceExt),
    ROW(S1AP_IDX_INITIATING, 0, 0, 3, 0, 0, 0, sizeof(S1apInitiatingMessage), M(3), 0, 0, 0, ASN_TYPE_SEQUENCE, "InitiatingMessage", Sequence),
    ROW(S1AP_IDX_PROCEDURE_CODE, BOTH, 0, 0, 1, 1, 0, 1, NONE, 0, 255, 0, ASN_TYPE_INTEGER, "ProcedureCode", Uint),
    ROW(S1AP_IDX_CRITICALITY, BOTH, 0, 0, 4, 2, 0, 4, NONE, 0, 2, 0, ASN_TYPE_ENUMERATED, "Criticality", Enum),
    ROW(S1AP_IDX_INITIATING_VALUE, 0, 0, 1, 1, 0, 0, sizeof(S1apInitiatingValue), M(6), 0, 0, 0, ASN_TYPE_OPENTYPE, "S1AP-ELEMENTARY-PROCEDURE.&InitiatingMessage", OpenTypeChoice),
    ROW(S1AP_IDX_SETUP_REQUEST, EXT, 0, 1, 0, 0, 0, sizeof(S1apS1SetupRequest), M(7), 0, 0, 0, ASN_TYPE_SEQUENCE, "S1SetupRequest", SequenceExt),
    ROW(S1AP_IDX_SETUP_IES, BOTH, 8, 1, 0, 0, 0, sizeof(S1apSetupIes), M(8), 0, 65535, 0, ASN_TYPE_SEQUENCE_OF, "ProtocolIE-Container", List),
    ROW(S1AP_IDX_SETUP_FIELD, 0, 0, 3, 0, 0, 0, sizeof(S1apSetupIeField), M(9), 0, 0, 0, ASN_TYPE_SEQUENCE, "ProtocolIE-Field", Sequence),
    ROW(S1AP_IDX_IE_ID, BOTH, 0, 0, 2, 1, 0, 2, NONE, 0, 65535, 0, ASN_TYPE_INTEGER, "ProtocolIE-ID", Uint),
    ROW(S1AP_IDX_SETUP_IE_VALUE, 0, 0, 4, 4, 0, 0, sizeof(S1apSetupIeValue), M(12), 0, 3, 0, ASN_TYPE_OPENTYPE, "S1AP-PROTOCOL-IES.&Value", OpenTypeChoice),
    ROW(S1AP_IDX_GLOBAL_ENB_ID, EXT, 0, 3, 1, 0, 0, sizeof(S1apGlobalEnbId), M(16), 0, 0, 0, ASN_TYPE_SEQUENCE, "Global-ENB-ID", SequenceExt),
    ROW(S1AP_IDX_PLMN, BOTH, 3, 0, 0, 0, 0, sizeof(S1apPlmn), NONE, 3, 3, 0, ASN_TYPE_OSTRING, "TBCD-STRING", OctStringEq),
    ROW(S1AP_IDX_ENB_ID, EXT, 0, 4, 2, 0, 2, sizeof(S1apEnbId), M(19), 0, 1, 0, ASN_TYPE_CHOICE, "ENB-ID", ChoiceExt),
    ROW(S1AP_IDX_MACRO, BOTH, 3, 0, 0, 0, 0, 3, NONE, 20, 20, 0, ASN_TYPE_BSTRING, "BIT STRING", BitStringEq),
    ROW(S1AP_IDX_HOME, BOTH, 4, 0, 0, 0, 0, 4, NONE, 28, 28, 0, ASN_TYPE_BSTRING, "BIT STRING", BitStringEq),
    ROW(S1AP_IDX_SHORT_MACRO, BOTH, 3, 0, 0, 0, 0, 3, NONE, 18, 18, 0, ASN_TYPE_BSTRING, "BIT STRING", BitStringEq),
    ROW(S1AP_IDX_LONG_MACRO, BOTH, 3, 0, 0, 0, 0, 3, NONE, 21, 21, 0, ASN_TYPE_BSTRING, "BIT STRING", BitStringEq),
    ROW(S1AP_IDX_EXT_CONTAINER, BOTH, 1, 1, 0, 0, 0, sizeof(S1apExtContainer), M(28), 1, 65535, 0, ASN_TYPE_SEQUENCE_OF, "ProtocolExtensionContainer", List),
    ROW(S1AP_IDX_ENB_NAME, BOTH | EXTC, 150, 0, ASN_CSTR_PRINTABLE_STRING, 2, 0, sizeof(S1apEnbName), NONE, 1, 150, 0, ASN_TYPE_CSTRING, "ENBname", CharStrKnownMulti),
    ROW(S1AP_IDX_SUPPORTED_TAS, BOTH, 4, 1, 0, 0, 0, sizeof(S1apSupportedTas), M(23), 1, 256, 0, ASN_TYPE_SEQUENCE_OF, "SupportedTAs", List),
    ROW(S1AP_IDX_TAS_ITEM, EXT, 0, 3, 1, 0, 0, sizeof(S1apSupportedTasItem), M(24), 0, 0, 0, ASN_TYPE_SEQUENCE, "SupportedTAs-Item", SequenceExt),
    ROW(S1AP_IDX_TAC, BOTH, 2, 0, 0, 0, 0, sizeof(S1apTac), NONE, 2, 2, 0, ASN_TYPE_OSTRING, "TAC", OctStringEq),
    ROW(S1AP_IDX_BPLMNS, BOTH, 6, 1, 0, 0, 0, sizeof(S1apBplmns), M(27), 1, 6, 0, ASN_TYPE_SEQUENCE_OF, "BPLMNs", List),
    ROW(S1AP_IDX_PAGING_DRX, BOTH | EXT | EXTC, 0, 0, 4, 3, 0, 4, NONE, 0, 3, 0, ASN_TYPE_ENUMERATED, "PagingDRX", EnumExt),
    ROW(S1AP_IDX_NULL, 0, 0, 0, 0, 0, 0, 1, NONE, 0, 0, 0, ASN_TYPE_NULL, "NULL", Null),
};
