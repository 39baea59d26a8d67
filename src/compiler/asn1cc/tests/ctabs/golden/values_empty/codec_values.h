/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_EMPTY_CODEC_VALUES_H
#define VALUES_EMPTY_CODEC_VALUES_H

#include "values_empty_codec_interfaces.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_EMPTY_CODEC_VALUES_H */
