/* 512-bit dot-product accumulations, multiply-adds, 52-bit multiply-
 * accumulates and double-block sums of absolute differences, on both
 * pieces with the 256-bit forms' kernels (sve256/int_dot_kernels.h,
 * int_mul_kernels.h). The double-block sums come from the 256-bit export
 * (a NEON form in both libraries) on each half, then the lane select; the
 * plain sums of absolute differences call the 256-bit export per half
 * (libtrovec only: libtrovec512 takes its NEON form). */
#include "shapes512.h"
#include "../sve256/int_dot_kernels.h"
#include "../sve256/int_mul_kernels.h"

#define DOT(op, expr)                                                        \
  TV512_DEF(_mm512_##op##_epi32, epi32, (__m512i src, __m512i a, __m512i b), { \
    svint32_t vs = TV512_LD(epi32, src, h);                                  \
    out_ = (expr);                                                           \
  })                                                                         \
  TV512_DEF(_mm512_mask_##op##_epi32, epi32, (__m512i src, __mmask16 k, __m512i a, __m512i b), { \
    svint32_t vs = TV512_LD(epi32, src, h);                                  \
    out_ = svsel(TV512_KP(epi32, k), (expr), vs);                            \
  })                                                                         \
  TV512_DEF(_mm512_maskz_##op##_epi32, epi32, (__mmask16 k, __m512i src, __m512i a, __m512i b), { \
    svint32_t vs = TV512_LD(epi32, src, h);                                  \
    out_ = svsel(TV512_KP(epi32, k), (expr), TV512_ZERO(epi32));             \
  })

/* The operands of piece h as bytes and 16-bit pairs. */
#define BYTES_U(v) svld1_u8(tv_pg512(8), (v).__u8 + (size_t)h * TV5_PBYTES)
#define BYTES_S(v) svld1_s8(tv_pg512(8), (const int8_t *)(v).__u8 + (size_t)h * TV5_PBYTES)
#define PAIRS(v) TV512_LD(epi32, v, h)
#define HALVES(v) ((const int16_t *)(const void *)((v).__u8 + (size_t)h * TV5_PBYTES))

DOT(dpbusd, dpbusd(vs, BYTES_U(a), BYTES_S(b), 0))
DOT(dpbusds, dpbusd(vs, BYTES_U(a), BYTES_S(b), 1))
DOT(dpwssd, dpwssd(pg, vs, PAIRS(a), PAIRS(b)))
DOT(dpwssds, dpwssds(pg, vs, HALVES(a), HALVES(b)))

TV512_DEF(_mm512_madd_epi16, epi32, (__m512i a, __m512i b), {
  svbool_t p16 = tv_pg512(16);
  out_ = madd16(pg, svld1_s16(p16, HALVES(a)), svld1_s16(p16, HALVES(b)));
})
TV512_DEF(_mm512_maddubs_epi16, epi16, (__m512i a, __m512i b), {
  out_ = maddubs16(pg, BYTES_U(a), BYTES_S(b));
})
TV512_DEF(_mm512_madd52lo_epu64, epu64, (__m512i a, __m512i b, __m512i c), {
  TV512_LD_ABC(epu64);
  out_ = madd52(pg, va, vb, vc, 0);
})
TV512_DEF(_mm512_madd52hi_epu64, epu64, (__m512i a, __m512i b, __m512i c), {
  TV512_LD_ABC(epu64);
  out_ = madd52(pg, va, vb, vc, 1);
})

/* The double-block sums of both halves. */
static inline __m512i dbsad(const __m512i *a, const __m512i *b, int imm) {
  __m512i r;
  TV5_PUT_HALF(r, 0, _mm256_dbsad_epu8(TV5_HALF(__m256i, *a, 0), TV5_HALF(__m256i, *b, 0), imm));
  TV5_PUT_HALF(r, 1, _mm256_dbsad_epu8(TV5_HALF(__m256i, *a, 1), TV5_HALF(__m256i, *b, 1), imm));
  return r;
}
TV_SVE512(__m512i, _mm512_dbsad_epu8, (__m512i a, __m512i b, int imm)) { return dbsad(&a, &b, imm); }
/* r: the sums where the mask bit is set, else src's lane (zero for maskz). */
static inline __m512i dbsad_select(__m512i sums, uint64_t k, const __m512i *src) {
  __m512i r;
  TV5_FOR(h) {
    svbool_t pg = tv_pg512(16);
    svuint16_t other = src ? TV512_LD(epu16, *src, h) : svdup_n_u16(0);
    TV512_ST(epu16, r, h, svsel(TV512_KP(epu16, k), TV512_LD(epu16, sums, h), other));
  }
  return r;
}
TV_SVE512(__m512i, _mm512_mask_dbsad_epu8, (__m512i src, __mmask32 k, __m512i a, __m512i b, int imm)) {
  return dbsad_select(dbsad(&a, &b, imm), k, &src);
}
TV_SVE512(__m512i, _mm512_maskz_dbsad_epu8, (__mmask32 k, __m512i a, __m512i b, int imm)) {
  return dbsad_select(dbsad(&a, &b, imm), k, NULL);
}

#if !TV_BUILD_512
TV_SVE512(__m512i, _mm512_sad_epu8, (__m512i a, __m512i b)) {
  __m512i r;
  TV5_PUT_HALF(r, 0, _mm256_sad_epu8(TV5_HALF(__m256i, a, 0), TV5_HALF(__m256i, b, 0)));
  TV5_PUT_HALF(r, 1, _mm256_sad_epu8(TV5_HALF(__m256i, a, 1), TV5_HALF(__m256i, b, 1)));
  return r;
}
#endif
