/* __m64 from elements: `set` takes the highest element first, `setr`
 * the lowest; elements are truncated to their lane width. */
#include "tv_internal.h"

TROVEC_API __m64 _mm_set_pi8(char e7, char e6, char e5, char e4, char e3, char e2, char e1, char e0) {
  __m64 r;
  r.__u8[0] = (uint8_t)e0;
  r.__u8[1] = (uint8_t)e1;
  r.__u8[2] = (uint8_t)e2;
  r.__u8[3] = (uint8_t)e3;
  r.__u8[4] = (uint8_t)e4;
  r.__u8[5] = (uint8_t)e5;
  r.__u8[6] = (uint8_t)e6;
  r.__u8[7] = (uint8_t)e7;
  return r;
}

TROVEC_API __m64 _mm_setr_pi8(char e0, char e1, char e2, char e3, char e4, char e5, char e6, char e7) {
  __m64 r;
  r.__u8[0] = (uint8_t)e0;
  r.__u8[1] = (uint8_t)e1;
  r.__u8[2] = (uint8_t)e2;
  r.__u8[3] = (uint8_t)e3;
  r.__u8[4] = (uint8_t)e4;
  r.__u8[5] = (uint8_t)e5;
  r.__u8[6] = (uint8_t)e6;
  r.__u8[7] = (uint8_t)e7;
  return r;
}

TROVEC_API __m64 _mm_set_pi16(short e3, short e2, short e1, short e0) {
  __m64 r;
  r.__u16[0] = (uint16_t)e0;
  r.__u16[1] = (uint16_t)e1;
  r.__u16[2] = (uint16_t)e2;
  r.__u16[3] = (uint16_t)e3;
  return r;
}

TROVEC_API __m64 _mm_setr_pi16(short e0, short e1, short e2, short e3) {
  __m64 r;
  r.__u16[0] = (uint16_t)e0;
  r.__u16[1] = (uint16_t)e1;
  r.__u16[2] = (uint16_t)e2;
  r.__u16[3] = (uint16_t)e3;
  return r;
}

TROVEC_API __m64 _mm_set_pi32(int e1, int e0) {
  __m64 r;
  r.__u32[0] = (uint32_t)e0;
  r.__u32[1] = (uint32_t)e1;
  return r;
}

TROVEC_API __m64 _mm_setr_pi32(int e0, int e1) {
  __m64 r;
  r.__u32[0] = (uint32_t)e0;
  r.__u32[1] = (uint32_t)e1;
  return r;
}

TROVEC_API __m64 _mm_set1_pi8(char a) { return (__m64){.__whole = 0x0101010101010101ull * (uint8_t)a}; }
TROVEC_API __m64 _mm_set1_pi16(short a) { return (__m64){.__whole = 0x0001000100010001ull * (uint16_t)a}; }
TROVEC_API __m64 _mm_set1_pi32(int a) { return (__m64){.__whole = 0x0000000100000001ull * (uint32_t)a}; }
TROVEC_API __m64 _mm_setzero_si64(void) { return (__m64){0}; }
