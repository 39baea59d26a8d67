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

/* PAIR_A to PAIR_C are the member types of PAIR and come before it; the member table in
   codec_tables.c addresses them as positions 3, 4 and 5. */
#define CODEC_IDX_TAGS_DER_APP 0
#define CODEC_IDX_TAGS_DER_PRIV 1
#define CODEC_IDX_TAGS_DER_CTX 2
#define CODEC_IDX_TAGS_DER_PAIR_A 3
#define CODEC_IDX_TAGS_DER_PAIR_B 4
#define CODEC_IDX_TAGS_DER_PAIR_C 5
#define CODEC_IDX_TAGS_DER_PAIR 6

#define CODEC_NUM_TAGS_DER 7

#define CODEC_GET_TAGS_DER(id) (&g_tagsDerDescs[(id)])

#define CODEC_GET_TAGS_DER_DESC CODEC_GET_TAGS_DER

#define CODEC_GET_TAGS_DER_CTX() (&g_tagsDerCtx)

extern AsnDesc g_tagsDerDescs[7];

/* Three entries, one per field of Pair, in field order. */
extern AsnBerMemberDesc g_tagsDerBerMembers[3];

extern __thread AsnCtx g_tagsDerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
