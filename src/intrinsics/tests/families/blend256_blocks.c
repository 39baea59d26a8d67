/* 256-bit floating-point blends, mask broadcasts and the masked 128-bit
 * block inserts and extracts against x86 silicon (AVX, AVX-512F/VL/DQ/CD):
 * every immediate of the blends, inserts and extracts; sign-bit blends
 * over random selectors with -0.0, +0.0 and negative NaNs among the
 * lanes; masked forms over the edge masks and random ones. */
#include "int256_cases.h"

const char tv_family_name[] = "blend256_blocks";

/* The immediate blends, each under every immediate. */
#define BLEND_PS(imm) CASE256_IMM2(_mm256_blend_ps, TV_LF32, imm)
#define BLEND_PD(imm) CASE256_IMM2(_mm256_blend_pd, TV_LF64, imm)

static void fp_blends(tv_ctx *t) {
  { __m256 a, b, r; TV_REP256(BLEND_PS) }
  { __m256d a, b, r; TV_REP16(BLEND_PD, 0) }
  CASE256_3(_mm256_blendv_ps, __m256, TV_LF32)
  CASE256_3(_mm256_blendv_pd, __m256d, TV_LF64)
}

static void mask_broadcasts(tv_ctx *t) {
  for (int i = 0; i < TV_MASK256_ROUNDS; i++) {
    uint32_t k = tv_mask256_case(t, i, 16);
    __m256i r = _mm256_broadcastmw_epi32((__mmask16)k);
    TV_OUT(t, "_mm256_broadcastmw_epi32", r);
    r = _mm256_broadcastmb_epi64((__mmask8)k);
    TV_OUT(t, "_mm256_broadcastmb_epi64", r);
  }
}

/* Masked inserts and extracts with both immediates. */
#define INSERT(op, type, btype, kt, n, lanes, imm)                           \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(btype, b, lanes);                                                \
    type r = _mm256_mask_##op(src, (kt)k, a, b, imm);                        \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
    r = _mm256_maskz_##op((kt)k, a, b, imm);                                 \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })
#define EXTRACT(fn, type, kt, n, lanes, imm)                                 \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(type, a, lanes);                                                 \
    __typeof__(fn((kt)k, a, imm)) r = fn((kt)k, a, imm);                     \
    TV_OUT(t, #fn, r);                                                       \
  })

/* Both immediates of every form (constants on x86). */
#define INSERT_EXTRACT(imm)                                                  \
  INSERT(inserti32x4, __m256i, __m128i, __mmask8, 8, TV_I32, imm)            \
  INSERT(insertf32x4, __m256, __m128, __mmask8, 8, TV_LF32, imm)             \
  INSERT(inserti64x2, __m256i, __m128i, __mmask8, 4, TV_I64, imm)            \
  INSERT(insertf64x2, __m256d, __m128d, __mmask8, 4, TV_LF64, imm)           \
  EXTRACT(_mm256_maskz_extracti32x4_epi32, __m256i, __mmask8, 4, TV_I32, imm) \
  EXTRACT(_mm256_maskz_extractf32x4_ps, __m256, __mmask8, 4, TV_LF32, imm)   \
  EXTRACT(_mm256_maskz_extracti64x2_epi64, __m256i, __mmask8, 2, TV_I64, imm) \
  EXTRACT(_mm256_maskz_extractf64x2_pd, __m256d, __mmask8, 2, TV_LF64, imm)
static void insert_extract(tv_ctx *t) { TV_REP2(INSERT_EXTRACT, 0) }

void tv_family_run(tv_ctx *t) {
  fp_blends(t);
  mask_broadcasts(t);
  insert_extract(t);
}
