/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef CODEC_VALUES_H
#define CODEC_VALUES_H

#include "codec_interfaces.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Each extern here declares one definition in codec_values.c, with the same type and name. */
extern Byte g_valuesUperStaticVByte;

extern Byte g_valuesUperStaticVRef;

extern Colour g_valuesUperStaticVColour;

extern Msg g_valuesUperStaticVMsg;

extern Keyed g_valuesUperStaticVKeyed;

extern Bytes g_valuesUperStaticVEmpty;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_VALUES_H */
