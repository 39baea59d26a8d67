/*
 * Index of the bundled Sample.asn tables (see codec_interfaces.h).
 */
#ifndef CODEC_INDEX_H
#define CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Positions in g_sampleDescs. Each value equals the first field of the descriptor at that
   position. */
#define CODEC_IDX_SAMPLE_ORDER 0
#define CODEC_IDX_SAMPLE_ORDER_ID 1
#define CODEC_IDX_SAMPLE_ORDER_CUSTOMER 2
#define CODEC_IDX_SAMPLE_ORDER_ITEMS 3
#define CODEC_IDX_SAMPLE_ITEM 4
#define CODEC_IDX_SAMPLE_ITEM_SKU 5
#define CODEC_IDX_SAMPLE_ITEM_QTY 6
#define CODEC_IDX_SAMPLE_ORDER_EXPRESS 7

/* Equals the length of g_sampleDescs. */
#define CODEC_NUM_SAMPLE 8

/* Does no bounds check: id must be below CODEC_NUM_SAMPLE. */
#define CODEC_GET_SAMPLE(id) (&g_sampleDescs[(id)])

#define CODEC_GET_SAMPLE_DESC CODEC_GET_SAMPLE

#define CODEC_GET_SAMPLE_CTX() (&g_sampleCtx)

extern AsnDesc g_sampleDescs[8];

extern AsnBerMemberDesc g_sampleBerMembers[7];

/* __thread gives each thread its own context, so concurrent encodes do not share state. */
extern __thread AsnCtx g_sampleCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
