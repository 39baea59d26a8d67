/* 256-bit floating-point blends, mask broadcasts and the masked 128-bit
 * block inserts and extracts against x86 silicon (AVX, AVX-512F/VL/DQ/CD):
 * every immediate of the blends, inserts and extracts; sign-bit blends
 * over random selectors with -0.0, +0.0 and negative NaNs among the
 * lanes; masked forms over the edge masks and random ones. */
#include "int256_cases.h"

const char tv_family_name[] = "blend256_blocks";

/* One random round for one immediate of FN_ (x86 needs constants). */
#define BLEND_ONE(imm) TV_FILL(t, a, LANES_); TV_FILL(t, b, LANES_); r = FN_(a, b, imm); TV_OUTK(t, STR_, r, KIND_);

#define BLENDV(fn, type, lanes)                                              \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    TV_RAND(type, m, lanes);                                                 \
    type r = fn(a, b, m);                                                    \
    TV_OUT(t, #fn, r);                                                       \
  }

static void fp_blends(tv_ctx *t) {
#define FN_ _mm256_blend_ps
#define STR_ "_mm256_blend_ps"
#define LANES_ TV_LF32
#define KIND_ TV_EXACT
  { __m256 a, b, r; TV_REP256(BLEND_ONE) }
#undef FN_
#undef STR_
#undef LANES_
#undef KIND_
#define FN_ _mm256_blend_pd
#define STR_ "_mm256_blend_pd"
#define LANES_ TV_LF64
#define KIND_ TV_EXACT
  { __m256d a, b, r; TV_REP16(BLEND_ONE, 0) }
#undef FN_
#undef STR_
#undef LANES_
#undef KIND_
  BLENDV(_mm256_blendv_ps, __m256, TV_LF32)
  BLENDV(_mm256_blendv_pd, __m256d, TV_LF64)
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

static void insert_extract(tv_ctx *t) {
  for (int imm = 0; imm < 2; imm++) {
    /* x86 needs a constant immediate: one branch per value. */
    if (imm == 0) {
      INSERT(inserti32x4, __m256i, __m128i, __mmask8, 8, TV_I32, 0)
      INSERT(insertf32x4, __m256, __m128, __mmask8, 8, TV_LF32, 0)
      INSERT(inserti64x2, __m256i, __m128i, __mmask8, 4, TV_I64, 0)
      INSERT(insertf64x2, __m256d, __m128d, __mmask8, 4, TV_LF64, 0)
      EXTRACT(_mm256_maskz_extracti32x4_epi32, __m256i, __mmask8, 4, TV_I32, 0)
      EXTRACT(_mm256_maskz_extractf32x4_ps, __m256, __mmask8, 4, TV_LF32, 0)
      EXTRACT(_mm256_maskz_extracti64x2_epi64, __m256i, __mmask8, 2, TV_I64, 0)
      EXTRACT(_mm256_maskz_extractf64x2_pd, __m256d, __mmask8, 2, TV_LF64, 0)
    } else {
      INSERT(inserti32x4, __m256i, __m128i, __mmask8, 8, TV_I32, 1)
      INSERT(insertf32x4, __m256, __m128, __mmask8, 8, TV_LF32, 1)
      INSERT(inserti64x2, __m256i, __m128i, __mmask8, 4, TV_I64, 1)
      INSERT(insertf64x2, __m256d, __m128d, __mmask8, 4, TV_LF64, 1)
      EXTRACT(_mm256_maskz_extracti32x4_epi32, __m256i, __mmask8, 4, TV_I32, 1)
      EXTRACT(_mm256_maskz_extractf32x4_ps, __m256, __mmask8, 4, TV_LF32, 1)
      EXTRACT(_mm256_maskz_extracti64x2_epi64, __m256i, __mmask8, 2, TV_I64, 1)
      EXTRACT(_mm256_maskz_extractf64x2_pd, __m256d, __mmask8, 2, TV_LF64, 1)
    }
  }
}

void tv_family_run(tv_ctx *t) {
  fp_blends(t);
  mask_broadcasts(t);
  insert_extract(t);
}
