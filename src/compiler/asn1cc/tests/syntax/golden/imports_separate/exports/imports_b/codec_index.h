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

/* Level is entry 0 and Count entry 1 in g_importsBDescs; these numbers must stay in step with that
   array. */
#define CODEC_IDX_IMPORTS_B_LEVEL 0
#define CODEC_IDX_IMPORTS_B_COUNT 1

#define CODEC_NUM_IMPORTS_B 2

/* Unchecked array access; pass only indices below CODEC_NUM_IMPORTS_B (2). */
#define CODEC_GET_IMPORTS_B(id) (&g_importsBDescs[(id)])

#define CODEC_GET_IMPORTS_B_DESC CODEC_GET_IMPORTS_B

#define CODEC_GET_IMPORTS_B_CTX() (&g_importsBCtx)

extern AsnDesc g_importsBDescs[2];

extern __thread AsnCtx g_importsBCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
