/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Named-number table used only by Named, whose descriptor points at its start with a count of 2,
   so adding a pair here needs that count raised as well; values may be negative, as -2 shows. */
static const AsnNameValue g_integersBerNameValues[] = {
    { "one", 1 },
    { "minus-two", -2 },
};

/* One descriptor per type, in CODEC_IDX order, each starting with its own index. The bounds triple
   carries each type's range, e.g. 0 to 255 for Byte or INT64_MIN to 0 for Deep, and the first
   .vint number is the storage width in bytes: 1 for Byte and Small, 2 for Port, 4 for Mid and
   Word, 8 for the rest. The codec pair is chosen per entry: Uint32 for Byte, Port and Word, Int32
   for Small and Mid, Uint64 for Huge, Int64 for the rest. Huge alone uses the bounds 0 and -1 with
   the flag set. */
AsnDesc g_integersBerDescs[11] = {
    {
        0, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Any),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Any", 3 }, { NULL, 0 },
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
        2, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(Small),
        { .noMember = NULL }, { -128LL, 127LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Small", 5 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        3, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(Port),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Port", 4 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        4, 4, 0, 0, { .vint = { 4, 0 } }, 0, 0, sizeof(Mid),
        { .noMember = NULL }, { -40000LL, 40000LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Mid", 3 }, { NULL, 0 },
        AsnBerEncodeInt32, AsnBerDecodeInt32, { 0 }
    },
    {
        5, 4, 0, 0, { .vint = { 4, 0 } }, 0, 0, sizeof(Word),
        { .noMember = NULL }, { 0LL, 4294967295LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Word", 4 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        6, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Huge),
        { .noMember = NULL }, { 0LL, -1LL, true, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Huge", 4 }, { NULL, 0 },
        AsnBerEncodeUint64, AsnBerDecodeUint64, { 0 }
    },
    {
        7, 8, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Min5),
        { .noMember = NULL }, { -5LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Min5", 4 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        8, 6, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Ext),
        { .noMember = NULL }, { 0LL, 10LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Ext", 3 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        9, 4, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Deep),
        { .noMember = NULL }, { INT64_MIN, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Deep", 4 }, { NULL, 0 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
    {
        10, 16, 0, 0, { .vint = { 8, 0 } }, 0, 0, sizeof(Named),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Named", 5 }, { g_integersBerNameValues + 0, 2 },
        AsnBerEncodeInt64, AsnBerDecodeInt64, { 0 }
    },
};

/* Thread-local, so each thread starts from its own copy of this initial state, with success status
   and BER as the rule; reach it through CODEC_GET_INTEGERS_BER_CTX(), and changes made through it
   affect only the calling thread. */
__thread AsnCtx g_integersBerCtx = { NULL, ASN1_SUCC, ASN_BER, 0, true, 0, NULL, 0, 0, { 0 } };
