/* 256-bit blends, broadcasts, duplicating moves, set1 values, casts and
 * the masked 128-bit inserts and extracts against x86 silicon (AVX2,
 * AVX-512F/VL/BW/DQ). Every immediate of the blends, inserts and extracts
 * is used; memory broadcasts read from every offset of a 16-byte block;
 * masked forms run over the edge masks and random ones. */
#include "int256_cases.h"

const char tv_family_name[] = "blend256";

/* One random round for one immediate of FN_ (x86 needs constants). */
#define BLEND_ONE(imm) TV_FILL(t, a, LANES_); TV_FILL(t, b, LANES_); r = FN_(a, b, imm); TV_OUTK(t, STR_, r, KIND_);

static void imm_blends(tv_ctx *t) {
#define FN_ _mm256_blend_epi16
#define STR_ "_mm256_blend_epi16"
#define LANES_ TV_I16
#define KIND_ TV_EXACT
  { __m256i a, b, r; TV_REP256(BLEND_ONE) }
#undef FN_
#undef STR_
#undef LANES_
#undef KIND_
#define FN_ _mm256_blend_epi32
#define STR_ "_mm256_blend_epi32"
#define LANES_ TV_I32
#define KIND_ TV_EXACT
  { __m256i a, b, r; TV_REP256(BLEND_ONE) }
#undef FN_
#undef STR_
#undef LANES_
#undef KIND_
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
}

/* fn(k, a, b) over the edge masks and random ones. */
#define MASK_BLEND(fn, type, kt, n, lanes)                                   \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    type r = fn((kt)k, a, b);                                                \
    TV_OUT(t, #fn, r);                                                       \
  })

/* Sign-bit blends: random masks, with -0.0, +0.0 and negative NaNs among
 * the float lanes. */
#define BLENDV(fn, type, lanes)                                              \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    TV_RAND(type, m, lanes);                                                 \
    type r = fn(a, b, m);                                                    \
    TV_OUT(t, #fn, r);                                                       \
  }

static void blends(tv_ctx *t) {
  imm_blends(t);
  MASK_BLEND(_mm256_mask_blend_epi8, __m256i, __mmask32, 32, TV_I8)
  MASK_BLEND(_mm256_mask_blend_epi16, __m256i, __mmask16, 16, TV_I16)
  MASK_BLEND(_mm256_mask_blend_epi32, __m256i, __mmask8, 8, TV_I32)
  MASK_BLEND(_mm256_mask_blend_ps, __m256, __mmask8, 8, TV_LF32)
  MASK_BLEND(_mm256_mask_blend_epi64, __m256i, __mmask8, 4, TV_I64)
  MASK_BLEND(_mm256_mask_blend_pd, __m256d, __mmask8, 4, TV_LF64)
  BLENDV(_mm256_blendv_epi8, __m256i, TV_I8)
  BLENDV(_mm256_blendv_ps, __m256, TV_LF32)
  BLENDV(_mm256_blendv_pd, __m256d, TV_LF64)
}

/* fn(a) for a 128-bit a. */
#define BCAST(fn, atype, lanes)                                              \
  for (int r_ = 0; r_ < 8; r_++) {                                           \
    TV_RAND(atype, a, lanes);                                                \
    __typeof__(fn(a)) r = fn(a);                                             \
    TV_OUT(t, #fn, r);                                                       \
  }
/* _mm256_mask_<op>(src, k, a) and _mm256_maskz_<op>(k, a). */
#define MASK_BCAST(op, type, atype, kt, n, lanes)                            \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(atype, a, lanes);                                                \
    type r = _mm256_mask_##op(src, (kt)k, a);                                \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
  })
#define MASKZ_BCAST(op, atype, kt, n, lanes)                                 \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(atype, a, lanes);                                                \
    __typeof__(_mm256_maskz_##op((kt)k, a)) r = _mm256_maskz_##op((kt)k, a); \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })

static void broadcasts(tv_ctx *t) {
  BCAST(_mm256_broadcastb_epi8, __m128i, TV_I8)
  BCAST(_mm256_broadcastw_epi16, __m128i, TV_I16)
  BCAST(_mm256_broadcastd_epi32, __m128i, TV_I32)
  BCAST(_mm256_broadcastq_epi64, __m128i, TV_I64)
  BCAST(_mm256_broadcastss_ps, __m128, TV_LF32)
  BCAST(_mm256_broadcastsd_pd, __m128d, TV_LF64)
  BCAST(_mm_broadcastsi128_si256, __m128i, TV_I32)
  BCAST(_mm256_broadcastsi128_si256, __m128i, TV_I32)
  BCAST(_mm256_broadcast_f32x4, __m128, TV_LF32)
  BCAST(_mm256_broadcast_f64x2, __m128d, TV_LF64)
  BCAST(_mm256_broadcast_f32x2, __m128, TV_LF32)
  BCAST(_mm256_broadcast_i32x2, __m128i, TV_I32)

  /* From memory, at every offset within a block. */
  unsigned char buf[64];
  TV_FILL(t, buf, TV_LF32);
  for (int off = 0; off < 16; off++) {
    __m256 f = _mm256_broadcast_ps((const __m128 *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_ps", f);
    __m256d d = _mm256_broadcast_pd((const __m128d *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_pd", d);
    f = _mm256_broadcast_ss((const float *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_ss", f);
    d = _mm256_broadcast_sd((const double *)(buf + off));
    TV_OUT(t, "_mm256_broadcast_sd", d);
  }

  for (int i = 0; i < TV_MASK256_ROUNDS; i++) {
    uint32_t k = tv_mask256_case(t, i, 16);
    __m256i r = _mm256_broadcastmw_epi32((__mmask16)k);
    TV_OUT(t, "_mm256_broadcastmw_epi32", r);
    r = _mm256_broadcastmb_epi64((__mmask8)k);
    TV_OUT(t, "_mm256_broadcastmb_epi64", r);
  }

  MASK_BCAST(broadcastb_epi8, __m256i, __m128i, __mmask32, 32, TV_I8)
  MASKZ_BCAST(broadcastb_epi8, __m128i, __mmask32, 32, TV_I8)
  MASK_BCAST(broadcastw_epi16, __m256i, __m128i, __mmask16, 16, TV_I16)
  MASKZ_BCAST(broadcastw_epi16, __m128i, __mmask16, 16, TV_I16)
  MASK_BCAST(broadcastd_epi32, __m256i, __m128i, __mmask8, 8, TV_I32)
  MASKZ_BCAST(broadcastd_epi32, __m128i, __mmask8, 8, TV_I32)
  MASK_BCAST(broadcastss_ps, __m256, __m128, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(broadcastss_ps, __m128, __mmask8, 8, TV_LF32)
  MASK_BCAST(broadcastq_epi64, __m256i, __m128i, __mmask8, 4, TV_I64)
  MASKZ_BCAST(broadcastq_epi64, __m128i, __mmask8, 4, TV_I64)
  MASK_BCAST(broadcastsd_pd, __m256d, __m128d, __mmask8, 4, TV_LF64)
  MASKZ_BCAST(broadcastsd_pd, __m128d, __mmask8, 4, TV_LF64)
  MASK_BCAST(broadcast_i32x2, __m256i, __m128i, __mmask8, 8, TV_I32)
  MASK_BCAST(broadcast_f32x2, __m256, __m128, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(broadcast_f32x2, __m128, __mmask8, 8, TV_LF32)
  MASK_BCAST(broadcast_i32x4, __m256i, __m128i, __mmask8, 8, TV_I32)
  MASK_BCAST(broadcast_f32x4, __m256, __m128, __mmask8, 8, TV_LF32)
  MASK_BCAST(broadcast_i64x2, __m256i, __m128i, __mmask8, 4, TV_I64)
  MASK_BCAST(broadcast_f64x2, __m256d, __m128d, __mmask8, 4, TV_LF64)
}

static void dup_moves(tv_ctx *t) {
  BCAST(_mm256_movedup_pd, __m256d, TV_LF64)
  BCAST(_mm256_moveldup_ps, __m256, TV_LF32)
  BCAST(_mm256_movehdup_ps, __m256, TV_LF32)
  MASK_BCAST(movedup_pd, __m256d, __m256d, __mmask8, 4, TV_LF64)
  MASKZ_BCAST(movedup_pd, __m256d, __mmask8, 4, TV_LF64)
  MASK_BCAST(moveldup_ps, __m256, __m256, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(moveldup_ps, __m256, __mmask8, 8, TV_LF32)
  MASK_BCAST(movehdup_ps, __m256, __m256, __mmask8, 8, TV_LF32)
  MASKZ_BCAST(movehdup_ps, __m256, __mmask8, 8, TV_LF32)
}

/* set1 from random scalars of the lane kind, masked over the edge masks. */
#define SET1(fn, ctype, lanes)                                               \
  for (int r_ = 0; r_ < 8; r_++) {                                           \
    ctype x;                                                                 \
    TV_FILL(t, x, lanes);                                                    \
    __typeof__(fn(x)) r = fn(x);                                             \
    TV_OUT(t, #fn, r);                                                       \
  }
#define MASK_SET1(op, ctype, kt, n, lanes)                                   \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, src, lanes);                                            \
    ctype x;                                                                 \
    TV_RANDI(t, x);                                                          \
    __m256i r = _mm256_mask_##op(src, (kt)k, x);                             \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
    r = _mm256_maskz_##op((kt)k, x);                                         \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })

static void set_cast(tv_ctx *t) {
  SET1(_mm256_set1_epi8, char, TV_I8)
  SET1(_mm256_set1_epi16, short, TV_I16)
  SET1(_mm256_set1_epi32, int, TV_I32)
  SET1(_mm256_set1_epi64x, long long, TV_I64)
  SET1(_mm256_set1_ps, float, TV_LF32)
  SET1(_mm256_set1_pd, double, TV_LF64)
  MASK_SET1(set1_epi8, char, __mmask32, 32, TV_I8)
  MASK_SET1(set1_epi16, short, __mmask16, 16, TV_I16)
  MASK_SET1(set1_epi32, int, __mmask8, 8, TV_I32)
  MASK_SET1(set1_epi64, long long, __mmask8, 4, TV_I64)
  __m256d z = _mm256_setzero_pd();
  TV_OUT(t, "_mm256_setzero_pd", z);
  BCAST(_mm256_castpd_ps, __m256d, TV_LF64)
  BCAST(_mm256_castps_pd, __m256, TV_LF32)
  BCAST(_mm256_castps_si256, __m256, TV_LF32)
  BCAST(_mm256_castpd_si256, __m256d, TV_LF64)
  BCAST(_mm256_castsi256_ps, __m256i, TV_I32)
  BCAST(_mm256_castsi256_pd, __m256i, TV_I64)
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
  blends(t);
  broadcasts(t);
  dup_moves(t);
  set_cast(t);
  insert_extract(t);
}
