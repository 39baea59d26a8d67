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

/* BOOLEAN and NULL types are held in one byte each; the NULL ones, Priv and PairC, have no value
   content of their own. */
typedef uint8_t App;

typedef uint8_t Priv;

typedef double Ctx;

typedef int64_t PairA;

typedef uint8_t PairB;

typedef uint8_t PairC;

typedef struct {
    PairA a;
    PairB b;
    PairC c;
} Pair;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
