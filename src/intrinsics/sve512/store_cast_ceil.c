/* 512-bit stores, casts and ceiling, inline on every piece.
 *
 * The stores write exactly the 64 bytes of the value at any address (the
 * aligned names test no alignment). The casts return their argument's
 * bits; the widening half-precision casts fill the bytes above the
 * argument with zeros (x86 leaves them undefined, here they are always
 * zero), the narrowing ones keep the low bytes. Ceiling rounds toward
 * plus infinity whatever FPCR's direction (FRINTP). */
#include "tv_sve512.h"

#define STORE(name, type, sfx)                                               \
  TV_SVE512(void, name, (void *p, type a)) {                                 \
    TV5_FOR(h) TV5_ST(sfx, p, h, TV5_LD(sfx, &a, h));                        \
  }
STORE(_mm512_store_epi32, __m512i, u32)
STORE(_mm512_store_epi64, __m512i, u64)
STORE(_mm512_store_ps, __m512, f32)
STORE(_mm512_store_pd, __m512d, f64)
STORE(_mm512_store_ph, __m512h, u16)
STORE(_mm512_storeu_ph, __m512h, u16)

/* Between the 512-bit types: both pieces copied unchanged. */
#define CAST(name, to, from)                                                 \
  TV_SVE512(to, name, (from a)) {                                            \
    to r;                                                                    \
    TV5_FOR(h) TV5_ST(u8, &r, h, TV5_LD(u8, &a, h));                         \
    return r;                                                                \
  }
CAST(_mm512_castps_si512, __m512i, __m512)
CAST(_mm512_castpd_si512, __m512i, __m512d)
CAST(_mm512_castsi512_ps, __m512, __m512i)
CAST(_mm512_castsi512_pd, __m512d, __m512i)
CAST(_mm512_castps_ph, __m512h, __m512)
CAST(_mm512_castpd_ph, __m512h, __m512d)
CAST(_mm512_castph_ps, __m512, __m512h)
CAST(_mm512_castph_pd, __m512d, __m512h)
CAST(_mm512_castph_si512, __m512i, __m512h)
CAST(_mm512_castsi512_ph, __m512h, __m512i)

TV_SVE512(__m512h, _mm512_castph128_ph512, (__m128h a)) {
  __m512h r;
  __builtin_memset(&r, 0, sizeof r);
  __builtin_memcpy(&r, &a, 16);
  return r;
}
TV_SVE512(__m512h, _mm512_castph256_ph512, (__m256h a)) {
  __m512h r;
  __builtin_memcpy(&r, &a, 32);
  __builtin_memset((char *)&r + 32, 0, 32);
  return r;
}
TV_SVE512(__m128h, _mm512_castph512_ph128, (__m512h a)) {
  __m128h r;
  __builtin_memcpy(&r, &a, 16);
  return r;
}
TV_SVE512(__m256h, _mm512_castph512_ph256, (__m512h a)) {
  __m256h r;
  __builtin_memcpy(&r, &a, 32);
  return r;
}

TV_SVE512(__m512, _mm512_ceil_ps, (__m512 a)) {
  __m512 r;
  TV5_FOR(h) TV5_ST(f32, &r, h, svrintp_f32_x(TV5_PG(f32), TV5_LD(f32, &a, h)));
  return r;
}
TV_SVE512(__m512d, _mm512_ceil_pd, (__m512d a)) {
  __m512d r;
  TV5_FOR(h) TV5_ST(f64, &r, h, svrintp_f64_x(TV5_PG(f64), TV5_LD(f64, &a, h)));
  return r;
}
