/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef CODEC_INDEX_H
#define CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Index numbers repeat each g_tagsDescs entry's leading field; A2 and A3 get entries of their own
   though their C types alias E1 and E2. */
#define CODEC_IDX_TAGS_E1 0
#define CODEC_IDX_TAGS_E2 1
#define CODEC_IDX_TAGS_E3 2
#define CODEC_IDX_TAGS_I1 3
#define CODEC_IDX_TAGS_I2 4
#define CODEC_IDX_TAGS_A1 5
#define CODEC_IDX_TAGS_A2 6
#define CODEC_IDX_TAGS_A3 7

#define CODEC_NUM_TAGS 8

#define CODEC_GET_TAGS(id) (&g_tagsDescs[(id)])

#define CODEC_GET_TAGS_DESC CODEC_GET_TAGS

#define CODEC_GET_TAGS_CTX() (&g_tagsCtx)

extern AsnDesc g_tagsDescs[8];

extern __thread AsnCtx g_tagsCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
