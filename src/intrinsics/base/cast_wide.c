/* Casts between widths, lane-0 reads of wide vectors, "undefined" wide
 * values (always zero) and the 128-bit broadcasts to 256 bits. */
#include "tv_internal.h"

/* Widening casts: the upper part is cleared by the exported 256-bit zero
 * function before the low half is written. */
TROVEC_API __m256i _mm256_castsi128_si256(__m128i a) {
  __m256i r = _mm256_setzero_si256();
  memcpy(r.__u8, &a, 16);
  return r;
}
TROVEC_API __m256 _mm256_castps128_ps256(__m128 a) {
  __m256 r = _mm256_setzero_ps();
  memcpy(r.__u8, &a, 16);
  return r;
}
/* Only the low 16 bytes of the result buffer are written: the upper half
 * is undefined on x86, and this is the cheap form. */
TV_STORE_LOW16(_mm256_castpd128_pd256)
#define TV_WIDEN512(name, from, to) \
  TROVEC_API to name(from a) {      \
    to r = {0};                     \
    memcpy(r.__u8, &a, 16);         \
    return r;                       \
  }
TV_WIDEN512(_mm512_castpd128_pd512, __m128d, __m512d)
TV_WIDEN512(_mm512_castps128_ps512, __m128, __m512)

/* Narrowing casts: the low part. Wide arguments arrive by reference. */
#define TV_NARROW(name, from, to) \
  TROVEC_API to name(from a) {    \
    return TV_PART(to, a, 0);     \
  }
TV_NARROW(_mm256_castsi256_si128, __m256i, __m128i)
TV_NARROW(_mm256_castps256_ps128, __m256, __m128)
TV_NARROW(_mm256_castpd256_pd128, __m256d, __m128d)
TV_NARROW(_mm512_castsi512_si128, __m512i, __m128i)
TV_NARROW(_mm512_castps512_ps128, __m512, __m128)
TV_NARROW(_mm512_castpd512_pd128, __m512d, __m128d)
TV_NARROW(_mm512_castsi512_si256, __m512i, __m256i)
TV_NARROW(_mm512_castps512_ps256, __m512, __m256)
TV_NARROW(_mm512_castpd512_pd256, __m512d, __m256d)

TROVEC_API int _mm256_cvtsi256_si32(__m256i a) { return a.__i32[0]; }
TROVEC_API int _mm512_cvtsi512_si32(__m512i a) { return a.__i32[0]; }
TROVEC_API float _mm256_cvtss_f32(__m256 a) { return a.__f32[0]; }
TROVEC_API float _mm512_cvtss_f32(__m512 a) { return a.__f32[0]; }
TROVEC_API double _mm256_cvtsd_f64(__m256d a) { return a.__f64[0]; }
TROVEC_API double _mm512_cvtsd_f64(__m512d a) { return a.__f64[0]; }

#define TV_UNDEFINED(name, type) \
  TROVEC_API type name(void) { return (type){0}; }
TV_UNDEFINED(_mm256_undefined_si256, __m256i)
TV_UNDEFINED(_mm256_undefined_ps, __m256)
TV_UNDEFINED(_mm256_undefined_pd, __m256d)
TV_UNDEFINED(_mm512_undefined, __m512)
TV_UNDEFINED(_mm512_undefined_epi32, __m512i)
TV_UNDEFINED(_mm512_undefined_ps, __m512)
TV_UNDEFINED(_mm512_undefined_pd, __m512d)

#define TV_BROADCAST128(name)      \
  TROVEC_API __m256i name(__m128i a) { \
    __m256i r;                     \
    memcpy(r.__u8, &a, 16);        \
    memcpy(r.__u8 + 16, &a, 16);   \
    return r;                      \
  }
TV_BROADCAST128(_mm256_broadcast_i32x4)
TV_BROADCAST128(_mm256_broadcast_i64x2)
