/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef CODEC_INDEX_H
#define CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Each index equals the leading field of the matching g_enumsDescs entry, so reordering that table
   means renumbering these. */
#define CODEC_IDX_ENUMS_COLOUR 0
#define CODEC_IDX_ENUMS_GROWING 1
#define CODEC_IDX_ENUMS_MIXED 2
#define CODEC_IDX_ENUMS_REORDERED 3

#define CODEC_NUM_ENUMS 4

/* Expands to the address of entry id with no bounds check, so id must be one of the indices above,
   below CODEC_NUM_ENUMS (4). */
#define CODEC_GET_ENUMS(id) (&g_enumsDescs[(id)])

#define CODEC_GET_ENUMS_DESC CODEC_GET_ENUMS

#define CODEC_GET_ENUMS_CTX() (&g_enumsCtx)

extern AsnDesc g_enumsDescs[4];

/* Declared __thread, so each thread gets its own context and calls on different threads do not
   share its state. */
extern __thread AsnCtx g_enumsCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
