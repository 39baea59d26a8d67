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

/* Labels for the Named integer only: low -1, mid 0, high 16. Entry 11 takes all three through
   offset 0 and count 3, and the values sit at the ends and middle of its -1..16 pair, so every
   label fits the int8_t storage. */
static const AsnNameValue g_intWidthsNameValues[] = {
    { "low", -1 },
    { "mid", 0 },
    { "high", 16 },
};

/* Entries follow CODEC_IDX_INT_WIDTHS_* order. In each entry the first .vint number equals the
   typedef's size (Byte 1, Short 2, Word 4, Long 8), and the functions follow width and sign:
   signed up to 4 bytes uses Int32, unsigned up to 4 bytes Uint32, 8 bytes Int64 or Uint64. Word's
   upper 65536 is one past uint16_t; Long's 4294967296 is one past UINT32_MAX; Int64's -2147483649
   is one below INT32_MIN. Huge alone sets the third range field true, with -1LL, the bit pattern
   of UINT64_MAX. */
AsnDesc g_intWidthsDescs[13] = {
    {
        0, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Unbounded),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Unbounded", 9 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Byte),
        { .noMember = NULL }, { 0LL, 255LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Byte", 4 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(SignedByte),
        { .noMember = NULL }, { -128LL, 127LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "SignedByte", 10 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        3, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(Short),
        { .noMember = NULL }, { -1LL, 200LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Short", 5 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 4, 0 } }, 0, 0, sizeof(Word),
        { .noMember = NULL }, { 0LL, 65536LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Word", 4 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        5, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Long),
        { .noMember = NULL }, { 0LL, 4294967296LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Long", 4 }, { NULL, 0 },
        AsnBerEncodeUint64, AsnBerDecodeUint64, { 0 }
    },
    {
        6, 4, 0, 0, { .vint = { 4, 0 } }, 0, 0, sizeof(Int32),
        { .noMember = NULL }, { -2147483648LL, 2147483647LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int32", 5 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        7, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Int64),
        { .noMember = NULL }, { -2147483649LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Int64", 5 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        8, 8, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Positive),
        { .noMember = NULL }, { 1LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Positive", 8 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        9, 6, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Extensible),
        { .noMember = NULL }, { 0LL, 10LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Extensible", 10 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        10, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Huge),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Huge", 4 }, { NULL, 0 },
        AsnBerEncodeUint64, AsnBerDecodeUint64, { 0 }
    },
    {
        11, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Named),
        { .noMember = NULL }, { -1LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Named", 5 }, { g_intWidthsNameValues + 0, 3 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        12, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(Counted),
        { .noMember = NULL }, { 1LL, 1000LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Counted", 7 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
};

/* Thread-local BER context for these thirteen descriptors; CODEC_GET_INT_WIDTHS_CTX returns the
   calling thread's copy, so encodes running on separate threads each use their own. */
__thread AsnCtx g_intWidthsCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
