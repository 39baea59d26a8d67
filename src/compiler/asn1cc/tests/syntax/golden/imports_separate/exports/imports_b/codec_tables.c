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

static const AsnNameValue g_importsBNameValues[] = {
    { "low", 0 },
    { "high", 1 },
};

/* The same two types as the joined BER tables, but with PER encode and decode functions; Count's
   pair 0..65535 fits the two-byte uint16_t it is stored in. */
AsnDesc g_importsBDescs[2] = {
    {
        0, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Level),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Level", 5 }, { g_importsBNameValues + 0, 2 },
        AsnPerEncodeEnum, AsnPerDecodeEnum, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(Count),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Count", 5 }, { NULL, 0 },
        AsnPerEncodeUint, AsnPerDecodeUint, { 0 }
    },
};

/* Thread-local context set to ASN_UPER, the only table here in that mode, alongside the PER
   functions in each descriptor. */
__thread AsnCtx g_importsBCtx = { NULL, ASN1_SUCC, ASN_UPER, 0, true, 0, NULL, 0, 0, { 0 } };
