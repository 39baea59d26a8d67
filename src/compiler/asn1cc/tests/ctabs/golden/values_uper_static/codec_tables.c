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

/* Defaults for optional Msg fields, in field order. The member entries point here from flag at +0
   through extra at +8. iVal covers integers, booleans and the null field, fVal covers the real
   -INFINITY, and len with data covers strings. The bits default has len 3 over a one-byte payload,
   so its length is in bits. The big default 18446744073709551615 fits the signed iVal slot only as
   its bit pattern -1, which the explicit int64_t cast produces. */
static const AsnDefValType g_valuesUperStaticDefaultValues[] = {
    { .u = { .iVal = 1 }, .data = NULL },
    { .u = { .len = 2 }, .data = "\x0a\xFF" },
    { .u = { .len = 3 }, .data = "\xa0" },
    { .u = { .fVal = -INFINITY }, .data = NULL },
    { .u = { .iVal = 0 }, .data = NULL },
    { .u = { .iVal = INT64_MIN }, .data = NULL },
    { .u = { .iVal = (int64_t)18446744073709551615ULL }, .data = NULL },
    { .u = { .len = 2 }, .data = "\x68\x69" },
    { .u = { .iVal = 7 }, .data = NULL }
};

/* Entries are grouped by owning type: Pick alternatives at 0-2, the Msg::list element at 3, Msg
   fields at 4-19, Any alternatives at 20-21, the Many element at 22, Keyed fields at 23-24 and the
   Bytes element at 25. Each entry gives the element descriptor index, the field's byte offset, and
   the name with its exact length. All three Pick alternatives use offsetof(Pick, u) because they
   share one union. The third number runs 0..11 across the Msg fields that have a default or flag
   and is 255 elsewhere. The two Any alternatives carry 1 and 3 where every other entry carries
   UINT32_MAX. */
AsnCmMemberDesc g_valuesUperStaticCmMembers[26] = {
    {
        g_valuesUperStaticDescs + 0, 0, 255, UINT32_MAX, offsetof(Pick, u), { "first", 5 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 1, 0, 255, UINT32_MAX, offsetof(Pick, u), { "second-alt", 10 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 2, 2, 255, UINT32_MAX, offsetof(Pick, u), { "third", 5 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 0, 0, 255, UINT32_MAX, offsetof(MsgList, item), { "item", 4 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 0, 0, 255, UINT32_MAX, offsetof(Msg, id), { "id", 2 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 1, 5, 0, UINT32_MAX, offsetof(Msg, flag), { "flag", 4 }, g_valuesUperStaticDefaultValues + 0, { 0 }
    },
    {
        g_valuesUperStaticDescs + 4, 1, 1, UINT32_MAX, offsetof(Msg, name), { "name", 4 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 6, 5, 2, UINT32_MAX, offsetof(Msg, data), { "data", 4 }, g_valuesUperStaticDefaultValues + 1, { 0 }
    },
    {
        g_valuesUperStaticDescs + 7, 0, 255, UINT32_MAX, offsetof(Msg, fix), { "fix", 3 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 8, 5, 3, UINT32_MAX, offsetof(Msg, bits), { "bits", 4 }, g_valuesUperStaticDefaultValues + 2, { 0 }
    },
    {
        g_valuesUperStaticDescs + 9, 5, 4, UINT32_MAX, offsetof(Msg, ratio), { "ratio", 5 }, g_valuesUperStaticDefaultValues + 3, { 0 }
    },
    {
        g_valuesUperStaticDescs + 10, 0, 255, UINT32_MAX, offsetof(Msg, oid), { "oid", 3 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 11, 0, 255, UINT32_MAX, offsetof(Msg, list), { "list", 4 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 3, 1, 5, UINT32_MAX, offsetof(Msg, pick), { "pick", 4 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 2, 5, 6, UINT32_MAX, offsetof(Msg, nil), { "nil", 3 }, g_valuesUperStaticDefaultValues + 4, { 0 }
    },
    {
        g_valuesUperStaticDescs + 12, 5, 7, UINT32_MAX, offsetof(Msg, count), { "count", 5 }, g_valuesUperStaticDefaultValues + 5, { 0 }
    },
    {
        g_valuesUperStaticDescs + 13, 5, 8, UINT32_MAX, offsetof(Msg, big), { "big", 3 }, g_valuesUperStaticDefaultValues + 6, { 0 }
    },
    {
        g_valuesUperStaticDescs + 5, 5, 9, UINT32_MAX, offsetof(Msg, txt), { "txt", 3 }, g_valuesUperStaticDefaultValues + 7, { 0 }
    },
    {
        g_valuesUperStaticDescs + 3, 1, 10, UINT32_MAX, offsetof(Msg, sub), { "sub", 3 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 0, 7, 11, UINT32_MAX, offsetof(Msg, extra), { "extra", 5 }, g_valuesUperStaticDefaultValues + 8, { 0 }
    },
    {
        g_valuesUperStaticDescs + 0, 0, 255, 1, offsetof(Any, u), { "integer", 7 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 1, 0, 255, 3, offsetof(Any, u), { "boolean", 7 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 1, 0, 255, UINT32_MAX, offsetof(Many, item), { "item", 4 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 20, 0, 255, UINT32_MAX, offsetof(Keyed, key), { "key", 3 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 15, 0, 255, UINT32_MAX, offsetof(Keyed, val), { "val", 3 }, NULL, { 0 }
    },
    {
        g_valuesUperStaticDescs + 0, 0, 255, UINT32_MAX, offsetof(Bytes, item), { "item", 4 }, NULL, { 0 }
    },
};

/* Colour names paired with the numbers 0 and 3. Descriptor 19 reaches both through a count of 2,
   while its stored values are bounded to 0..1. */
static const AsnNameValue g_valuesUperStaticNameValues[] = {
    { "red", 0 },
    { "dark-blue", 3 },
};

/* Rows must stay in index order, since each first number equals the row's position and member
   entries use it as g_valuesUperStaticDescs + N. The fourth number gives how many member entries
   .cm covers, for example 16 from index 4 for Msg and 2 from 20 for Any. Only Pick and Msg have 1
   in the sixth field, and only they use the Ext coders. Msg's .vstru of 11 equals the number of
   its fields whose member entry has 1 or 5 as the second number. Msg::big's bound pair 0..-1 with
   the true flag spans the full unsigned 64-bit range. */
AsnDesc g_valuesUperStaticDescs[23] = {
    {
        0, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Byte),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Byte", 4 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Bool),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Bool", 4 }, { NULL, 0 },
        AsnPerEncodeBool, AsnPerDecodeBool, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Nil),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Nil", 3 }, { NULL, 0 },
        AsnPerEncodeNull, AsnPerDecodeNull, { 0 }
    },
    {
        3, 1, 0, 3, { .vchoice = { 2 } }, 1, 0, sizeof(Pick),
        { .cm = g_valuesUperStaticCmMembers + 0 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Pick", 4 }, { NULL, 0 },
        AsnPerEncodeChoiceExt, AsnPerDecodeChoiceExt, { 0 }
    },
    {
        4, 16, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(MsgName),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Msg::name", 9 }, { NULL, 0 },
        AsnPerEncodeCharStrKnownMulti, AsnPerDecodeCharStrKnownMulti, { 0 }
    },
    {
        5, 16, 8, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(MsgTxt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Msg::txt", 8 }, { NULL, 0 },
        AsnPerEncodeCharStrOthers, AsnPerDecodeCharStrOthers, { 0 }
    },
    {
        6, 4, 4, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(MsgData),
        { .noMember = NULL }, { 1LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Msg::data", 9 }, { NULL, 0 },
        AsnPerEncodeOctString, AsnPerDecodeOctString, { 0 }
    },
    {
        7, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(MsgFix),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Msg::fix", 8 }, { NULL, 0 },
        AsnPerEncodeOctStringEq, AsnPerDecodeOctStringEq, { 0 }
    },
    {
        8, 4, 2, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(MsgBits),
        { .noMember = NULL }, { 0LL, 12LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Msg::bits", 9 }, { NULL, 0 },
        AsnPerEncodeBitString, AsnPerDecodeBitString, { 0 }
    },
    {
        9, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(MsgRatio),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Msg::ratio", 10 }, { NULL, 0 },
        AsnPerEncodeReal, AsnPerDecodeReal, { 0 }
    },
    {
        10, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(MsgOid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Msg::oid", 8 }, { NULL, 0 },
        AsnPerEncodeObjectIdentifier, AsnPerDecodeObjectIdentifier, { 0 }
    },
    {
        11, 4, 3, 1, { .vdefault = 0 }, 0, 0, sizeof(MsgList),
        { .cm = g_valuesUperStaticCmMembers + 3 }, { 0LL, 3LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Msg::list", 9 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
    {
        12, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(MsgCount),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Msg::count", 10 }, { NULL, 0 },
        AsnPerEncodeIntUc, AsnPerDecodeIntUc, { 0 }
    },
    {
        13, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(MsgBig),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Msg::big", 8 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        14, 1, 0, 16, { .vstru = { 11 } }, 1, 0, sizeof(Msg),
        { .cm = g_valuesUperStaticCmMembers + 4 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Msg", 3 }, { NULL, 0 },
        AsnPerEncodeSequenceExt, AsnPerDecodeSequenceExt, { 0 }
    },
    {
        15, 0, 0, 2, { .vchoice = { 2 } }, 0, 0, sizeof(Any),
        { .cm = g_valuesUperStaticCmMembers + 20 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "Any", 3 }, { NULL, 0 },
        AsnPerEncodeOpenTypeChoice, AsnPerDecodeOpenTypeChoice, { 0 }
    },
    {
        16, 0, 0, 0, { .vchoice = { 0 } }, 0, 0, sizeof(None),
        { .noMember = NULL }, { 0LL, -1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "None", 4 }, { NULL, 0 },
        AsnPerEncodeOpenTypeChoice, AsnPerDecodeOpenTypeChoice, { 0 }
    },
    {
        17, 4, 65536, 1, { .vdefault = 0 }, 0, 0, sizeof(Many),
        { .cm = g_valuesUperStaticCmMembers + 22 }, { 0LL, 65536LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Many", 4 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
    {
        18, 0, 0, 0, { .vstru = { 0 } }, 0, 0, sizeof(Empty),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Empty", 5 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        19, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Colour),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Colour", 6 }, { g_valuesUperStaticNameValues + 0, 2 },
        AsnPerEncodeEnum, AsnPerDecodeEnum, { 0 }
    },
    {
        20, 4, 0, 0, { .vint = { 1, 1 } }, 0, 0, sizeof(KeyedKey),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Keyed::key", 10 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        21, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(Keyed),
        { .cm = g_valuesUperStaticCmMembers + 23 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Keyed", 5 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        22, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(Bytes),
        { .cm = g_valuesUperStaticCmMembers + 25 }, { 0LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Bytes", 5 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
};

/* __thread gives each thread a private context. It is seeded with ASN1_SUCC, the unaligned PER
   rule ASN_UPER, and false in its fifth field. */
__thread AsnCtx g_valuesUperStaticCtx = { NULL, ASN1_SUCC, ASN_UPER, 0, false, 0, NULL, 0, 0, { 0 } };
