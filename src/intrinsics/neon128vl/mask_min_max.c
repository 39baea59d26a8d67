/* Masked integer minimum and maximum, computed on all lanes and blended. */
#include "mask_common.h"

/* Each expansion pairs a view-typed lane function with its masked forms, so the NEON op, the view
   and the width w must agree in signedness and lane size. */
#define TV_MIN_MAX(t, view, w, maxop, minop)                                 \
  TV_LANE_OP2(tv_max_##t, view, maxop)                                       \
  TV_LANE_OP2(tv_min_##t, view, minop)                                       \
  TV_MASK_PAIR2(TV_EXPORTED, max_##t, w, tv_max_##t)                         \
  TV_MASK_PAIR2(TV_EXPORTED, min_##t, w, tv_min_##t)
/* Signedness changes results: bytes 0x80 and 0x01 give max 0x01 under epi8 (-128 < 1) but 0x80
   under epu8 (128 > 1). */
TV_MIN_MAX(epi8, s8, 8, vmaxq_s8, vminq_s8)
TV_MIN_MAX(epu8, u8, 8, vmaxq_u8, vminq_u8)
TV_MIN_MAX(epi16, s16, 16, vmaxq_s16, vminq_s16)
TV_MIN_MAX(epu16, u16, 16, vmaxq_u16, vminq_u16)
TV_MIN_MAX(epi32, s32, 32, vmaxq_s32, vminq_s32)
TV_MIN_MAX(epu32, u32, 32, vmaxq_u32, vminq_u32)
TV_MIN_MAX(epi64, s64, 64, tv_vmax_s64, tv_vmin_s64)
TV_MIN_MAX(epu64, u64, 64, tv_vmax_u64, tv_vmin_u64)
