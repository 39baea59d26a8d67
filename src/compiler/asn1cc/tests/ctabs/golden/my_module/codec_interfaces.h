/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef MY_MODULE_CODEC_INTERFACE_H
#define MY_MODULE_CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef enum {
    MY_MODULE_KIND_A_B = 0,
    MY_MODULE_KIND_C = 1
} MyModuleKindU8;

/* The enumeration is stored in a single byte rather than in the enum type; MyModuleKindU8 only
   supplies the names for the values 0 and 1. */
typedef uint8_t MyModuleKind;

typedef uint8_t MyModuleMyRecMyField;

typedef struct {
    MyModuleMyRecMyField myField;
    MyModuleKind kind;
} MyModuleMyRec;

/* Rec2 has the same layout as MyModuleMyRec and is described by the same member entries. */
typedef MyModuleMyRec MyModuleRec2;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* MY_MODULE_CODEC_INTERFACE_H */
