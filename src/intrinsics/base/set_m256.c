/* 256-bit vectors from elements, written lane by lane into the caller's
 * result buffer. */
#include "tv_internal.h"

TROVEC_API __m256i _mm256_set_epi8(char e31, char e30, char e29, char e28, char e27, char e26, char e25, char e24, char e23, char e22, char e21, char e20, char e19, char e18, char e17, char e16, char e15, char e14, char e13, char e12, char e11, char e10, char e9, char e8, char e7, char e6, char e5, char e4, char e3, char e2, char e1, char e0) {
  __m256i r;
  r.__u8[0] = (uint8_t)e0;
  r.__u8[1] = (uint8_t)e1;
  r.__u8[2] = (uint8_t)e2;
  r.__u8[3] = (uint8_t)e3;
  r.__u8[4] = (uint8_t)e4;
  r.__u8[5] = (uint8_t)e5;
  r.__u8[6] = (uint8_t)e6;
  r.__u8[7] = (uint8_t)e7;
  r.__u8[8] = (uint8_t)e8;
  r.__u8[9] = (uint8_t)e9;
  r.__u8[10] = (uint8_t)e10;
  r.__u8[11] = (uint8_t)e11;
  r.__u8[12] = (uint8_t)e12;
  r.__u8[13] = (uint8_t)e13;
  r.__u8[14] = (uint8_t)e14;
  r.__u8[15] = (uint8_t)e15;
  r.__u8[16] = (uint8_t)e16;
  r.__u8[17] = (uint8_t)e17;
  r.__u8[18] = (uint8_t)e18;
  r.__u8[19] = (uint8_t)e19;
  r.__u8[20] = (uint8_t)e20;
  r.__u8[21] = (uint8_t)e21;
  r.__u8[22] = (uint8_t)e22;
  r.__u8[23] = (uint8_t)e23;
  r.__u8[24] = (uint8_t)e24;
  r.__u8[25] = (uint8_t)e25;
  r.__u8[26] = (uint8_t)e26;
  r.__u8[27] = (uint8_t)e27;
  r.__u8[28] = (uint8_t)e28;
  r.__u8[29] = (uint8_t)e29;
  r.__u8[30] = (uint8_t)e30;
  r.__u8[31] = (uint8_t)e31;
  return r;
}

TROVEC_API __m256i _mm256_setr_epi8(char e0, char e1, char e2, char e3, char e4, char e5, char e6, char e7, char e8, char e9, char e10, char e11, char e12, char e13, char e14, char e15, char e16, char e17, char e18, char e19, char e20, char e21, char e22, char e23, char e24, char e25, char e26, char e27, char e28, char e29, char e30, char e31) {
  __m256i r;
  r.__u8[0] = (uint8_t)e0;
  r.__u8[1] = (uint8_t)e1;
  r.__u8[2] = (uint8_t)e2;
  r.__u8[3] = (uint8_t)e3;
  r.__u8[4] = (uint8_t)e4;
  r.__u8[5] = (uint8_t)e5;
  r.__u8[6] = (uint8_t)e6;
  r.__u8[7] = (uint8_t)e7;
  r.__u8[8] = (uint8_t)e8;
  r.__u8[9] = (uint8_t)e9;
  r.__u8[10] = (uint8_t)e10;
  r.__u8[11] = (uint8_t)e11;
  r.__u8[12] = (uint8_t)e12;
  r.__u8[13] = (uint8_t)e13;
  r.__u8[14] = (uint8_t)e14;
  r.__u8[15] = (uint8_t)e15;
  r.__u8[16] = (uint8_t)e16;
  r.__u8[17] = (uint8_t)e17;
  r.__u8[18] = (uint8_t)e18;
  r.__u8[19] = (uint8_t)e19;
  r.__u8[20] = (uint8_t)e20;
  r.__u8[21] = (uint8_t)e21;
  r.__u8[22] = (uint8_t)e22;
  r.__u8[23] = (uint8_t)e23;
  r.__u8[24] = (uint8_t)e24;
  r.__u8[25] = (uint8_t)e25;
  r.__u8[26] = (uint8_t)e26;
  r.__u8[27] = (uint8_t)e27;
  r.__u8[28] = (uint8_t)e28;
  r.__u8[29] = (uint8_t)e29;
  r.__u8[30] = (uint8_t)e30;
  r.__u8[31] = (uint8_t)e31;
  return r;
}

TROVEC_API __m256i _mm256_set_epi16(short e15, short e14, short e13, short e12, short e11, short e10, short e9, short e8, short e7, short e6, short e5, short e4, short e3, short e2, short e1, short e0) {
  __m256i r;
  r.__u16[0] = (uint16_t)e0;
  r.__u16[1] = (uint16_t)e1;
  r.__u16[2] = (uint16_t)e2;
  r.__u16[3] = (uint16_t)e3;
  r.__u16[4] = (uint16_t)e4;
  r.__u16[5] = (uint16_t)e5;
  r.__u16[6] = (uint16_t)e6;
  r.__u16[7] = (uint16_t)e7;
  r.__u16[8] = (uint16_t)e8;
  r.__u16[9] = (uint16_t)e9;
  r.__u16[10] = (uint16_t)e10;
  r.__u16[11] = (uint16_t)e11;
  r.__u16[12] = (uint16_t)e12;
  r.__u16[13] = (uint16_t)e13;
  r.__u16[14] = (uint16_t)e14;
  r.__u16[15] = (uint16_t)e15;
  return r;
}

TROVEC_API __m256i _mm256_setr_epi16(short e0, short e1, short e2, short e3, short e4, short e5, short e6, short e7, short e8, short e9, short e10, short e11, short e12, short e13, short e14, short e15) {
  __m256i r;
  r.__u16[0] = (uint16_t)e0;
  r.__u16[1] = (uint16_t)e1;
  r.__u16[2] = (uint16_t)e2;
  r.__u16[3] = (uint16_t)e3;
  r.__u16[4] = (uint16_t)e4;
  r.__u16[5] = (uint16_t)e5;
  r.__u16[6] = (uint16_t)e6;
  r.__u16[7] = (uint16_t)e7;
  r.__u16[8] = (uint16_t)e8;
  r.__u16[9] = (uint16_t)e9;
  r.__u16[10] = (uint16_t)e10;
  r.__u16[11] = (uint16_t)e11;
  r.__u16[12] = (uint16_t)e12;
  r.__u16[13] = (uint16_t)e13;
  r.__u16[14] = (uint16_t)e14;
  r.__u16[15] = (uint16_t)e15;
  return r;
}

TROVEC_API __m256i _mm256_set_epi32(int e7, int e6, int e5, int e4, int e3, int e2, int e1, int e0) {
  __m256i r;
  r.__u32[0] = (uint32_t)e0;
  r.__u32[1] = (uint32_t)e1;
  r.__u32[2] = (uint32_t)e2;
  r.__u32[3] = (uint32_t)e3;
  r.__u32[4] = (uint32_t)e4;
  r.__u32[5] = (uint32_t)e5;
  r.__u32[6] = (uint32_t)e6;
  r.__u32[7] = (uint32_t)e7;
  return r;
}

TROVEC_API __m256i _mm256_setr_epi32(int e0, int e1, int e2, int e3, int e4, int e5, int e6, int e7) {
  __m256i r;
  r.__u32[0] = (uint32_t)e0;
  r.__u32[1] = (uint32_t)e1;
  r.__u32[2] = (uint32_t)e2;
  r.__u32[3] = (uint32_t)e3;
  r.__u32[4] = (uint32_t)e4;
  r.__u32[5] = (uint32_t)e5;
  r.__u32[6] = (uint32_t)e6;
  r.__u32[7] = (uint32_t)e7;
  return r;
}

TROVEC_API __m256i _mm256_set_epi64x(long long e3, long long e2, long long e1, long long e0) {
  __m256i r;
  r.__u64[0] = (uint64_t)e0;
  r.__u64[1] = (uint64_t)e1;
  r.__u64[2] = (uint64_t)e2;
  r.__u64[3] = (uint64_t)e3;
  return r;
}

TROVEC_API __m256i _mm256_setr_epi64x(long long e0, long long e1, long long e2, long long e3) {
  __m256i r;
  r.__u64[0] = (uint64_t)e0;
  r.__u64[1] = (uint64_t)e1;
  r.__u64[2] = (uint64_t)e2;
  r.__u64[3] = (uint64_t)e3;
  return r;
}

TROVEC_API __m256 _mm256_set_ps(float e7, float e6, float e5, float e4, float e3, float e2, float e1, float e0) {
  __m256 r;
  r.__f32[0] = e0;
  r.__f32[1] = e1;
  r.__f32[2] = e2;
  r.__f32[3] = e3;
  r.__f32[4] = e4;
  r.__f32[5] = e5;
  r.__f32[6] = e6;
  r.__f32[7] = e7;
  return r;
}

TROVEC_API __m256 _mm256_setr_ps(float e0, float e1, float e2, float e3, float e4, float e5, float e6, float e7) {
  __m256 r;
  r.__f32[0] = e0;
  r.__f32[1] = e1;
  r.__f32[2] = e2;
  r.__f32[3] = e3;
  r.__f32[4] = e4;
  r.__f32[5] = e5;
  r.__f32[6] = e6;
  r.__f32[7] = e7;
  return r;
}

TROVEC_API __m256d _mm256_set_pd(double e3, double e2, double e1, double e0) {
  __m256d r;
  r.__f64[0] = e0;
  r.__f64[1] = e1;
  r.__f64[2] = e2;
  r.__f64[3] = e3;
  return r;
}

TROVEC_API __m256d _mm256_setr_pd(double e0, double e1, double e2, double e3) {
  __m256d r;
  r.__f64[0] = e0;
  r.__f64[1] = e1;
  r.__f64[2] = e2;
  r.__f64[3] = e3;
  return r;
}

/* 256-bit vectors from two 128-bit halves. */
#define TV_SET_HALVES(set, setr, type, half)                                 \
  TROVEC_API type set(half hi, half lo) {                                    \
    type r;                                                                  \
    memcpy(r.__u8, &lo, 16);                                                 \
    memcpy(r.__u8 + 16, &hi, 16);                                            \
    return r;                                                                \
  }                                                                          \
  TROVEC_API type setr(half lo, half hi) { return set(hi, lo); }
TV_SET_HALVES(_mm256_set_m128i, _mm256_setr_m128i, __m256i, __m128i)
TV_SET_HALVES(_mm256_set_m128, _mm256_setr_m128, __m256, __m128)
TV_SET_HALVES(_mm256_set_m128d, _mm256_setr_m128d, __m256d, __m128d)
