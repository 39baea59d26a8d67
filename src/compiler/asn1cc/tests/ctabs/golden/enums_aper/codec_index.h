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

/* Holder comes last, after the enumerated types its members refer to. */
#define CODEC_IDX_ENUMS_APER_COLOUR 0
#define CODEC_IDX_ENUMS_APER_SHADE 1
#define CODEC_IDX_ENUMS_APER_MODE 2
#define CODEC_IDX_ENUMS_APER_HOLDER 3

/* The count equals the length of g_enumsAperDescs. */
#define CODEC_NUM_ENUMS_APER 4

#define CODEC_GET_ENUMS_APER(id) (&g_enumsAperDescs[(id)])

#define CODEC_GET_ENUMS_APER_DESC CODEC_GET_ENUMS_APER

#define CODEC_GET_ENUMS_APER_CTX() (&g_enumsAperCtx)

extern AsnDesc g_enumsAperDescs[4];

/* The two rows are Holder's members, c and m. */
extern AsnCmMemberDesc g_enumsAperCmMembers[2];

/* The context is thread-local, one per thread. */
extern __thread AsnCtx g_enumsAperCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
