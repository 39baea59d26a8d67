/* Shapes shared by the 256-bit SVE conversions.
 *
 * Every conversion is one kernel (conv_kernels.h, shared with the 512-bit
 * unit): it loads its source from the operand's storage under the 32-byte
 * governing predicate and returns the converted lanes in containers of one
 * element width N (a narrow result lane sits in the low bits of its container, as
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
 * Predicates come from the unit's frame (tv_sve256.h: the governing
 * predicate, MaskToPredicate). Nothing here reads the vector length or
 * uses a predicate image, so the same code runs in the 512-bit build.
 * There it exports only the half-precision and bfloat16 conversions,
 * which exist on SVE alone; the others wait for their NEON forms and are
 * kept out of that build with #if !TV_BUILD_512. */
#ifndef TV_SVE256_CONV_COMMON_H
#define TV_SVE256_CONV_COMMON_H

#include "tv_internal.h"
#include "tv_sve256.h"
#include "conv_kernels.h"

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

/* The exported form, as the frame's TV_SVE256. */
#define TV_CV_FORM(ret, name, params)                                        \
  TV_HIDDEN ret name##_sve params;                                           \
  TROVEC_EXPORT_TWIN(name, name##_sve)                                       \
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
    svuint##N##_t v = tv_cv_##sfx(tv_pg256(N), &a);                                       \
    rt r;                                                                    \
    if ((L) * (n) / 8 < sizeof(rt)) TV_CV_ZERO(r);                           \
    TV_CV_ST(N, n)(tv_pg256(N), &r, v);                                     \
    return r;                                                                \
  }
#define TV_CV_MERGE(sfx, rt, at, kt, N, n, L)                                \
  TV_CV_FORM(rt, _mm256_mask_##sfx, (rt src, kt k, at a)) {                  \
    svuint##N##_t v = tv_cv_##sfx(tv_pg256(N), &a);                                       \
    rt r;                                                                    \
    if (sizeof(rt) == 32) {                                                  \
      svuint##N##_t s = svld1_u##N(tv_pg256(N), (const void *)&src);        \
      TV_CV_ST(N, n)(tv_pg256(N), &r, svsel_u##N(MaskToPredicate(k, N), v, s)); \
    } else {                                                                 \
      TV_CV_KEEP(r, src, (L) * (n) / 8);                                     \
      TV_CV_ST(N, n)(MaskToPredicate(k, N), &r, v);                              \
    }                                                                        \
    return r;                                                                \
  }
#define TV_CV_ZEROED(sfx, rt, at, kt, N, n, L)                               \
  TV_CV_FORM(rt, _mm256_maskz_##sfx, (kt k, at a)) {                         \
    svuint##N##_t v = tv_cv_##sfx(tv_pg256(N), &a);                                       \
    rt r;                                                                    \
    if (sizeof(rt) == 32) {                                                  \
      v = svsel_u##N(MaskToPredicate(k, N), v, svdup_n_u##N(0));                 \
      TV_CV_ST(N, n)(tv_pg256(N), &r, v);                                   \
    } else {                                                                 \
      TV_CV_ZERO(r);                                                         \
      TV_CV_ST(N, n)(MaskToPredicate(k, N), &r, v);                              \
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
