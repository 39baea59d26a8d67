/* 256-bit fused multiply-add family (the operations: fma_ops.h), plain
 * and in its mask_, mask3_ and maskz_ forms. */
#include "shapes256.h"
#include "fma_ops.h"

#define TV256_FMA(sfx) TV_FMA_OPS(TV256_TERNARY, sfx)

#if !TV_BUILD_512
TV256_FMA(ps)
TV256_FMA(pd)
#endif
TV256_FMA(ph)
