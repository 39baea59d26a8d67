/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Bounded typedefs use the narrowest C integer that holds their table bounds; for example Short
   spans -1..200, and 200 exceeds int8_t, so it is int16_t. */
typedef int64_t Unbounded;

typedef uint8_t Byte;

typedef int8_t SignedByte;

typedef int16_t Short;

typedef uint32_t Word;

typedef uint64_t Long;

typedef int32_t Int32;

typedef int64_t Int64;

typedef int64_t Positive;

typedef int64_t Extensible;

typedef uint64_t Huge;

/* int8_t suffices because Named's bounds -1..16 fit a signed byte. */
typedef int8_t Named;

typedef uint16_t Counted;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
