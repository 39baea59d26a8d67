/* The unmasked 512-bit conversions: integer extension, truncating and
 * saturating narrowing, integers to floating point, between the
 * floating-point formats, bfloat16, and floating point to integers (by
 * the current direction, by a rounding argument or by truncation), inline
 * on every piece with the 256-bit unit's kernels.
 *
 * Rounding arguments, as each name reads its own:
 *   - integers and floats to half precision, _mm512_cvtps_ph and
 *     _mm512_cvt_roundps_ph: bits 0-2 (0-3 nearest, down, up, toward
 *     zero; 4-7 the current direction), FPCR set around the conversion;
 *   - _mm512_cvt_round{epu32,epi64,epu64}_{ps,pd} and _mm512_cvt_roundpd_pslo:
 *     only 8 to 11 name a direction, every other value keeps the current
 *     one;
 *   - half precision to integers (_mm512_cvt_roundph_*): bits 0-2 pick
 *     the rounding instruction, FPCR untouched;
 *   - _mm512_cvt_round{ps,pd}_ep*: 8 to 11 round to nearest, down, up or
 *     toward zero and 4 in the current direction before the range test;
 *     any other value skips the rounding, so the conversion truncates;
 *   - exception arguments (the widening and truncating _round forms) are
 *     not read.
 * The wrappers of the 256-bit build call the exported 256-bit
 * conversion once per half, as the library's conventions want; the
 * 512-bit build converts its one vector inline with the same kernel. */
#include "conv_common512.h"

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

/* ---- Integer width conversions ------------------------------------------ */
#define EXT(name, at, N, sb) TV5_CV(name, I512, at, N, sb, N, tv_cv_##name)
EXT(cvtepu8_epi16, I256, 16, 8)
EXT(cvtepu8_epi32, I128, 32, 8)
EXT(cvtepu8_epi64, I128, 64, 8)
EXT(cvtepu16_epi32, I256, 32, 16)
EXT(cvtepu16_epi64, I128, 64, 16)
EXT(cvtepu32_epi64, I256, 64, 32)
EXT(cvtepi8_epi16, I256, 16, 8)
EXT(cvtepi8_epi32, I128, 32, 8)
EXT(cvtepi8_epi64, I128, 64, 8)
EXT(cvtepi16_epi32, I256, 32, 16)
EXT(cvtepi16_epi64, I128, 64, 16)
EXT(cvtepi32_epi64, I256, 64, 32)

#define NARROW(name, rt, N, n) TV5_CV(name, rt, I512, N, N, n, tv_cv_##name)
NARROW(cvtepi16_epi8, I256, 16, 8)
NARROW(cvtepi32_epi8, I128, 32, 8)
NARROW(cvtepi32_epi16, I256, 32, 16)
NARROW(cvtepi64_epi8, I128, 64, 8)
NARROW(cvtepi64_epi16, I128, 64, 16)
NARROW(cvtepi64_epi32, I256, 64, 32)
NARROW(cvtsepi32_epi8, I128, 32, 8)
NARROW(cvtsepi64_epi8, I128, 64, 8)
NARROW(cvtsepi64_epi16, I128, 64, 16)
NARROW(cvtsepi64_epi32, I256, 64, 32)
NARROW(cvtusepi16_epi8, I256, 16, 8)
NARROW(cvtusepi32_epi8, I128, 32, 8)
NARROW(cvtusepi32_epi16, I256, 32, 16)
NARROW(cvtusepi64_epi8, I128, 64, 8)
NARROW(cvtusepi64_epi16, I128, 64, 16)
NARROW(cvtusepi64_epi32, I256, 64, 32)

/* Wrappers of the 256-bit build: one call of the 256-bit export per half
 * (128-bit results to bytes 0-15 and 16-31 of the result). */
#if TV_BUILD_512
#define WRAP_NARROW(name, N, n) NARROW(name, I256, N, n)
#else
#define WRAP_NARROW(name, N, n)                                              \
  TV_SVE512(I256, _mm512_##name, (I512 a)) {                                 \
    I128 lo = _mm256_##name(TV5_HALF(I256, a, 0));                           \
    I128 hi = _mm256_##name(TV5_HALF(I256, a, 1));                           \
    I256 r;                                                                  \
    __builtin_memcpy(&r, &lo, 16);                                           \
    __builtin_memcpy((char *)&r + 16, &hi, 16);                              \
    return r;                                                                \
  }
#endif
WRAP_NARROW(cvtsepi16_epi8, 16, 8)
WRAP_NARROW(cvtsepi32_epi16, 32, 16)

/* ---- Integers to floating point ----------------------------------------- */
TV5_CV(cvtepi16_ph, __m512h, I512, 16, 16, 16, tv_cv_cvtepi16_ph)
TV5_CV(cvtepu16_ph, __m512h, I512, 16, 16, 16, tv_cv_cvtepu16_ph)
TV5_CV(cvtepi32_ps, __m512, I512, 32, 32, 32, tv_cv_cvtepi32_ps)
TV5_CV(cvtepu32_ps, __m512, I512, 32, 32, 32, tv_cv_cvtepu32_ps)
TV5_CV(cvtepi32_pd, __m512d, I256, 64, 32, 64, tv_cv_cvtepi32_pd)
TV5_CV(cvtepu32_pd, __m512d, I256, 64, 32, 64, tv_cv_cvtepu32_pd)
TV5_CV(cvtepi32lo_pd, __m512d, I512, 64, 32, 64, tv_cv_cvtepi32_pd)
TV5_CV(cvtepu32lo_pd, __m512d, I512, 64, 32, 64, tv_cv_cvtepu32_pd)
TV5_CV(cvtepi32_ph, __m256h, I512, 32, 32, 16, tv_cv_cvtepi32_ph)
TV5_CV(cvtepu32_ph, __m256h, I512, 32, 32, 16, tv_cv_cvtepu32_ph)
TV5_CV(cvtepi64_ps, __m256, I512, 64, 64, 32, tv_cv_cvtepi64_ps)
TV5_CV(cvtepu64_ps, __m256, I512, 64, 64, 32, tv_cv_cvtepu64_ps)
TV5_CV(cvtepi64_pd, __m512d, I512, 64, 64, 64, tv_cv_cvtepi64_pd)
TV5_CV(cvtepu64_pd, __m512d, I512, 64, 64, 64, tv_cv_cvtepu64_pd)
TV5_CV(cvtepi64_ph, __m128h, I512, 64, 64, 16, tv_cv_cvtepi64_ph)
TV5_CV(cvtepu64_ph, __m128h, I512, 64, 64, 16, tv_cv_cvtepu64_ph)

/* Rounding bits 0-2 (0-3 a direction, 4-7 the current one). */
TV5_CV_R(cvt_roundepi16_ph, __m512h, I512, 16, 16, 16, tv_cv_cvtepi16_ph, tv_fpcr_low_bits)
TV5_CV_R(cvt_roundepu16_ph, __m512h, I512, 16, 16, 16, tv_cv_cvtepu16_ph, tv_fpcr_low_bits)
TV5_CV_R(cvt_roundepi32_ph, __m256h, I512, 32, 32, 16, tv_cv_cvtepi32_ph, tv_fpcr_low_bits)
TV5_CV_R(cvt_roundepu32_ph, __m256h, I512, 32, 32, 16, tv_cv_cvtepu32_ph, tv_fpcr_low_bits)
TV5_CV_R(cvt_roundepi64_ph, __m128h, I512, 64, 64, 16, tv_cv_cvtepi64_ph, tv_fpcr_low_bits)
TV5_CV_R(cvt_roundepu64_ph, __m128h, I512, 64, 64, 16, tv_cv_cvtepu64_ph, tv_fpcr_low_bits)
/* Only 8 to 11 name a direction. */
TV5_CV_R(cvt_roundepu32_ps, __m512, I512, 32, 32, 32, tv_cv_cvtepu32_ps, tv5_fpcr_a)
TV5_CV_R(cvt_roundepi64_ps, __m256, I512, 64, 64, 32, tv_cv_cvtepi64_ps, tv5_fpcr_a)
TV5_CV_R(cvt_roundepu64_ps, __m256, I512, 64, 64, 32, tv_cv_cvtepu64_ps, tv5_fpcr_a)
TV5_CV_R(cvt_roundepi64_pd, __m512d, I512, 64, 64, 64, tv_cv_cvtepi64_pd, tv5_fpcr_a)
TV5_CV_R(cvt_roundepu64_pd, __m512d, I512, 64, 64, 64, tv_cv_cvtepu64_pd, tv5_fpcr_a)

/* ---- Between floating-point formats -------------------------------------- */
TV5_CV(cvtpd_ps, __m256, __m512d, 64, 64, 32, tv_cv_cvtpd_ps)
TV5_CV(cvtpd_pslo, __m512, __m512d, 64, 64, 32, tv_cv_cvtpd_ps)
TV5_CV_R(cvt_roundpd_pslo, __m512, __m512d, 64, 64, 32, tv_cv_cvtpd_ps, tv5_fpcr_a)
TV5_CV(cvtpd_ph, __m128h, __m512d, 64, 64, 16, tv_cv_cvtpd_ph)
TV5_CV_R(cvt_roundpd_ph, __m128h, __m512d, 64, 64, 16, tv_cv_cvtpd_ph, tv_fpcr_low_bits)
TV5_CV(cvtxps_ph, __m256h, __m512, 32, 32, 16, tv_cv_cvtxps_ph)
TV5_CV_R(cvtx_roundps_ph, __m256h, __m512, 32, 32, 16, tv_cv_cvtxps_ph, tv_fpcr_low_bits)
TV5_CV_R(cvtps_ph, I256, __m512, 32, 32, 16, tv_cv_cvtxps_ph, tv_fpcr_low_bits)
TV5_CV_R(cvt_roundps_ph, I256, __m512, 32, 32, 16, tv_cv_cvtxps_ph, tv_fpcr_low_bits)
TV5_CV(cvtps_pd, __m512d, __m256, 64, 32, 64, tv_cv_cvtps_pd)
TV5_CV(cvtpslo_pd, __m512d, __m512, 64, 32, 64, tv_cv_cvtps_pd)
TV5_CV(cvtph_ps, __m512, I256, 32, 16, 32, tv_cv_cvtph_ps)
TV5_CV(cvtxph_ps, __m512, __m256h, 32, 16, 32, tv_cv_cvtxph_ps)
TV5_CV_R(cvtx_roundph_ps, __m512, __m256h, 32, 16, 32, tv_cv_cvtxph_ps, TV5_CV_KEEP)
TV5_CV(cvtph_pd, __m512d, __m128h, 64, 16, 64, tv_cv_cvtph_pd)
TV5_CV_R(cvt_roundph_pd, __m512d, __m128h, 64, 16, 64, tv_cv_cvtph_pd, TV5_CV_KEEP)

/* Lane 0, bit for bit (a NaN keeps its payload). */
TV_SVE512(_Float16, _mm512_cvtsh_h, (__m512h a)) {
  _Float16 h;
  __builtin_memcpy(&h, &a, 2);
  return h;
}

/* ---- bfloat16 ------------------------------------------------------------ */
/* Nearest-even with denormals flushed, whatever the caller's FPCR holds:
 * RMode cleared and FZ set around the conversion. */
static inline uint64_t tv5_fpcr_bf16(uint64_t fpcr, int unused) {
  (void)unused;
  return tv_fpcr_bf16(fpcr);
}
TV_SVE512(__m256bh, _mm512_cvtneps_pbh, (__m512 a)) {
  __m256bh r;
  TV5_CV_UNDER(tv5_fpcr_bf16, 0, TV5_CV_PIECES(r, a, 32, 32, 16, tv_cv_cvtneps_pbh_raw, tv_pg512(32)));
  return r;
}
/* b's 16 results in lanes 0-15, a's in lanes 16-31; both are converted
 * before the result is written. */
TV_SVE512(__m512bh, _mm512_cvtne2ps_pbh, (__m512 a, __m512 b)) {
  __m256bh ra, rb;
  TV5_CV_UNDER(tv5_fpcr_bf16, 0, {
    TV5_CV_PIECES(rb, b, 32, 32, 16, tv_cv_cvtneps_pbh_raw, tv_pg512(32));
    TV5_CV_PIECES(ra, a, 32, 32, 16, tv_cv_cvtneps_pbh_raw, tv_pg512(32));
  });
  __m512bh r;
  __builtin_memcpy(&r, &rb, 32);
  __builtin_memcpy((char *)&r + 32, &ra, 32);
  return r;
}
TV5_CV(cvtpbh_ps, __m512, __m256bh, 32, 16, 32, tv_cv_cvtpbh_ps)

/* ---- Floating point to integers ------------------------------------------ */
/* Rounded in the current direction (cvt) or toward zero (cvtt, and the
 * cvtt_round forms, whose argument only suppresses exceptions). */
#define TO_INT3(src, to, rt, at, N, sb, n)                                   \
  TV5_CV(cvt##src##_##to, rt, at, N, sb, n, tv_cv_cvt##src##_##to)           \
  TV5_CV(cvtt##src##_##to, rt, at, N, sb, n, tv_cv_cvtt##src##_##to)         \
  TV5_CV_R(cvtt_round##src##_##to, rt, at, N, sb, n, tv_cv_cvtt##src##_##to, TV5_CV_KEEP)
TO_INT3(ps, epi32, I512, __m512, 32, 32, 32)
TO_INT3(ps, epi64, I512, __m256, 64, 32, 64)
TO_INT3(ps, epu64, I512, __m256, 64, 32, 64)
TO_INT3(pd, epi32, I256, __m512d, 64, 64, 32)
TO_INT3(pd, epu32, I256, __m512d, 64, 64, 32)
TO_INT3(ph, epi16, I512, __m512h, 16, 16, 16)
TO_INT3(ph, epu16, I512, __m512h, 16, 16, 16)
TO_INT3(ph, epi32, I512, __m256h, 32, 16, 32)
TO_INT3(ph, epu32, I512, __m256h, 32, 16, 32)
TO_INT3(ph, epi64, I512, __m128h, 64, 16, 64)
TO_INT3(ph, epu64, I512, __m128h, 64, 16, 64)
TV5_CV(cvtpd_epi64, I512, __m512d, 64, 64, 64, tv_cv_cvtpd_epi64)
TV5_CV_R(cvtt_roundpd_epi64, I512, __m512d, 64, 64, 64, tv_cv_cvttpd_epi64, TV5_CV_KEEP)

/* The wrappers: one call of the 256-bit conversion per half (an SAE
 * argument dropped); inline in the 512-bit build. */
#if TV_BUILD_512
#define WRAP(name, name256, rt, at, h256, N, sb, n, K) TV5_CV(name, rt, at, N, sb, n, K)
#define WRAP_SAE(name, name256, rt, at, h256, N, sb, n, K)                   \
  TV5_CV_R(name, rt, at, N, sb, n, K, TV5_CV_KEEP)
#else
#define WRAP_BODY(name256, h256)                                             \
  {                                                                          \
    __m512i r;                                                               \
    TV5_PUT_HALF(r, 0, name256(TV5_HALF(h256, a, 0)));                       \
    TV5_PUT_HALF(r, 1, name256(TV5_HALF(h256, a, 1)));                       \
    return r;                                                                \
  }
#define WRAP(name, name256, rt, at, h256, N, sb, n, K)                       \
  TV_SVE512(rt, _mm512_##name, (at a)) WRAP_BODY(name256, h256)
#define WRAP_SAE(name, name256, rt, at, h256, N, sb, n, K)                   \
  TV_SVE512(rt, _mm512_##name, (at a, int sae)) { (void)sae; WRAP_BODY(name256, h256) }
#endif
WRAP(cvtpd_epu64, _mm256_cvtpd_epu64, I512, __m512d, __m256d, 64, 64, 64, tv_cv_cvtpd_epu64)
WRAP(cvttpd_epi64, _mm256_cvttpd_epi64, I512, __m512d, __m256d, 64, 64, 64, tv_cv_cvttpd_epi64)
WRAP(cvttpd_epu64, _mm256_cvttpd_epu64, I512, __m512d, __m256d, 64, 64, 64, tv_cv_cvttpd_epu64)
WRAP_SAE(cvtt_roundpd_epu64, _mm256_cvttpd_epu64, I512, __m512d, __m256d, 64, 64, 64,
         tv_cv_cvttpd_epu64)
WRAP(cvtps_epu32, _mm256_cvtps_epu32, I512, __m512, __m256, 32, 32, 32, tv_cv_cvtps_epu32)
WRAP(cvttps_epu32, _mm256_cvttps_epu32, I512, __m512, __m256, 32, 32, 32, tv_cv_cvttps_epu32)
WRAP_SAE(cvtt_roundps_epu32, _mm256_cvttps_epu32, I512, __m512, __m256, 32, 32, 32,
         tv_cv_cvttps_epu32)

/* Half precision to integers by a rounding argument: bits 0-2 choose
 * the rounding instruction (4-7 the current direction); FPCR untouched. */
static inline unsigned tv5_how_instruction(int rounding) {
  unsigned r = (unsigned)rounding & 7;
  return r < 4 ? r : TV_RINT_CURRENT;
}
#define ROUND_PH(to, rt, at, N, n)                                           \
  static inline svuint##N##_t insn_ph_##to(svbool_t pg, const void *a, int rounding) { \
    return tv_cvr_ph_##to(pg, a, tv5_how_instruction(rounding));             \
  }                                                                          \
  TV_SVE512(rt, _mm512_cvt_roundph_##to, (at a, int rounding)) {             \
    rt r;                                                                    \
    TV5_FOR(h) {                                                             \
      svuint##N##_t v = insn_ph_##to(tv_pg512(N), TV5_CV_SRC(&a, N, 16), rounding); \
      TV_CV_ST(N, n)(tv_pg512(N), TV5_CV_DST(&r, N, n), v);                  \
    }                                                                        \
    return r;                                                                \
  }
ROUND_PH(epi16, I512, __m512h, 16, 16)
ROUND_PH(epu16, I512, __m512h, 16, 16)
ROUND_PH(epi32, I512, __m256h, 32, 32)
ROUND_PH(epu32, I512, __m256h, 32, 32)
ROUND_PH(epi64, I512, __m128h, 64, 64)
ROUND_PH(epu64, I512, __m128h, 64, 64)

/* Single and double precision to integers by a rounding argument: 8 to 11
 * round to nearest, down, up or toward zero and 4 in the current
 * direction before the range test; any other value leaves the value as it
 * is, so the range test sees it unrounded and the conversion truncates.
 * FPCR untouched. */
static inline unsigned tv5_how_d(int rounding) {
  switch (rounding) {
    case 8: return TV_RINT_NEAREST;
    case 9: return TV_RINT_DOWN;
    case 10: return TV_RINT_UP;
    case 11: return TV_RINT_ZERO;
    case 4: return TV_RINT_CURRENT;
    default: return TV_RINT_NONE;
  }
}
#define ROUND_D(src, to, rt, at, N, sb, n)                                   \
  TV_SVE512(rt, _mm512_cvt_round##src##_##to, (at a, int rounding)) {        \
    rt r;                                                                    \
    unsigned how = tv5_how_d(rounding);                                      \
    TV5_CV_CLEAR_ABOVE(r, N, n);                                             \
    TV5_FOR(h) {                                                             \
      svuint##N##_t v = tv_cvr_##src##_##to(tv_pg512(N), TV5_CV_SRC(&a, N, sb), how); \
      TV_CV_ST(N, n)(tv_pg512(N), TV5_CV_DST(&r, N, n), v);                  \
    }                                                                        \
    return r;                                                                \
  }
ROUND_D(ps, epu32, I512, __m512, 32, 32, 32)
ROUND_D(ps, epu64, I512, __m256, 64, 32, 64)
ROUND_D(pd, epi32, I256, __m512d, 64, 64, 32)
ROUND_D(pd, epu32, I256, __m512d, 64, 64, 32)
ROUND_D(pd, epu64, I512, __m512d, 64, 64, 64)
