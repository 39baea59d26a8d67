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

typedef struct {
    uint16_t cnt;
    uint32_t item[64];
} Oid;

typedef double Measure;

typedef uint8_t Nothing;

typedef uint8_t Flag;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
