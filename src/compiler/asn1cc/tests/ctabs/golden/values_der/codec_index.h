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

/* Positions here match g_valuesDerDescs entry by entry; codec_tables.c refers to them as literal
   offsets such as g_valuesDerDescs + 15 for Any, so reordering them breaks those references. */
#define CODEC_IDX_VALUES_DER_BYTE 0
#define CODEC_IDX_VALUES_DER_BOOL 1
#define CODEC_IDX_VALUES_DER_NIL 2
#define CODEC_IDX_VALUES_DER_PICK 3
#define CODEC_IDX_VALUES_DER_MSG_NAME 4
#define CODEC_IDX_VALUES_DER_MSG_TXT 5
#define CODEC_IDX_VALUES_DER_MSG_DATA 6
#define CODEC_IDX_VALUES_DER_MSG_FIX 7
#define CODEC_IDX_VALUES_DER_MSG_BITS 8
#define CODEC_IDX_VALUES_DER_MSG_RATIO 9
#define CODEC_IDX_VALUES_DER_MSG_OID 10
#define CODEC_IDX_VALUES_DER_MSG_LIST 11
#define CODEC_IDX_VALUES_DER_MSG_COUNT 12
#define CODEC_IDX_VALUES_DER_MSG_BIG 13
#define CODEC_IDX_VALUES_DER_MSG 14
#define CODEC_IDX_VALUES_DER_ANY 15
#define CODEC_IDX_VALUES_DER_NONE 16
#define CODEC_IDX_VALUES_DER_MANY 17
#define CODEC_IDX_VALUES_DER_EMPTY 18
#define CODEC_IDX_VALUES_DER_COLOUR 19
#define CODEC_IDX_VALUES_DER_KEYED_KEY 20
#define CODEC_IDX_VALUES_DER_KEYED 21
#define CODEC_IDX_VALUES_DER_BYTES 22

#define CODEC_NUM_VALUES_DER 23

/* Indexing is unchecked; only ids 0 to 22 address an entry. */
#define CODEC_GET_VALUES_DER(id) (&g_valuesDerDescs[(id)])

#define CODEC_GET_VALUES_DER_DESC CODEC_GET_VALUES_DER

#define CODEC_GET_VALUES_DER_CTX() (&g_valuesDerCtx)

extern AsnDesc g_valuesDerDescs[23];

/* Each aggregate descriptor points at a run of these 26 entries: 3 for Pick, 1 for MsgList, 16 for
   Msg, 2 for Any, 1 for Many, 2 for Keyed and 1 for Bytes. */
extern AsnBerMemberDesc g_valuesDerBerMembers[26];

extern __thread AsnCtx g_valuesDerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
