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

/* These are the same seven types in the same order as the BER fixture. Only the prefix differs. */
#define CODEC_IDX_ALIASES_XER_C 0
#define CODEC_IDX_ALIASES_XER_B 1
#define CODEC_IDX_ALIASES_XER_A 2
#define CODEC_IDX_ALIASES_XER_REC_Y 3
#define CODEC_IDX_ALIASES_XER_REC 4
#define CODEC_IDX_ALIASES_XER_REC_ALIAS 5
#define CODEC_IDX_ALIASES_XER_USE_ALIAS 6

/* The count equals the length of g_aliasesXerDescs. */
#define CODEC_NUM_ALIASES_XER 7

/* The id is used unchecked as a subscript into the descriptor array. */
#define CODEC_GET_ALIASES_XER(id) (&g_aliasesXerDescs[(id)])

#define CODEC_GET_ALIASES_XER_DESC CODEC_GET_ALIASES_XER

#define CODEC_GET_ALIASES_XER_CTX() (&g_aliasesXerCtx)

extern AsnDesc g_aliasesXerDescs[7];

/* This fixture declares common member rows (AsnCmMemberDesc) where the BER fixture declares
   AsnBerMemberDesc rows. */
extern AsnCmMemberDesc g_aliasesXerCmMembers[3];

/* Each thread gets its own copy of the XER context. */
extern __thread AsnCtx g_aliasesXerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
