/*
 * Descriptor tables of the printer test module, written by hand exactly as
 * codaracli writes codec_tables.c for the uper method. The coder names are
 * the BER ones (the printer never calls them), so the tables link without
 * the PER rule.
 */
#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Member entries are stored back to back, and each parent takes a slice of them through its cm
   pointer: 0..2 belong to Pair, 3..4 to Pick and 5 to Nums. Each entry names its member's
   descriptor by index (a is 1, when is 3) and gives its offset in the C struct. Both Pick
   alternatives use offsetof(Pick, u) because they overlay one union. Only when, which the module
   marks OPTIONAL, has 1 in the second field. Its third field numbers it 0 among such members,
   where the others carry 255, and Pair's vstru holds their count, 1. */
AsnCmMemberDesc g_printPeerCmMembers[6] = {
    {
        g_printPeerDescs + 1, 0, 255, UINT32_MAX, offsetof(Pair, a), { "a", 1 }, NULL, { 0 }
    },
    {
        g_printPeerDescs + 2, 0, 255, UINT32_MAX, offsetof(Pair, b), { "b", 1 }, NULL, { 0 }
    },
    {
        g_printPeerDescs + 3, 1, 0, UINT32_MAX, offsetof(Pair, when), { "when", 4 }, NULL, { 0 }
    },
    {
        g_printPeerDescs + 6, 0, 255, UINT32_MAX, offsetof(Pick, u), { "x", 1 }, NULL, { 0 }
    },
    {
        g_printPeerDescs + 7, 0, 255, UINT32_MAX, offsetof(Pick, u), { "y", 1 }, NULL, { 0 }
    },
    {
        g_printPeerDescs + 10, 0, 255, UINT32_MAX, offsetof(Nums, item), { "item", 4 }, NULL, { 0 }
    },
};

/* Col's names in value order. Col's descriptor takes all three through { g_printPeerNameValues +
   0, 3 }, and its range 0..2 covers COL_A..COL_C. */
AsnNameValue g_printPeerNameValues[] = {
    { "a", 0 },
    { "b", 1 },
    { "c", 2 },
};

/* Entries sit at their CODEC_IDX_PRINT_PEER_* index, which is also each entry's first number, so
   member entries can reach them as g_printPeerDescs + index. In each parent, the fourth number is
   the length of its member slice: 3 for Pair, 2 for Pick, 1 for Nums, and 0 where noMember is set.
   The first vint number matches the C width: 8 for the int64_t of PairA and 1 for the uint8_t of
   PickX. Size limits follow the arrays: 8 for Octs's item[8], and 2 for Bits, whose 16-bit bound
   fills 16 / 8 = 2 bytes. Pick's range 0..1 spans PICK_X and PICK_Y. */
AsnDesc g_printPeerDescs[13] = {
    {
        0, 0, 0, 3, { .vstru = { 1 } }, 0, 0, sizeof(Pair),
        { .cm = g_printPeerCmMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Pair", 4 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        1, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(PairA),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Pair::a", 7 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PairB),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Pair::b", 7 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        3, 16, 255, 0, { .vstr = { 14, 2 } }, 0, 0, sizeof(PairWhen),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Pair::when", 10 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        4, 4, 8, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(Octs),
        { .noMember = NULL }, { 0LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OSTRING, { "Octs", 4 }, { NULL, 0 },
        AsnBerEncodeOctString, AsnBerDecodeOctString, { 0 }
    },
    {
        5, 0, 0, 2, { .vchoice = { 2 } }, 0, 0, sizeof(Pick),
        { .cm = g_printPeerCmMembers + 3 }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CHOICE, { "Pick", 4 }, { NULL, 0 },
        AsnBerEncodeChoice, AsnBerDecodeChoice, { 0 }
    },
    {
        6, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(PickX),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Pick::x", 7 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        7, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(PickY),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Pick::y", 7 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        8, 4, 0, 0, { .venum = { 4, 2 } }, 0, 0, sizeof(Col),
        { .noMember = NULL }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Col", 3 }, { g_printPeerNameValues + 0, 3 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        9, 4, 4, 1, { .vdefault = 0 }, 0, 0, sizeof(Nums),
        { .cm = g_printPeerCmMembers + 5 }, { 0LL, 4LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Nums", 4 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        10, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(NumsItem),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Nums::item", 10 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        11, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Oid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Oid", 3 }, { NULL, 0 },
        AsnBerEncodeObjectIdentifier, AsnBerDecodeObjectIdentifier, { 0 }
    },
    {
        12, 4, 2, 0, { .vstr = { 0, 2 } }, 0, 0, sizeof(Bits),
        { .noMember = NULL }, { 0LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BSTRING, { "Bits", 4 }, { NULL, 0 },
        AsnBerEncodeBitString, AsnBerDecodeBitString, { 0 }
    },
};

/* The thread-local context returned by CODEC_GET_PRINT_PEER_CTX. It starts with rule ASN_UPER and
   false in the fifth field, the same value the xer peer context takes under BER_PEER_STATIC_ARRAY. */
__thread AsnCtx g_printPeerCtx = { NULL, ASN1_SUCC, ASN_UPER, 0, false, 0, NULL, 0, 0, { 0 } };
