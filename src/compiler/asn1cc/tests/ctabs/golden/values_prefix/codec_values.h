/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_PREFIX_CODEC_VALUES_H
#define VALUES_PREFIX_CODEC_VALUES_H

#include "values_prefix_codec_interfaces.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Test values defined in codec_values.c, which the test-case template takes the addresses of as
   userData. */
extern ValuesPrefixByte g_valuesPrefixVByte;

extern ValuesPrefixByte g_valuesPrefixVRef;

extern ValuesPrefixColour g_valuesPrefixVColour;

extern ValuesPrefixMsg g_valuesPrefixVMsg;

extern ValuesPrefixKeyed g_valuesPrefixVKeyed;

extern ValuesPrefixBytes g_valuesPrefixVEmpty;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_PREFIX_CODEC_VALUES_H */
