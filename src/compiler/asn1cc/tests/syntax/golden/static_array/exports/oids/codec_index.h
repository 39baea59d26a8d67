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

/* Four leaf types, one entry each; the numbers equal the leading field of the matching g_oidsDescs
   entry. */
#define CODEC_IDX_OIDS_OID 0
#define CODEC_IDX_OIDS_MEASURE 1
#define CODEC_IDX_OIDS_NOTHING 2
#define CODEC_IDX_OIDS_FLAG 3

#define CODEC_NUM_OIDS 4

/* Unchecked indexing; keep id below CODEC_NUM_OIDS (4). */
#define CODEC_GET_OIDS(id) (&g_oidsDescs[(id)])

#define CODEC_GET_OIDS_DESC CODEC_GET_OIDS

#define CODEC_GET_OIDS_CTX() (&g_oidsCtx)

extern AsnDesc g_oidsDescs[4];

/* Per-thread context, reached through CODEC_GET_OIDS_CTX. */
extern __thread AsnCtx g_oidsCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
