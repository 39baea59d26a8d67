/* The blends of the masked floating-point special operations, around a
 * result `r` that is often a call to the unmasked export: r is computed
 * before the lane mask, so the mask is not live across the call. */
#ifndef TV_NEON128VL_MASK_FP_SPECIAL_H
#define TV_NEON128VL_MASK_FP_SPECIAL_H

#include "mask_fp_common.h"
#include "tv_fp_special.h"

#define TV_MASK_BLEND(src, k, w, r)                                          \
  ({                                                                         \
    __typeof__(r) r_ = (r);                                                  \
    tv_merge_blend((src), MaskToLaneMask((k), (w)), r_);                     \
  })
#define TV_ZERO_BLEND(k, w, r)                                               \
  ({                                                                         \
    __typeof__(r) r_ = (r);                                                  \
    tv_zero_blend(MaskToLaneMask((k), (w)), r_);                             \
  })

#endif
