/* 128-bit vectors from elements (highest first for `set`, lowest first
 * for `setr`); the value is assembled in registers. */
#include "tv_internal.h"

TROVEC_API __m128i _mm_set_epi8(char e15, char e14, char e13, char e12, char e11, char e10, char e9, char e8, char e7, char e6, char e5, char e4, char e3, char e2, char e1, char e0) {
  __m128i r;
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
  return r;
}

TROVEC_API __m128i _mm_setr_epi8(char e0, char e1, char e2, char e3, char e4, char e5, char e6, char e7, char e8, char e9, char e10, char e11, char e12, char e13, char e14, char e15) {
  __m128i r;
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
  return r;
}

TROVEC_API __m128i _mm_set_epi16(short e7, short e6, short e5, short e4, short e3, short e2, short e1, short e0) {
  __m128i r;
  r.__u16[0] = (uint16_t)e0;
  r.__u16[1] = (uint16_t)e1;
  r.__u16[2] = (uint16_t)e2;
  r.__u16[3] = (uint16_t)e3;
  r.__u16[4] = (uint16_t)e4;
  r.__u16[5] = (uint16_t)e5;
  r.__u16[6] = (uint16_t)e6;
  r.__u16[7] = (uint16_t)e7;
  return r;
}

TROVEC_API __m128i _mm_setr_epi16(short e0, short e1, short e2, short e3, short e4, short e5, short e6, short e7) {
  __m128i r;
  r.__u16[0] = (uint16_t)e0;
  r.__u16[1] = (uint16_t)e1;
  r.__u16[2] = (uint16_t)e2;
  r.__u16[3] = (uint16_t)e3;
  r.__u16[4] = (uint16_t)e4;
  r.__u16[5] = (uint16_t)e5;
  r.__u16[6] = (uint16_t)e6;
  r.__u16[7] = (uint16_t)e7;
  return r;
}

TROVEC_API __m128i _mm_set_epi32(int e3, int e2, int e1, int e0) {
  __m128i r;
  r.__u32[0] = (uint32_t)e0;
  r.__u32[1] = (uint32_t)e1;
  r.__u32[2] = (uint32_t)e2;
  r.__u32[3] = (uint32_t)e3;
  return r;
}

TROVEC_API __m128i _mm_setr_epi32(int e0, int e1, int e2, int e3) {
  __m128i r;
  r.__u32[0] = (uint32_t)e0;
  r.__u32[1] = (uint32_t)e1;
  r.__u32[2] = (uint32_t)e2;
  r.__u32[3] = (uint32_t)e3;
  return r;
}

TROVEC_API __m128i _mm_set_epi64x(long long e1, long long e0) {
  __m128i r;
  r.__u64[0] = (uint64_t)e0;
  r.__u64[1] = (uint64_t)e1;
  return r;
}

TROVEC_API __m128i _mm_setr_epi64x(long long e0, long long e1) {
  __m128i r;
  r.__u64[0] = (uint64_t)e0;
  r.__u64[1] = (uint64_t)e1;
  return r;
}

TROVEC_API __m128 _mm_set_ps(float e3, float e2, float e1, float e0) {
  __m128 r;
  r.__f32[0] = e0;
  r.__f32[1] = e1;
  r.__f32[2] = e2;
  r.__f32[3] = e3;
  return r;
}

TROVEC_API __m128 _mm_setr_ps(float e0, float e1, float e2, float e3) {
  __m128 r;
  r.__f32[0] = e0;
  r.__f32[1] = e1;
  r.__f32[2] = e2;
  r.__f32[3] = e3;
  return r;
}

TROVEC_API __m128d _mm_set_pd(double e1, double e0) {
  __m128d r;
  r.__f64[0] = e0;
  r.__f64[1] = e1;
  return r;
}

TROVEC_API __m128d _mm_setr_pd(double e0, double e1) {
  __m128d r;
  r.__f64[0] = e0;
  r.__f64[1] = e1;
  return r;
}

TROVEC_API __m128i _mm_set_epi64(__m64 e1, __m64 e0) {
  __m128i r;
  r.__u64[0] = e0.__whole;
  r.__u64[1] = e1.__whole;
  return r;
}

TROVEC_API __m128i _mm_setr_epi64(__m64 e0, __m64 e1) { return _mm_set_epi64(e1, e0); }
