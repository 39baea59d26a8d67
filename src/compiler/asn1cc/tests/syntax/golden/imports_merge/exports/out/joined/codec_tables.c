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

/* One shared low/high list; the Reading and Level descriptors both point at offset 0 with count 2. */
static const AsnNameValue g_joinedNameValues[] = {
    { "low", 0 },
    { "high", 1 },
};

/* Reading is sized with sizeof(Level) and shares Level's names, so the first two entries differ
   only in index and name. Total and Count are integers handled by the BER unsigned 32-bit
   functions; their pairs 0..100 and 0..65535 go with .vint widths 1 and 2, the fewest bytes that
   hold 100 and 65535. */
AsnDesc g_joinedDescs[4] = {
    {
        0, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Level),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Reading", 7 }, { g_joinedNameValues + 0, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        1, 4, 0, 0, { .venum = { 4, 1 } }, 0, 0, sizeof(Level),
        { .noMember = NULL }, { 0LL, 1LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_ENUMERATED, { "Level", 5 }, { g_joinedNameValues + 0, 2 },
        AsnBerEncodeEnum, AsnBerDecodeEnum, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Total),
        { .noMember = NULL }, { 0LL, 100LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Total", 5 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        3, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(Count),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Count", 5 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
};

/* Thread-local BER context for this merged module; callers fetch it through CODEC_GET_JOINED_CTX. */
__thread AsnCtx g_joinedCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
