/* 256-bit integer addition, subtraction, saturation, absolute value,
 * sign, average, sums of absolute differences (sliding windows under
 * every immediate too), horizontal and alternating forms against x86
 * silicon (AVX2, AVX-512VL/BW), with the masked forms over the edge masks.
 * Random lanes carry 0, +-1, minimum and maximum; the fixed rounds pin the
 * saturation, sign, average, sad and horizontal edges. The unmasked
 * wrapping add and subtract are family frame256. */
#include "int256_cases.h"

const char tv_family_name[] = "int256_arith";

/* Lanes of one kind set to a repeating pattern of edge values. */
static __m256i edges8(const int8_t *v, int n) {
  int8_t x[32];
  for (int i = 0; i < 32; i++) x[i] = v[i % n];
  __m256i r;
  memcpy(&r, x, 32);
  return r;
}
static __m256i edges16(const int16_t *v, int n) {
  int16_t x[16];
  for (int i = 0; i < 16; i++) x[i] = v[i % n];
  __m256i r;
  memcpy(&r, x, 32);
  return r;
}

static void fixed_edges(tv_ctx *t) {
  static const int8_t a8[] = {127, -128, -128, 100, 0, 1, -1, -1, (int8_t)200, 5, 0, 127, -7};
  static const int8_t b8[] = {1, -1, 1, 100, 0, -1, 0, -128, 100, 9, 1, -128, 3};
  static const int16_t a16[] = {32767, -32768, -32768, 5, -1, 0, 1, 32767, -32768, 100, -3};
  static const int16_t b16[] = {1, 1, -1, 9, 0, 1, -32768, 32767, 0, -100, 7};
  __m256i a = edges8(a8, 13), b = edges8(b8, 13);
  __m256i r;
#define E8(fn) r = fn(a, b); TV_OUT(t, #fn, r); r = fn(b, a); TV_OUT(t, #fn, r);
  E8(_mm256_adds_epi8) E8(_mm256_adds_epu8) E8(_mm256_subs_epi8)
  E8(_mm256_subs_epu8) E8(_mm256_avg_epu8) E8(_mm256_sign_epi8) E8(_mm256_sad_epu8)
  r = _mm256_abs_epi8(a); TV_OUT(t, "_mm256_abs_epi8", r);
  a = edges16(a16, 11), b = edges16(b16, 11);
  E8(_mm256_adds_epi16) E8(_mm256_adds_epu16) E8(_mm256_subs_epi16) E8(_mm256_subs_epu16)
  E8(_mm256_avg_epu16) E8(_mm256_sign_epi16) E8(_mm256_hadd_epi16) E8(_mm256_hadds_epi16)
  E8(_mm256_hsub_epi16) E8(_mm256_hsubs_epi16) E8(_mm256_hadd_epi32) E8(_mm256_hsub_epi32)
  E8(_mm256_sign_epi32)
  memset(&a, 0, 32);
  for (int i = 0; i < 32; i += 4) ((unsigned char *)&a)[i + 3] = 0x80; /* every 32-bit and 64-bit minimum */
  ((unsigned char *)&a)[3] = 0; /* lane 0: 0x8000000000000000 */
  r = _mm256_abs_epi32(a); TV_OUT(t, "_mm256_abs_epi32", r);
  r = _mm256_abs_epi64(a); TV_OUT(t, "_mm256_abs_epi64", r);
  memset(&a, 0xFF, 32);
  memset(&b, 0, 32);
  E8(_mm256_sad_epu8) E8(_mm256_avg_epu8) E8(_mm256_avg_epu16)
  a = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), b = _mm256_setr_epi32(10, 11, 12, 13, 14, 15, 16, 17);
  E8(_mm256_hadd_epi32) E8(_mm256_hsub_epi32) E8(_mm256_hadd_epi16)
#undef E8
}

static void fp_forms(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m256, a, TV_LF32);
    TV_RAND(__m256, b, TV_LF32);
    TV_RAND(__m256d, c, TV_LF64);
    TV_RAND(__m256d, d, TV_LF64);
    __m256 f;
    __m256d g;
    f = _mm256_hadd_ps(a, b); TV_OUTK(t, "_mm256_hadd_ps", f, TV_F32);
    f = _mm256_hsub_ps(a, b); TV_OUTK(t, "_mm256_hsub_ps", f, TV_F32);
    f = _mm256_addsub_ps(a, b); TV_OUTK(t, "_mm256_addsub_ps", f, TV_F32);
    g = _mm256_hadd_pd(c, d); TV_OUTK(t, "_mm256_hadd_pd", g, TV_F64);
    g = _mm256_hsub_pd(c, d); TV_OUTK(t, "_mm256_hsub_pd", g, TV_F64);
    g = _mm256_addsub_pd(c, d); TV_OUTK(t, "_mm256_addsub_pd", g, TV_F64);
  }
}

/* Every immediate the sliding-window sums read: bits 0-2 for the low
 * half, 3-5 for the high one. */
#define MPSADBW(imm)                                                         \
  r = _mm256_mpsadbw_epu8(a, b, imm);                                        \
  TV_OUT(t, "_mm256_mpsadbw_epu8", r);

void tv_family_run(tv_ctx *t) {
  fixed_edges(t);
  MASK2(add_epi8, __mmask32, 32, TV_I8) MASKZ2(add_epi8, __mmask32, 32, TV_I8)
  MASK2(add_epi16, __mmask16, 16, TV_I16) MASKZ2(add_epi16, __mmask16, 16, TV_I16)
  MASK2(add_epi32, __mmask8, 8, TV_I32) MASKZ2(add_epi32, __mmask8, 8, TV_I32)
  MASK2(add_epi64, __mmask8, 4, TV_I64) MASKZ2(add_epi64, __mmask8, 4, TV_I64)
  MASK2(sub_epi8, __mmask32, 32, TV_I8) MASKZ2(sub_epi8, __mmask32, 32, TV_I8)
  MASK2(sub_epi16, __mmask16, 16, TV_I16) MASKZ2(sub_epi16, __mmask16, 16, TV_I16)
  MASK2(sub_epi32, __mmask8, 8, TV_I32) MASKZ2(sub_epi32, __mmask8, 8, TV_I32)
  MASK2(sub_epi64, __mmask8, 4, TV_I64) MASKZ2(sub_epi64, __mmask8, 4, TV_I64)
  ALL2(adds_epi8, __mmask32, 32, TV_I8)
  ALL2(adds_epi16, __mmask16, 16, TV_I16)
  ALL2(adds_epu8, __mmask32, 32, TV_I8)
  ALL2(adds_epu16, __mmask16, 16, TV_I16)
  ALL2(subs_epi8, __mmask32, 32, TV_I8)
  ALL2(subs_epi16, __mmask16, 16, TV_I16)
  ALL2(subs_epu8, __mmask32, 32, TV_I8)
  ALL2(subs_epu16, __mmask16, 16, TV_I16)
  ALL1(abs_epi8, __mmask32, 32, TV_I8)
  ALL1(abs_epi16, __mmask16, 16, TV_I16)
  ALL1(abs_epi32, __mmask8, 8, TV_I32)
  ALL1(abs_epi64, __mmask8, 4, TV_I64)
  CASE256_2(_mm256_sign_epi8, __m256i, TV_I8)
  CASE256_2(_mm256_sign_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_sign_epi32, __m256i, TV_I32)
  ALL2(avg_epu8, __mmask32, 32, TV_I8)
  ALL2(avg_epu16, __mmask16, 16, TV_I16)
  CASE256_2(_mm256_sad_epu8, __m256i, TV_BYTES)
  for (int i = 0; i < 2; i++) {
    TV_RAND(__m256i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    __m256i r;
    TV_REP64(MPSADBW, 0)
  }
  CASE256_2(_mm256_hadd_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_hadds_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_hsub_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_hsubs_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_hadd_epi32, __m256i, TV_I32)
  CASE256_2(_mm256_hsub_epi32, __m256i, TV_I32)
  fp_forms(t);
}
