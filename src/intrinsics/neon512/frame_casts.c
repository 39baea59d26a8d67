/* 512-bit zero forms, casts and mask tests on NEON quarters.
 *
 * A cast between 512-bit types moves the 64 bytes bit for bit (a
 * signalling NaN stays signalling). A cast that widens a 128-bit or
 * 256-bit value writes the zero vector first and the value over its low
 * bytes, so the upper bytes, which x86 leaves undefined, are zero. The
 * zero-extensions and two zero forms are the NEON twins of SVE exports;
 * _mm512_castpd_si512_neon is the library's own addition, exported by
 * both builds under that name. */
#include "tv_neon512.h"

#define ZERO_Q vdupq_n_u8(0)
#define A_Q TV_QUARTERQ(a, q)

/* Two zero forms beside the SVE exports. */
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_setzero_ps, ZERO_Q, void)
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_setzero_pd, ZERO_Q, void)

/* Casts between the 512-bit types. */
#define CAST(F, to, name, from) TV_N512_PLAIN(F, to, name, A_Q, from a)
CAST(TV_NEON512_BOTH, __m512, _mm512_castpd_ps, __m512d)
CAST(TV_NEON512_BOTH, __m512d, _mm512_castps_pd, __m512)
CAST(TV_NEON512_BOTH, __m512i, _mm512_castpd_si512_neon, __m512d)
CAST(TV_NEON512_NEITHER, __m512i, _mm512_castps_si512, __m512)
CAST(TV_NEON512_NEITHER, __m512d, _mm512_castsi512_pd, __m512i)
CAST(TV_NEON512_NEITHER, __m512, _mm512_castsi512_ps, __m512i)

/* Widening casts: the zero function's result, then the value over its
 * low 16 or 32 bytes. */
TV_NEON512_BOTH(__m512i, _mm512_castsi128_si512, (__m128i a)) {
  __m512i r = _mm512_setzero_si512();
  TV_PUT_QUARTERQ(r, 0, tv_q_u8(a));
  return r;
}
#define WIDEN256(name, type, from, zero)                                     \
  TV_NEON512_BOTH(type, name, (from a)) {                                    \
    type r = zero();                                                         \
    TV_PUT_QUARTERQ(r, 0, TV_QUARTERQ(a, 0));                                \
    TV_PUT_QUARTERQ(r, 1, TV_QUARTERQ(a, 1));                                \
    return r;                                                                \
  }
WIDEN256(_mm512_castsi256_si512, __m512i, __m256i, _mm512_setzero_si512)
WIDEN256(_mm512_castpd256_pd512, __m512d, __m256d, _mm512_setzero_pd)
WIDEN256(_mm512_castps256_ps512, __m512, __m256, _mm512_setzero_ps)

/* Zero-extensions: quarters past the value are zero. */
#define ZEXT128(name, type, from)                                            \
  TV_N512_PLAIN(TV_NEON512_NEITHER, type, name, q ? ZERO_Q : tv_q_u8(a), from a)
#define ZEXT256(name, type, from)                                            \
  TV_N512_PLAIN(TV_NEON512_NEITHER, type, name, q < 2 ? A_Q : ZERO_Q, from a)
ZEXT128(_mm512_zextsi128_si512, __m512i, __m128i)
ZEXT128(_mm512_zextpd128_pd512, __m512d, __m128d)
ZEXT128(_mm512_zextps128_ps512, __m512, __m128)
ZEXT256(_mm512_zextsi256_si512, __m512i, __m256i)
ZEXT256(_mm512_zextpd256_pd512, __m512d, __m256d)
ZEXT256(_mm512_zextps256_ps512, __m512, __m256)

/* OR of two 16-bit masks: all clear (kortestz) or all set (kortestc). The
 * mask type holds the 16 bits; nothing above them takes part. */
TV_NEON512_BOTH(int, _mm512_kortestz, (__mmask16 a, __mmask16 b)) {
  return (uint16_t)(a | b) == 0;
}
TV_NEON512_BOTH(int, _mm512_kortestc, (__mmask16 a, __mmask16 b)) {
  return (uint16_t)(a | b) == 0xFFFF;
}
