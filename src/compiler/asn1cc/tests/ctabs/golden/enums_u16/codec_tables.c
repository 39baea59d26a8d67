/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* The default for c is stored as the constant COLOUR_GREEN, which is 7. */
static const AsnDefValType g_enumsU16DefaultValues[] = {
    { .u = { .iVal = COLOUR_GREEN }, .data = NULL }
};

/* Row 0 (c) has presence bit 0 and the default entry. Row 1 (m) has presence bit 1 and no default. */
AsnBerMemberDesc g_enumsU16BerMembers[2] = {
    {
        g_enumsU16Descs + 0, offsetof(Holder, c), 0, 5, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_enumsU16DefaultValues + 0, { 0 }
    },
    {
        g_enumsU16Descs + 2, offsetof(Holder, m), 1, 1, 1,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* Colour and Shade share entries 0 and 1, and Mode uses entries 2 to 4. */
static const AsnNameValue g_enumsU16NameValues[] = {
    { "red", 5 },
    { "green", 7 },
    { "off", 0 },
    { "on", 1 },
    { "auto-mode", 5 },
};

/* The first venum value is 2 here, against 4 in the APER fixture, in line with the uint16_t
   storage typedefs. */
AsnDesc g_enumsU16Descs[4] = {
    {
        0, 4, 0, 0, { .venum = { 2, 1 } }, 0, 0, sizeof(Colour),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Colour", 6 }, { g_enumsU16NameValues + 0, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        1, 4, 0, 0, { .venum = { 2, 1 } }, 0, 0, sizeof(Shade),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Shade", 5 }, { g_enumsU16NameValues + 0, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        2, 7, 0, 0, { .venum = { 2, 1 } }, 0, 0, sizeof(Mode),
        { .noMember = NULL }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Mode", 4 }, { g_enumsU16NameValues + 2, 3 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        3, 0, 0, 2, { .vstru = { 2 } }, 0, 0, sizeof(Holder),
        { .ber = g_enumsU16BerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Holder", 6 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
};

/* The context rule is ASN_DER while the descriptors use the BER encode and decode functions. */
__thread AsnCtx g_enumsU16Ctx = { NULL, ASN1_SUCC, ASN_DER, 0, true, 0, NULL, 0, 0, { 0 } };
