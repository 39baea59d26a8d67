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

/* Default values for Msg's defaulted members, in member order: flag, data, bits, ratio, nil,
   count, big, txt, extra. Integers and booleans use iVal, the REAL uses fVal, and strings give a
   length plus raw bytes; the bit-string entry gives length 3 with a single data byte, so its
   length counts bits. MsgBig's default is stored by casting the all-ones unsigned 64-bit value to
   int64_t, which on two's-complement targets leaves iVal at -1 with the same bit pattern. */
static const AsnDefValType g_valuesDerDefaultValues[] = {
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

/* Member entries grouped by owner: Pick 0 to 2, MsgList 3, Msg 4 to 19, Any 20 and 21, Many 22,
   Keyed 23 and 24, Bytes 25. The third value is the position within the owner, the fifth the
   presence bit in Msg's bitfield or 255 when there is none, and the last pointer the default from
   g_valuesDerDefaultValues. Choice alternatives all use the union's offset, list items the item
   pointer's offset. For example flag is member 1 with bit 0 and default entry 0, and extra is
   member 15 with bit 11 and default entry 8. */
AsnBerMemberDesc g_valuesDerBerMembers[26] = {
    {
        g_valuesDerDescs + 0, offsetof(Pick, u), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 1, offsetof(Pick, u), 1, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 2, offsetof(Pick, u), 2, 2, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 0, offsetof(MsgList, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 0, offsetof(Msg, id), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 1, offsetof(Msg, flag), 1, 5, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 0, { 0 }
    },
    {
        g_valuesDerDescs + 4, offsetof(Msg, name), 2, 1, 1,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 6, offsetof(Msg, data), 3, 5, 2,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 1, { 0 }
    },
    {
        g_valuesDerDescs + 7, offsetof(Msg, fix), 4, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 8, offsetof(Msg, bits), 5, 5, 3,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 2, { 0 }
    },
    {
        g_valuesDerDescs + 9, offsetof(Msg, ratio), 6, 5, 4,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 3, { 0 }
    },
    {
        g_valuesDerDescs + 10, offsetof(Msg, oid), 7, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 11, offsetof(Msg, list), 8, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 3, offsetof(Msg, pick), 9, 1, 5,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 2, offsetof(Msg, nil), 10, 5, 6,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 4, { 0 }
    },
    {
        g_valuesDerDescs + 12, offsetof(Msg, count), 11, 5, 7,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 5, { 0 }
    },
    {
        g_valuesDerDescs + 13, offsetof(Msg, big), 12, 5, 8,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 6, { 0 }
    },
    {
        g_valuesDerDescs + 5, offsetof(Msg, txt), 13, 5, 9,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 7, { 0 }
    },
    {
        g_valuesDerDescs + 3, offsetof(Msg, sub), 14, 1, 10,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 0, offsetof(Msg, extra), 15, 7, 11,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_valuesDerDefaultValues + 8, { 0 }
    },
    {
        g_valuesDerDescs + 0, offsetof(Any, u), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 1, offsetof(Any, u), 1, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 1, offsetof(Many, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 20, offsetof(Keyed, key), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 15, offsetof(Keyed, val), 1, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_valuesDerDescs + 0, offsetof(Bytes, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* Names for Colour in value order; the values 0 and 3 match COLOUR_RED and COLOUR_DARK_BLUE rather
   than the positions in this table. */
static const AsnNameValue g_valuesDerNameValues[] = {
    { "red", 0 },
    { "dark-blue", 3 },
};

/* Descriptors in CODEC_IDX_VALUES_DER order. For aggregates the fourth value counts the member
   entries taken from the member pointer, e.g. 16 for Msg and 3 for Pick. For strings the second
   .vstr value is the byte width of the length field, 2 for the uint16_t len or bitCnt and 0 for
   MsgFix, whose bounds fix 4 bytes and which has no length field. Bounds give sizes too: 1 to 4
   bytes for data, 0 to 12 bits for bits, 0 to 3 items for list, 0 to 65536 items for Many. */
AsnDesc g_valuesDerDescs[23] = {
    {
        0, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Byte),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Byte", 4 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Bool),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Bool", 4 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Nil),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Nil", 3 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        3, 1, 0, 3, { .vchoice = { 2 } }, 1, 0, sizeof(Pick),
        { .ber = g_valuesDerBerMembers + 0 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Pick", 4 }, { NULL, 0 },
        AsnBerEncodeChoice, AsnBerDecodeChoice, { 0 }
    },
    {
        4, 16, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(MsgName),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Msg::name", 9 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        5, 16, 8, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(MsgTxt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Msg::txt", 8 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        6, 4, 4, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(MsgData),
        { .noMember = NULL }, { 1LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Msg::data", 9 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        7, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(MsgFix),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Msg::fix", 8 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        8, 4, 2, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(MsgBits),
        { .noMember = NULL }, { 0LL, 12LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Msg::bits", 9 }, { NULL, 0 },
        AsnBerEncodeBitString, AsnBerDecodeBitString, { 0 }
    },
    {
        9, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(MsgRatio),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Msg::ratio", 10 }, { NULL, 0 },
        AsnBerEncodeReal, AsnBerDecodeReal, { 0 }
    },
    {
        10, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(MsgOid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Msg::oid", 8 }, { NULL, 0 },
        AsnBerEncodeObjectIdentifier, AsnBerDecodeObjectIdentifier, { 0 }
    },
    {
        11, 4, 3, 1, { .vdefault = 0 }, 0, 0, sizeof(MsgList),
        { .ber = g_valuesDerBerMembers + 3 }, { 0LL, 3LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Msg::list", 9 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        12, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(MsgCount),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Msg::count", 10 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        13, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(MsgBig),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Msg::big", 8 }, { NULL, 0 },
        AsnBerEncodeUint64, AsnBerDecodeUint64, { 0 }
    },
    {
        14, 1, 0, 16, { .vstru = { 11 } }, 1, 0, sizeof(Msg),
        { .ber = g_valuesDerBerMembers + 4 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Msg", 3 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        15, 0, 0, 2, { .vchoice = { 2 } }, 0, 0, sizeof(Any),
        { .ber = g_valuesDerBerMembers + 20 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "Any", 3 }, { NULL, 0 },
        AsnBerEncodeChoice, AsnBerDecodeChoice, { 0 }
    },
    {
        16, 0, 0, 0, { .vchoice = { 0 } }, 0, 0, sizeof(None),
        { .noMember = NULL }, { 0LL, -1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OPENTYPE, { "None", 4 }, { NULL, 0 },
        AsnBerEncodeChoice, AsnBerDecodeChoice, { 0 }
    },
    {
        17, 4, 65536, 1, { .vdefault = 0 }, 0, 0, sizeof(Many),
        { .ber = g_valuesDerBerMembers + 22 }, { 0LL, 65536LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Many", 4 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        18, 0, 0, 0, { .vstru = { 0 } }, 0, 0, sizeof(Empty),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Empty", 5 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        19, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Colour),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Colour", 6 }, { g_valuesDerNameValues + 0, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        20, 4, 0, 0, { .vint = { 1, 1 } }, 0, 0, sizeof(KeyedKey),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Keyed::key", 10 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        21, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(Keyed),
        { .ber = g_valuesDerBerMembers + 23 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Keyed", 5 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        22, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(Bytes),
        { .ber = g_valuesDerBerMembers + 25 }, { 0LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Bytes", 5 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
};

/* Thread-local context with DER as the rule and success as the starting status. */
__thread AsnCtx g_valuesDerCtx = { NULL, ASN1_SUCC, ASN_DER, 0, true, 0, NULL, 0, 0, { 0 } };
