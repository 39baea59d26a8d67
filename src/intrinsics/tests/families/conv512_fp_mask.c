/* The masked 512-bit conversions between floating point and integers
 * that both libraries export (no SVE form), against x86 silicon
 * (AVX-512F/DQ), in all four MXCSR directions: float to integer in the
 * current direction, truncating, and truncating with an exception
 * argument, over the threshold grid (+-2^31, +-2^32, +-2^63, +-2^64 and
 * neighbours, ties, -0.5, -1.0, NaN, +-inf) and random lanes; integers to
 * float, with rounding arguments 4 and 8 to 11. Masks: no lane, every
 * lane, one half's lanes, then random ones; src random.
 *
 * Floating-point widths: float to double and back, half to float and
 * float to half (immediates 0 to 11 and 255: bit 2 keeps the direction).
 *
 * GCC's headers lack _mm512_mask_cvtepu32lo_pd, _mm512_mask_cvtpslo_pd
 * and _mm512_mask_cvtpd_pslo: the x86 side composes them from the masked
 * conversion of the low half (into the low half, the rest zero). */
#include "conv256_cases.h"

const char tv_family_name[] = "conv512_fp_mask";

#define I512 __m512i
#define I256 __m256i

#if TV_REFERENCE_SIDE
#define _mm512_mask_cvtepu32lo_pd(src, k, a) _mm512_mask_cvtepu32_pd(src, k, _mm512_castsi512_si256(a))
#define _mm512_mask_cvtpslo_pd(src, k, a) _mm512_mask_cvtps_pd(src, k, _mm512_castps512_ps256(a))
static __m512 pslo_of(__m256 lo) {
  __m512 r = _mm512_setzero_ps();
  memcpy(&r, &lo, 32);
  return r;
}
#define _mm512_mask_cvtpd_pslo(src, k, a) pslo_of(_mm512_mask_cvtpd_ps(_mm512_castps512_ps256(src), k, a))
#endif

/* The rounding arguments x86 defines: 4, then 8 to 11. */
#define EACH_ROUNDING(M, ...)                                                \
  M(4, __VA_ARGS__) M(8, __VA_ARGS__) M(9, __VA_ARGS__) M(10, __VA_ARGS__) M(11, __VA_ARGS__)

#define MASKED_I(what, rt, at, kt, ltype, L, lanes, call_m, call_z)           \
  for (int i_ = 0; i_ < 7; i_++) {                                         \
    kt k = (kt)tv_half_mask_case(t, i_, L, 5);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    at a;                                                                    \
    if (i_ < 5) {                                                            \
      ltype x_[L];                                                           \
      for (unsigned j_ = 0; j_ < L; j_++)                                    \
        x_[j_] = (ltype)k_fp_edges[(i_ * L + j_) % COUNT(k_fp_edges)];       \
      memcpy(&a, x_, sizeof a);                                              \
    } else {                                                                 \
      TV_CRAND(at, b_, lanes);                                               \
      a = b_;                                                                \
    }                                                                        \
    rt r_[2] = {call_m, call_z};                                             \
    TV_OUT(t, what, r_);                                                     \
  }
#define MASKED_TRUNC(src_, to, rt, at, kt, ltype, L, lanes)                  \
  MASKED_I("_mm512_mask[z]_cvtt_round" #src_ "_" #to, rt, at, kt, ltype, L, lanes, \
         _mm512_mask_cvtt_round##src_##_##to(src, k, a, 8), _mm512_maskz_cvtt_round##src_##_##to(k, a, 8)) \
  MASKED_I("_mm512_mask[z]_cvt" #src_ "_" #to, rt, at, kt, ltype, L, lanes,    \
         _mm512_mask_cvt##src_##_##to(src, k, a), _mm512_maskz_cvt##src_##_##to(k, a)) \
  MASKED_I("_mm512_mask[z]_cvtt" #src_ "_" #to, rt, at, kt, ltype, L, lanes,   \
         _mm512_mask_cvtt##src_##_##to(src, k, a), _mm512_maskz_cvtt##src_##_##to(k, a))
static void masked_truncation(tv_ctx *t) {
  MASKED_TRUNC(ps, epi32, I512, __m512, __mmask16, float, 16, TV_LF32)
  MASKED_TRUNC(ps, epu32, I512, __m512, __mmask16, float, 16, TV_LF32)
  MASKED_TRUNC(ps, epi64, I512, __m256, __mmask8, float, 8, TV_LF32)
  MASKED_TRUNC(ps, epu64, I512, __m256, __mmask8, float, 8, TV_LF32)
  MASKED_TRUNC(pd, epi32, I256, __m512d, __mmask8, double, 8, TV_LF64)
  MASKED_TRUNC(pd, epu32, I256, __m512d, __mmask8, double, 8, TV_LF64)
  MASKED_TRUNC(pd, epi64, I512, __m512d, __mmask8, double, 8, TV_LF64)
  MASKED_TRUNC(pd, epu64, I512, __m512d, __mmask8, double, 8, TV_LF64)
}

/* The masked integer-to-float forms over random lanes (most of them
 * round) mixed with the integer limits. */
#define MASKED_F(what, rt, at, kt, L, lanes, kind, call_m, call_z)           \
  for (int i_ = 0; i_ < 7; i_++) {                                         \
    kt k = (kt)tv_half_mask_case(t, i_, L, 5);                               \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(at, a, lanes);                                                  \
    rt r_[2] = {call_m, call_z};                                             \
    TV_OUTK(t, what, r_, kind);                                              \
  }
#define MZF(op, rt, at, kt, L, lanes, kind)                                  \
  MASKED_F("_mm512_mask[z]_" #op, rt, at, kt, L, lanes, kind, _mm512_mask_##op(src, k, a), \
           _mm512_maskz_##op(k, a))
#define MZF_R(r, op, rt, at, kt, L, lanes, kind)                             \
  MASKED_F("_mm512_mask[z]_" #op, rt, at, kt, L, lanes, kind, _mm512_mask_##op(src, k, a, r), \
           _mm512_maskz_##op(k, a, r))
static void masked_floating(tv_ctx *t) {
  MZF(cvtepu32_ps, __m512, I512, __mmask16, 16, TV_I32, TV_F32)
  MZF(cvtepu32_pd, __m512d, I256, __mmask8, 8, TV_I32, TV_F64)
  MASKED_F("_mm512_mask_cvtepu32lo_pd", __m512d, I512, __mmask8, 8, TV_I32, TV_F64,
           _mm512_mask_cvtepu32lo_pd(src, k, a), src)
  MZF(cvtepu64_pd, __m512d, I512, __mmask8, 8, TV_I64, TV_F64)
  MZF(cvtepu64_ps, __m256, I512, __mmask8, 8, TV_I64, TV_F32)
  EACH_ROUNDING(MZF_R, cvt_roundepi32_ps, __m512, I512, __mmask16, 16, TV_I32, TV_F32)
  EACH_ROUNDING(MZF_R, cvt_roundepu32_ps, __m512, I512, __mmask16, 16, TV_I32, TV_F32)
  EACH_ROUNDING(MZF_R, cvt_roundepu64_pd, __m512d, I512, __mmask8, 8, TV_I64, TV_F64)
  EACH_ROUNDING(MZF_R, cvt_roundepi64_ps, __m256, I512, __mmask8, 8, TV_I64, TV_F32)
  EACH_ROUNDING(MZF_R, cvt_roundepu64_ps, __m256, I512, __mmask8, 8, TV_I64, TV_F32)
#define Z_ROUND_EPI64_PD(r)                                                  \
  MASKED_F("_mm512_maskz_cvt_roundepi64_pd", __m512d, I512, __mmask8, 8, TV_I64, TV_F64, \
           _mm512_maskz_cvt_roundepi64_pd(k, a, r), src)
  Z_ROUND_EPI64_PD(4) Z_ROUND_EPI64_PD(8) Z_ROUND_EPI64_PD(9) Z_ROUND_EPI64_PD(10) Z_ROUND_EPI64_PD(11)
}

#define PH_IMM(imm)                                                          \
  {                                                                          \
    __m256i r_[3] = {_mm512_mask_cvtps_ph(src, k, a, imm), _mm512_maskz_cvtps_ph(k, a, imm), \
                     _mm512_mask_cvt_roundps_ph(src, k, a, imm)};            \
    TV_OUTK(t, "_mm512_mask[z]_cvt[_round]ps_ph " #imm, r_, TV_F16);          \
  }
static void masked_widths(tv_ctx *t) {
  MZF(cvtps_pd, __m512d, __m256, __mmask8, 8, TV_LF32, TV_F64)
  MASKED_F("_mm512_mask_cvtpslo_pd", __m512d, __m512, __mmask8, 8, TV_LF32, TV_F64,
           _mm512_mask_cvtpslo_pd(src, k, a), src)
  MZF(cvtpd_ps, __m256, __m512d, __mmask8, 8, TV_LF64, TV_F32)
  MASKED_F("_mm512_mask_cvtpd_pslo", __m512, __m512d, __mmask8, 8, TV_LF64, TV_F32,
           _mm512_mask_cvtpd_pslo(src, k, a), src)
  MZF(cvtph_ps, __m512, I256, __mmask16, 16, TV_LF16, TV_F32)
  for (int i_ = 0; i_ < 7; i_++) {
    __mmask16 k = (__mmask16)tv_half_mask_case(t, i_, 16, 5);
    TV_RAND(I256, src, TV_BYTES);
    TV_CRAND(__m512, a, TV_LF32);
    PH_IMM(0) PH_IMM(1) PH_IMM(2) PH_IMM(3) PH_IMM(4) PH_IMM(7) PH_IMM(8) PH_IMM(9)
    PH_IMM(10) PH_IMM(11) PH_IMM(255)
  }
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, (masked_truncation(t), masked_floating(t), masked_widths(t)));
}
