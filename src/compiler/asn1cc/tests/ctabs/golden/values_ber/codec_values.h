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

extern Byte g_valuesBerVByte;

extern Byte g_valuesBerVRef;

extern Colour g_valuesBerVColour;

extern Msg g_valuesBerVMsg;

extern Keyed g_valuesBerVKeyed;

extern Bytes g_valuesBerVEmpty;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_VALUES_H */
