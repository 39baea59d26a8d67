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

/* Rows 0 and 1 are Rec's members, and RecAlias shares them. Row 2 is UseAlias's single member r,
   which points at descriptor 5, RecAlias. */
AsnBerMemberDesc g_aliasesBerBerMembers[3] = {
    {
        g_aliasesBerDescs + 0, offsetof(Rec, x), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_aliasesBerDescs + 3, offsetof(Rec, y), 1, 1, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_aliasesBerDescs + 5, offsetof(UseAlias, r), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* The first field of each descriptor is its own index. The fourth is the member count: 2 for Rec
   and RecAlias, 1 for UseAlias. vstru holds the count of optional root members, which is 1 for Rec
   because of y. The count after each name is the name's length. */
AsnDesc g_aliasesBerDescs[7] = {
    {
        0, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(C),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "C", 1 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(C),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "B", 1 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(C),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "A", 1 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        3, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(RecY),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Rec::y", 6 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        4, 0, 0, 2, { .vstru = { 1 } }, 0, 0, sizeof(Rec),
        { .ber = g_aliasesBerBerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Rec", 3 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        5, 0, 0, 2, { .vstru = { 1 } }, 0, 0, sizeof(Rec),
        { .ber = g_aliasesBerBerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "RecAlias", 8 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        6, 0, 0, 1, { .vstru = { 0 } }, 0, 0, sizeof(UseAlias),
        { .ber = g_aliasesBerBerMembers + 2 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "UseAlias", 8 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
};

/* The initial state is ASN1_SUCC with the ASN_BER rule, matching the BER functions in the table. */
__thread AsnCtx g_aliasesBerCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
