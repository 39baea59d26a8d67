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

extern Byte g_valuesDerVByte;

extern Byte g_valuesDerVRef;

extern Colour g_valuesDerVColour;

extern Msg g_valuesDerVMsg;

extern Keyed g_valuesDerVKeyed;

extern Bytes g_valuesDerVEmpty;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_VALUES_H */
