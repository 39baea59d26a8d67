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

/* The MSG_* indexes are the component types of MSG and precede it, as KEYED_KEY precedes KEYED;
   member tables address component types by these positions, e.g. MSG_NAME at 4 and ANY at 15, so
   shifting them means updating those tables as well. */
#define CODEC_IDX_VALUES_BER_BYTE 0
#define CODEC_IDX_VALUES_BER_BOOL 1
#define CODEC_IDX_VALUES_BER_NIL 2
#define CODEC_IDX_VALUES_BER_PICK 3
#define CODEC_IDX_VALUES_BER_MSG_NAME 4
#define CODEC_IDX_VALUES_BER_MSG_TXT 5
#define CODEC_IDX_VALUES_BER_MSG_DATA 6
#define CODEC_IDX_VALUES_BER_MSG_FIX 7
#define CODEC_IDX_VALUES_BER_MSG_BITS 8
#define CODEC_IDX_VALUES_BER_MSG_RATIO 9
#define CODEC_IDX_VALUES_BER_MSG_OID 10
#define CODEC_IDX_VALUES_BER_MSG_LIST 11
#define CODEC_IDX_VALUES_BER_MSG_COUNT 12
#define CODEC_IDX_VALUES_BER_MSG_BIG 13
#define CODEC_IDX_VALUES_BER_MSG 14
#define CODEC_IDX_VALUES_BER_ANY 15
#define CODEC_IDX_VALUES_BER_NONE 16
#define CODEC_IDX_VALUES_BER_MANY 17
#define CODEC_IDX_VALUES_BER_EMPTY 18
#define CODEC_IDX_VALUES_BER_COLOUR 19
#define CODEC_IDX_VALUES_BER_KEYED_KEY 20
#define CODEC_IDX_VALUES_BER_KEYED 21
#define CODEC_IDX_VALUES_BER_BYTES 22

#define CODEC_NUM_VALUES_BER 23

/* No check that id is below CODEC_NUM_VALUES_BER, which is 23. */
#define CODEC_GET_VALUES_BER(id) (&g_valuesBerDescs[(id)])

#define CODEC_GET_VALUES_BER_DESC CODEC_GET_VALUES_BER

#define CODEC_GET_VALUES_BER_CTX() (&g_valuesBerCtx)

extern AsnDesc g_valuesBerDescs[23];

/* Member entries shared by all aggregate types, each aggregate pointing at its own consecutive
   run. */
extern AsnBerMemberDesc g_valuesBerBerMembers[26];

extern __thread AsnCtx g_valuesBerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
