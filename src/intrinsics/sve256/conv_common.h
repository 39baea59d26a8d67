/* Shapes shared by the 256-bit SVE conversions.
 *
 * Every conversion is one kernel: it loads its source from the operand's
 * storage and returns the converted lanes in containers of one element
 * width N (a narrow result lane sits in the low bits of its container, as
 * SVE's narrowing conversions leave it). The exported forms then store
 * the containers through one predicate into the result:
 *   - unmasked: all lanes, into a result whose bytes above the converted
 *     lanes are zero;
 *   - mask_, maskz_ with a 256-bit result: every lane, the unselected
 *     ones taken from src or zero by a select in the register, so the one
 *     store follows every read (the result buffer may be an operand's
 *     storage);
 *   - mask_, maskz_ with a 128-bit result (a local returned in registers):
 *     the selected lanes, onto a copy of src whose bytes above the
 *     converted lanes are cleared (x86 zeroes them whatever src holds), or
 *     onto zeros;
 *   - narrowing stores: the selected lanes straight to the caller's
 *     address, so exactly their bytes are written.
 * A narrow element is written by a truncating store (st1b/st1h/st1w) from
 * its container, so no code here permutes lanes across the vector.
 *
 * The code never reads the vector length: every predicate covers exactly
 * the 32 bytes of one 256-bit value. The same code therefore runs in the
 * 512-bit build, where it stands in (a weak export) until a NEON form is
 * exported there. */
#ifndef TV_SVE256_CONV_COMMON_H
#define TV_SVE256_CONV_COMMON_H

#include <arm_sve.h>

#include "tv_fp_round.h"
#include "tv_internal.h"

/* All lanes of one 256-bit value, for N-bit elements. */
#define TV_CV_ALL8 svwhilelt_b8_u32(0, 32)
#define TV_CV_ALL16 svwhilelt_b16_u32(0, 16)
#define TV_CV_ALL32 svwhilelt_b32_u32(0, 8)
#define TV_CV_ALL64 svwhilelt_b64_u32(0, 4)

/* Lane i of the N-bit lanes is active when bit i of k is set; bits at or
 * above the lane count fall outside the all-lanes predicate. */
#define TV_CV_KPRED(N)                                                       \
  static inline svbool_t tv_cv_kpred##N(uint64_t k) {                        \
    svbool_t pg = TV_CV_ALL##N;                                              \
    svuint##N##_t bit = svlsr_u##N##_x(pg, svdup_n_u##N((uint##N##_t)k),     \
                                       svindex_u##N(0, 1));                  \
    return svcmpne_n_u##N(pg, svand_n_u##N##_x(pg, bit, 1), 0);              \
  }
TV_CV_KPRED(16)
TV_CV_KPRED(32)
TV_CV_KPRED(64)

/* Store of n-bit elements from N-bit containers: TV_CV_ST(N, n). */
#define TV_CV_ST(N, n) TV_CV_ST_##N##_##n
#define TV_CV_ST_16_16(pg, p, v) svst1_u16(pg, (uint16_t *)(p), v)
#define TV_CV_ST_32_32(pg, p, v) svst1_u32(pg, (uint32_t *)(p), v)
#define TV_CV_ST_64_64(pg, p, v) svst1_u64(pg, (uint64_t *)(p), v)
#define TV_CV_ST_16_8(pg, p, v) svst1b_u16(pg, (uint8_t *)(p), v)
#define TV_CV_ST_32_8(pg, p, v) svst1b_u32(pg, (uint8_t *)(p), v)
#define TV_CV_ST_32_16(pg, p, v) svst1h_u32(pg, (uint16_t *)(p), v)
#define TV_CV_ST_64_8(pg, p, v) svst1b_u64(pg, (uint8_t *)(p), v)
#define TV_CV_ST_64_16(pg, p, v) svst1h_u64(pg, (uint16_t *)(p), v)
#define TV_CV_ST_64_32(pg, p, v) svst1w_u64(pg, (uint32_t *)(p), v)

/* The exported form: hidden <name>_sve, exported under the plain name.
 * libtrovec512 exports it weakly, so a NEON form exported there later
 * takes the name without any change here. */
#if TV_BUILD_512
#define TV_CV_EXPORT(plain, twin)                                            \
  extern __typeof__(twin) plain                                              \
      __attribute__((weak, alias(#twin), visibility("default")));
#else
#define TV_CV_EXPORT(plain, twin) TROVEC_EXPORT_TWIN(plain, twin)
#endif
#define TV_CV_FORM(ret, name, params)                                        \
  TV_HIDDEN ret name##_sve params;                                           \
  TV_CV_EXPORT(name, name##_sve)                                             \
  TV_HIDDEN ret name##_sve params

/* Result start: zero, or src, with bytes from `keep` on cleared. */
#define TV_CV_ZERO(r) __builtin_memset(&(r), 0, sizeof(r))
#define TV_CV_KEEP(r, src, keep)                                             \
  do {                                                                       \
    (r) = (src);                                                             \
    if ((keep) < sizeof(r))                                                  \
      __builtin_memset((unsigned char *)&(r) + (keep), 0, sizeof(r) - (keep)); \
  } while (0)

/* The three forms of a one-source conversion whose kernel is
 * tv_cv_<sfx>(const void *a): result type rt, source type at, N-bit
 * containers holding L lanes of n bits each, mask type kt.
 *   TV_CV_PLAIN  _mm256_<sfx>(a)
 *   TV_CV_MERGE  _mm256_mask_<sfx>(src, k, a)
 *   TV_CV_ZEROED _mm256_maskz_<sfx>(k, a) */
#define TV_CV_PLAIN(sfx, rt, at, N, n, L)                                    \
  TV_CV_FORM(rt, _mm256_##sfx, (at a)) {                                     \
    svuint##N##_t v = tv_cv_##sfx(&a);                                       \
    rt r;                                                                    \
    if ((L) * (n) / 8 < sizeof(rt)) TV_CV_ZERO(r);                           \
    TV_CV_ST(N, n)(TV_CV_ALL##N, &r, v);                                     \
    return r;                                                                \
  }
#define TV_CV_MERGE(sfx, rt, at, kt, N, n, L)                                \
  TV_CV_FORM(rt, _mm256_mask_##sfx, (rt src, kt k, at a)) {                  \
    svuint##N##_t v = tv_cv_##sfx(&a);                                       \
    rt r;                                                                    \
    if (sizeof(rt) == 32) {                                                  \
      svuint##N##_t s = svld1_u##N(TV_CV_ALL##N, (const void *)&src);        \
      TV_CV_ST(N, n)(TV_CV_ALL##N, &r, svsel_u##N(tv_cv_kpred##N(k), v, s)); \
    } else {                                                                 \
      TV_CV_KEEP(r, src, (L) * (n) / 8);                                     \
      TV_CV_ST(N, n)(tv_cv_kpred##N(k), &r, v);                              \
    }                                                                        \
    return r;                                                                \
  }
#define TV_CV_ZEROED(sfx, rt, at, kt, N, n, L)                               \
  TV_CV_FORM(rt, _mm256_maskz_##sfx, (kt k, at a)) {                         \
    svuint##N##_t v = tv_cv_##sfx(&a);                                       \
    rt r;                                                                    \
    if (sizeof(rt) == 32) {                                                  \
      v = svsel_u##N(tv_cv_kpred##N(k), v, svdup_n_u##N(0));                 \
      TV_CV_ST(N, n)(TV_CV_ALL##N, &r, v);                                   \
    } else {                                                                 \
      TV_CV_ZERO(r);                                                         \
      TV_CV_ST(N, n)(tv_cv_kpred##N(k), &r, v);                              \
    }                                                                        \
    return r;                                                                \
  }
#define TV_CV_MASKED(sfx, rt, at, kt, N, n, L)                               \
  TV_CV_MERGE(sfx, rt, at, kt, N, n, L)                                      \
  TV_CV_ZEROED(sfx, rt, at, kt, N, n, L)
#define TV_CV_ALL3(sfx, rt, at, kt, N, n, L)                                 \
  TV_CV_PLAIN(sfx, rt, at, N, n, L)                                          \
  TV_CV_MASKED(sfx, rt, at, kt, N, n, L)

#endif
