/* Masked 128-bit integer forms against x86 silicon (AVX-512VL/BW/DQ):
 * add, subtract, saturating subtract, absolute value, average, minimum
 * and maximum, multiplies, multiply-adds and packs, bitwise logic, mov,
 * blend and the sign bits to mask, each under the edge and random masks.
 * In libtrovec the twins exported are the SVE forms, in libtrovec512 the
 * NEON ones. */
#include "masked_cases.h"

const char tv_family_name[] = "mask128_int";

#define K8 __mmask16
#define K __mmask8

static void add_sub_abs_avg(tv_ctx *t) {
  MCASE2(add_epi8, K8, 16, TV_I8) MCASE2(add_epi16, K, 8, TV_I16) MCASE2(add_epi32, K, 4, TV_I32)
  MCASE2_MASKZ(add_epi64, K, 2, TV_I64)
  MCASE2(sub_epi8, K8, 16, TV_I8) MCASE2(sub_epi16, K, 8, TV_I16) MCASE2(sub_epi32, K, 4, TV_I32)
  MCASE2(sub_epi64, K, 2, TV_I64)
  MCASE2(subs_epi8, K8, 16, TV_I8) MCASE2(subs_epi16, K, 8, TV_I16)
  MCASE2(subs_epu8, K8, 16, TV_I8) MCASE2(subs_epu16, K, 8, TV_I16)
  MCASE1(abs_epi8, K8, 16, TV_I8) MCASE1(abs_epi16, K, 8, TV_I16) MCASE1(abs_epi32, K, 4, TV_I32)
  MCASE1(abs_epi64, K, 2, TV_I64)
  MCASE2(avg_epu8, K8, 16, TV_I8) MCASE2(avg_epu16, K, 8, TV_I16)
}

#define MIN_MAX(t8, n, lanes, kt) MCASE2(max_##t8, kt, n, lanes) MCASE2(min_##t8, kt, n, lanes)
static void min_max(tv_ctx *t) {
  MIN_MAX(epi8, 16, TV_I8, K8) MIN_MAX(epu8, 16, TV_I8, K8) MIN_MAX(epi16, 8, TV_I16, K)
  MIN_MAX(epu16, 8, TV_I16, K) MIN_MAX(epi32, 4, TV_I32, K) MIN_MAX(epu32, 4, TV_I32, K)
  MIN_MAX(epi64, 2, TV_I64, K) MIN_MAX(epu64, 2, TV_I64, K)
}

/* The mask counts result lanes. */
static void multiply_pack(tv_ctx *t) {
  MCASE2(mul_epi32, K, 2, TV_I32) MCASE2(mul_epu32, K, 2, TV_I32)
  MCASE2(mulhi_epi16, K, 8, TV_I16) MCASE2(mulhi_epu16, K, 8, TV_I16)
  MCASE2(mulhrs_epi16, K, 8, TV_I16) MCASE2(mullo_epi16, K, 8, TV_I16)
  MCASE2(mullo_epi32, K, 4, TV_I32) MCASE2(mullo_epi64, K, 2, TV_I64)
  MCASE2(madd_epi16, K, 4, TV_I16) MCASE2(maddubs_epi16, K, 8, TV_I8)
  MCASE2(packs_epi16, K8, 16, TV_I16) MCASE2(packs_epi32, K, 8, TV_I32)
  MCASE2(packus_epi16, K8, 16, TV_I16) MCASE2(packus_epi32, K, 8, TV_I32)
}

static void logic_move(tv_ctx *t) {
  MCASE2(and_epi32, K, 4, TV_BYTES) MCASE2_MASKZ(and_epi64, K, 2, TV_BYTES)
  MCASE2(andnot_epi32, K, 4, TV_BYTES) MCASE2_MASKZ(andnot_epi64, K, 2, TV_BYTES)
  MCASE2(or_epi32, K, 4, TV_BYTES) MCASE2(or_epi64, K, 2, TV_BYTES)
  MCASE2(xor_epi32, K, 4, TV_BYTES) MCASE2(xor_epi64, K, 2, TV_BYTES)
  MCASE1(mov_epi8, K8, 16, TV_BYTES) MCASE1(mov_epi16, K, 8, TV_BYTES)
  MCASE1(mov_epi32, K, 4, TV_BYTES) MCASE1(mov_epi64, K, 2, TV_BYTES)
  MCASE_BLEND(_mm_mask_blend_epi8, K8, 16, TV_BYTES) MCASE_BLEND(_mm_mask_blend_epi16, K, 8, TV_BYTES)
  MCASE_BLEND(_mm_mask_blend_epi32, K, 4, TV_BYTES)
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m128i, a, i % 2 ? TV_I8 : TV_BYTES);
    unsigned r[4] = {_mm_movepi8_mask(a), _mm_movepi16_mask(a), _mm_movepi32_mask(a),
                     _mm_movepi64_mask(a)};
    TV_OUT(t, "_mm_movepi8/16/32/64_mask", r);
  }
}

void tv_family_run(tv_ctx *t) {
  add_sub_abs_avg(t);
  min_max(t);
  multiply_pack(t);
  logic_move(t);
}
