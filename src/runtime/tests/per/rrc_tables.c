/*
 * Descriptor tables (PER, static-array form) of the UL-CCCH-Message of
 * rrc_8_6_0.asn, in the positional form codaracli generates.
 */
#include <stddef.h>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "rrc_types.h"

/* Tag number -1: PER rows carry no BER tag. */
#define UNTAGGED { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }
/* Pairs a literal with its length without the terminator, so "c1" gives 2. */
#define NAME(s) { s, sizeof(s) - 1 }
#define CODEC(f) AsnPerEncode##f, AsnPerDecode##f
/* Fills an AsnDesc in positional order. p0 and p1 go into the vstr parameter union, members into
   .cm, and lb and ub into the bounds, with the third bound field set to 0. */
#define ROW(idx, flags, cap, mcount, p0, p1, ext, size, members, lb, ub, type, name, fn) \
    { idx, flags, cap, mcount, { .vstr = { p0, p1 } }, ext, 0, size, { .cm = members },   \
      { lb, ub, 0, { 0 } }, UNTAGGED, type, NAME(name), { NULL, 0 }, CODEC(fn), { 0 } }
/* In this table every member has 0 and 255 in its next two fields and UINT32_MAX as its key. The
   offset is either a field offset, or 1 for CHOICE alternatives, which start after the one-octet
   choice index in the packed types. */
#define MEMBER(desc, offset, name) \
    { &g_rrcDescs[desc], 0, 255, UINT32_MAX, offset, NAME(name), NULL, { 0 } }
#define M(i) (&g_rrcMembers[i])
/* Fixed-size bit string of n bits: capacity and C size are (n + 7) / 8 octets and both bounds are
   n. For example, 40 bits give 5 octets and 1 bit gives 1 octet. */
#define FIXED_BITS(idx, n, name) \
    ROW(idx, ASN_FLAG_BOTH_BOUNDS, (n + 7) / 8, 0, 0, 0, 0, (n + 7) / 8, NULL, n, n, ASN_TYPE_BSTRING, name, BitStringEq)

/* Each descriptor's M(i) points at the first of its mcount members in this array, so the comment
   numbers here must stay in step with the M() arguments below. */
static const AsnCmMemberDesc g_rrcMembers[] = {
    /* 0: UL-CCCH-Message, UL-CCCH-MessageType */
    MEMBER(RRC_IDX_MESSAGE_TYPE, 0, "message"),
    MEMBER(RRC_IDX_C1, 1, "c1"),
    MEMBER(RRC_IDX_EMPTY, 1, "messageClassExtension"),
    /* 3: c1 */
    MEMBER(RRC_IDX_REESTAB, 1, "rrcConnectionReestablishmentRequest"),
    MEMBER(RRC_IDX_REQUEST, 1, "rrcConnectionRequest"),
    /* 5: RRCConnectionRequest and its critical extensions */
    MEMBER(RRC_IDX_REQUEST_EXT, 0, "criticalExtensions"),
    MEMBER(RRC_IDX_REQUEST_R8, 1, "rrcConnectionRequest-r8"),
    MEMBER(RRC_IDX_EMPTY, 1, "criticalExtensionsFuture"),
    /* 8: RRCConnectionRequest-r8-IEs */
    MEMBER(RRC_IDX_INITIAL_UE_ID, offsetof(RrcConnectionRequestR8, ueIdentity), "ue-Identity"),
    MEMBER(RRC_IDX_EST_CAUSE, offsetof(RrcConnectionRequestR8, establishmentCause), "establishmentCause"),
    MEMBER(RRC_IDX_SPARE1, offsetof(RrcConnectionRequestR8, spare), "spare"),
    /* 11: InitialUE-Identity, S-TMSI */
    MEMBER(RRC_IDX_S_TMSI, 1, "s-TMSI"),
    MEMBER(RRC_IDX_BITS40, 1, "randomValue"),
    MEMBER(RRC_IDX_MMEC, offsetof(RrcSTmsi, mmec), "mmec"),
    MEMBER(RRC_IDX_BITS32, offsetof(RrcSTmsi, mTMSI), "m-TMSI"),
    /* 15: RRCConnectionReestablishmentRequest and its critical extensions */
    MEMBER(RRC_IDX_REESTAB_EXT, 0, "criticalExtensions"),
    MEMBER(RRC_IDX_REESTAB_R8, 1, "rrcConnectionReestablishmentRequest-r8"),
    MEMBER(RRC_IDX_EMPTY, 1, "criticalExtensionsFuture"),
    /* 18: RRCConnectionReestablishmentRequest-r8-IEs */
    MEMBER(RRC_IDX_REESTAB_UE_ID, offsetof(RrcReestablishmentRequestR8, ueIdentity), "ue-Identity"),
    MEMBER(RRC_IDX_REESTAB_CAUSE, offsetof(RrcReestablishmentRequestR8, reestablishmentCause), "reestablishmentCause"),
    MEMBER(RRC_IDX_SPARE2, offsetof(RrcReestablishmentRequestR8, spare), "spare"),
    /* 21: ReestabUE-Identity */
    MEMBER(RRC_IDX_BITS16, offsetof(RrcReestabUeIdentity, cRNTI), "c-RNTI"),
    MEMBER(RRC_IDX_PHYS_CELL_ID, offsetof(RrcReestabUeIdentity, physCellId), "physCellId"),
    MEMBER(RRC_IDX_BITS16, offsetof(RrcReestabUeIdentity, shortMACI), "shortMAC-I"),
};

/* Rows must follow the enum order in rrc_types.h, because members reach descriptors by indexing
   this array with those constants. The CHOICE rows have bounds 0..ub, the highest alternative
   index. EstablishmentCause (0..7) and ReestablishmentCause (0..3) use 4-octet C values.
   PhysCellId (0..503) uses a 2-octet value. RRC_IDX_EMPTY has no members and serves all three
   empty alternatives. */
const AsnDesc g_rrcDescs[RRC_IDX_COUNT] = {
    ROW(RRC_IDX_MESSAGE, 0, 0, 1, 0, 0, 0, sizeof(RrcUlCcchMessage), M(0), 0, 0, ASN_TYPE_SEQUENCE, "UL-CCCH-Message", Sequence),
    ROW(RRC_IDX_MESSAGE_TYPE, 0, 0, 2, 2, 0, 0, sizeof(RrcUlCcchMessageType), M(1), 0, 1, ASN_TYPE_CHOICE, "UL-CCCH-MessageType", Choice),
    ROW(RRC_IDX_C1, 0, 0, 2, 2, 0, 0, sizeof(RrcUlCcchC1), M(3), 0, 1, ASN_TYPE_CHOICE, "c1", Choice),
    ROW(RRC_IDX_EMPTY, 0, 0, 0, 0, 0, 0, sizeof(RrcEmpty), NULL, 0, 0, ASN_TYPE_SEQUENCE, "SEQUENCE", Sequence),
    ROW(RRC_IDX_REQUEST, 0, 0, 1, 0, 0, 0, sizeof(RrcConnectionRequest), M(5), 0, 0, ASN_TYPE_SEQUENCE, "RRCConnectionRequest", Sequence),
    ROW(RRC_IDX_REQUEST_EXT, 0, 0, 2, 2, 0, 0, sizeof(RrcRequestExtensions), M(6), 0, 1, ASN_TYPE_CHOICE, "criticalExtensions", Choice),
    ROW(RRC_IDX_REQUEST_R8, 0, 0, 3, 0, 0, 0, sizeof(RrcConnectionRequestR8), M(8), 0, 0, ASN_TYPE_SEQUENCE, "RRCConnectionRequest-r8-IEs", Sequence),
    ROW(RRC_IDX_INITIAL_UE_ID, 0, 0, 2, 2, 0, 0, sizeof(RrcInitialUeIdentity), M(11), 0, 1, ASN_TYPE_CHOICE, "InitialUE-Identity", Choice),
    ROW(RRC_IDX_S_TMSI, 0, 0, 2, 0, 0, 0, sizeof(RrcSTmsi), M(13), 0, 0, ASN_TYPE_SEQUENCE, "S-TMSI", Sequence),
    FIXED_BITS(RRC_IDX_MMEC, 8, "MMEC"),
    FIXED_BITS(RRC_IDX_BITS32, 32, "BIT STRING"),
    FIXED_BITS(RRC_IDX_BITS40, 40, "BIT STRING"),
    ROW(RRC_IDX_EST_CAUSE, ASN_FLAG_BOTH_BOUNDS, 0, 0, 4, 7, 0, 4, NULL, 0, 7, ASN_TYPE_ENUMERATED, "EstablishmentCause", Enum),
    FIXED_BITS(RRC_IDX_SPARE1, 1, "BIT STRING"),
    ROW(RRC_IDX_REESTAB, 0, 0, 1, 0, 0, 0, sizeof(RrcReestablishmentRequest), M(15), 0, 0, ASN_TYPE_SEQUENCE, "RRCConnectionReestablishmentRequest", Sequence),
    ROW(RRC_IDX_REESTAB_EXT, 0, 0, 2, 2, 0, 0, sizeof(RrcReestablishmentExtensions), M(16), 0, 1, ASN_TYPE_CHOICE, "criticalExtensions", Choice),
    ROW(RRC_IDX_REESTAB_R8, 0, 0, 3, 0, 0, 0, sizeof(RrcReestablishmentRequestR8), M(18), 0, 0, ASN_TYPE_SEQUENCE, "RRCConnectionReestablishmentRequest-r8-IEs", Sequence),
    ROW(RRC_IDX_REESTAB_UE_ID, 0, 0, 3, 0, 0, 0, sizeof(RrcReestabUeIdentity), M(21), 0, 0, ASN_TYPE_SEQUENCE, "ReestabUE-Identity", Sequence),
    FIXED_BITS(RRC_IDX_BITS16, 16, "BIT STRING"),
    ROW(RRC_IDX_PHYS_CELL_ID, ASN_FLAG_BOTH_BOUNDS, 0, 0, 2, 0, 0, 2, NULL, 0, 503, ASN_TYPE_INTEGER, "PhysCellId", Uint),
    ROW(RRC_IDX_REESTAB_CAUSE, ASN_FLAG_BOTH_BOUNDS, 0, 0, 4, 3, 0, 4, NULL, 0, 3, ASN_TYPE_ENUMERATED, "ReestablishmentCause", Enum),
    FIXED_BITS(RRC_IDX_SPARE2, 2, "BIT STRING"),
};
