/*
 * Descriptor tables of peers/ber_peer.asn for the xer method, as codaracli
 * -m xer writes codec_tables.c, with the identifier stem xerPeer so they
 * link beside the ber tables of the same module, and the C type names of
 * the hand-written ../../tables/ber_peer/codec_interfaces.h. The context's
 * storage form follows BER_PEER_STATIC_ARRAY.
 */
#include "asn_codec_types.h"
#include "asn_xer_enc.h"
#include "asn_xer_dec.h"
#include "codec_interfaces.h"
#include "xer_peer_index.h"

/* Defaults of the members whose second field is 5, in member order: row 0 is Record's flag, 1 is
   kind, and 2 and 3 are Empty's a and b. Each member points at its own row as
   g_xerPeerDefaultValues + n, so inserting or reordering rows here shifts the defaults of every
   member that follows. Only iVal is set and data stays NULL. Even kind's enumerated default,
   COLOR_GREEN, is stored as an integer like the rest. */
static const AsnDefValType g_xerPeerDefaultValues[] = {
    { .u = { .iVal = 1 }, .data = NULL },
    { .u = { .iVal = COLOR_GREEN }, .data = NULL },
    { .u = { .iVal = 3 }, .data = NULL },
    { .u = { .iVal = 0 }, .data = NULL }
};

/* Member slices are stored back to back: 0..5 Record, 6..8 Shape's alternatives, 9 the Flags
   element, 10..13 Nest, 14 the NestShapes element, 15..16 Empty, 17 the Tagged element, and 18
   Big's payload, which BigExp shares. Members with 1 in the second field carry NULL, and members
   with 5 carry a default row. The third field numbers these members within one parent from 0
   (Record: flag 0, name 1, data 2, kind 3, big 4), with 255 for the rest, and the parent's vstru
   holds the count, 5 for Record. Members may point straight at top-level descriptors: kind at
   Color (8), oid at Oid (10), and pick and the NestShapes element both at Shape (26). */
AsnCmMemberDesc g_xerPeerCmMembers[19] = {
    {
        g_xerPeerDescs + 21, 0, 255, UINT32_MAX, offsetof(Record, id), { "id", 2 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 22, 5, 0, UINT32_MAX, offsetof(Record, flag), { "flag", 4 }, g_xerPeerDefaultValues + 0, { 0 }
    },
    {
        g_xerPeerDescs + 23, 1, 1, UINT32_MAX, offsetof(Record, name), { "name", 4 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 24, 1, 2, UINT32_MAX, offsetof(Record, data), { "data", 4 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 8, 5, 3, UINT32_MAX, offsetof(Record, kind), { "kind", 4 }, g_xerPeerDefaultValues + 1, { 0 }
    },
    {
        g_xerPeerDescs + 25, 1, 4, UINT32_MAX, offsetof(Record, big), { "big", 3 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 27, 0, 255, UINT32_MAX, offsetof(Shape, u), { "circle", 6 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 20, 0, 255, UINT32_MAX, offsetof(Shape, u), { "square", 6 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 28, 0, 255, UINT32_MAX, offsetof(Shape, u), { "label", 5 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 30, 0, 255, UINT32_MAX, offsetof(Flags, item), { "BOOLEAN", 7 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 32, 0, 255, UINT32_MAX, offsetof(Nest, shapes), { "shapes", 6 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 26, 1, 0, UINT32_MAX, offsetof(Nest, pick), { "pick", 4 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 10, 0, 255, UINT32_MAX, offsetof(Nest, oid), { "oid", 3 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 33, 1, 1, UINT32_MAX, offsetof(Nest, tail), { "tail", 4 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 26, 0, 255, UINT32_MAX, offsetof(NestShapes, item), { "Shape", 5 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 35, 5, 0, UINT32_MAX, offsetof(Empty, a), { "a", 1 }, g_xerPeerDefaultValues + 2, { 0 }
    },
    {
        g_xerPeerDescs + 36, 5, 1, UINT32_MAX, offsetof(Empty, b), { "b", 1 }, g_xerPeerDefaultValues + 3, { 0 }
    },
    {
        g_xerPeerDescs + 38, 0, 255, UINT32_MAX, offsetof(Tagged, item), { "BOOLEAN", 7 }, NULL, { 0 }
    },
    {
        g_xerPeerDescs + 40, 0, 255, UINT32_MAX, offsetof(Big, payload), { "payload", 7 }, NULL, { 0 }
    },
};

/* Color's names in table order, which Color takes through { g_xerPeerNameValues + 0, 4 }. The
   values are neither contiguous nor all positive (-3, 0, 1, 5). Color's range 0..3 matches the
   four positions of this table, not the span -3..5 of the values. */
static const AsnNameValue g_xerPeerNameValues[] = {
    { "dark", -3 },
    { "red", 0 },
    { "green", 1 },
    { "blue", 5 },
};

/* Entries sit at the CODEC_IDX_BER_PEER_* indices of the ber tables, and each carries its index as
   its first number, so member entries and CODEC_GET_XER_PEER_DESC(id) reach them by position.
   CODEC_NUM_BER_PEER must be at least 42 to hold entries 0..41. A parent's fourth number is its
   slice length: 6 for Record, 3 for Shape, 4 for Nest, 2 for Empty, and 1 for each list and for
   Big. The first vint number tracks integer width, from 1 for Int8 to 8 for Int64. Bit-string
   sizes are the bytes of the bit bound: 64 / 8 = 8 for Bits and 32 / 8 = 4 for Bits32. BigExp
   repeats Big's size and slice and differs only in its explicit [3] tag. */
AsnDesc g_xerPeerDescs[CODEC_NUM_BER_PEER] = {
    {
        0, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Nul),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Nul", 3 }, { NULL, 0 },
        AsnXerEncodeNull, AsnXerDecodeNull, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Bool),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Bool", 4 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Int8),
        { .noMember = NULL }, { -128LL, 127LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int8", 4 }, { NULL, 0 },
        AsnXerEncodeInt, AsnXerDecodeInt, { 0 }
    },
    {
        3, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(UInt16),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "UInt16", 6 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 4, 0 } }, 0, 0, sizeof(Int32),
        { .noMember = NULL }, { -2147483648LL, 2147483647LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int32", 5 }, { NULL, 0 },
        AsnXerEncodeInt, AsnXerDecodeInt, { 0 }
    },
    {
        5, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Int64),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int64", 5 }, { NULL, 0 },
        AsnXerEncodeInt, AsnXerDecodeInt, { 0 }
    },
    {
        6, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(UInt64),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "UInt64", 6 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        7, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Small),
        { .noMember = NULL }, { 0LL, 10LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Small", 5 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        8, 4, 0, 0, { .venum = { 4, 3 } }, 0, 0, sizeof(Color),
        { .noMember = NULL }, { 0LL, 3LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Color", 5 }, { g_xerPeerNameValues + 0, 4 },
        AsnXerEncodeEnum, AsnXerDecodeEnum, { 0 }
    },
    {
        9, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Real),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Real", 4 }, { NULL, 0 },
        AsnXerEncodeReal, AsnXerDecodeReal, { 0 }
    },
    {
        10, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Oid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Oid", 3 }, { NULL, 0 },
        AsnXerEncodeObjectIdentifier, AsnXerDecodeObjectIdentifier, { 0 }
    },
    {
        11, 4, 8, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(Bits),
        { .noMember = NULL }, { 0LL, 64LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Bits", 4 }, { NULL, 0 },
        AsnXerEncodeBitString, AsnXerDecodeBitString, { 0 }
    },
    {
        12, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(Bits32),
        { .noMember = NULL }, { 32LL, 32LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Bits32", 6 }, { NULL, 0 },
        AsnXerEncodeBitString, AsnXerDecodeBitString, { 0 }
    },
    {
        13, 4, 200, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(Octets),
        { .noMember = NULL }, { 0LL, 200LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Octets", 6 }, { NULL, 0 },
        AsnXerEncodeOctString, AsnXerDecodeOctString, { 0 }
    },
    {
        14, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(Octets4),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Octets4", 7 }, { NULL, 0 },
        AsnXerEncodeOctString, AsnXerDecodeOctString, { 0 }
    },
    {
        15, 4, 40, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(Text),
        { .noMember = NULL }, { 0LL, 40LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Text", 4 }, { NULL, 0 },
        AsnXerEncodeCharString, AsnXerDecodeCharString, { 0 }
    },
    {
        16, 16, 255, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(Utf),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Utf", 3 }, { NULL, 0 },
        AsnXerEncodeCharString, AsnXerDecodeCharString, { 0 }
    },
    {
        17, 16, 255, 0, { .vstr = { 15, 2 } }, 0, 0, sizeof(Time),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Time", 4 }, { NULL, 0 },
        AsnXerEncodeCharString, AsnXerDecodeCharString, { 0 }
    },
    {
        18, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(AppInt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 5, BER_TAG_CLASS_APPLICATION, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "AppInt", 6 }, { NULL, 0 },
        AsnXerEncodeInt, AsnXerDecodeInt, { 0 }
    },
    {
        19, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(ExpInt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "ExpInt", 6 }, { NULL, 0 },
        AsnXerEncodeInt, AsnXerDecodeInt, { 0 }
    },
    {
        20, 1, 0, 6, { .vstru = { 5 } }, 0, 0, sizeof(Record),
        { .cm = g_xerPeerCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Record", 6 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
    {
        21, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(RecordId),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Record::id", 10 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        22, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(RecordFlag),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Record::flag", 12 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        23, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(RecordName),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Record::name", 12 }, { NULL, 0 },
        AsnXerEncodeCharString, AsnXerDecodeCharString, { 0 }
    },
    {
        24, 4, 16, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(RecordData),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_OSTRING, { "Record::data", 12 }, { NULL, 0 },
        AsnXerEncodeOctString, AsnXerDecodeOctString, { 0 }
    },
    {
        25, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(RecordBig),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 31, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Record::big", 11 }, { NULL, 0 },
        AsnXerEncodeInt, AsnXerDecodeInt, { 0 }
    },
    {
        26, 0, 0, 3, { .vchoice = { 3 } }, 0, 0, sizeof(Shape),
        { .cm = g_xerPeerCmMembers + 6 }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Shape", 5 }, { NULL, 0 },
        AsnXerEncodeChoice, AsnXerDecodeChoice, { 0 }
    },
    {
        27, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(ShapeCircle),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Shape::circle", 13 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        28, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(ShapeLabel),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Shape::label", 12 }, { NULL, 0 },
        AsnXerEncodeCharString, AsnXerDecodeCharString, { 0 }
    },
    {
        29, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(Flags),
        { .cm = g_xerPeerCmMembers + 9 }, { 0LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Flags", 5 }, { NULL, 0 },
        AsnXerEncodeList, AsnXerDecodeList, { 0 }
    },
    {
        30, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(FlagsItem),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Flags::BOOLEAN", 14 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        31, 0, 0, 4, { .vstru = { 2 } }, 0, 0, sizeof(Nest),
        { .cm = g_xerPeerCmMembers + 10 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Nest", 4 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
    {
        32, 4, 4, 1, { .vdefault = 0 }, 0, 0, sizeof(NestShapes),
        { .cm = g_xerPeerCmMembers + 14 }, { 0LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Nest::shapes", 12 }, { NULL, 0 },
        AsnXerEncodeList, AsnXerDecodeList, { 0 }
    },
    {
        33, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(NestTail),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 200, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Nest::tail", 10 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        34, 0, 0, 2, { .vstru = { 2 } }, 0, 0, sizeof(Empty),
        { .cm = g_xerPeerCmMembers + 15 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Empty", 5 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
    {
        35, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(EmptyA),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Empty::a", 8 }, { NULL, 0 },
        AsnXerEncodeUint, AsnXerDecodeUint, { 0 }
    },
    {
        36, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(EmptyB),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Empty::b", 8 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        37, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(Tagged),
        { .cm = g_xerPeerCmMembers + 17 }, { 0LL, 8LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Tagged", 6 }, { NULL, 0 },
        AsnXerEncodeList, AsnXerDecodeList, { 0 }
    },
    {
        38, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(TaggedItem),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Tagged::BOOLEAN", 15 }, { NULL, 0 },
        AsnXerEncodeBool, AsnXerDecodeBool, { 0 }
    },
    {
        39, 0, 0, 1, { .vstru = { 0 } }, 0, 0, sizeof(Big),
        { .cm = g_xerPeerCmMembers + 18 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Big", 3 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
    {
        40, 4, 300, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(BigPayload),
        { .noMember = NULL }, { 0LL, 300LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Big::payload", 12 }, { NULL, 0 },
        AsnXerEncodeOctString, AsnXerDecodeOctString, { 0 }
    },
    {
        41, 0, 0, 1, { .vstru = { 0 } }, 0, 0, sizeof(Big),
        { .cm = g_xerPeerCmMembers + 18 }, { 0LL, 0LL, false, { 0 } },
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_SEQUENCE, { "BigExp", 6 }, { NULL, 0 },
        AsnXerEncodeSequence, AsnXerDecodeSequence, { 0 }
    },
};

#ifdef BER_PEER_STATIC_ARRAY
/* With BER_PEER_STATIC_ARRAY, the fifth field is false, as in the print-peer context written for
   --static-array. The rule starts as ASN_XER. When decode_runner is built with this context, it
   overwrites ctx->rule from each test case and calls AsnFree after each one. Because the context
   is thread-local, CODEC_GET_XER_PEER_CTX returns the calling thread's own copy. */
__thread AsnCtx g_xerPeerCtx = { NULL, ASN1_SUCC, ASN_XER, 0, false, 0, NULL, 0, 0, { 0 } };
#else
/* Otherwise the fifth field is true. Every other field equals the static-array context above, so
   the macro changes only this one value. */
__thread AsnCtx g_xerPeerCtx = { NULL, ASN1_SUCC, ASN_XER, 0, true, 0, NULL, 0, 0, { 0 } };
#endif
