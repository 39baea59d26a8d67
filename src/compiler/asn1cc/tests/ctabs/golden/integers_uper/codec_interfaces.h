/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef int64_t Any;

typedef uint8_t Byte;

typedef int8_t Small;

typedef uint16_t Port;

/* int32_t because Mid's bounds of -40000 and 40000 in the matching descriptor table lie outside
   int16_t's range of -32768 to 32767. */
typedef int32_t Mid;

typedef uint32_t Word;

typedef uint64_t Huge;

typedef int64_t Min5;

typedef int64_t Ext;

typedef int64_t Deep;

typedef int64_t Named;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
