/* 256-bit floor, ceil, roundscale and reduce.
 *
 * roundscale rounds a to a multiple of 2^-M (M = imm bits 4-7) in the
 * direction of imm bits 0-2 (0 nearest, 1 down, 2 up, 3 toward zero, 4-7
 * the caller's): a * 2^M rounded to integral, scaled back by 2^-M. Every
 * value of magnitude 2^(p-1-M) or more (p the significand's bits, so
 * infinities too) already is such a multiple and comes back as it is; the
 * scaled value of any other lane stays below 2^(p-1), so it never
 * overflows, whatever the caller's direction. (Detecting those lanes by
 * an overflow to infinity fails toward zero and toward the other
 * infinity, where the scaled value stops at the largest finite one.)
 * A NaN comes back quietened.
 *
 * reduce is a - roundscale(a), subtracted in the same direction (nearest,
 * down, up, toward zero, or the caller's for 4-7), so a lane that is its
 * own roundscale gives +0.0, or -0.0 rounding down; an infinite a gives
 * +0.0 and a NaN comes back quietened. */
#include "shapes256.h"
#include "round_scale_kernels.h"

#define TV256_ROUND_SCALE(sfx)                                               \
  TV256_ROUND_SCALE_KERNELS(sfx)                                             \
  TV256_DEF(_mm256_roundscale_##sfx, sfx, (TV256_T(sfx) a, int imm), {      \
    out_ = roundscale_##sfx(pg, TV256_LD(sfx, a), imm);                      \
  })                                                                         \
  TV256_DEF(_mm256_mask_roundscale_##sfx, sfx,                               \
            (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a, int imm), {  \
    out_ = svsel(TV256_KP_##sfx(k), roundscale_##sfx(pg, TV256_LD(sfx, a), imm), TV256_LD(sfx, src)); \
  })                                                                         \
  TV256_DEF(_mm256_maskz_roundscale_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a, int imm), { \
    out_ = svsel(TV256_KP_##sfx(k), roundscale_##sfx(pg, TV256_LD(sfx, a), imm), TV256_ZERO(sfx)); \
  })                                                                         \
  TV256_DEF(_mm256_reduce_##sfx, sfx, (TV256_T(sfx) a, int imm), {          \
    out_ = reduce_##sfx(pg, TV256_LD(sfx, a), imm);                          \
  })                                                                         \
  TV256_DEF(_mm256_mask_reduce_##sfx, sfx,                                   \
            (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a, int imm), {  \
    out_ = svsel(TV256_KP_##sfx(k), reduce_##sfx(pg, TV256_LD(sfx, a), imm), TV256_LD(sfx, src)); \
  })                                                                         \
  TV256_DEF(_mm256_maskz_reduce_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a, int imm), { \
    out_ = svsel(TV256_KP_##sfx(k), reduce_##sfx(pg, TV256_LD(sfx, a), imm), TV256_ZERO(sfx)); \
  })

#if !TV_BUILD_512
TV256_DEF(_mm256_floor_ps, ps, (__m256 a), { out_ = svrintm_x(pg, TV256_LD(ps, a)); })
TV256_DEF(_mm256_floor_pd, pd, (__m256d a), { out_ = svrintm_x(pg, TV256_LD(pd, a)); })
TV256_DEF(_mm256_ceil_ps, ps, (__m256 a), { out_ = svrintp_x(pg, TV256_LD(ps, a)); })
TV256_DEF(_mm256_ceil_pd, pd, (__m256d a), { out_ = svrintp_x(pg, TV256_LD(pd, a)); })
TV256_ROUND_SCALE(ps)
TV256_ROUND_SCALE(pd)
#endif
TV256_ROUND_SCALE(ph)
