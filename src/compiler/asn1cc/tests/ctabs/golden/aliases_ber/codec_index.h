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

/* Index macros follow descriptor order. REC_Y, the inline type of Rec's field y, comes before REC
   because member types are allocated before the record that holds them. */
#define CODEC_IDX_ALIASES_BER_C 0
#define CODEC_IDX_ALIASES_BER_B 1
#define CODEC_IDX_ALIASES_BER_A 2
#define CODEC_IDX_ALIASES_BER_REC_Y 3
#define CODEC_IDX_ALIASES_BER_REC 4
#define CODEC_IDX_ALIASES_BER_REC_ALIAS 5
#define CODEC_IDX_ALIASES_BER_USE_ALIAS 6

/* The count matches the length of g_aliasesBerDescs. */
#define CODEC_NUM_ALIASES_BER 7

/* The id is used directly as an array subscript into the descriptor table. */
#define CODEC_GET_ALIASES_BER(id) (&g_aliasesBerDescs[(id)])

#define CODEC_GET_ALIASES_BER_DESC CODEC_GET_ALIASES_BER

#define CODEC_GET_ALIASES_BER_CTX() (&g_aliasesBerCtx)

extern AsnDesc g_aliasesBerDescs[7];

extern AsnBerMemberDesc g_aliasesBerBerMembers[3];

/* The context is thread-local, so each thread has its own codec state. */
extern __thread AsnCtx g_aliasesBerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
