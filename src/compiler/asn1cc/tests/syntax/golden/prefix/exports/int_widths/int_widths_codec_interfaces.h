/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef INT_WIDTHS_CODEC_INTERFACE_H
#define INT_WIDTHS_CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* The same widths as the unprefixed Unbounded through Counted typedefs, but the IntWidths prefix
   keeps these names from colliding with another module's Byte or Short. */
typedef int64_t IntWidthsUnbounded;

typedef uint8_t IntWidthsByte;

typedef int8_t IntWidthsSignedByte;

typedef int16_t IntWidthsShort;

typedef uint32_t IntWidthsWord;

typedef uint64_t IntWidthsLong;

typedef int32_t IntWidthsInt32;

typedef int64_t IntWidthsInt64;

typedef int64_t IntWidthsPositive;

typedef int64_t IntWidthsExtensible;

typedef uint64_t IntWidthsHuge;

/* int8_t suffices: Named's bounds -1..16 fit a signed byte. */
typedef int8_t IntWidthsNamed;

typedef uint16_t IntWidthsCounted;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* INT_WIDTHS_CODEC_INTERFACE_H */
