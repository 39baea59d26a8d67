/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* This table holds member defaults, and its single entry (iVal 3) is referenced only by Record's
   level member, index 3 of g_componentsBerMembers. That same member also has a presence bit. */
static const AsnDefValType g_componentsDefaultValues[] = {
    { .u = { .iVal = 3 }, .data = NULL }
};

/* Member entries sit in contiguous runs per parent type: Record 0-4, Pick 5-6, Packet 7-11,
   PacketHeader 12-13, PacketItems 14, PacketGroupExtension1 15-16 and List 17. A parent's
   descriptor points at the first entry of its run, and its fourth value equals the run length
   (Record 5, Pick 2, Packet 5). Each entry gives the member's descriptor, its offset in the parent
   and its position in the run. The fifth value is the presence-bit index for optional members
   (flag 0, level 1, extra 2; groupExtension1 0, tail 1) and 255 for all others. */
AsnBerMemberDesc g_componentsBerMembers[18] = {
    {
        g_componentsDescs + 1, offsetof(Record, id), 0, 0, 255,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 2, offsetof(Record, name), 1, 0, 255,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 3, offsetof(Record, flag), 2, 1, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 4, offsetof(Record, level), 3, 5, 1,
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, g_componentsDefaultValues + 0, { 0 }
    },
    {
        g_componentsDescs + 5, offsetof(Record, extra), 4, 3, 2,
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 7, offsetof(Pick, u), 0, 0, 255,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 8, offsetof(Pick, u), 1, 0, 255,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 10, offsetof(Packet, header), 0, 0, 255,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 13, offsetof(Packet, items), 1, 0, 255,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 6, offsetof(Packet, choice), 2, 0, 255,
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 14, offsetof(Packet, groupExtension1), 3, 3, 0,
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 17, offsetof(Packet, tail), 4, 3, 1,
        { 4, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 11, offsetof(PacketHeader, version), 0, 0, 255,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 12, offsetof(PacketHeader, bits), 1, 0, 255,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 0, offsetof(PacketItems, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 15, offsetof(PacketGroupExtension1, seq), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 16, offsetof(PacketGroupExtension1, ack), 1, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_componentsDescs + 9, offsetof(List, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* The descriptors are ordered by their leading value, and member entries refer to them as
   g_componentsDescs + k, so any reordering has to be repeated in the member table. Pick's 0..1
   range spans its two member entries, and both of those entries sit at offsetof(Pick, u), so they
   share the union's storage. Pick::num has a 0..0 range and uses the Int64 routines, while the
   other integers use Uint32. Name lengths count the full path; for example,
   "Packet::header::version" is 23. */
AsnDesc g_componentsDescs[19] = {
    {
        0, 1, 0, 5, { .vstru = { 2 } }, 1, 0, sizeof(Record),
        { .ber = g_componentsBerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Record", 6 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(RecordId),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "Record::id", 10 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        2, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(RecordName),
        { .noMember = NULL }, { 1LL, 16LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_CSTRING, { "Record::name", 12 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        3, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(RecordFlag),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Record::flag", 12 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(RecordLevel),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Record::level", 13 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        5, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(RecordExtra),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_OSTRING, { "Record::extra", 13 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        6, 1, 0, 2, { .vchoice = { 2 } }, 0, 0, sizeof(Pick),
        { .ber = g_componentsBerMembers + 5 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Pick", 4 }, { NULL, 0 },
        AsnBerEncodeChoice, AsnBerDecodeChoice, { 0 }
    },
    {
        7, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(PickNum),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Pick::num", 9 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        8, 16, 255, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(PickText),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Pick::text", 10 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        9, 1, 0, 5, { .vstru = { 0 } }, 2, 0, sizeof(Packet),
        { .ber = g_componentsBerMembers + 7 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Packet", 6 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        10, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(PacketHeader),
        { .ber = g_componentsBerMembers + 12 }, { 0LL, 0LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Packet::header", 14 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        11, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(PacketHeaderVersion),
        { .noMember = NULL }, { 1LL, 4LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Packet::header::version", 23 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        12, 4, 1, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(PacketHeaderBits),
        { .noMember = NULL }, { 8LL, 8LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Packet::header::bits", 20 }, { NULL, 0 },
        AsnBerEncodeBitString, AsnBerDecodeBitString, { 0 }
    },
    {
        13, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(PacketItems),
        { .ber = g_componentsBerMembers + 14 }, { 0LL, 8LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Packet::items", 13 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        14, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(PacketGroupExtension1),
        { .ber = g_componentsBerMembers + 15 }, { 0LL, 0LL, false, { 0 } },
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Packet::groupExtension1", 23 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        15, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(PacketGroupExtension1Seq),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Packet::groupExtension1::seq", 28 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        16, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PacketGroupExtension1Ack),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Packet::groupExtension1::ack", 28 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        17, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PacketTail),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 4, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Packet::tail", 12 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        18, 16, 255, 1, { .vdefault = 0 }, 0, 0, sizeof(List),
        { .ber = g_componentsBerMembers + 17 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "List", 4 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
};

/* The context is thread-local, so each thread has its own copy. It starts at ASN1_SUCC with
   ASN_BER selected, which matches the AsnBer* routines that every descriptor above holds. */
__thread AsnCtx g_componentsCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
