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
#include "tv_fp_round.h"

/* v rounded to integral by selector s (bits 0-2). */
#define TV256_RINT(v, s)                                                     \
  ({                                                                         \
    __typeof__(v) rint_;                                                     \
    switch ((unsigned)(s) & 7) {                                             \
      case 0: rint_ = svrintn_x(pg, v); break;                               \
      case 1: rint_ = svrintm_x(pg, v); break;                               \
      case 2: rint_ = svrintp_x(pg, v); break;                               \
      case 3: rint_ = svrintz_x(pg, v); break;                               \
      default: rint_ = svrinti_x(pg, v); break;                              \
    }                                                                        \
    rint_;                                                                   \
  })

/* Magnitude 2^(p-1-M) as lane bits: biased exponent bias + p - 1 - M. */
#define TV256_WHOLE_ps(m) (((uint32_t)(127 + 23) - (m)) << 23)
#define TV256_WHOLE_pd(m) (((uint64_t)(1023 + 52) - (m)) << 52)
#define TV256_WHOLE_ph(m) ((uint16_t)((15u + 10u - (m)) << 10))
#define TV256_INF_ps 0x7F800000u
#define TV256_INF_pd 0x7FF0000000000000ull
#define TV256_INF_ph ((uint16_t)0x7C00)

#define TV256_ROUND_SCALE(sfx)                                               \
  static inline TV256_V(sfx) roundscale_##sfx(svbool_t pg, TV256_V(sfx) va, int imm) { \
    unsigned m = (unsigned)imm >> 4 & 15;                                    \
    TV256_V(sfx) whole = TV256_ASF_##sfx(TV256_DUPU_##sfx(TV256_WHOLE_##sfx(m))); \
    TV256_V(sfx) t = svscale_x(pg, va, (TV256_SI_##sfx)m);                   \
    TV256_V(sfx) u = svscale_x(pg, TV256_RINT(t, imm), -(TV256_SI_##sfx)m);  \
    return svsel(svacge(pg, va, whole), va, u);                              \
  }                                                                          \
  static inline TV256_V(sfx) reduce_##sfx(svbool_t pg, TV256_V(sfx) va, int imm) { \
    TV256_V(sfx) u = roundscale_##sfx(pg, va, imm);                          \
    TV256_V(sfx) d = TV_UNDER_FPCR(tv_fpcr_low_bits(tv_saved_, imm), TV256_V(sfx), \
                                   svsub_x(pg, va, u), va, u);               \
    svbool_t inf = svcmpeq(pg, svabs_x(pg, va), TV256_ASF_##sfx(TV256_DUPU_##sfx(TV256_INF_##sfx))); \
    return svsel(inf, TV256_ZERO(sfx), d);                                   \
  }                                                                          \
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
