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

/* The index order is the same as in the other enum fixtures. */
#define CODEC_IDX_ENUMS_U16_COLOUR 0
#define CODEC_IDX_ENUMS_U16_SHADE 1
#define CODEC_IDX_ENUMS_U16_MODE 2
#define CODEC_IDX_ENUMS_U16_HOLDER 3

/* The count matches the length of g_enumsU16Descs. */
#define CODEC_NUM_ENUMS_U16 4

#define CODEC_GET_ENUMS_U16(id) (&g_enumsU16Descs[(id)])

#define CODEC_GET_ENUMS_U16_DESC CODEC_GET_ENUMS_U16

#define CODEC_GET_ENUMS_U16_CTX() (&g_enumsU16Ctx)

extern AsnDesc g_enumsU16Descs[4];

/* The two BER member rows belong to Holder. */
extern AsnBerMemberDesc g_enumsU16BerMembers[2];

/* The context is per thread. */
extern __thread AsnCtx g_enumsU16Ctx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
