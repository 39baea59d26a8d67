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

/* Indices mirror the entry order of g_joinedDescs; Reading and Level are separate entries though
   both use the same two-name list. */
#define CODEC_IDX_JOINED_READING 0
#define CODEC_IDX_JOINED_LEVEL 1
#define CODEC_IDX_JOINED_TOTAL 2
#define CODEC_IDX_JOINED_COUNT 3

#define CODEC_NUM_JOINED 4

/* No range check; id must be below CODEC_NUM_JOINED (4). */
#define CODEC_GET_JOINED(id) (&g_joinedDescs[(id)])

#define CODEC_GET_JOINED_DESC CODEC_GET_JOINED

#define CODEC_GET_JOINED_CTX() (&g_joinedCtx)

extern AsnDesc g_joinedDescs[4];

/* One copy per thread, reached through CODEC_GET_JOINED_CTX. */
extern __thread AsnCtx g_joinedCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
