/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef MY_MODULE_CODEC_INDEX_H
#define MY_MODULE_CODEC_INDEX_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* The member table refers to entries by position, my-field at 1 and kind at 0, so renumbering here
   requires changing those offsets too. */
#define CODEC_IDX_MY_MODULE_KIND 0
#define CODEC_IDX_MY_MODULE_MY_REC_MY_FIELD 1
#define CODEC_IDX_MY_MODULE_MY_REC 2
#define CODEC_IDX_MY_MODULE_REC2 3

#define CODEC_NUM_MY_MODULE 4

#define CODEC_GET_MY_MODULE(id) (&g_myModuleDescs[(id)])

#define CODEC_GET_MY_MODULE_DESC CODEC_GET_MY_MODULE

#define CODEC_GET_MY_MODULE_CTX() (&g_myModuleCtx)

extern AsnDesc g_myModuleDescs[4];

/* Shared by both the MY_REC and REC2 descriptors, which point at its first entry. */
extern AsnCmMemberDesc g_myModuleCmMembers[2];

extern __thread AsnCtx g_myModuleCtx;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* MY_MODULE_CODEC_INDEX_H */
