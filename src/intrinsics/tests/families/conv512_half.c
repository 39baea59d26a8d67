/* 512-bit half-precision conversions (other than F16C's cvtps_ph and
 * cvtph_ps) against the half-precision reference model (half_conv_model.h:
 * this host has no FP16 silicon, so the x86 side computes each lane from
 * the x86 definition).
 *
 * The conversions from half and from 16-bit integers run over every one
 * of the 65536 inputs in each rounding direction, spread over both halves
 * of the source; a digest of each block of 1024 inputs' results is
 * emitted (NaNs made canonical first). The others run on random lanes
 * mixed with the limits. The rounding-argument forms take 4 (the current
 * direction) and 8 to 11; the exception-argument forms 8. */
#include "conv256_cases.h"
#include "lanes256_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "conv512_half";

#if TV_REFERENCE_SIDE
#include "half_conv_model.h"

/* L lanes of iw bytes to lanes of ow bytes, bytes above them zero. */
#define REF(name, rt, at, L, iw, ow, lane)                                   \
  static rt tv_ref_mm512_##name(at a) {                                      \
    rt r;                                                                    \
    ref_apply(&r, sizeof r, &a, L, iw, ow, lane);                            \
    return r;                                                                \
  }
/* The same under a rounding argument: bit 2 keeps the MXCSR direction,
 * otherwise bits 0-1 name it. */
static unsigned ref_round_begin(int r) {
  unsigned saved = _MM_GET_ROUNDING_MODE();
  static const unsigned dir[4] = {_MM_ROUND_NEAREST, _MM_ROUND_DOWN, _MM_ROUND_UP,
                                  _MM_ROUND_TOWARD_ZERO};
  if (!(r & 4)) _MM_SET_ROUNDING_MODE(dir[r & 3]);
  return saved;
}
#define REF_R(name, plain, rt, at)                                           \
  static rt tv_ref_mm512_##name(at a, int r) {                               \
    unsigned saved_ = ref_round_begin(r);                                    \
    rt v = tv_ref_mm512_##plain(a);                                          \
    _MM_SET_ROUNDING_MODE(saved_);                                           \
    return v;                                                                \
  }
#define REF_SAE(name, plain, rt, at)                                         \
  static rt tv_ref_mm512_##name(at a, int sae) {                             \
    (void)sae;                                                               \
    return tv_ref_mm512_##plain(a);                                          \
  }
#define REF_TO_INT(to, at, L, bits, is_unsigned)                             \
  static uint64_t lane_cvtph_##to(uint64_t h) { return ref_half_to_int(h, 0, bits, is_unsigned); } \
  static uint64_t lane_cvttph_##to(uint64_t h) { return ref_half_to_int(h, 1, bits, is_unsigned); } \
  REF(cvtph_##to, __m512i, at, L, 2, bits / 8, lane_cvtph_##to)              \
  REF(cvttph_##to, __m512i, at, L, 2, bits / 8, lane_cvttph_##to)            \
  REF_R(cvt_roundph_##to, cvtph_##to, __m512i, at)                           \
  REF_SAE(cvtt_roundph_##to, cvttph_##to, __m512i, at)
REF_TO_INT(epi16, __m512h, 32, 16, 0)
REF_TO_INT(epu16, __m512h, 32, 16, 1)
REF_TO_INT(epi32, __m256h, 16, 32, 0)
REF_TO_INT(epu32, __m256h, 16, 32, 1)
REF_TO_INT(epi64, __m128h, 8, 64, 0)
REF_TO_INT(epu64, __m128h, 8, 64, 1)
#define REF_TO_HALF(from, rt, at, L, iw, lane)                               \
  REF(cvt##from##_ph, rt, at, L, iw, 2, lane)                                \
  REF_R(cvt_round##from##_ph, cvt##from##_ph, rt, at)
REF_TO_HALF(epi16, __m512h, __m512i, 32, 2, ref_i16_to_half)
REF_TO_HALF(epu16, __m512h, __m512i, 32, 2, ref_u16_to_half)
REF_TO_HALF(epi32, __m256h, __m512i, 16, 4, ref_i32_to_half)
REF_TO_HALF(epu32, __m256h, __m512i, 16, 4, ref_u32_to_half)
REF_TO_HALF(epi64, __m128h, __m512i, 8, 8, ref_i64_to_half)
REF_TO_HALF(epu64, __m128h, __m512i, 8, 8, ref_u64_to_half)
REF_TO_HALF(pd, __m128h, __m512d, 8, 8, ref_double_to_half)
REF(cvtxps_ph, __m256h, __m512, 16, 4, 2, ref_single_to_half)
REF_R(cvtx_roundps_ph, cvtxps_ph, __m256h, __m512)
REF(cvtxph_ps, __m512, __m256h, 16, 2, 4, ref_half_to_single)
REF_SAE(cvtx_roundph_ps, cvtxph_ps, __m512, __m256h)
REF(cvtph_pd, __m512d, __m128h, 8, 2, 8, ref_half_to_double)
REF_SAE(cvt_roundph_pd, cvtph_pd, __m512d, __m128h)
static uint16_t tv_ref_mm512_cvtsh_h(__m512h a) {
  uint16_t h;
  memcpy(&h, &a, 2);
  return h;
}
#define TV_H5(name) tv_ref##name
#else
#define TV_H5(name) name
#endif

/* NaN lanes of w bytes made one pattern, so digests do not depend on
 * which NaN a conversion gives. */
static void canonical_nans(void *p, size_t n, unsigned w) {
  for (size_t i = 0; w && i + w <= n; i += w) {
    uint64_t x = 0;
    memcpy(&x, (char *)p + i, w);
    int nan = w == 2 ? (x & 0x7C00) == 0x7C00 && (x & 0x3FF)
              : w == 4 ? (x & 0x7F800000) == 0x7F800000 && (x & 0x7FFFFF)
                       : (x & 0x7FF0000000000000) == 0x7FF0000000000000 && (x & 0xFFFFFFFFFFFFF);
    if (nan) {
      x = w == 2 ? 0x7E00 : w == 4 ? 0x7FC00000 : 0x7FF8000000000000;
      memcpy((char *)p + i, &x, w);
    }
  }
}

/* call(a_) over every 16-bit input, L lanes a call (the rest of the source
 * zero); one digest per 1024 inputs. nan_w: result lane width whose NaNs
 * are made canonical (0: integer results). */
#define SWEEP(what, call, at, L, nan_w)                                      \
  {                                                                          \
    uint64_t h_ = TV_DIGEST_SEED;                                            \
    for (unsigned base_ = 0; base_ < 65536; base_ += L) {                    \
      uint16_t x_[L];                                                        \
      for (unsigned j_ = 0; j_ < L; j_++) x_[j_] = (uint16_t)(base_ + j_); \
      at a_;                                                                 \
      memset(&a_, 0, sizeof a_);                                             \
      memcpy(&a_, x_, sizeof x_);                                            \
      __typeof__(call) r_ = call;                                            \
      canonical_nans(&r_, sizeof r_, nan_w);                                 \
      h_ = tv_digest(h_, &r_, sizeof r_);                                    \
      if ((base_ + L) % 1024 == 0) {                                         \
        TV_OUT(t, what " (digest)", h_);                                     \
        h_ = TV_DIGEST_SEED;                                                 \
      }                                                                      \
    }                                                                        \
  }
#define SWEEP1(name, at, L, nan_w) SWEEP(#name, TV_H5(_mm512_##name)(a_), at, L, nan_w)
#define SWEEP_R(name, r, at, L, nan_w) SWEEP(#name, TV_H5(_mm512_##name)(a_, r), at, L, nan_w)

/* Every half and every 16-bit integer, in the current direction. */
#define SWEEP_TO_INT(to, at, L)                                              \
  SWEEP1(cvtph_##to, at, L, 0)                                               \
  SWEEP_R(cvt_roundph_##to, 4, at, L, 0)
static void sweeps(tv_ctx *t) {
  SWEEP_TO_INT(epi16, __m512h, 32)
  SWEEP_TO_INT(epu16, __m512h, 32)
  SWEEP_TO_INT(epi32, __m256h, 16)
  SWEEP_TO_INT(epu32, __m256h, 16)
  SWEEP_TO_INT(epi64, __m128h, 8)
  SWEEP_TO_INT(epu64, __m128h, 8)
  SWEEP1(cvtepi16_ph, __m512i, 32, 2)
  SWEEP1(cvtepu16_ph, __m512i, 32, 2)
  SWEEP_R(cvt_roundepi16_ph, 4, __m512i, 32, 2)
  SWEEP_R(cvt_roundepu16_ph, 4, __m512i, 32, 2)
}
/* The same for the conversions no direction changes, and those whose
 * argument names the direction. */
#define EXACT_TO_INT(to, at, L)                                              \
  SWEEP1(cvttph_##to, at, L, 0)                                              \
  SWEEP_R(cvtt_roundph_##to, 8, at, L, 0)                                    \
  SWEEP_R(cvt_roundph_##to, 8, at, L, 0)                                     \
  SWEEP_R(cvt_roundph_##to, 9, at, L, 0)                                     \
  SWEEP_R(cvt_roundph_##to, 10, at, L, 0)                                    \
  SWEEP_R(cvt_roundph_##to, 11, at, L, 0)
static void exact_sweeps(tv_ctx *t) {
  EXACT_TO_INT(epi16, __m512h, 32)
  EXACT_TO_INT(epu16, __m512h, 32)
  EXACT_TO_INT(epi32, __m256h, 16)
  EXACT_TO_INT(epu32, __m256h, 16)
  EXACT_TO_INT(epi64, __m128h, 8)
  EXACT_TO_INT(epu64, __m128h, 8)
  SWEEP1(cvtph_pd, __m128h, 8, 8)
  SWEEP_R(cvt_roundph_pd, 8, __m128h, 8, 8)
  SWEEP1(cvtxph_ps, __m256h, 16, 4)
  SWEEP_R(cvtx_roundph_ps, 8, __m256h, 16, 4)
  SWEEP_R(cvt_roundepi16_ph, 8, __m512i, 32, 2)
  SWEEP_R(cvt_roundepu16_ph, 9, __m512i, 32, 2)
  SWEEP_R(cvt_roundepi16_ph, 10, __m512i, 32, 2)
  SWEEP_R(cvt_roundepu16_ph, 11, __m512i, 32, 2)
}

/* Conversions to half from wider lanes: current direction and the
 * rounding arguments. */
#define TO_HALF(from, at, lanes)                                             \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    TV_CRAND(at, a, lanes);                                                  \
    __typeof__(TV_H5(_mm512_cvt##from##_ph)(a)) r_[6] = {                    \
        TV_H5(_mm512_cvt##from##_ph)(a), TV_H5(_mm512_cvt_round##from##_ph)(a, 4), \
        TV_H5(_mm512_cvt_round##from##_ph)(a, 8), TV_H5(_mm512_cvt_round##from##_ph)(a, 9), \
        TV_H5(_mm512_cvt_round##from##_ph)(a, 10), TV_H5(_mm512_cvt_round##from##_ph)(a, 11)}; \
    TV_OUTK(t, "_mm512_cvt[_round]" #from "_ph", r_, TV_F16);                \
  }
static void to_half(tv_ctx *t) {
  TO_HALF(epi32, __m512i, TV_I32)
  TO_HALF(epu32, __m512i, TV_I32)
  TO_HALF(epi64, __m512i, TV_I64)
  TO_HALF(epu64, __m512i, TV_I64)
  TO_HALF(pd, __m512d, TV_LF64)
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {
    TV_CRAND(__m512, a, TV_LF32);
    __m256h r_[6] = {TV_H5(_mm512_cvtxps_ph)(a), TV_H5(_mm512_cvtx_roundps_ph)(a, 4),
                     TV_H5(_mm512_cvtx_roundps_ph)(a, 8), TV_H5(_mm512_cvtx_roundps_ph)(a, 9),
                     TV_H5(_mm512_cvtx_roundps_ph)(a, 10), TV_H5(_mm512_cvtx_roundps_ph)(a, 11)};
    TV_OUTK(t, "_mm512_cvtx[_round]ps_ph", r_, TV_F16);
  }
}

/* Lane 0 bit for bit, NaN payloads included. */
static void lane_zero(tv_ctx *t) {
  for (int i = 0; i < tv_case_rounds; i++) {
    TV_RAND(__m512h, a, TV_LF16);
    __typeof__(TV_H5(_mm512_cvtsh_h)(a)) h = TV_H5(_mm512_cvtsh_h)(a);
    TV_OUT(t, "_mm512_cvtsh_h", h);
  }
}

void tv_family_run(tv_ctx *t) {
  exact_sweeps(t);
  lane_zero(t);
  tv_case_rounds = 12;
  TV_EACH_DIRECTION(t, (sweeps(t), to_half(t)));
  tv_case_rounds = TV_ROUNDS;
}
