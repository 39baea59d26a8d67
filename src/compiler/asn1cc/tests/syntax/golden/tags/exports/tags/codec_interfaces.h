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

typedef int64_t E1;

typedef uint8_t E2;

typedef uint8_t E3;

typedef double I1;

/* Unlike the inline Oid array, item is a pointer, so cnt counts uint32_t elements held elsewhere. */
typedef struct {
    uint16_t cnt;
    uint32_t *item;
} I2;

typedef enum {
    A1_ON = 0,
    A1_OFF = 1
} A1;

/* Plain alias, so an A2 value is an int64_t like E1. */
typedef E1 A2;

typedef E2 A3;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
