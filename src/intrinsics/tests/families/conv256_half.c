/* 256-bit half-precision conversions (other than F16C's cvtps_ph and
 * cvtph_ps) against the half-precision reference model: this host has no
 * FP16 silicon, so the x86 side computes each lane from the x86
 * definition (tv_half_ref.h: exact value, one rounding in the MXCSR
 * direction; to integers, NaN, infinities and values whose rounded or
 * truncated value is out of range give the integer indefinite, all ones
 * for unsigned results, where -0.4 rounds to a valid 0).
 *
 * The conversions from half and from 16-bit integers run over every one
 * of the 65536 inputs in each rounding direction; a digest of each block
 * of 1024 inputs' results is emitted (NaNs made canonical first), not the
 * results themselves. The others run on random lanes mixed with the
 * limits; every masked form runs under the mask cases. */
#include <math.h>

#include "conv256_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "conv256_half";

#if TV_REFERENCE_SIDE
#include "half_conv_model.h"

/* Builds the plain, merge-masked and zero-masked model of one conversion from a per-lane function.
   ref_apply maps L lanes of iw input bytes to ow output bytes. The mask form passes &src to
   ref_keep and the maskz form passes NULL; that is their only difference. */
#define REF(sfx, rt, at, kt, L, iw, ow, lane)                                \
  static rt tv_ref_mm256_##sfx(at a) {                                       \
    rt r;                                                                    \
    ref_apply(&r, sizeof r, &a, L, iw, ow, lane);                            \
    return r;                                                                \
  }                                                                          \
  static rt tv_ref_mm256_mask_##sfx(rt src, kt k, at a) {                    \
    rt r = tv_ref_mm256_##sfx(a);                                            \
    ref_keep(&r, &src, k, L, ow);                                            \
    return r;                                                                \
  }                                                                          \
  static rt tv_ref_mm256_maskz_##sfx(kt k, at a) {                           \
    rt r = tv_ref_mm256_##sfx(a);                                            \
    ref_keep(&r, NULL, k, L, ow);                                            \
    return r;                                                                \
  }
/* Defines two lane functions per target that differ only in ref_half_to_int's second argument: 0
   for the rounding cvt form and 1 for the truncating cvtt form. Output lanes are bits / 8 bytes
   wide, and every input lane is one 2-byte half. */
#define REF_TO_INT(src, to, rt, at, kt, L, bits, is_unsigned)                \
  static uint64_t lane_cvt##src##_##to(uint64_t h) { return ref_half_to_int(h, 0, bits, is_unsigned); } \
  static uint64_t lane_cvtt##src##_##to(uint64_t h) { return ref_half_to_int(h, 1, bits, is_unsigned); } \
  REF(cvt##src##_##to, rt, at, kt, L, 2, bits / 8, lane_cvt##src##_##to)     \
  REF(cvtt##src##_##to, rt, at, kt, L, 2, bits / 8, lane_cvtt##src##_##to)
/* L is chosen so that L times the output width fills 256 bits. For example, epi32 gives 8 lanes ×
   4 bytes = 32 bytes. The 2-byte inputs fill only an __m128h once L is 8 or 4. */
REF_TO_INT(ph, epi16, __m256i, __m256h, __mmask16, 16, 16, 0)
REF_TO_INT(ph, epu16, __m256i, __m256h, __mmask16, 16, 16, 1)
REF_TO_INT(ph, epi32, __m256i, __m128h, __mmask8, 8, 32, 0)
REF_TO_INT(ph, epu32, __m256i, __m128h, __mmask8, 8, 32, 1)
REF_TO_INT(ph, epi64, __m256i, __m128h, __mmask8, 4, 64, 0)
REF_TO_INT(ph, epu64, __m256i, __m128h, __mmask8, 4, 64, 1)
REF(cvtepi16_ph, __m256h, __m256i, __mmask16, 16, 2, 2, ref_i16_to_half)
REF(cvtepu16_ph, __m256h, __m256i, __mmask16, 16, 2, 2, ref_u16_to_half)
REF(cvtepi32_ph, __m128h, __m256i, __mmask8, 8, 4, 2, ref_i32_to_half)
REF(cvtepu32_ph, __m128h, __m256i, __mmask8, 8, 4, 2, ref_u32_to_half)
REF(cvtepi64_ph, __m128h, __m256i, __mmask8, 4, 8, 2, ref_i64_to_half)
REF(cvtepu64_ph, __m128h, __m256i, __mmask8, 4, 8, 2, ref_u64_to_half)
REF(cvtph_pd, __m256d, __m128h, __mmask8, 4, 2, 8, ref_half_to_double)
REF(cvtxph_ps, __m256, __m128h, __mmask8, 8, 2, 4, ref_half_to_single)
REF(cvtpd_ph, __m128h, __m256d, __mmask8, 4, 8, 2, ref_double_to_half)
REF(cvtxps_ph, __m128h, __m256, __mmask8, 8, 4, 2, ref_single_to_half)
static uint16_t tv_ref_mm256_cvtsh_h(__m256h a) {
  uint16_t h;
  /* A byte copy reads lane 0's bits without any float arithmetic, so NaN payloads and signs come
     through as they are. */
  memcpy(&h, &a, 2);
  return h;
}

/* From here each intrinsic name the test bodies use resolves to its model. The same SWEEP, ALL3
   and MASKED code below therefore compiles against the reference functions on this side. */
#define _mm256_cvtph_epi16 tv_ref_mm256_cvtph_epi16
#define _mm256_mask_cvtph_epi16 tv_ref_mm256_mask_cvtph_epi16
#define _mm256_maskz_cvtph_epi16 tv_ref_mm256_maskz_cvtph_epi16
#define _mm256_cvttph_epi16 tv_ref_mm256_cvttph_epi16
#define _mm256_mask_cvttph_epi16 tv_ref_mm256_mask_cvttph_epi16
#define _mm256_maskz_cvttph_epi16 tv_ref_mm256_maskz_cvttph_epi16
#define _mm256_cvtph_epu16 tv_ref_mm256_cvtph_epu16
#define _mm256_mask_cvtph_epu16 tv_ref_mm256_mask_cvtph_epu16
#define _mm256_maskz_cvtph_epu16 tv_ref_mm256_maskz_cvtph_epu16
#define _mm256_cvttph_epu16 tv_ref_mm256_cvttph_epu16
#define _mm256_mask_cvttph_epu16 tv_ref_mm256_mask_cvttph_epu16
#define _mm256_maskz_cvttph_epu16 tv_ref_mm256_maskz_cvttph_epu16
#define _mm256_cvtph_epi32 tv_ref_mm256_cvtph_epi32
#define _mm256_mask_cvtph_epi32 tv_ref_mm256_mask_cvtph_epi32
#define _mm256_maskz_cvtph_epi32 tv_ref_mm256_maskz_cvtph_epi32
#define _mm256_cvttph_epi32 tv_ref_mm256_cvttph_epi32
#define _mm256_mask_cvttph_epi32 tv_ref_mm256_mask_cvttph_epi32
#define _mm256_maskz_cvttph_epi32 tv_ref_mm256_maskz_cvttph_epi32
#define _mm256_cvtph_epu32 tv_ref_mm256_cvtph_epu32
#define _mm256_mask_cvtph_epu32 tv_ref_mm256_mask_cvtph_epu32
#define _mm256_maskz_cvtph_epu32 tv_ref_mm256_maskz_cvtph_epu32
#define _mm256_cvttph_epu32 tv_ref_mm256_cvttph_epu32
#define _mm256_mask_cvttph_epu32 tv_ref_mm256_mask_cvttph_epu32
#define _mm256_maskz_cvttph_epu32 tv_ref_mm256_maskz_cvttph_epu32
#define _mm256_cvtph_epi64 tv_ref_mm256_cvtph_epi64
#define _mm256_mask_cvtph_epi64 tv_ref_mm256_mask_cvtph_epi64
#define _mm256_maskz_cvtph_epi64 tv_ref_mm256_maskz_cvtph_epi64
#define _mm256_cvttph_epi64 tv_ref_mm256_cvttph_epi64
#define _mm256_mask_cvttph_epi64 tv_ref_mm256_mask_cvttph_epi64
#define _mm256_maskz_cvttph_epi64 tv_ref_mm256_maskz_cvttph_epi64
#define _mm256_cvtph_epu64 tv_ref_mm256_cvtph_epu64
#define _mm256_mask_cvtph_epu64 tv_ref_mm256_mask_cvtph_epu64
#define _mm256_maskz_cvtph_epu64 tv_ref_mm256_maskz_cvtph_epu64
#define _mm256_cvttph_epu64 tv_ref_mm256_cvttph_epu64
#define _mm256_mask_cvttph_epu64 tv_ref_mm256_mask_cvttph_epu64
#define _mm256_maskz_cvttph_epu64 tv_ref_mm256_maskz_cvttph_epu64
#define _mm256_cvtepi16_ph tv_ref_mm256_cvtepi16_ph
#define _mm256_mask_cvtepi16_ph tv_ref_mm256_mask_cvtepi16_ph
#define _mm256_maskz_cvtepi16_ph tv_ref_mm256_maskz_cvtepi16_ph
#define _mm256_cvtepu16_ph tv_ref_mm256_cvtepu16_ph
#define _mm256_mask_cvtepu16_ph tv_ref_mm256_mask_cvtepu16_ph
#define _mm256_maskz_cvtepu16_ph tv_ref_mm256_maskz_cvtepu16_ph
#define _mm256_cvtepi32_ph tv_ref_mm256_cvtepi32_ph
#define _mm256_mask_cvtepi32_ph tv_ref_mm256_mask_cvtepi32_ph
#define _mm256_maskz_cvtepi32_ph tv_ref_mm256_maskz_cvtepi32_ph
#define _mm256_cvtepu32_ph tv_ref_mm256_cvtepu32_ph
#define _mm256_mask_cvtepu32_ph tv_ref_mm256_mask_cvtepu32_ph
#define _mm256_maskz_cvtepu32_ph tv_ref_mm256_maskz_cvtepu32_ph
#define _mm256_cvtepi64_ph tv_ref_mm256_cvtepi64_ph
#define _mm256_mask_cvtepi64_ph tv_ref_mm256_mask_cvtepi64_ph
#define _mm256_maskz_cvtepi64_ph tv_ref_mm256_maskz_cvtepi64_ph
#define _mm256_cvtepu64_ph tv_ref_mm256_cvtepu64_ph
#define _mm256_mask_cvtepu64_ph tv_ref_mm256_mask_cvtepu64_ph
#define _mm256_maskz_cvtepu64_ph tv_ref_mm256_maskz_cvtepu64_ph
#define _mm256_cvtph_pd tv_ref_mm256_cvtph_pd
#define _mm256_mask_cvtph_pd tv_ref_mm256_mask_cvtph_pd
#define _mm256_maskz_cvtph_pd tv_ref_mm256_maskz_cvtph_pd
#define _mm256_cvtxph_ps tv_ref_mm256_cvtxph_ps
#define _mm256_mask_cvtxph_ps tv_ref_mm256_mask_cvtxph_ps
#define _mm256_maskz_cvtxph_ps tv_ref_mm256_maskz_cvtxph_ps
#define _mm256_cvtpd_ph tv_ref_mm256_cvtpd_ph
#define _mm256_mask_cvtpd_ph tv_ref_mm256_mask_cvtpd_ph
#define _mm256_maskz_cvtpd_ph tv_ref_mm256_maskz_cvtpd_ph
#define _mm256_cvtxps_ph tv_ref_mm256_cvtxps_ph
#define _mm256_mask_cvtxps_ph tv_ref_mm256_mask_cvtxps_ph
#define _mm256_maskz_cvtxps_ph tv_ref_mm256_maskz_cvtxps_ph
#define _mm256_cvtsh_h tv_ref_mm256_cvtsh_h
#endif

/* NaN lanes of w bytes made one pattern, so digests do not depend on
 * which NaN a conversion gives. */
static void canonical_nans(void *p, size_t n, unsigned w) {
  /* The `i + w <= n` bound ignores a trailing part shorter than a lane. With w == 0 (integer
     results) the loop does not run and the buffer is left untouched. */
  for (size_t i = 0; w && i + w <= n; i += w) {
    uint64_t x = 0;
    memcpy(&x, (char *)p + i, w);
    /* A lane is NaN when its exponent bits are all ones and its fraction is nonzero. Infinities,
       whose fraction is zero, keep their bits. */
    int nan = w == 4 ? (x & 0x7F800000) == 0x7F800000 && (x & 0x7FFFFF)
                     : (x & 0x7FF0000000000000) == 0x7FF0000000000000 && (x & 0xFFFFFFFFFFFFF);
    if (nan) {
      /* Every NaN, whatever its sign or payload, becomes the positive default quiet NaN of its
         width, so only the fact that a lane is NaN reaches the digest. */
      x = w == 4 ? 0x7FC00000 : 0x7FF8000000000000;
      memcpy((char *)p + i, &x, w);
    }
  }
}
/* Folds each byte into h by xor and then multiply (FNV-1a order). Results hashed in call order
   make a digest that depends on both lane values and their positions. */
static uint64_t fnv(uint64_t h, const void *p, size_t n) {
  for (size_t i = 0; i < n; i++) h = (h ^ ((const unsigned char *)p)[i]) * 0x100000001B3ull;
  return h;
}
/* Each block restarts from this value, so each of a sweep's 64 digests (65536 / 1024) covers only
   its own 1024 inputs. Every L used (16, 8 or 4) divides 1024. For example, with L = 16 the digest
   is emitted after base_ 1008, because 1008 + 16 = 1024. */
#define FNV_SEED 0xCBF29CE484222325ull

/* fn over every 16-bit input, L lanes a call (the rest of the source
 * zero); one digest per 1024 inputs. nan_w: result lane width whose NaNs
 * are made canonical (0: integer results). */
#define SWEEP(fn, at, L, nan_w)                                              \
  {                                                                          \
    uint64_t h_ = FNV_SEED;                                                  \
    for (unsigned base_ = 0; base_ < 65536; base_ += L) {                    \
      uint16_t x_[L];                                                        \
      for (unsigned j_ = 0; j_ < L; j_++) x_[j_] = (uint16_t)(base_ + j_);   \
      at a_;                                                                 \
      memset(&a_, 0, sizeof a_);                                             \
      memcpy(&a_, x_, sizeof x_);                                            \
      __typeof__(fn(a_)) r_ = fn(a_);                                        \
      canonical_nans(&r_, sizeof r_, nan_w);                                 \
      h_ = fnv(h_, &r_, sizeof r_);                                          \
      if ((base_ + L) % 1024 == 0) {                                         \
        TV_OUT(t, #fn " (digest)", h_);                                      \
        h_ = FNV_SEED;                                                       \
      }                                                                      \
    }                                                                        \
  }

#define K8 __mmask8
#define K16 __mmask16

/* Every half and every 16-bit integer, in the current direction. */
static void sweeps(tv_ctx *t) {
  /* Rounding to integers and converting 16-bit integers to half (which needs rounding above 2048)
     both depend on the direction, so these run inside TV_EACH_DIRECTION. For 4-lane sources the
     upper 8 bytes of each __m128h stay zero. */
  SWEEP(_mm256_cvtph_epi16, __m256h, 16, 0)
  SWEEP(_mm256_cvtph_epu16, __m256h, 16, 0)
  SWEEP(_mm256_cvtph_epi32, __m128h, 8, 0)
  SWEEP(_mm256_cvtph_epu32, __m128h, 8, 0)
  SWEEP(_mm256_cvtph_epi64, __m128h, 4, 0)
  SWEEP(_mm256_cvtph_epu64, __m128h, 4, 0)
  SWEEP(_mm256_cvtepi16_ph, __m256i, 16, 0)
  SWEEP(_mm256_cvtepu16_ph, __m256i, 16, 0)
}
/* The same for the conversions no direction changes. */
static void exact_sweeps(tv_ctx *t) {
  /* Truncation ignores the direction, and every half is exact in single and double, so these run
     only once. The nan_w values 8 and 4 canonicalise the double and single NaN results. */
  SWEEP(_mm256_cvttph_epi16, __m256h, 16, 0)
  SWEEP(_mm256_cvttph_epu16, __m256h, 16, 0)
  SWEEP(_mm256_cvttph_epi32, __m128h, 8, 0)
  SWEEP(_mm256_cvttph_epu32, __m128h, 8, 0)
  SWEEP(_mm256_cvttph_epi64, __m128h, 4, 0)
  SWEEP(_mm256_cvttph_epu64, __m128h, 4, 0)
  SWEEP(_mm256_cvtph_pd, __m128h, 4, 8)
  SWEEP(_mm256_cvtxph_ps, __m128h, 8, 4)
}

/* Conversions to half from wider lanes, in the current direction. */
static void to_half(tv_ctx *t) {
  /* Integers wider than 11 bits and wider floats need rounding to half, so each form runs under
     the mask cases in the current direction. */
  ALL3(cvtepi32_ph, __m128h, __m256i, K8, 8, TV_I32, TV_F16)
  ALL3(cvtepu32_ph, __m128h, __m256i, K8, 8, TV_I32, TV_F16)
  ALL3(cvtepi64_ph, __m128h, __m256i, K8, 4, TV_I64, TV_F16)
  ALL3(cvtepu64_ph, __m128h, __m256i, K8, 4, TV_I64, TV_F16)
  ALL3(cvtpd_ph, __m128h, __m256d, K8, 4, TV_LF64, TV_F16)
  ALL3(cvtxps_ph, __m128h, __m256, K8, 8, TV_LF32, TV_F16)
}

/* The masked forms of the swept conversions. */
#define MASKED_TO_INT(src, to, at, kt, n)                                    \
  MASKED(cvt##src##_##to, __m256i, at, kt, n, TV_LF16, TV_EXACT)             \
  MASKED(cvtt##src##_##to, __m256i, at, kt, n, TV_LF16, TV_EXACT)
/* The unmasked forms are covered input by input by the sweeps, so only the merge- and zero-masked
   runs appear here, on random half lanes mixed with edges. */
static void masked(tv_ctx *t) {
  MASKED_TO_INT(ph, epi16, __m256h, K16, 16)
  MASKED_TO_INT(ph, epu16, __m256h, K16, 16)
  MASKED_TO_INT(ph, epi32, __m128h, K8, 8)
  MASKED_TO_INT(ph, epu32, __m128h, K8, 8)
  MASKED_TO_INT(ph, epi64, __m128h, K8, 4)
  MASKED_TO_INT(ph, epu64, __m128h, K8, 4)
  MASKED(cvtepi16_ph, __m256h, __m256i, K16, 16, TV_I16, TV_F16)
  MASKED(cvtepu16_ph, __m256h, __m256i, K16, 16, TV_I16, TV_F16)
  MASKED(cvtph_pd, __m256d, __m128h, K8, 4, TV_LF16, TV_F64)
  MASKED(cvtxph_ps, __m256, __m128h, K8, 8, TV_LF16, TV_F32)
}

/* Lane 0 bit for bit, NaN payloads included. */
static void lane_zero(tv_ctx *t) {
  /* Only lane 0 matters, and the random half lanes include NaNs whose payloads the copy must keep. */
  for (int i = 0; i < tv_case_rounds; i++) {
    TV_RAND(__m256h, a, TV_LF16);
    __typeof__(_mm256_cvtsh_h(a)) h = _mm256_cvtsh_h(a);
    TV_OUT(t, "_mm256_cvtsh_h", h);
  }
}

void tv_family_run(tv_ctx *t) {
  /* The direction-independent work runs once, before tv_case_rounds is set. */
  exact_sweeps(t);
  lane_zero(t);
  tv_case_rounds = 16;
  /* tv_case_rounds is set to 16 for the per-direction runs and restored to TV_ROUNDS afterwards,
     so later code sees the usual count. */
  TV_EACH_DIRECTION(t, (sweeps(t), to_half(t), masked(t)));
  tv_case_rounds = TV_ROUNDS;
}
