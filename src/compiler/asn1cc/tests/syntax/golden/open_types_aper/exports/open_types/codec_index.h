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

/* Members get entries right after the type that holds them (Detail 0, then reason 1 and retry 2),
   and each number must equal the leading field of its g_openTypesDescs entry. */
#define CODEC_IDX_OPEN_TYPES_DETAIL 0
#define CODEC_IDX_OPEN_TYPES_DETAIL_REASON 1
#define CODEC_IDX_OPEN_TYPES_DETAIL_RETRY 2
#define CODEC_IDX_OPEN_TYPES_ERROR 3
#define CODEC_IDX_OPEN_TYPES_ERROR_CODE 4
#define CODEC_IDX_OPEN_TYPES_ERROR_INFO 5
/* ErrorInfo's integer and octetString alternatives have entries; its detail alternative has none
   and reuses index 0, Detail. */
#define CODEC_IDX_OPEN_TYPES_ERROR_INFO_INTEGER 6
#define CODEC_IDX_OPEN_TYPES_ERROR_INFO_OCTET_STRING 7
#define CODEC_IDX_OPEN_TYPES_POINT 8
#define CODEC_IDX_OPEN_TYPES_POINT_FIRST 9
#define CODEC_IDX_OPEN_TYPES_POINT_SECOND 10
#define CODEC_IDX_OPEN_TYPES_LABELLED 11
/* Labelled's second member has no entry of its own and points back at Point, index 8. */
#define CODEC_IDX_OPEN_TYPES_LABELLED_FIRST 12

#define CODEC_NUM_OPEN_TYPES 13

#define CODEC_GET_OPEN_TYPES(id) (&g_openTypesDescs[(id)])

#define CODEC_GET_OPEN_TYPES_DESC CODEC_GET_OPEN_TYPES

#define CODEC_GET_OPEN_TYPES_CTX() (&g_openTypesCtx)

extern AsnDesc g_openTypesDescs[13];

/* Exported so the descriptor table and member table can refer to each other; 11 is the sum of
   member counts: Detail 2, Error 2, ErrorInfo 3, Point 2, Labelled 2. */
extern AsnCmMemberDesc g_openTypesCmMembers[11];

extern __thread AsnCtx g_openTypesCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INDEX_H */
