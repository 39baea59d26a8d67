/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef INT_WIDTHS_CODEC_INDEX_H
#define INT_WIDTHS_CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Index order must match g_intWidthsDescs, whose leading field in each entry repeats the number,
   so inserting a type renumbers every later macro. */
#define CODEC_IDX_INT_WIDTHS_UNBOUNDED 0
#define CODEC_IDX_INT_WIDTHS_BYTE 1
#define CODEC_IDX_INT_WIDTHS_SIGNED_BYTE 2
#define CODEC_IDX_INT_WIDTHS_SHORT 3
#define CODEC_IDX_INT_WIDTHS_WORD 4
#define CODEC_IDX_INT_WIDTHS_LONG 5
#define CODEC_IDX_INT_WIDTHS_INT32 6
#define CODEC_IDX_INT_WIDTHS_INT64 7
#define CODEC_IDX_INT_WIDTHS_POSITIVE 8
#define CODEC_IDX_INT_WIDTHS_EXTENSIBLE 9
#define CODEC_IDX_INT_WIDTHS_HUGE 10
#define CODEC_IDX_INT_WIDTHS_NAMED 11
#define CODEC_IDX_INT_WIDTHS_COUNTED 12

/* Count of entries, and the bound every id passed to CODEC_GET_INT_WIDTHS must stay below. */
#define CODEC_NUM_INT_WIDTHS 13

/* Returns &g_intWidthsDescs[id] with no bounds check; id must be below CODEC_NUM_INT_WIDTHS (13). */
#define CODEC_GET_INT_WIDTHS(id) (&g_intWidthsDescs[(id)])

#define CODEC_GET_INT_WIDTHS_DESC CODEC_GET_INT_WIDTHS

#define CODEC_GET_INT_WIDTHS_CTX() (&g_intWidthsCtx)

extern AsnDesc g_intWidthsDescs[13];

/* Thread-local; each thread sees its own context through CODEC_GET_INT_WIDTHS_CTX. */
extern __thread AsnCtx g_intWidthsCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* INT_WIDTHS_CODEC_INDEX_H */
