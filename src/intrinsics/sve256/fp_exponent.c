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
#include "exponent_kernels.h"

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
