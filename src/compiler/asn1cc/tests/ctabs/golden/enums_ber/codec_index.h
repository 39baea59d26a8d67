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

/* Index order matches the APER fixture, with Holder after its member types. */
#define CODEC_IDX_ENUMS_BER_COLOUR 0
#define CODEC_IDX_ENUMS_BER_SHADE 1
#define CODEC_IDX_ENUMS_BER_MODE 2
#define CODEC_IDX_ENUMS_BER_HOLDER 3

/* The count equals the length of g_enumsBerDescs. */
#define CODEC_NUM_ENUMS_BER 4

#define CODEC_GET_ENUMS_BER(id) (&g_enumsBerDescs[(id)])

#define CODEC_GET_ENUMS_BER_DESC CODEC_GET_ENUMS_BER

#define CODEC_GET_ENUMS_BER_CTX() (&g_enumsBerCtx)

extern AsnDesc g_enumsBerDescs[4];

/* BER fixtures emit BER-specific member rows instead of common ones. */
extern AsnBerMemberDesc g_enumsBerBerMembers[2];

/* Each thread has its own context. */
extern __thread AsnCtx g_enumsBerCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
