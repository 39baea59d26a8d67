/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#include "asn_codec_types.h"
#include "asn_per_enc.h"
#include "asn_per_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Member entries grouped by parent: Detail at +0, Error +2, ErrorInfo +4, Point +7, Labelled +9,
   each parent's count being its fourth descriptor field. Each entry names the member's descriptor
   and its offsetof in the parent struct, so adding a struct field needs a new entry and shifted
   starts. The three ErrorInfo alternatives all use offsetof(ErrorInfo, u) and carry 1, 2, 3 where
   other members carry UINT32_MAX; info alone carries 1 and 0 in its second and third fields. */
AsnCmMemberDesc g_openTypesCmMembers[11] = {
    {
        g_openTypesDescs + 1, 0, 255, UINT32_MAX, offsetof(Detail, reason), { "reason", 6 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 2, 0, 255, UINT32_MAX, offsetof(Detail, retry), { "retry", 5 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 4, 0, 255, UINT32_MAX, offsetof(Error, code), { "code", 4 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 5, 1, 0, UINT32_MAX, offsetof(Error, info), { "info", 4 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 6, 0, 255, 1, offsetof(ErrorInfo, u), { "integer", 7 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 0, 0, 255, 2, offsetof(ErrorInfo, u), { "detail", 6 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 7, 0, 255, 3, offsetof(ErrorInfo, u), { "octetString", 11 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 9, 0, 255, UINT32_MAX, offsetof(Point, first), { "first", 5 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 10, 0, 255, UINT32_MAX, offsetof(Point, second), { "second", 6 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 12, 0, 255, UINT32_MAX, offsetof(Labelled, first), { "first", 5 }, NULL, { 0 }
    },
    {
        g_openTypesDescs + 8, 0, 255, UINT32_MAX, offsetof(Labelled, second), { "second", 6 }, NULL, { 0 }
    },
};

/* Defined after the member table that already uses it; the extern in codec_index.h makes those
   g_openTypesDescs + n addresses legal there, so that include must stay. Sequences and the choice
   reach their member slice through .cm, leaf types use .noMember = NULL. Error is the only
   sequence with .vstru {1} and the only struct with a presence bit. Error::code and the Integer
   alternative have a 0..0 pair and use the IntUc functions, while Point's 0..1023 coordinates use
   AsnPerEncodeUint. */
AsnDesc g_openTypesDescs[13] = {
    {
        0, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(Detail),
        { .cm = g_openTypesCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Detail", 6 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        1, 4, 32, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(DetailReason),
        { .noMember = NULL }, { 1LL, 32LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Detail::reason", 14 }, { NULL, 0 },
        AsnPerEncodeCharStrKnownMulti, AsnPerDecodeCharStrKnownMulti, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(DetailRetry),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Detail::retry", 13 }, { NULL, 0 },
        AsnPerEncodeBool, AsnPerDecodeBool, { 0 }
    },
    {
        3, 0, 0, 2, { .vstru = { 1 } }, 0, 0, sizeof(Error),
        { .cm = g_openTypesCmMembers + 2 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Error", 5 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        4, 16, 0, 0, { .vint = { 8, 1 } }, 0, 0, sizeof(ErrorCode),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Error::code", 11 }, { NULL, 0 },
        AsnPerEncodeIntUc, AsnPerDecodeIntUc, { 0 }
    },
    {
        5, 0, 0, 3, { .vchoice = { 3 } }, 0, 0, sizeof(ErrorInfo),
        { .cm = g_openTypesCmMembers + 4 }, { 0LL, 2LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "Error::info", 11 }, { NULL, 0 },
        AsnPerEncodeOpenTypeChoice, AsnPerDecodeOpenTypeChoice, { 0 }
    },
    {
        6, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(ErrorInfoInteger),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Error::info::Integer", 20 }, { NULL, 0 },
        AsnPerEncodeIntUc, AsnPerDecodeIntUc, { 0 }
    },
    {
        7, 8, 255, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(ErrorInfoOctetString),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Error::info::OctetString", 24 }, { NULL, 0 },
        AsnPerEncodeOctString, AsnPerDecodeOctString, { 0 }
    },
    {
        8, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(Point),
        { .cm = g_openTypesCmMembers + 7 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Point", 5 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        9, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(PointFirst),
        { .noMember = NULL }, { 0LL, 1023LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Point::first", 12 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        10, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(PointSecond),
        { .noMember = NULL }, { 0LL, 1023LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Point::second", 13 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        11, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(Labelled),
        { .cm = g_openTypesCmMembers + 9 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Labelled", 8 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        12, 8, 255, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(LabelledFirst),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Labelled::first", 15 }, { NULL, 0 },
        AsnPerEncodeCharStrOthers, AsnPerDecodeCharStrOthers, { 0 }
    },
};

/* Per-thread context in ASN_APER mode; Error::info goes through the open-type choice functions,
   and CODEC_GET_OPEN_TYPES_CTX returns the calling thread's copy. */
__thread AsnCtx g_openTypesCtx = { NULL, ASN1_SUCC, ASN_APER, 0, true, 0, NULL, 0, 0, { 0 } };
