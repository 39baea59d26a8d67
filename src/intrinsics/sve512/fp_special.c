/* 512-bit floating-point special operations on both pieces, with the
 * kernels of the 256-bit forms: floor, the correctly rounded reciprocals
 * (recip, rcp_ph) and rsqrt_ph, the rcp14 estimate, square roots, the
 * half-precision getexp, getmant, roundscale, reduce and scalef, and the
 * double and single fixupimm and fpclass. The _round forms of sqrt and
 * scalef decode their argument by bits 0-2 (4-7 the caller's
 * direction); those of getexp, getmant, roundscale, reduce and fixupimm
 * only suppress exceptions and behave as the plain forms.
 *
 * The double and single getexp, getmant, range, reduce, roundscale and
 * scalef call the 256-bit export on each half (libtrovec only:
 * libtrovec512 takes their NEON forms). */
#include "shapes512.h"
#include "tv_scalef.h"
#include "../sve256/rcp14_kernel.h"
#include "../sve256/rsqrt_ph_kernel.h"
#include "../sve256/exponent_kernels.h"
#include "../sve256/round_scale_kernels.h"
#include "../sve256/fixup_kernels.h"

#define FLOOR(va) svrintm_x(pg, va)
TV512_UNARY_PLAIN(floor, pd, FLOOR(va))
TV512_UNARY_PLAIN(floor, ps, FLOOR(va))
TV512_UNARY_MASK(floor, pd, FLOOR(va))
TV512_UNARY_MASK(floor, ps, FLOOR(va))

#define RECIP(sfx, va) svdiv_x(pg, TV256_DUP_##sfx(1.0), va)
TV512_UNARY_PLAIN(recip, pd, RECIP(pd, va))
TV512_UNARY_PLAIN(recip, ps, RECIP(ps, va))
TV512_UNARY_MASK(recip, pd, RECIP(pd, va))
TV512_UNARY_MASK(recip, ps, RECIP(ps, va))
TV512_UNARY_PLAIN(rcp, ph, RECIP(ph, va))
TV512_UNARY_PLAIN(rsqrt, ph, tv_rsqrt_ph_sve(pg, va))

TV512_UNARY_PLAIN(rcp14, pd, rcp14_pd(pg, va))

#define SQRT(va) svsqrt_x(pg, va)
TV512_UNARY_PLAIN(sqrt, pd, SQRT(va))
TV512_UNARY_PLAIN(sqrt, ps, SQRT(va))
TV512_UNARY_PLAIN(sqrt, ph, SQRT(va))
TV512_UNARY_ROUND(sqrt, pd, SetRoundingMode, SQRT(va))
TV512_UNARY_ROUND(sqrt, ps, SetRoundingMode, SQRT(va))
TV512_UNARY_ROUND(sqrt, ph, SetRoundingMode, SQRT(va))

/* Half-precision getexp: floor(log2 |a|) per lane, from the 256-bit
 * export on each half (its C library log2 then stays in libtrovec, so
 * trovec_avx512.o needs no libm). */
static inline __m512h getexp_ph(const __m512h *a) {
  __m512h e;
  TV5_PUT_HALF(e, 0, _mm256_getexp_ph(TV5_HALF(__m256h, *a, 0)));
  TV5_PUT_HALF(e, 1, _mm256_getexp_ph(TV5_HALF(__m256h, *a, 1)));
  return e;
}
TV_SVE512(__m512h, _mm512_getexp_ph, (__m512h a)) { return getexp_ph(&a); }
TV_SVE512(__m512h, _mm512_getexp_round_ph, (__m512h a, int sae)) { return getexp_ph(&a); }

/* Half-precision getmant, lane by lane on the bits. */
static inline __m512h getmant_ph(const __m512h *a, int interv, int sc) {
  __m512h r;
  for (int i = 0; i < 32; i++) r.__u16[i] = getmant_16(a->__u16[i], interv, sc);
  return r;
}
TV_SVE512(__m512h, _mm512_getmant_ph, (__m512h a, int interv, int sc)) { return getmant_ph(&a, interv, sc); }
TV_SVE512(__m512h, _mm512_getmant_round_ph, (__m512h a, int interv, int sc, int sae)) {
  return getmant_ph(&a, interv, sc);
}

/* Half-precision roundscale and reduce (huge values and infinities are
 * their own roundscale before any scaling). */
TV256_ROUND_SCALE_KERNELS(ph)
#define IMM1(op, name, params)                                               \
  TV512_DEF(name, ph, params, {                                              \
    TV512_LD_A(ph);                                                          \
    out_ = op##_ph(pg, va, imm);                                             \
  })
IMM1(roundscale, _mm512_roundscale_ph, (__m512h a, int imm))
IMM1(roundscale, _mm512_roundscale_round_ph, (__m512h a, int imm, int sae))
IMM1(reduce, _mm512_reduce_ph, (__m512h a, int imm))
IMM1(reduce, _mm512_reduce_round_ph, (__m512h a, int imm, int sae))

/* Half-precision scalef: a * 2^floor(b) by FSCALE, then the special rows
 * of tv_scalef.h on floor(b). */
#define SCALEF_PH                                                            \
  {                                                                          \
    TV512_LD_AB(ph);                                                         \
    svfloat16_t fb = svrintm_x(pg, vb);                                      \
    svuint16_t r = svreinterpret_u16_f16(svscale_x(pg, va, svcvt_s16_x(pg, fb))); \
    out_ = svreinterpret_f16_u16(TV_SCALEF_CALL(TV_SCALEF_FIXUP, 16, pg, svreinterpret_u16_f16(va), \
                                                svreinterpret_u16_f16(fb), r, TV_SCALEF_CONSTS_16)); \
  }
TV512_DEF(_mm512_scalef_ph, ph, (__m512h a, __m512h b), SCALEF_PH)
TV512_DEF_ROUND(_mm512_scalef_round_ph, ph, SetRoundingMode, (__m512h a, __m512h b, int rounding), SCALEF_PH)

/* fixupimm: the lanes whose bit in k is set are fixed up (the 256-bit
 * lane kernels), the others keep r's; FPCR.FZ makes a denormal b a
 * zero. imm8 and the exception-suppression argument are not read. */
#define FIXUP(sfx, w, n, cstep, kt)                                          \
  static inline TV512_T(sfx) fixup_##sfx(TV512_T(sfx) r, uint64_t k, const TV512_T(sfx) *a, \
                                         const TV512_T(sfx) *b, const __m512i *c) { \
    int fz = (int)(tv_fpcr_read() >> 24 & 1);                                \
    for (int i = 0; i < n; i++)                                              \
      if (k >> i & 1) r.__u##w[i] = fixup_##w(a->__u##w[i], b->__u##w[i], c->__u32[cstep * i], fz); \
    return r;                                                                \
  }                                                                          \
  static inline TV512_T(sfx) fixup_zero_##sfx(kt k, const TV512_T(sfx) *a, const TV512_T(sfx) *b, \
                                              const __m512i *c) {            \
    TV512_T(sfx) zero;                                                       \
    memset(&zero, 0, sizeof zero);                                           \
    return fixup_##sfx(zero, k, a, b, c);                                    \
  }                                                                          \
  TV_SVE512(TV512_T(sfx), _mm512_fixupimm_##sfx, (TV512_T(sfx) a, TV512_T(sfx) b, __m512i c, int imm8)) { \
    return fixup_##sfx(a, ~0ull, &a, &b, &c);                                \
  }                                                                          \
  TV_SVE512(TV512_T(sfx), _mm512_fixupimm_round_##sfx,                       \
            (TV512_T(sfx) a, TV512_T(sfx) b, __m512i c, int imm8, int sae)) { \
    return fixup_##sfx(a, ~0ull, &a, &b, &c);                                \
  }                                                                          \
  TV_SVE512(TV512_T(sfx), _mm512_mask_fixupimm_##sfx,                        \
            (TV512_T(sfx) a, kt k, TV512_T(sfx) b, __m512i c, int imm8)) {  \
    return fixup_##sfx(a, k, &a, &b, &c);                                    \
  }                                                                          \
  TV_SVE512(TV512_T(sfx), _mm512_mask_fixupimm_round_##sfx,                  \
            (TV512_T(sfx) a, kt k, TV512_T(sfx) b, __m512i c, int imm8, int sae)) { \
    return fixup_##sfx(a, k, &a, &b, &c);                                    \
  }                                                                          \
  TV_SVE512(TV512_T(sfx), _mm512_maskz_fixupimm_##sfx,                       \
            (kt k, TV512_T(sfx) a, TV512_T(sfx) b, __m512i c, int imm8)) {  \
    return fixup_zero_##sfx(k, &a, &b, &c);                                  \
  }                                                                          \
  TV_SVE512(TV512_T(sfx), _mm512_maskz_fixupimm_round_##sfx,                 \
            (kt k, TV512_T(sfx) a, TV512_T(sfx) b, __m512i c, int imm8, int sae)) { \
    return fixup_zero_##sfx(k, &a, &b, &c);                                  \
  }
FIXUP(ps, 32, 16, 1, __mmask16)
FIXUP(pd, 64, 8, 2, __mmask8)

/* fpclass: the 256-bit predicate on each piece, joined into one mask. */
#define FPCLASS(sfx, w, quiet_bit)                                           \
  TV256_FPCLASS_PRED(sfx, w, quiet_bit)                                      \
  TV_SVE512(TV512_K(sfx), _mm512_fpclass_##sfx##_mask, (TV512_T(sfx) a, int imm8)) { \
    uint64_t m = 0;                                                          \
    TV5_FOR(h) {                                                             \
      svbool_t pg = tv_pg512(w);                                             \
      m |= PredicateToMask512(fpclass_pred_##sfx(pg, TV512_LD(sfx, a, h), imm8), h, w); \
    }                                                                        \
    return (TV512_K(sfx))m;                                                  \
  }
FPCLASS(ps, 32, 0x00400000u)
FPCLASS(pd, 64, 0x0008000000000000ull)

#if !TV_BUILD_512
/* Two calls of the 256-bit export, one per half. */
#define HALVES1(name, type, type256, ...)                                    \
  ({                                                                         \
    type r_;                                                                 \
    TV5_PUT_HALF(r_, 0, name(TV5_HALF(type256, a, 0), __VA_ARGS__));         \
    TV5_PUT_HALF(r_, 1, name(TV5_HALF(type256, a, 1), __VA_ARGS__));         \
    r_;                                                                      \
  })
#define HALVES2(name, type, type256, ...)                                    \
  ({                                                                         \
    type r_;                                                                 \
    TV5_PUT_HALF(r_, 0, name(TV5_HALF(type256, a, 0), TV5_HALF(type256, b, 0) __VA_ARGS__)); \
    TV5_PUT_HALF(r_, 1, name(TV5_HALF(type256, a, 1), TV5_HALF(type256, b, 1) __VA_ARGS__)); \
    r_;                                                                      \
  })
#define GETEXP(sfx, type, type256)                                           \
  TV_SVE512(type, _mm512_getexp_##sfx, (type a)) {                           \
    type r_;                                                                 \
    TV5_PUT_HALF(r_, 0, _mm256_getexp_##sfx(TV5_HALF(type256, a, 0)));      \
    TV5_PUT_HALF(r_, 1, _mm256_getexp_##sfx(TV5_HALF(type256, a, 1)));      \
    return r_;                                                               \
  }                                                                          \
  TV_SVE512(type, _mm512_getexp_round_##sfx, (type a, int sae)) { return _mm512_getexp_##sfx##_sve(a); }
GETEXP(pd, __m512d, __m256d)
GETEXP(ps, __m512, __m256)

TV_SVE512(__m512d, _mm512_getmant_pd, (__m512d a, int interv, int sc)) {
  return HALVES1(_mm256_getmant_pd, __m512d, __m256d, interv, sc);
}
TV_SVE512(__m512d, _mm512_getmant_round_pd, (__m512d a, int interv, int sc, int sae)) {
  return _mm512_getmant_pd_sve(a, interv, sc);
}
TV_SVE512(__m512d, _mm512_range_pd, (__m512d a, __m512d b, int imm)) {
  return HALVES2(_mm256_range_pd, __m512d, __m256d, , imm);
}

#define IMM_HALVES(op, sfx, type, type256)                                   \
  TV_SVE512(type, _mm512_##op##_##sfx, (type a, int imm)) {                  \
    return HALVES1(_mm256_##op##_##sfx, type, type256, imm);                 \
  }                                                                          \
  TV_SVE512(type, _mm512_##op##_round_##sfx, (type a, int imm, int sae)) {   \
    return _mm512_##op##_##sfx##_sve(a, imm);                                \
  }
IMM_HALVES(roundscale, pd, __m512d, __m256d)
IMM_HALVES(roundscale, ps, __m512, __m256)
IMM_HALVES(reduce, pd, __m512d, __m256d)
IMM_HALVES(reduce, ps, __m512, __m256)

/* scalef: the 256-bit export per half; the _round forms make both calls
 * under the decoded direction. */
#define SCALEF(sfx, type, type256)                                           \
  TV_SVE512(type, _mm512_scalef_##sfx, (type a, type b)) {                   \
    type r_;                                                                 \
    TV5_PUT_HALF(r_, 0, _mm256_scalef_##sfx(TV5_HALF(type256, a, 0), TV5_HALF(type256, b, 0))); \
    TV5_PUT_HALF(r_, 1, _mm256_scalef_##sfx(TV5_HALF(type256, a, 1), TV5_HALF(type256, b, 1))); \
    return r_;                                                               \
  }                                                                          \
  TV_SVE512(type, _mm512_scalef_round_##sfx, (type a, type b, int rounding)) { \
    uint64_t saved = SetRoundingMode(rounding);                              \
    type r_ = _mm512_scalef_##sfx##_sve(a, b);                               \
    RestoreRoundingMode(saved);                                              \
    return r_;                                                               \
  }
SCALEF(pd, __m512d, __m256d)
SCALEF(ps, __m512, __m256)
#endif
