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

/* There is one descriptor per type, in CODEC_IDX_ALIASES_* order, and each entry's leading value
   repeats its own index. Top, Middle, Base and Other all use sizeof(Base), the 0..7 range and the
   Uint32 BER routines, and they differ only in name and tag. Base has -1 with universal class,
   while the other three have context-specific tag 2 in explicit mode. Narrowed keeps its own
   sizeof and a 1..3 range. */
AsnDesc g_aliasesDescs[5] = {
    {
        0, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Base),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "Top", 3 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Base),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "Middle", 6 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Base),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Base", 4 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        3, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Base),
        { .noMember = NULL }, { 0LL, 7LL, false, { 0 } },
        { 2, BER_TAG_CLASS_CONTEXT_SPECIFIC, BER_TAG_MODE_EXPLICIT },
        ASN_TYPE_INTEGER, { "Other", 5 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Narrowed),
        { .noMember = NULL }, { 1LL, 3LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Narrowed", 8 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
};

/* The context is thread-local, so each thread gets its own copy, starting with ASN1_SUCC and
   ASN_BER. */
__thread AsnCtx g_aliasesCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
