/*
 * Index of the printer test tables, in the form codaracli generates.
 */
#ifndef CODEC_INDEX_H
#define CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Each index is the entry's position in g_printPeerDescs and also that entry's first number, and
   member types follow their parent, e.g. PAIR_A 1 right after PAIR 0. */
#define CODEC_IDX_PRINT_PEER_PAIR 0
#define CODEC_IDX_PRINT_PEER_PAIR_A 1
#define CODEC_IDX_PRINT_PEER_PAIR_B 2
#define CODEC_IDX_PRINT_PEER_PAIR_WHEN 3
#define CODEC_IDX_PRINT_PEER_OCTS 4
#define CODEC_IDX_PRINT_PEER_PICK 5
#define CODEC_IDX_PRINT_PEER_PICK_X 6
#define CODEC_IDX_PRINT_PEER_PICK_Y 7
#define CODEC_IDX_PRINT_PEER_COL 8
#define CODEC_IDX_PRINT_PEER_NUMS 9
#define CODEC_IDX_PRINT_PEER_NUMS_ITEM 10
#define CODEC_IDX_PRINT_PEER_OID 11
#define CODEC_IDX_PRINT_PEER_BITS 12

/* Equals the length of g_printPeerDescs, so valid ids run 0..12. */
#define CODEC_NUM_PRINT_PEER 13

/* No bounds check: id must be below CODEC_NUM_PRINT_PEER. */
#define CODEC_GET_PRINT_PEER(id) (&g_printPeerDescs[(id)])

#define CODEC_GET_PRINT_PEER_DESC CODEC_GET_PRINT_PEER

#define CODEC_GET_PRINT_PEER_CTX() (&g_printPeerCtx)

extern AsnDesc g_printPeerDescs[13];

extern AsnCmMemberDesc g_printPeerCmMembers[6];

/* Thread-local, so each thread has its own context. */
extern __thread AsnCtx g_printPeerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
