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

/* Each index names a position in g_integersBerDescs and must equal the first value of the entry at
   that position, so reordering the table means renumbering these. */
#define CODEC_IDX_INTEGERS_BER_ANY 0
#define CODEC_IDX_INTEGERS_BER_BYTE 1
#define CODEC_IDX_INTEGERS_BER_SMALL 2
#define CODEC_IDX_INTEGERS_BER_PORT 3
#define CODEC_IDX_INTEGERS_BER_MID 4
#define CODEC_IDX_INTEGERS_BER_WORD 5
#define CODEC_IDX_INTEGERS_BER_HUGE 6
#define CODEC_IDX_INTEGERS_BER_MIN5 7
#define CODEC_IDX_INTEGERS_BER_EXT 8
#define CODEC_IDX_INTEGERS_BER_DEEP 9
#define CODEC_IDX_INTEGERS_BER_NAMED 10

#define CODEC_NUM_INTEGERS_BER 11

/* Plain array indexing with no range check, so id must be below CODEC_NUM_INTEGERS_BER, that is 0
   to 10. */
#define CODEC_GET_INTEGERS_BER(id) (&g_integersBerDescs[(id)])

#define CODEC_GET_INTEGERS_BER_DESC CODEC_GET_INTEGERS_BER

#define CODEC_GET_INTEGERS_BER_CTX() (&g_integersBerCtx)

extern AsnDesc g_integersBerDescs[11];

extern __thread AsnCtx g_integersBerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
