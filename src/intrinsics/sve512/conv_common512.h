/* Shapes of the 512-bit conversions, on the 256-bit unit's kernels
 * (sve256/conv_kernels.h).
 *
 * A kernel converts the lanes of one piece into containers of one width
 * N: piece h reads the source from byte h * L * (source bytes per lane)
 * and writes the result from byte h * L * (result bytes per lane), with
 * L = TV5_LANES(N) the lanes of a piece; narrow result lanes are written
 * by a truncating store from their containers (TV_CV_ST), so no code
 * moves lanes across a vector and the pieces fill the result in lane
 * order. A result with bytes above its converted lanes (64-bit integers
 * to bytes, doubles to the low floats of a 512-bit value) has them
 * cleared first.
 *
 * Parameters: result type rt, source type at, container width N, source
 * and result lane bits sb and n, kernel K (a tv_cv_ name, or any
 * function of (pg, source pointer)). */
#ifndef TV_SVE512_CONV_COMMON_H
#define TV_SVE512_CONV_COMMON_H

#include "tv_sve512.h"
#include "../sve256/conv_common.h"

/* Source and result of piece h. */
#define TV5_CV_SRC(a, N, sb) ((const char *)(const void *)(a) + h * TV5_LANES(N) * ((sb) / 8))
#define TV5_CV_DST(r, N, n) ((char *)(void *)(r) + h * TV5_LANES(N) * ((n) / 8))
/* Bytes of the converted lanes of a whole 512-bit source or result. */
#define TV5_CV_BYTES(N, n) (512 / (N) * (n) / 8)
/* Every piece converted by K and stored under the predicate PRED
 * (TV5_PG, or a mask predicate of h). */
/* The kernels load the source themselves, and a by-reference argument
 * is memory no one else sees, so the compiler may load and convert it
 * before the FPCR write of TV5_CV_UNDER (-Os does); marking the source
 * as rewritten here, after that write, keeps the conversion inside. */
#define TV5_CV_PIECES(r, a, N, sb, n, K, PRED)                               \
  __asm__ volatile("" : "+m"(a));                                            \
  TV5_FOR(h) {                                                               \
    svuint##N##_t v_ = K(tv_pg512(N), TV5_CV_SRC(&(a), N, sb));              \
    TV_FP_PIN(v_);                                                           \
    TV_CV_ST(N, n)(PRED, TV5_CV_DST(&(r), N, n), v_);                        \
  }
/* r cleared above the converted lanes (when there are such bytes). */
#define TV5_CV_CLEAR_ABOVE(r, N, n)                                          \
  if (TV5_CV_BYTES(N, n) < sizeof(r))                                        \
  __builtin_memset((char *)&(r) + TV5_CV_BYTES(N, n), 0, sizeof(r) - TV5_CV_BYTES(N, n))

/* _mm512_<name>(a) through kernel K. */
#define TV5_CV(name, rt, at, N, sb, n, K)                                    \
  TV_SVE512(rt, _mm512_##name, (at a)) {                                     \
    rt r;                                                                    \
    TV5_CV_CLEAR_ABOVE(r, N, n);                                             \
    TV5_CV_PIECES(r, a, N, sb, n, K, tv_pg512(N));                           \
    return r;                                                                \
  }
/* The same with a rounding or exception argument: FPCR as FPCR_OF(caller's
 * FPCR, rounding) says (tv_fpcr_low_bits, tv5_fpcr_a, or TV5_CV_KEEP to
 * ignore the argument) for the whole conversion, then the caller's back. */
#define TV5_CV_KEEP(fpcr, rounding) (fpcr)
#define TV5_CV_UNDER(FPCR_OF, rounding, body)                                \
  do {                                                                       \
    uint64_t saved_ = tv_fpcr_read(), wanted_ = FPCR_OF(saved_, (rounding)); \
    if (wanted_ != saved_) tv_fpcr_write(wanted_);                           \
    body;                                                                    \
    if (wanted_ != saved_) tv_fpcr_write(saved_);                            \
  } while (0)
#define TV5_CV_R(name, rt, at, N, sb, n, K, FPCR_OF)                         \
  TV_SVE512(rt, _mm512_##name, (at a, int rounding)) {                       \
    rt r;                                                                    \
    TV5_CV_CLEAR_ABOVE(r, N, n);                                             \
    TV5_CV_UNDER(FPCR_OF, rounding, TV5_CV_PIECES(r, a, N, sb, n, K, tv_pg512(N))); \
    return r;                                                                \
  }

/* Masked forms: the result starts as src (bytes above the converted
 * lanes cleared: x86 zeroes them whatever src holds) or zero, and each
 * piece stores its selected lanes over it. kt is the mask type. */
#define TV5_CV_MASKP(N) MaskToPredicate512_3(k, h, N)
#define TV5_CV_MERGE_R(name, rt, at, kt, N, sb, n, K, FPCR_OF)               \
  TV_SVE512(rt, _mm512_mask_##name, (rt src, kt k, at a, int rounding)) {    \
    rt r = src;                                                              \
    TV5_CV_CLEAR_ABOVE(r, N, n);                                             \
    TV5_CV_UNDER(FPCR_OF, rounding, TV5_CV_PIECES(r, a, N, sb, n, K, TV5_CV_MASKP(N))); \
    return r;                                                                \
  }
#define TV5_CV_ZERO_R(name, rt, at, kt, N, sb, n, K, FPCR_OF)                \
  TV_SVE512(rt, _mm512_maskz_##name, (kt k, at a, int rounding)) {           \
    rt r;                                                                    \
    __builtin_memset(&r, 0, sizeof r);                                       \
    TV5_CV_UNDER(FPCR_OF, rounding, TV5_CV_PIECES(r, a, N, sb, n, K, TV5_CV_MASKP(N))); \
    return r;                                                                \
  }
#define TV5_CV_MERGE(name, rt, at, kt, N, sb, n, K)                          \
  TV_SVE512(rt, _mm512_mask_##name, (rt src, kt k, at a)) {                  \
    rt r = src;                                                              \
    TV5_CV_CLEAR_ABOVE(r, N, n);                                             \
    TV5_CV_PIECES(r, a, N, sb, n, K, TV5_CV_MASKP(N));                       \
    return r;                                                                \
  }
#define TV5_CV_ZERO(name, rt, at, kt, N, sb, n, K)                           \
  TV_SVE512(rt, _mm512_maskz_##name, (kt k, at a)) {                         \
    rt r;                                                                    \
    __builtin_memset(&r, 0, sizeof r);                                       \
    TV5_CV_PIECES(r, a, N, sb, n, K, TV5_CV_MASKP(N));                       \
    return r;                                                                \
  }

#endif
