/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_per_enc.h"
#include "asn_per_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* The DEFAULT for Holder.c is stored as the enumerator constant COLOUR_GREEN, and row 0 points at
   this entry. */
static const AsnDefValType g_enumsAperDefaultValues[] = {
    { .u = { .iVal = COLOUR_GREEN }, .data = NULL }
};

/* Presence bits are 0 for c and 1 for m, so Holder's vstru is 2. Only c has a default entry. */
AsnCmMemberDesc g_enumsAperCmMembers[2] = {
    {
        g_enumsAperDescs + 0, 5, 0, UINT32_MAX, offsetof(Holder, c), { "c", 1 }, g_enumsAperDefaultValues + 0, { 0 }
    },
    {
        g_enumsAperDescs + 2, 1, 1, UINT32_MAX, offsetof(Holder, m), { "m", 1 }, NULL, { 0 }
    },
};

/* The named items are pooled once per module. Colour and Shade both point at entries 0 and 1, and
   Mode points at entries 2 to 4. */
static const AsnNameValue g_enumsAperNameValues[] = {
    { "red", 5 },
    { "green", 7 },
    { "off", 0 },
    { "on", 1 },
    { "auto-mode", 5 },
};

/* The range upper bound is the item count minus one: 1 for the two-item Colour and 2 for the
   three-item Mode. The first venum value is 4 here and 2 in the 16-bit fixture. */
AsnDesc g_enumsAperDescs[4] = {
    {
        0, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Colour),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Colour", 6 }, { g_enumsAperNameValues + 0, 2 },
        AsnPerEncodeEnum, AsnPerDecodeEnum, { 0 }
    },
    {
        1, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Shade),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Shade", 5 }, { g_enumsAperNameValues + 0, 2 },
        AsnPerEncodeEnum, AsnPerDecodeEnum, { 0 }
    },
    {
        2, 7, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Mode),
        { .noMember = NULL }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Mode", 4 }, { g_enumsAperNameValues + 2, 3 },
        AsnPerEncodeEnumExt, AsnPerDecodeEnumExt, { 0 }
    },
    {
        3, 0, 0, 2, { .vstru = { 2 } }, 0, 0, sizeof(Holder),
        { .cm = g_enumsAperCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Holder", 6 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
};

/* The context starts in the ASN1_SUCC state with the ASN_APER rule. */
__thread AsnCtx g_enumsAperCtx = { NULL, ASN1_SUCC, ASN_APER, 0, true, 0, NULL, 0, 0, { 0 } };
