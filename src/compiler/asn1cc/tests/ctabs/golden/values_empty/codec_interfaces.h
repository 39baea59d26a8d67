/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_EMPTY_CODEC_INTERFACE_H
#define VALUES_EMPTY_CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_EMPTY_CODEC_INTERFACE_H */
