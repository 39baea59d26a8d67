/* 256-bit getexp, getmant and the masked scalef forms.
 *
 * getexp is floor(log2 |a|): each lane's magnitude, widened exactly to
 * double, goes through the C library's log2 with FPCR rounding toward
 * -infinity, is narrowed back in that direction and rounded down to
 * integral. So 2^-140 gives -140, a zero -infinity, an infinity
 * +infinity and a NaN a quiet NaN of clear sign. FPCR is written back
 * before return.
 *
 * getmant keeps a's fraction and replaces its exponent as the interval
 * selector says (0 [1, 2), 1 [1/2, 2) by the parity of the exponent,
 * 2 [1/2, 1), 3 [3/4, 3/2) by the top fraction bit, any other value
 * keeps the normalised exponent), with the sign the sign selector says
 * (1 clear; 2 negative inputs give the indefinite NaN; any other value
 * a's). A denormal is first normalised: with k leading zero fraction
 * bits its exponent field becomes bias - 1 - k. Lanes are worked one by
 * one on their bits, so flush-to-zero plays no part. */
#include <math.h>

#include "shapes256.h"
#include "tv_fp_round.h"

/* Lane-wise getexp of n lanes under rounding toward -infinity; lanes
 * whose bit in `only` is clear are left as they are in r. */
#define TV256_GETEXP_LANES(sfx, ctype, n)                                    \
  static inline void getexp_lanes_##sfx(const ctype *a, ctype *r, unsigned only) { \
    uint64_t saved = tv_fpcr_read();                                         \
    uint64_t down = tv_fpcr_down(saved);                                     \
    if (down != saved) tv_fpcr_write(down);                                  \
    for (int i = 0; i < n; i++)                                              \
      if (only >> i & 1) {                                                   \
        ctype e = (ctype)log2(fabs((double)a[i]));                           \
        TV_FP_PIN(e);                                                        \
        r[i] = e;                                                            \
      }                                                                      \
    if (down != saved) tv_fpcr_write(saved);                                 \
  }

#define TV256_GETEXP(sfx, ctype, n)                                          \
  TV256_GETEXP_LANES(sfx, ctype, n)                                          \
  TV256_DEF(_mm256_getexp_##sfx, sfx, (TV256_T(sfx) a), {                    \
    TV256_T(sfx) e;                                                          \
    getexp_lanes_##sfx((const ctype *)(void *)a.__u8, (ctype *)(void *)e.__u8, ~0u); \
    out_ = svrintm_x(pg, TV256_LD(sfx, e));                                  \
  })                                                                         \
  TV256_DEF(_mm256_mask_getexp_##sfx, sfx, (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a), { \
    TV256_T(sfx) e;                                                          \
    getexp_lanes_##sfx((const ctype *)(void *)a.__u8, (ctype *)(void *)e.__u8, ~0u); \
    out_ = svsel(TV256_KP_##sfx(k), svrintm_x(pg, TV256_LD(sfx, e)), TV256_LD(sfx, src)); \
  })                                                                         \
  TV256_DEF(_mm256_maskz_getexp_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a), { \
    TV256_T(sfx) e;                                                          \
    memset(&e, 0, sizeof e);                                                 \
    getexp_lanes_##sfx((const ctype *)(void *)a.__u8, (ctype *)(void *)e.__u8, k); \
    out_ = svrintm_x(pg, TV256_LD(sfx, e));                                  \
  })

/* getmant of one lane of w bits with f fraction bits and exponent bias. */
#define TV256_GETMANT_LANE(w, f, bias)                                       \
  static inline uint##w##_t getmant_##w(uint##w##_t x, int interv, int sc) { \
    const uint##w##_t sign_bit = (uint##w##_t)1 << (w - 1);                  \
    const uint##w##_t frac_mask = ((uint##w##_t)1 << f) - 1;                 \
    const uint##w##_t inf = (uint##w##_t)(sign_bit - 1) & ~frac_mask;       \
    const uint##w##_t one = (uint##w##_t)bias << f;                          \
    const uint##w##_t indefinite = sign_bit | inf | (uint##w##_t)1 << (f - 1); \
    uint##w##_t sign = x & sign_bit, mag = x & ~sign_bit;                    \
    if (mag > inf) return x | (uint##w##_t)1 << (f - 1);                     \
    if (mag == 0) return sign && sc != 1 ? (uint##w##_t)(one | sign_bit) : one; \
    if (sign && sc == 2) return indefinite;                                  \
    if (mag == inf) return sign && sc != 1 ? (uint##w##_t)(one | sign_bit) : one; \
    uint##w##_t frac = mag & frac_mask;                                      \
    uint##w##_t exp = mag >> f;                                              \
    if (exp == 0) {                                                          \
      int k = __builtin_clzll((unsigned long long)frac) - (64 - f);          \
      frac = (uint##w##_t)(frac << (k + 1)) & frac_mask;                     \
      exp = (uint##w##_t)(bias - 1 - k);                                     \
    }                                                                        \
    switch (interv) {                                                        \
      case 0: exp = bias; break;                                             \
      case 1: exp = exp & 1 ? bias : bias - 1; break;                        \
      case 2: exp = bias - 1; break;                                         \
      case 3: exp = frac >> (f - 1) ? bias - 1 : bias; break;                \
      default: break;                                                        \
    }                                                                        \
    return (uint##w##_t)((sc == 1 ? 0 : sign) | exp << f | frac);           \
  }
TV256_GETMANT_LANE(16, 10, 15)
TV256_GETMANT_LANE(32, 23, 127)
TV256_GETMANT_LANE(64, 52, 1023)

/* Works the lanes whose bit in k is set; the others keep r's lanes. */
#define TV256_GETMANT(sfx, w, n)                                             \
  static inline TV256_T(sfx) getmant_##sfx(TV256_T(sfx) r, unsigned k, const TV256_T(sfx) *a, \
                                           int interv, int sc) {            \
    for (int i = 0; i < n; i++)                                              \
      if (k >> i & 1) r.__u##w[i] = getmant_##w(a->__u##w[i], interv, sc);   \
    return r;                                                                \
  }                                                                          \
  TV_HIDDEN TV256_T(sfx) _mm256_mask_getmant_##sfx##_sve(TV256_T(sfx) src, TV256_K(sfx) k, \
                                                         TV256_T(sfx) a, int interv, int sc) { \
    return getmant_##sfx(src, k, &a, interv, sc);                            \
  }                                                                          \
  TV256_EXPORT(_mm256_mask_getmant_##sfx, _mm256_mask_getmant_##sfx##_sve) \
  TV_HIDDEN TV256_T(sfx) _mm256_maskz_getmant_##sfx##_sve(TV256_K(sfx) k, TV256_T(sfx) a, \
                                                          int interv, int sc) { \
    TV256_T(sfx) zero;                                                       \
    memset(&zero, 0, sizeof zero);                                           \
    return getmant_##sfx(zero, k, &a, interv, sc);                           \
  }                                                                          \
  TV256_EXPORT(_mm256_maskz_getmant_##sfx, _mm256_maskz_getmant_##sfx##_sve)
#define TV256_GETMANT_PLAIN(sfx, w, n)                                       \
  TV_HIDDEN TV256_T(sfx) _mm256_getmant_##sfx##_sve(TV256_T(sfx) a, int interv, int sc) { \
    return getmant_##sfx(a, ~0u, &a, interv, sc);                            \
  }                                                                          \
  TV256_EXPORT(_mm256_getmant_##sfx, _mm256_getmant_##sfx##_sve)

/* Masked scalef: the unmasked export, then the selection. */
#define TV256_SCALEF_MASKED(sfx)                                             \
  TV256_DEF(_mm256_mask_scalef_##sfx, sfx,                                   \
            (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b), { \
    TV256_T(sfx) r = _mm256_scalef_##sfx(a, b);                              \
    out_ = svsel(TV256_KP_##sfx(k), TV256_LD(sfx, r), TV256_LD(sfx, src));   \
  })                                                                         \
  TV256_DEF(_mm256_maskz_scalef_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b), { \
    TV256_T(sfx) r = _mm256_scalef_##sfx(a, b);                              \
    out_ = svsel(TV256_KP_##sfx(k), TV256_LD(sfx, r), TV256_ZERO(sfx));     \
  })

#if !TV_BUILD_512
TV256_GETEXP(ps, float, 8)
TV256_GETEXP(pd, double, 4)
TV256_GETMANT(ps, 32, 8)
TV256_GETMANT(pd, 64, 4)
TV256_GETMANT_PLAIN(pd, 64, 4)
TV256_SCALEF_MASKED(ps)
TV256_SCALEF_MASKED(pd)
#endif
TV256_GETEXP(ph, _Float16, 16)
TV256_GETMANT(ph, 16, 16)
TV256_GETMANT_PLAIN(ph, 16, 16)
TV256_SCALEF_MASKED(ph)
