/*
 * Descriptor tables of the bundled Sample.asn (see codec_interfaces.h).
 */
#include "asn_codec_types.h"
#include "asn_ber_enc.h"
#include "asn_ber_dec.h"
#include "codec_interfaces.h"
#include "codec_index.h"

/* Holds one integer 0 with no data. Only Order's express row points at it. */
AsnDefValType g_sampleDefaultValues[] = {
    { .u = { .iVal = 0 }, .data = NULL }
};

/* A descriptor with members points at its first row, and its member count says how many
   consecutive rows follow. Rows 0-3 are Order's id, customer, items and express, with Order's
   count of 4. Row 4 is the element row of Order::items (count 1). Rows 5-6 are Item's sku and qty
   (count 2). The express row differs from the others in its fourth and fifth fields and carries
   the default, to match Order's presence bit for express. The sample's printer reads a list row's
   offset as the byte width of the count and the position of the element pointer. Here that is 2,
   because pack(1) places the pointer right after the uint16_t cnt. */
AsnBerMemberDesc g_sampleBerMembers[7] = {
    {
        g_sampleDescs + 1, offsetof(Order, id), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_sampleDescs + 2, offsetof(Order, customer), 1, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_sampleDescs + 3, offsetof(Order, items), 2, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_sampleDescs + 7, offsetof(Order, express), 3, 5, 0,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, g_sampleDefaultValues + 0, { 0 }
    },
    {
        g_sampleDescs + 4, offsetof(OrderItems, item), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_sampleDescs + 5, offsetof(Item, sku), 0, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
    {
        g_sampleDescs + 6, offsetof(Item, qty), 1, 0, 255,
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }, NULL, { 0 }
    },
};

/* Entry i is the descriptor for CODEC_IDX_* value i. Each size is sizeof the matching C type,
   which lets list elements be stepped by desc->size. Integer widths match the C types: id uses 2
   bytes for uint16_t with range 0..65535, and qty uses 1 byte with range 1..100. The string and
   list limits 32, 16 and 8 appear both as the third field and as the range upper bound. Name
   lengths equal the string lengths, for example "Order::id" has 9. The encoder and decoder pair
   follows the ASN type. */
AsnDesc g_sampleDescs[8] = {
    {
        0, 0, 0, 4, { .vstru = { 1 } }, 0, 0, sizeof(Order),
        { .ber = g_sampleBerMembers + 0 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Order", 5 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        1, 4, 0, 0, { .vint = { 2, 0 } }, 0, 0, sizeof(OrderId),
        { .noMember = NULL }, { 0LL, 65535LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Order::id", 9 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        2, 4, 32, 0, { .vstr = { 10, 2 } }, 0, 0, sizeof(OrderCustomer),
        { .noMember = NULL }, { 1LL, 32LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Order::customer", 15 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        3, 4, 8, 1, { .vdefault = 0 }, 0, 0, sizeof(OrderItems),
        { .ber = g_sampleBerMembers + 4 }, { 1LL, 8LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE_OF, { "Order::items", 12 }, { NULL, 0 },
        AsnBerEncodeList, AsnBerDecodeList, { 0 }
    },
    {
        4, 0, 0, 2, { .vstru = { 0 } }, 0, 0, sizeof(Item),
        { .ber = g_sampleBerMembers + 5 }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_SEQUENCE, { "Item", 4 }, { NULL, 0 },
        AsnBerEncodeSequence, AsnBerDecodeSequence, { 0 }
    },
    {
        5, 4, 16, 0, { .vstr = { 3, 2 } }, 0, 0, sizeof(ItemSku),
        { .noMember = NULL }, { 1LL, 16LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_CSTRING, { "Item::sku", 9 }, { NULL, 0 },
        AsnBerEncodeCharString, AsnBerDecodeCharString, { 0 }
    },
    {
        6, 4, 0, 0, { .vint = { 1, 0 } }, 0, 0, sizeof(ItemQty),
        { .noMember = NULL }, { 1LL, 100LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_INTEGER, { "Item::qty", 9 }, { NULL, 0 },
        AsnBerEncodeUint32, AsnBerDecodeUint32, { 0 }
    },
    {
        7, 0, 0, 0, { .vdefault = 0 }, 0, 0, sizeof(OrderExpress),
        { .noMember = NULL }, { 0LL, 0LL, false, { 0 } },
        { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT },
        ASN_TYPE_BOOLEAN, { "Order::express", 14 }, { NULL, 0 },
        AsnBerEncodeBool, AsnBerDecodeBool, { 0 }
    },
};

/* Starts with no buffer, a success status and DER rules. The sample calls AsnInit with a fresh
   buffer before each encode or decode and AsnFree at the end. */
__thread AsnCtx g_sampleCtx = { NULL, ASN1_SUCC, ASN_DER, 0, true, 0, NULL, 0, 0, { 0 } };
