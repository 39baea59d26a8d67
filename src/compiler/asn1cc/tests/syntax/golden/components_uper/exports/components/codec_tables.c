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

/* This is the same single default as the BER table, iVal 3, and only the level member entry at
   index 3 references it. */
static const AsnDefValType g_componentsDefaultValues[] = {
    { .u = { .iVal = 3 }, .data = NULL }
};

/* The runs per parent are laid out as in the BER member table, but each entry carries the member's
   name and its length in place of a tag. The second and third values match the BER pair (level 5,
   1; tail 3, 1), and the third is the presence-bit index or 255. Every entry has UINT32_MAX in its
   fourth slot. Elements of SEQUENCE OF members are named after their element type, "Record" and
   "Packet". */
AsnCmMemberDesc g_componentsCmMembers[18] = {
    {
        g_componentsDescs + 1, 0, 255, UINT32_MAX, offsetof(Record, id), { "id", 2 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 2, 0, 255, UINT32_MAX, offsetof(Record, name), { "name", 4 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 3, 1, 0, UINT32_MAX, offsetof(Record, flag), { "flag", 4 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 4, 5, 1, UINT32_MAX, offsetof(Record, level), { "level", 5 }, g_componentsDefaultValues + 0, { 0 }
    },
    {
        g_componentsDescs + 5, 3, 2, UINT32_MAX, offsetof(Record, extra), { "extra", 5 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 7, 0, 255, UINT32_MAX, offsetof(Pick, u), { "num", 3 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 8, 0, 255, UINT32_MAX, offsetof(Pick, u), { "text", 4 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 10, 0, 255, UINT32_MAX, offsetof(Packet, header), { "header", 6 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 13, 0, 255, UINT32_MAX, offsetof(Packet, items), { "items", 5 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 6, 0, 255, UINT32_MAX, offsetof(Packet, choice), { "choice", 6 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 14, 3, 0, UINT32_MAX, offsetof(Packet, groupExtension1), { "groupExtension1", 15 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 17, 3, 1, UINT32_MAX, offsetof(Packet, tail), { "tail", 4 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 11, 0, 255, UINT32_MAX, offsetof(PacketHeader, version), { "version", 7 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 12, 0, 255, UINT32_MAX, offsetof(PacketHeader, bits), { "bits", 4 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 0, 0, 255, UINT32_MAX, offsetof(PacketItems, item), { "Record", 6 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 15, 0, 255, UINT32_MAX, offsetof(PacketGroupExtension1, seq), { "seq", 3 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 16, 0, 255, UINT32_MAX, offsetof(PacketGroupExtension1, ack), { "ack", 3 }, NULL, { 0 }
    },
    {
        g_componentsDescs + 9, 0, 255, UINT32_MAX, offsetof(List, item), { "Packet", 6 }, NULL, { 0 }
    },
};

/* This table matches the BER descriptors index for index, with the PER routines in place of the
   BER ones. Record, Pick and Packet use the Ext sequence and choice variants, while the nested
   Packet::header and Packet::groupExtension1 use plain AsnPerEncodeSequence. The fixed-size
   Record::extra (4..4) and Packet::header::bits (8..8) use the Eq routines. Record::name uses the
   KnownMulti routines and Pick::text the Others routines, and Pick::num, with its 0..0 range, uses
   the IntUc routines. Parents reach their members through the .cm union arm, not .ber. */
AsnDesc g_componentsDescs[19] = {
    {
        0, 1, 0, 5, { .vstru = { 2 } }, 1, 0, sizeof(Record),
        { .cm = g_componentsCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Record", 6 }, { NULL, 0 },
        AsnPerEncodeSequenceExt, AsnPerDecodeSequenceExt, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(RecordId),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "Record::id", 10 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        2, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(RecordName),
        { .noMember = NULL }, { 1LL, 16LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_CSTRING, { "Record::name", 12 }, { NULL, 0 },
        AsnPerEncodeCharStrKnownMulti, AsnPerDecodeCharStrKnownMulti, { 0 }
    },
    {
        3, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(RecordFlag),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Record::flag", 12 }, { NULL, 0 },
        AsnPerEncodeBool, AsnPerDecodeBool, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(RecordLevel),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Record::level", 13 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        5, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(RecordExtra),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_OSTRING, { "Record::extra", 13 }, { NULL, 0 },
        AsnPerEncodeOctStringEq, AsnPerDecodeOctStringEq, { 0 }
    },
    {
        6, 1, 0, 2, { .vchoice = { 2 } }, 0, 0, sizeof(Pick),
        { .cm = g_componentsCmMembers + 5 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Pick", 4 }, { NULL, 0 },
        AsnPerEncodeChoiceExt, AsnPerDecodeChoiceExt, { 0 }
    },
    {
        7, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(PickNum),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Pick::num", 9 }, { NULL, 0 },
        AsnPerEncodeIntUc, AsnPerDecodeIntUc, { 0 }
    },
    {
        8, 8, 255, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(PickText),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Pick::text", 10 }, { NULL, 0 },
        AsnPerEncodeCharStrOthers, AsnPerDecodeCharStrOthers, { 0 }
    },
    {
        9, 1, 0, 5, { .vstru = { 0 } }, 2, 0, sizeof(Packet),
        { .cm = g_componentsCmMembers + 7 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Packet", 6 }, { NULL, 0 },
        AsnPerEncodeSequenceExt, AsnPerDecodeSequenceExt, { 0 }
    },
    {
        10, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(PacketHeader),
        { .cm = g_componentsCmMembers + 12 }, { 0LL, 0LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Packet::header", 14 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        11, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(PacketHeaderVersion),
        { .noMember = NULL }, { 1LL, 4LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Packet::header::version", 23 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        12, 4, 1, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(PacketHeaderBits),
        { .noMember = NULL }, { 8LL, 8LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Packet::header::bits", 20 }, { NULL, 0 },
        AsnPerEncodeBitStringEq, AsnPerDecodeBitStringEq, { 0 }
    },
    {
        13, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(PacketItems),
        { .cm = g_componentsCmMembers + 14 }, { 0LL, 8LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Packet::items", 13 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
    {
        14, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(PacketGroupExtension1),
        { .cm = g_componentsCmMembers + 15 }, { 0LL, 0LL, false, { 0 } },
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Packet::groupExtension1", 23 }, { NULL, 0 },
        AsnPerEncodeSequence, AsnPerDecodeSequence, { 0 }
    },
    {
        15, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(PacketGroupExtension1Seq),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Packet::groupExtension1::seq", 28 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
    {
        16, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PacketGroupExtension1Ack),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Packet::groupExtension1::ack", 28 }, { NULL, 0 },
        AsnPerEncodeBool, AsnPerDecodeBool, { 0 }
    },
    {
        17, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PacketTail),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 4, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Packet::tail", 12 }, { NULL, 0 },
        AsnPerEncodeNull, AsnPerDecodeNull, { 0 }
    },
    {
        18, 8, 255, 1, { .vdefault = 0 }, 0, 0, sizeof(List),
        { .cm = g_componentsCmMembers + 17 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "List", 4 }, { NULL, 0 },
        AsnPerEncodeList, AsnPerDecodeList, { 0 }
    },
};

/* The context is thread-local and identical to the BER context except for ASN_UPER, which matches
   the AsnPer* routines in the table above. */
__thread AsnCtx g_componentsCtx = { NULL, ASN1_SUCC, ASN_UPER, 0, true, 0, NULL, 0, 0, { 0 } };
