/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_EMPTY_CODEC_INDEX_H
#define VALUES_EMPTY_CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)


/* No descriptors exist here, so there is no id the getter macros below can safely be given. */
#define CODEC_NUM_VALUES_EMPTY 0

#define CODEC_GET_VALUES_EMPTY(id) (&g_valuesEmptyDescs[(id)])

#define CODEC_GET_VALUES_EMPTY_DESC CODEC_GET_VALUES_EMPTY

#define CODEC_GET_VALUES_EMPTY_CTX() (&g_valuesEmptyCtx)

extern AsnDesc g_valuesEmptyDescs[0];

/* __thread gives each thread its own context. */
extern __thread AsnCtx g_valuesEmptyCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_EMPTY_CODEC_INDEX_H */
