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

/* Name and value pairs for all four enums in one array; each descriptor points at its own slice by
   start offset and count: Colour +0 for 3, Growing +3 for 3, Mixed +6 for 2, Reordered +8 for 2.
   Inserting a pair means shifting every later offset. */
static const AsnNameValue g_enumsNameValues[] = {
    { "red", 0 },
    { "blue", 1 },
    { "green", 5 },
    { "a", 0 },
    { "b", 1 },
    { "c", 2 },
    { "x", 5 },
    { "y", 0 },
    { "zero", 0 },
    { "first", 1 },
};

/* Entry order matches CODEC_IDX_ENUMS_* and the leading field repeats the index. All four use the
   BER enum functions with the size of a uint8_t typedef, so each value is one byte. The 0LL..2LL
   and 0LL..1LL pairs equal the name count minus one, not the largest value: Colour has 3 names,
   pair 0 to 2, yet green is 5. */
AsnDesc g_enumsDescs[4] = {
    {
        0, 4, 0, 0, { .venum = { 1, 2 } }, 0, 0, sizeof(Colour),
        { .noMember = NULL }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Colour", 6 }, { g_enumsNameValues + 0, 3 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        1, 7, 0, 0, { .venum = { 1, 1 } }, 0, 0, sizeof(Growing),
        { .noMember = NULL }, { 0LL, 2LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Growing", 7 }, { g_enumsNameValues + 3, 3 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        2, 7, 0, 0, { .venum = { 1, 0 } }, 0, 0, sizeof(Mixed),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Mixed", 5 }, { g_enumsNameValues + 6, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        3, 4, 0, 0, { .venum = { 1, 1 } }, 0, 0, sizeof(Reordered),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Reordered", 9 }, { g_enumsNameValues + 8, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
};

/* Per-thread context starting at ASN1_SUCC in ASN_BER mode; CODEC_GET_ENUMS_CTX returns the
   calling thread's copy. */
__thread AsnCtx g_enumsCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
