/*
 * Values of the bundled Sample.asn (see codec_interfaces.h).
 */
#include "codec_values.h"

Item g_sampleOrderItems[2] = {
    { { 3, (uint8_t *)"X-1" }, 2 },
    { { 3, (uint8_t *)"Y-9" }, 1 },
};

Order g_sampleOrder = { 1, 42, { 3, (uint8_t *)"Ada" }, { 2, g_sampleOrderItems }, 1 };
