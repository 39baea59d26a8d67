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

/* These indexes select entries of g_integersUperDescs; each must stay equal to its entry's
   position, and CODEC_NUM_INTEGERS_UPER to the entry count of 11. */
#define CODEC_IDX_INTEGERS_UPER_ANY 0
#define CODEC_IDX_INTEGERS_UPER_BYTE 1
#define CODEC_IDX_INTEGERS_UPER_SMALL 2
#define CODEC_IDX_INTEGERS_UPER_PORT 3
#define CODEC_IDX_INTEGERS_UPER_MID 4
#define CODEC_IDX_INTEGERS_UPER_WORD 5
#define CODEC_IDX_INTEGERS_UPER_HUGE 6
#define CODEC_IDX_INTEGERS_UPER_MIN5 7
#define CODEC_IDX_INTEGERS_UPER_EXT 8
#define CODEC_IDX_INTEGERS_UPER_DEEP 9
#define CODEC_IDX_INTEGERS_UPER_NAMED 10

#define CODEC_NUM_INTEGERS_UPER 11

/* Indexes without a bounds check, so id has to be one of the CODEC_IDX_INTEGERS_UPER values. */
#define CODEC_GET_INTEGERS_UPER(id) (&g_integersUperDescs[(id)])

#define CODEC_GET_INTEGERS_UPER_DESC CODEC_GET_INTEGERS_UPER

#define CODEC_GET_INTEGERS_UPER_CTX() (&g_integersUperCtx)

extern AsnDesc g_integersUperDescs[11];

/* Thread-local, so every thread sees a separate context object. */
extern __thread AsnCtx g_integersUperCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
