/*
 * Values of the bundled Sample.asn (see codec_interfaces.h).
 */
#ifndef CODEC_VALUES_H
#define CODEC_VALUES_H

#include "codec_interfaces.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

extern Order g_sampleOrder;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_VALUES_H */
