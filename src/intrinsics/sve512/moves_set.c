/* 512-bit masked moves, duplicating moves, mask-to-vector expansion,
 * broadcasts, the half-precision set forms, zero and undefined values and
 * the zero-extending casts. Floating-point lanes move as bit patterns (no
 * NaN is quieted). Masked byte moves read the mask as predicate images,
 * the wider ones through the lane-bit table. */
#include "tv_sve512.h"

#define TV5_MOV(x, type, mtype, sfx)                                           \
  TV5_MASK_UNARY(_mm512_mask_mov_##x, type, mtype, sfx, , va)                  \
  TV5_MASKZ_UNARY(_mm512_maskz_mov_##x, type, mtype, sfx, , va)
TV5_MOV(epi8, __m512i, __mmask64, u8)
TV5_MOV(epi16, __m512i, __mmask32, u16)
TV5_MOV(epi32, __m512i, __mmask16, u32)
TV5_MOV(epi64, __m512i, __mmask8, u64)
TV5_MOV(ps, __m512, __mmask16, u32)
TV5_MOV(pd, __m512d, __mmask8, u64)

/* Lanes 2i and 2i + 1 both take lane 2i (TRN1) or lane 2i + 1 (TRN2). */
TV5_UNARY(_mm512_movedup_pd, __m512d, u64, svtrn1_u64(va, va))
TV5_UNARY(_mm512_moveldup_ps, __m512, u32, svtrn1_u32(va, va))
TV5_UNARY(_mm512_movehdup_ps, __m512, u32, svtrn2_u32(va, va))

/* All ones where the mask bit is set: two calls of the 256-bit export. The
 * 512-bit library exports the NEON forms under these names instead. */
#if !TV_BUILD_512
TV_SVE512(__m512i, _mm512_movm_epi16, (__mmask32 k)) {
  __m512i r;
  TV5_PUT_HALF(r, 0, _mm256_movm_epi16((__mmask16)k));
  TV5_PUT_HALF(r, 1, _mm256_movm_epi16((__mmask16)(k >> 16)));
  return r;
}
TV_SVE512(__m512i, _mm512_movm_epi64, (__mmask8 k)) {
  __m512i r;
  TV5_PUT_HALF(r, 0, _mm256_movm_epi64(k));
  TV5_PUT_HALF(r, 1, _mm256_movm_epi64((__mmask8)((k & 0xFF) >> 4)));
  return r;
}
#endif

/* Every lane the same. */
#define TV5_SET1(name, type, arg, sfx, value)                                  \
  TV_SVE512(type, name, (arg a)) {                                             \
    type r;                                                                    \
    TV5_FOR(h) TV5_ST(sfx, &r, h, svdup_n_##sfx(value));                       \
    return r;                                                                  \
  }
TV5_SET1(_mm512_set1_epi8, __m512i, char, u8, (uint8_t)a)
TV5_SET1(_mm512_set1_epi16, __m512i, short, u16, (uint16_t)a)
TV5_SET1(_mm512_set1_epi32, __m512i, int, u32, (uint32_t)a)
TV5_SET1(_mm512_set1_epi64, __m512i, long long, u64, (uint64_t)a)
TV5_SET1(_mm512_set1_ps, __m512, float, f32, a)
TV5_SET1(_mm512_set1_pd, __m512d, double, f64, a)
TV5_SET1(_mm512_set1_ph, __m512h, __trovec_f16, f16, a)
/* {real, imaginary} in every 32-bit pair. */
TV_SVE512(__m512h, _mm512_set1_pch, (__trovec_c16 a)) {
  __trovec_f16 parts[2] = {__real__ a, __imag__ a};
  uint32_t pair;
  memcpy(&pair, parts, 4);
  __m512h r;
  TV5_FOR(h) TV5_ST(u32, &r, h, svdup_n_u32(pair));
  return r;
}

/* _mm512_set_ph names lane 31 first, _mm512_setr_ph lane 0 first. */
TV_SVE512(__m512h, _mm512_setr_ph,
          (__trovec_f16 e0, __trovec_f16 e1, __trovec_f16 e2, __trovec_f16 e3, __trovec_f16 e4,
           __trovec_f16 e5, __trovec_f16 e6, __trovec_f16 e7, __trovec_f16 e8, __trovec_f16 e9,
           __trovec_f16 e10, __trovec_f16 e11, __trovec_f16 e12, __trovec_f16 e13, __trovec_f16 e14,
           __trovec_f16 e15, __trovec_f16 e16, __trovec_f16 e17, __trovec_f16 e18, __trovec_f16 e19,
           __trovec_f16 e20, __trovec_f16 e21, __trovec_f16 e22, __trovec_f16 e23, __trovec_f16 e24,
           __trovec_f16 e25, __trovec_f16 e26, __trovec_f16 e27, __trovec_f16 e28, __trovec_f16 e29,
           __trovec_f16 e30, __trovec_f16 e31)) {
  __trovec_f16 e[32] = {e0,  e1,  e2,  e3,  e4,  e5,  e6,  e7,  e8,  e9,  e10,
                        e11, e12, e13, e14, e15, e16, e17, e18, e19, e20, e21,
                        e22, e23, e24, e25, e26, e27, e28, e29, e30, e31};
  __m512h r;
  memcpy(&r, e, 64);
  return r;
}
TV_SVE512(__m512h, _mm512_set_ph,
          (__trovec_f16 e31, __trovec_f16 e30, __trovec_f16 e29, __trovec_f16 e28, __trovec_f16 e27,
           __trovec_f16 e26, __trovec_f16 e25, __trovec_f16 e24, __trovec_f16 e23, __trovec_f16 e22,
           __trovec_f16 e21, __trovec_f16 e20, __trovec_f16 e19, __trovec_f16 e18, __trovec_f16 e17,
           __trovec_f16 e16, __trovec_f16 e15, __trovec_f16 e14, __trovec_f16 e13, __trovec_f16 e12,
           __trovec_f16 e11, __trovec_f16 e10, __trovec_f16 e9, __trovec_f16 e8, __trovec_f16 e7,
           __trovec_f16 e6, __trovec_f16 e5, __trovec_f16 e4, __trovec_f16 e3, __trovec_f16 e2,
           __trovec_f16 e1, __trovec_f16 e0)) {
  __trovec_f16 e[32] = {e0,  e1,  e2,  e3,  e4,  e5,  e6,  e7,  e8,  e9,  e10,
                        e11, e12, e13, e14, e15, e16, e17, e18, e19, e20, e21,
                        e22, e23, e24, e25, e26, e27, e28, e29, e30, e31};
  __m512h r;
  memcpy(&r, e, 64);
  return r;
}

/* 64 zero bytes. The undefined value is unspecified; it is zero here. */
#define TV5_ZERO(name, type)                                                   \
  TV_SVE512(type, name, (void)) {                                              \
    type r;                                                                    \
    TV5_FOR(h) TV5_ST(u8, &r, h, svdup_n_u8(0));                               \
    return r;                                                                  \
  }
TV5_ZERO(_mm512_setzero, __m512)
TV5_ZERO(_mm512_setzero_epi32, __m512i)
TV5_ZERO(_mm512_setzero_ps, __m512)
TV5_ZERO(_mm512_setzero_pd, __m512d)
TV5_ZERO(_mm512_setzero_ph, __m512h)
TV5_ZERO(_mm512_undefined_ph, __m512h)

/* The operand in the low bytes, zero above. */
#define TV5_ZEXT(name, type, from, bytes)                                      \
  TV_SVE512(type, name, (from a)) {                                            \
    type r;                                                                    \
    TV5_FOR(h) TV5_ST(u8, &r, h, svdup_n_u8(0));                               \
    memcpy(&r, &a, bytes);                                                     \
    return r;                                                                  \
  }
TV5_ZEXT(_mm512_zextpd128_pd512, __m512d, __m128d, 16)
TV5_ZEXT(_mm512_zextps128_ps512, __m512, __m128, 16)
TV5_ZEXT(_mm512_zextph128_ph512, __m512h, __m128h, 16)
TV5_ZEXT(_mm512_zextsi128_si512, __m512i, __m128i, 16)
TV5_ZEXT(_mm512_zextpd256_pd512, __m512d, __m256d, 32)
TV5_ZEXT(_mm512_zextps256_ps512, __m512, __m256, 32)
TV5_ZEXT(_mm512_zextph256_ph512, __m512h, __m256h, 32)
TV5_ZEXT(_mm512_zextsi256_si512, __m512i, __m256i, 32)
