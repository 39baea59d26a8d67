/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_xer_enc.h"
#include "asn_xer_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Common rows carry each member's name text. Every row here has UINT32_MAX in the open-type key
   position, and row 1, for y, is the only one with flags 1. */
AsnCmMemberDesc g_aliasesXerCmMembers[3] = {
    {
        g_aliasesXerDescs + 0, 0, 255, UINT32_MAX, offsetof(Rec, x), { "x", 1 }, NULL, { 0 }
    },
    {
        g_aliasesXerDescs + 3, 1, 0, UINT32_MAX, offsetof(Rec, y), { "y", 1 }, NULL, { 0 }
    },
    {
        g_aliasesXerDescs + 5, 0, 255, UINT32_MAX, offsetof(UseAlias, r), { "r", 1 }, NULL, { 0 }
    },
};

/* XER names only Int or Uint whatever the width, so the integers use AsnXerEncodeUint rather than
   a Uint32 variant. */
AsnDesc g_aliasesXerDescs[7] = {
    {
        0, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(C),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "C", 1 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(C),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "B", 1 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(C),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "A", 1 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        3, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(RecY),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Rec::y", 6 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        4, 0, 0, 2, { .vstru = { 1 } }, 0, 0, sizeof(Rec),
        { .cm = g_aliasesXerCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Rec", 3 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
    {
        5, 0, 0, 2, { .vstru = { 1 } }, 0, 0, sizeof(Rec),
        { .cm = g_aliasesXerCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "RecAlias", 8 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
    {
        6, 0, 0, 1, { .vstru = { 0 } }, 0, 0, sizeof(UseAlias),
        { .cm = g_aliasesXerCmMembers + 2 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "UseAlias", 8 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
};

/* The context starts in the ASN1_SUCC state with the ASN_XER rule. */
__thread AsnCtx g_aliasesXerCtx = { NULL, ASN1_SUCC, ASN_XER, 0, true, 0, NULL, 0, 0, { 0 } };
