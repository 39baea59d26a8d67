/*
 * Index of the xer tables of peers/ber_peer.asn. The module is the one the
 * ber tables describe, so its descriptors stand at the same indices: the
 * CODEC_IDX_BER_PEER_* numbers of ../../tables/ber_peer/codec_index.h.
 */
#ifndef XER_PEER_INDEX_H
#define XER_PEER_INDEX_H

#include "codec_index.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CODEC_GET_XER_PEER_DESC(id) (&g_xerPeerDescs[(id)])
#define CODEC_GET_XER_PEER_CTX() (&g_xerPeerCtx)

extern AsnDesc g_xerPeerDescs[CODEC_NUM_BER_PEER];
extern AsnCmMemberDesc g_xerPeerCmMembers[19];
extern __thread AsnCtx g_xerPeerCtx;

#ifdef __cplusplus
}
#endif

#endif /* XER_PEER_INDEX_H */
