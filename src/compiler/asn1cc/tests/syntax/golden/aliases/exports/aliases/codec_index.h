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

/* Each index is the position of that type's entry in g_aliasesDescs, so the two must stay in the
   same order. */
#define CODEC_IDX_ALIASES_TOP 0
#define CODEC_IDX_ALIASES_MIDDLE 1
#define CODEC_IDX_ALIASES_BASE 2
#define CODEC_IDX_ALIASES_OTHER 3
#define CODEC_IDX_ALIASES_NARROWED 4

#define CODEC_NUM_ALIASES 5

/* The id must be below CODEC_NUM_ALIASES; for example, CODEC_GET_ALIASES(CODEC_IDX_ALIASES_BASE)
   yields &g_aliasesDescs[2], which is the "Base" entry. */
#define CODEC_GET_ALIASES(id) (&g_aliasesDescs[(id)])

#define CODEC_GET_ALIASES_DESC CODEC_GET_ALIASES

#define CODEC_GET_ALIASES_CTX() (&g_aliasesCtx)

extern AsnDesc g_aliasesDescs[5];

extern __thread AsnCtx g_aliasesCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
