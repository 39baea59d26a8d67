/*
 * Descriptor tables of peers/ber_peer.asn, written by hand exactly as
 * codaracli writes codec_tables.c for the ber method (the pointer-mode
 * initialiser of the context follows BER_PEER_STATIC_ARRAY).
 */
#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Reached by position from the member table: +0 is flag's default 1, +1 kind's green, +2
   Empty::a's 3 and +3 Empty::b's 0, so reordering these entries hands members the wrong defaults. */
AsnDefValType g_berPeerDefaultValues[] = {
    { .u = { .iVal = 1 }, .data = NULL },
    { .u = { .iVal = COLOR_GREEN }, .data = NULL },
    { .u = { .iVal = 3 }, .data = NULL },
    { .u = { .iVal = 0 }, .data = NULL }
};

/* Each type's members form one contiguous run, reached from its descriptor as a base pointer plus
   that descriptor's member count. Record uses entries 0..5, Shape 6..8 and Nest 10..13, and Big
   and BigExp both use 18. The last number is 255 for a member with no present bit; otherwise it is
   that bit's position in the struct (kind's 3 matches bitKindPresent). Only entries pointing at a
   default carry 5 before it. Tags [31] and [200] need BER's multi-octet tag form, with 200 written
   as 0x81 0x48 after the identifier octet. */
AsnBerMemberDesc g_berPeerBerMembers[19] = {
    {
        g_berPeerDescs + 21, offsetof(Record, id), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 22, offsetof(Record, flag), 1, 5, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_berPeerDefaultValues + 0, { 0 }
    },
    {
        g_berPeerDescs + 23, offsetof(Record, name), 2, 1, 1,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 24, offsetof(Record, data), 3, 1, 2,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 8, offsetof(Record, kind), 4, 5, 3,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_berPeerDefaultValues + 1, { 0 }
    },
    {
        g_berPeerDescs + 25, offsetof(Record, big), 5, 1, 4,
        { 31, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 27, offsetof(Shape, u.circle), 0, 0, 255,
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 20, offsetof(Shape, u.square), 1, 0, 255,
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 28, offsetof(Shape, u.label), 2, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 30, offsetof(Flags, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 32, offsetof(Nest, shapes), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 26, offsetof(Nest, pick), 1, 1, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 10, offsetof(Nest, oid), 2, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 33, offsetof(Nest, tail), 3, 1, 1,
        { 200, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 26, offsetof(NestShapes, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 35, offsetof(Empty, a), 0, 5, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_berPeerDefaultValues + 2, { 0 }
    },
    {
        g_berPeerDescs + 36, offsetof(Empty, b), 1, 5, 1,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_berPeerDefaultValues + 3, { 0 }
    },
    {
        g_berPeerDescs + 38, offsetof(Tagged, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_berPeerDescs + 40, offsetof(Big, payload), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* Color's name/value pairs in enumerator order; descriptor 8 points at entry 0 with count 4, so
   these values must match the Color enum. */
AsnNameValue g_berPeerNameValues[] = {
    { "red", 0 },
    { "green", 1 },
    { "blue", 5 },
    { "dark", -3 },
};

/* Each entry's first field repeats its position, which the member table relies on through
   g_berPeerDescs + n. The integer storage width sits in .vint (1 for Int8, 8 for Int64), so Int8
   and UInt16 share the 32-bit routines. Color's range 0..3 spans the four name-table entries, not
   the values 5 and -3. UINT64_MAX cannot be written as a signed long long, so it appears as -1
   with the third range field set, the only entry that sets it. String and list capacities match
   ASN_ITEMS, such as 300 for Big::payload. */
AsnDesc g_berPeerDescs[42] = {
    {
        0, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Nul),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Nul", 3 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Bool),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Bool", 4 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Int8),
        { .noMember = NULL }, { -128LL, 127LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int8", 4 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        3, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(UInt16),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "UInt16", 6 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 4, 0 } }, 0, 0, sizeof(Int32),
        { .noMember = NULL }, { -2147483648LL, 2147483647LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int32", 5 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        5, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Int64),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int64", 5 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        6, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(UInt64),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "UInt64", 6 }, { NULL, 0 },
        AsnBerEncodeUint64, AsnBerDecodeUint64, { 0 }
    },
    {
        7, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Small),
        { .noMember = NULL }, { 0LL, 10LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Small", 5 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        8, 4, 0, 0, { .venum = { 4, 3 } }, 0, 0, sizeof(Color),
        { .noMember = NULL }, { 0LL, 3LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Color", 5 }, { g_berPeerNameValues + 0, 4 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        9, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Real),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Real", 4 }, { NULL, 0 },
        AsnBerEncodeReal, AsnBerDecodeReal, { 0 }
    },
    {
        10, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Oid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Oid", 3 }, { NULL, 0 },
        AsnBerEncodeObjectIdentifier, AsnBerDecodeObjectIdentifier, { 0 }
    },
    {
        11, 4, 8, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(Bits),
        { .noMember = NULL }, { 0LL, 64LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Bits", 4 }, { NULL, 0 },
        AsnBerEncodeBitString, AsnBerDecodeBitString, { 0 }
    },
    {
        12, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(Bits32),
        { .noMember = NULL }, { 32LL, 32LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Bits32", 6 }, { NULL, 0 },
        AsnBerEncodeBitString, AsnBerDecodeBitString, { 0 }
    },
    {
        13, 4, 200, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(Octets),
        { .noMember = NULL }, { 0LL, 200LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Octets", 6 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        14, 4, 4, 0, { .vstr = { 0, 0 } }, 0, 0, sizeof(Octets4),
        { .noMember = NULL }, { 4LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Octets4", 7 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        15, 4, 40, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(Text),
        { .noMember = NULL }, { 0LL, 40LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Text", 4 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        16, 4, 40, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(Utf),
        { .noMember = NULL }, { 0LL, 40LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Utf", 3 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        17, 16, 255, 0, { .vstr = { 15, 2 } }, 0, 0, sizeof(Time),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Time", 4 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        18, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(AppInt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 5, BER_TAG_CLASS_APPLICATION, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "AppInt", 6 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        19, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(ExpInt),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 1, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "ExpInt", 6 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        20, 1, 0, 6, { .vstru = { 5 } }, 0, 0, sizeof(Record),
        { .ber = g_berPeerBerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Record", 6 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        21, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(RecordId),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Record::id", 10 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        22, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(RecordFlag),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Record::flag", 12 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        23, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(RecordName),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Record::name", 12 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        24, 4, 16, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(RecordData),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Record::data", 12 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        25, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(RecordBig),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Record::big", 11 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        26, 0, 0, 3, { .vchoice = { 3 } }, 0, 0, sizeof(Shape),
        { .ber = g_berPeerBerMembers + 6 }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Shape", 5 }, { NULL, 0 },
        AsnBerEncodeChoice, AsnBerDecodeChoice, { 0 }
    },
    {
        27, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(ShapeCircle),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Shape::circle", 13 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        28, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(ShapeLabel),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Shape::label", 12 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        29, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(Flags),
        { .ber = g_berPeerBerMembers + 9 }, { 0LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Flags", 5 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        30, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(FlagsItem),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Flags::item", 11 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        31, 0, 0, 4, { .vstru = { 2 } }, 0, 0, sizeof(Nest),
        { .ber = g_berPeerBerMembers + 10 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Nest", 4 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        32, 4, 4, 1, { .vdefault = 0 }, 0, 0, sizeof(NestShapes),
        { .ber = g_berPeerBerMembers + 14 }, { 0LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Nest::shapes", 12 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        33, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(NestTail),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Nest::tail", 10 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        34, 0, 0, 2, { .vstru = { 2 } }, 0, 0, sizeof(Empty),
        { .ber = g_berPeerBerMembers + 15 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Empty", 5 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        35, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(EmptyA),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Empty::a", 8 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        36, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(EmptyB),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Empty::b", 8 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        37, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(Tagged),
        { .ber = g_berPeerBerMembers + 17 }, { 0LL, 8LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Tagged", 6 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        38, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(TaggedItem),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Tagged::item", 12 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        39, 0, 0, 1, { .vstru = { 0 } }, 0, 0, sizeof(Big),
        { .ber = g_berPeerBerMembers + 18 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Big", 3 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        40, 4, 300, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(BigPayload),
        { .noMember = NULL }, { 0LL, 300LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Big::payload", 12 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        41, 0, 0, 1, { .vstru = { 0 } }, 0, 0, sizeof(Big),
        { .ber = g_berPeerBerMembers + 18 }, { 0LL, 0LL, false, { 0 } },
        { 3, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_SEQUENCE, { "BigExp", 6 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
};

#ifdef BER_PEER_STATIC_ARRAY
/* Each thread gets its own context. The fifth field is the only one that differs between builds:
   it is false here, where item members are inline arrays, and it must agree with the ASN_ITEMS
   form chosen in codec_interfaces.h. */
__thread AsnCtx g_berPeerCtx = { NULL, ASN1_SUCC, ASN_BER, 0, false, 0, NULL, 0, 0, { 0 } };
#else
/* Pointer build: the fifth field is true, to match item members that are pointers. */
__thread AsnCtx g_berPeerCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
#endif
