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

/* Every entry leaves .vdefault and the range fields at zero and pairs a type kind with its BER
   functions. Oid is sized by sizeof(Oid), which includes the inline 64-element item array plus
   cnt, so the descriptor spans the whole fixed buffer rather than a pointer. */
AsnDesc g_oidsDescs[4] = {
    {
        0, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Oid),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_OBJECT_IDENTIFIER, { "Oid", 3 }, { NULL, 0 },
        AsnBerEncodeObjectIdentifier, AsnBerDecodeObjectIdentifier, { 0 }
    },
    {
        1, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Measure),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_REAL, { "Measure", 7 }, { NULL, 0 },
        AsnBerEncodeReal, AsnBerDecodeReal, { 0 }
    },
    {
        2, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Nothing),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_NULL, { "Nothing", 7 }, { NULL, 0 },
        AsnBerEncodeNull, AsnBerDecodeNull, { 0 }
    },
    {
        3, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(Flag),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Flag", 4 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
};

/* BER thread-local context; it is the only context in these tables whose fifth field is false
   rather than true. */
__thread AsnCtx g_oidsCtx = { NULL, ASN1_SUCC, ASN_BER, 0, false, 0, NULL, 0, 0, { 0 } };
