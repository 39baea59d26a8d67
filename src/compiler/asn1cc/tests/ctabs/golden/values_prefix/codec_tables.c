/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_per_enc.h"
#include "asn_per_dec.h"
#include "values_prefix_codec_interfaces.h"
#include "values_prefix_codec_index.h"

/* Defaults for Msg members, in the same order as the member entries that point at them: flag +0,
   data +1, bits +2, ratio +3, nil +4, count +5, big +6, txt +7 and extra +8. Integers, booleans
   and the null member use iVal, the real uses fVal, and strings use len with data. For bits, len
   is 3 while data holds one byte, so len counts bits, as MsgBits.bitCnt does. The big default
   18446744073709551615 only fits iVal as its bit pattern -1, produced by the int64_t cast.
   -INFINITY comes from math.h, which the interfaces header includes. */
static const AsnDefValType g_valuesPrefixDefaultValues[] = {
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

/* Each entry names its element descriptor by index, gives the field's byte offset in its C struct,
   and gives the member name with its length, which must equal the name's character count
   (second-alt is 10). All Pick and Any alternatives share the offset of u because they overlay one
   union. For Msg fields, the third number matches the field's presence bit position in
   ValuesPrefixMsg, from flag at 0 to extra at 11, and is 255 for fields with no bit. Fields with a
   default pointer carry 5 in the second number (extra carries 7), and flag-only ones carry 1.
   g_valuesPrefixDescs is used here before its definition, so the headers above must declare it. */
AsnCmMemberDesc g_valuesPrefixCmMembers[26] = {
    {
        g_valuesPrefixDescs + 0, 0, 255, UINT32_MAX, offsetof(ValuesPrefixPick, u), { "first", 5 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 1, 0, 255, UINT32_MAX, offsetof(ValuesPrefixPick, u), { "second-alt", 10 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 2, 2, 255, UINT32_MAX, offsetof(ValuesPrefixPick, u), { "third", 5 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 0, 0, 255, UINT32_MAX, offsetof(ValuesPrefixMsgList, item), { "item", 4 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 0, 0, 255, UINT32_MAX, offsetof(ValuesPrefixMsg, id), { "id", 2 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 1, 5, 0, UINT32_MAX, offsetof(ValuesPrefixMsg, flag), { "flag", 4 }, g_valuesPrefixDefaultValues + 0, { 0 }
    },
    {
        g_valuesPrefixDescs + 4, 1, 1, UINT32_MAX, offsetof(ValuesPrefixMsg, name), { "name", 4 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 6, 5, 2, UINT32_MAX, offsetof(ValuesPrefixMsg, data), { "data", 4 }, g_valuesPrefixDefaultValues + 1, { 0 }
    },
    {
        g_valuesPrefixDescs + 7, 0, 255, UINT32_MAX, offsetof(ValuesPrefixMsg, fix), { "fix", 3 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 8, 5, 3, UINT32_MAX, offsetof(ValuesPrefixMsg, bits), { "bits", 4 }, g_valuesPrefixDefaultValues + 2, { 0 }
    },
    {
        g_valuesPrefixDescs + 9, 5, 4, UINT32_MAX, offsetof(ValuesPrefixMsg, ratio), { "ratio", 5 }, g_valuesPrefixDefaultValues + 3, { 0 }
    },
    {
        g_valuesPrefixDescs + 10, 0, 255, UINT32_MAX, offsetof(ValuesPrefixMsg, oid), { "oid", 3 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 11, 0, 255, UINT32_MAX, offsetof(ValuesPrefixMsg, list), { "list", 4 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 3, 1, 5, UINT32_MAX, offsetof(ValuesPrefixMsg, pick), { "pick", 4 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 2, 5, 6, UINT32_MAX, offsetof(ValuesPrefixMsg, nil), { "nil", 3 }, g_valuesPrefixDefaultValues + 4, { 0 }
    },
    {
        g_valuesPrefixDescs + 12, 5, 7, UINT32_MAX, offsetof(ValuesPrefixMsg, count), { "count", 5 }, g_valuesPrefixDefaultValues + 5, { 0 }
    },
    {
        g_valuesPrefixDescs + 13, 5, 8, UINT32_MAX, offsetof(ValuesPrefixMsg, big), { "big", 3 }, g_valuesPrefixDefaultValues + 6, { 0 }
    },
    {
        g_valuesPrefixDescs + 5, 5, 9, UINT32_MAX, offsetof(ValuesPrefixMsg, txt), { "txt", 3 }, g_valuesPrefixDefaultValues + 7, { 0 }
    },
    {
        g_valuesPrefixDescs + 3, 1, 10, UINT32_MAX, offsetof(ValuesPrefixMsg, sub), { "sub", 3 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 0, 7, 11, UINT32_MAX, offsetof(ValuesPrefixMsg, extra), { "extra", 5 }, g_valuesPrefixDefaultValues + 8, { 0 }
    },
    {
        g_valuesPrefixDescs + 0, 0, 255, 1, offsetof(ValuesPrefixAny, u), { "integer", 7 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 1, 0, 255, 3, offsetof(ValuesPrefixAny, u), { "boolean", 7 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 1, 0, 255, UINT32_MAX, offsetof(ValuesPrefixMany, item), { "item", 4 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 20, 0, 255, UINT32_MAX, offsetof(ValuesPrefixKeyed, key), { "key", 3 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 15, 0, 255, UINT32_MAX, offsetof(ValuesPrefixKeyed, val), { "val", 3 }, NULL, { 0 }
    },
    {
        g_valuesPrefixDescs + 0, 0, 255, UINT32_MAX, offsetof(ValuesPrefixBytes, item), { "item", 4 }, NULL, { 0 }
    },
};

/* Name and number pairs for Colour, reached from descriptor 19 with a count of 2. The numbers here
   are 0 and 3, while the C enum gives VALUES_PREFIX_COLOUR_DARK_BLUE the value 1 and the
   descriptor bounds stored values to 0..1. A stored value and the number beside its name therefore
   need not be equal. */
static const AsnNameValue g_valuesPrefixNameValues[] = {
    { "red", 0 },
    { "dark-blue", 3 },
};

/* Each descriptor's first number is its own index, the same number that member entries add to
   g_valuesPrefixDescs, so reordering rows would break those references. The fourth number is how
   many consecutive member entries .cm reaches: Pick 3 from 0, Msg::list 1 from 3, Msg 16 from 4,
   Any 2 from 20, Many 1 from 22, Keyed 2 from 23 and Bytes 1 from 25, so all 26 entries are
   covered. Bound pairs include 1..4 for Msg::data, 4..4 for Msg::fix and 0..65536 for Many.
   Msg::big's upper bound -1, flagged true, is the 64-bit pattern of 18446744073709551615. For
   integers, the first .vint number equals the C type's width in bytes: 1 for uint8_t and 8 for
   int64_t or uint64_t. */
AsnDesc g_valuesPrefixDescs[23] = {
    {
        0, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(ValuesPrefixByte),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Byte", 4 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixBool),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Bool", 4 }, { NULL, 0 },
        AsnPerEncodeBool, AsnPerDecodeBool, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixNil),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Nil", 3 }, { NULL, 0 },
        AsnPerEncodeNull, AsnPerDecodeNull, { 0 }
    },
    {
        3, 1, 0, 3, { .vchoice = { 2 } }, 1, 0, sizeof(ValuesPrefixPick),
        { .cm = g_valuesPrefixCmMembers + 0 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Pick", 4 }, { NULL, 0 },
        AsnPerEncodeChoiceExt, AsnPerDecodeChoiceExt, { 0 }
    },
    {
        4, 16, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(ValuesPrefixMsgName),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Msg::name", 9 }, { NULL, 0 },
        AsnPerEncodeCharStrKnownMulti, AsnPerDecodeCharStrKnownMulti, { 0 }
    },
    {
        5, 16, 8, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(ValuesPrefixMsgTxt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Msg::txt", 8 }, { NULL, 0 },
        AsnPerEncodeCharStrOthers, AsnPerDecodeCharStrOthers, { 0 }
    },
    {
        6, 4, 4, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(ValuesPrefixMsgData),
        { .noMember = NULL }, { 1LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Msg::data", 9 }, { NULL, 0 },
        AsnPerEncodeOctString, AsnPerDecodeOctString, { 0 }
    },
    {
        7, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(ValuesPrefixMsgFix),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Msg::fix", 8 }, { NULL, 0 },
        AsnPerEncodeOctStringEq, AsnPerDecodeOctStringEq, { 0 }
    },
    {
        8, 4, 2, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(ValuesPrefixMsgBits),
        { .noMember = NULL }, { 0LL, 12LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Msg::bits", 9 }, { NULL, 0 },
        AsnPerEncodeBitString, AsnPerDecodeBitString, { 0 }
    },
    {
        9, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixMsgRatio),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Msg::ratio", 10 }, { NULL, 0 },
        AsnPerEncodeReal, AsnPerDecodeReal, { 0 }
    },
    {
        10, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixMsgOid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Msg::oid", 8 }, { NULL, 0 },
        AsnPerEncodeObjectIdentifier, AsnPerDecodeObjectIdentifier, { 0 }
    },
    {
        11, 4, 3, 1, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixMsgList),
        { .cm = g_valuesPrefixCmMembers + 3 }, { 0LL, 3LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Msg::list", 9 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
    {
        12, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(ValuesPrefixMsgCount),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Msg::count", 10 }, { NULL, 0 },
        AsnPerEncodeIntUc, AsnPerDecodeIntUc, { 0 }
    },
    {
        13, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(ValuesPrefixMsgBig),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Msg::big", 8 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        14, 1, 0, 16, { .vstru = { 11 } }, 1, 0, sizeof(ValuesPrefixMsg),
        { .cm = g_valuesPrefixCmMembers + 4 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Msg", 3 }, { NULL, 0 },
        AsnPerEncodeSequenceExt, AsnPerDecodeSequenceExt, { 0 }
    },
    {
        15, 0, 0, 2, { .vchoice = { 2 } }, 0, 0, sizeof(ValuesPrefixAny),
        { .cm = g_valuesPrefixCmMembers + 20 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "Any", 3 }, { NULL, 0 },
        AsnPerEncodeOpenTypeChoice, AsnPerDecodeOpenTypeChoice, { 0 }
    },
    {
        16, 0, 0, 0, { .vchoice = { 0 } }, 0, 0, sizeof(ValuesPrefixNone),
        { .noMember = NULL }, { 0LL, -1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "None", 4 }, { NULL, 0 },
        AsnPerEncodeOpenTypeChoice, AsnPerDecodeOpenTypeChoice, { 0 }
    },
    {
        17, 4, 65536, 1, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixMany),
        { .cm = g_valuesPrefixCmMembers + 22 }, { 0LL, 65536LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Many", 4 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
    {
        18, 0, 0, 0, { .vstru = { 0 } }, 0, 0, sizeof(ValuesPrefixEmpty),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Empty", 5 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        19, 4, 0, 0, { .venum = { 1, 1 } }, 0, 0, sizeof(ValuesPrefixColour),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Colour", 6 }, { g_valuesPrefixNameValues + 0, 2 },
        AsnPerEncodeEnum, AsnPerDecodeEnum, { 0 }
    },
    {
        20, 4, 0, 0, { .vint = { 1, 1 } }, 0, 0, sizeof(ValuesPrefixKeyedKey),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Keyed::key", 10 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        21, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(ValuesPrefixKeyed),
        { .cm = g_valuesPrefixCmMembers + 23 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Keyed", 5 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        22, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(ValuesPrefixBytes),
        { .cm = g_valuesPrefixCmMembers + 25 }, { 0LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Bytes", 5 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
};

/* __thread gives every thread its own context. It starts with ASN1_SUCC and the aligned PER rule
   ASN_APER, which matches the PER coders named in every descriptor. */
__thread AsnCtx g_valuesPrefixCtx = { NULL, ASN1_SUCC, ASN_APER, 0, true, 0, NULL, 0, 0, { 0 } };
