/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef CODEC_INDEX_H
#define CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)


/* With no types there are no index macros, only a count of 0. */
#define CODEC_NUM_EMPTY 0

/* The accessor macros are still emitted for an empty module. */
#define CODEC_GET_EMPTY(id) (&g_emptyDescs[(id)])

#define CODEC_GET_EMPTY_DESC CODEC_GET_EMPTY

#define CODEC_GET_EMPTY_CTX() (&g_emptyCtx)

/* A zero-length array is a GNU extension. No member-row array is declared because there are no
   records. */
extern AsnDesc g_emptyDescs[0];

extern __thread AsnCtx g_emptyCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
