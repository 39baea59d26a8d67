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

/* On/off labels for A1 only, used at offset 0 with count 2; the values 0 and 1 match A1_ON and
   A1_OFF. */
static const AsnNameValue g_tagsNameValues[] = {
    { "on", 0 },
    { "off", 1 },
};

/* Each entry carries its own tag as number, class and mode. A2 copies E1's context tag 5, explicit
   mode and sizeof(E1), so the two differ only in name and index. A3 is stored as E2 but carries
   context tag 9 implicit in place of E2's application tag 3, so aliasing the C type does not carry
   the tag over. E3 uses tag 31 in the private class and I1 universal tag 16 explicit; untagged
   types in the other tables use -1. */
AsnDesc g_tagsDescs[8] = {
    {
        0, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(E1),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 5, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "E1", 2 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(E2),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 3, BER_TAG_CLASS_APPLICATION, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "E2", 2 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(E3),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 31, BER_TAG_CLASS_PRIVATE, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_NULL, { "E3", 2 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        3, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(I1),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 16, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_REAL, { "I1", 2 }, { NULL, 0 },
        AsnBerEncodeReal, AsnBerDecodeReal, { 0 }
    },
    {
        4, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(I2),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 7, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "I2", 2 }, { NULL, 0 },
        AsnBerEncodeObjectIdentifier, AsnBerDecodeObjectIdentifier, { 0 }
    },
    {
        5, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(A1),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { 0, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "A1", 2 }, { g_tagsNameValues + 0, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        6, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(E1),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 5, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "A2", 2 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        7, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(E2),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { 9, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "A3", 2 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
};

/* Thread-local context in ASN_DER mode, the only one here, while every descriptor above carries
   the BER functions. */
__thread AsnCtx g_tagsCtx = { NULL, ASN1_SUCC, ASN_DER, 0, true, 0, NULL, 0, 0, { 0 } };
