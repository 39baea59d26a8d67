/* 512-bit bitwise OR, ternary logic and the lane tests to a mask.
 *
 * OR works inline on every piece (32- or 64-bit elements by name: the
 * bits are the same). Ternary logic calls the 256-bit kernel of truth
 * table imm & 0xFF once per half, read from g_FunListMM256Ternarylogic
 * (in trovec_avx512 the object's own hidden copy of the table and
 * kernels); libtrovec512 exports a NEON form later, so it is libtrovec's
 * alone for now. The tests call the exported 256-bit tests once per half
 * and join the masks (low | high << lanes per half); libtrovec512, whose
 * 256-bit tests are still to come, tests its one vector inline. The
 * masked tests AND k with the unmasked 512-bit test of the unit. */
#include "tv_sve512.h"
#include "tv_ternary.h"

#define OR(name, sfx)                                                        \
  TV_SVE512(__m512i, name, (__m512i a, __m512i b)) {                         \
    __m512i r;                                                               \
    TV5_FOR(h) {                                                             \
      svbool_t pg = TV5_PG(sfx);                                             \
      TV5_ST(sfx, &r, h, svorr_##sfx##_x(pg, TV5_LD(sfx, &a, h), TV5_LD(sfx, &b, h))); \
    }                                                                        \
    return r;                                                                \
  }
OR(_mm512_or_epi32, u32)
OR(_mm512_or_si512, u32)
OR(_mm512_or_epi64, u64)
/* The floating-point forms combine the encodings as they are. */
TV_SVE512(__m512, _mm512_or_ps, (__m512 a, __m512 b)) {
  __m512 r;
  TV5_FOR(h) {
    svbool_t pg = TV5_PG(u32);
    TV5_ST(u32, &r, h, svorr_u32_x(pg, TV5_LD(u32, &a, h), TV5_LD(u32, &b, h)));
  }
  return r;
}
TV_SVE512(__m512d, _mm512_or_pd, (__m512d a, __m512d b)) {
  __m512d r;
  TV5_FOR(h) {
    svbool_t pg = TV5_PG(u64);
    TV5_ST(u64, &r, h, svorr_u64_x(pg, TV5_LD(u64, &a, h), TV5_LD(u64, &b, h)));
  }
  return r;
}

#if !TV_BUILD_512
/* One table read, then the same kernel on each half's copies. */
#define TERNARY(sfx)                                                         \
  TV_SVE512(__m512i, _mm512_ternarylogic_##sfx, (__m512i a, __m512i b, __m512i c, int imm)) { \
    TernarylogicKernel256 kernel = tv_ternary256_kernel(imm);                \
    __m512i r;                                                               \
    TV5_PUT_HALF(r, 0, kernel(TV5_HALF(__m256i, a, 0), TV5_HALF(__m256i, b, 0), \
                              TV5_HALF(__m256i, c, 0)));                     \
    TV5_PUT_HALF(r, 1, kernel(TV5_HALF(__m256i, a, 1), TV5_HALF(__m256i, b, 1), \
                              TV5_HALF(__m256i, c, 1)));                     \
    return r;                                                                \
  }
TERNARY(epi32)
TERNARY(epi64)
#endif

/* test: lane bit set where a AND b is not zero; testn: where it is. */
#if TV_BUILD_512
#define TEST(name, cmp, W, K)                                                \
  TV_SVE512(K, _mm512_##name##_epi##W##_mask, (__m512i a, __m512i b)) {      \
    uint64_t m = 0;                                                          \
    TV5_FOR(h) {                                                             \
      svbool_t pg = TV5_PG(u##W);                                            \
      svuint##W##_t x = svand_u##W##_x(pg, TV5_LD(u##W, &a, h), TV5_LD(u##W, &b, h)); \
      m |= PredicateToMask512(cmp##_n_u##W(pg, x, 0), h, W);                 \
    }                                                                        \
    return (K)m;                                                             \
  }
#else
#define TEST(name, cmp, W, K)                                                \
  TV_SVE512(K, _mm512_##name##_epi##W##_mask, (__m512i a, __m512i b)) {      \
    uint64_t lo = _mm256_##name##_epi##W##_mask(TV5_HALF(__m256i, a, 0), TV5_HALF(__m256i, b, 0)); \
    uint64_t hi = _mm256_##name##_epi##W##_mask(TV5_HALF(__m256i, a, 1), TV5_HALF(__m256i, b, 1)); \
    return (K)(lo | hi << TV5_HALF_LANES(W));                                \
  }
#endif
#define TESTS(name, cmp, W, K)                                               \
  TEST(name, cmp, W, K)                                                      \
  TV_SVE512(K, _mm512_mask_##name##_epi##W##_mask, (K k, __m512i a, __m512i b)) { \
    return k & _mm512_##name##_epi##W##_mask_sve(a, b);                      \
  }
#define BOTH_TESTS(W, K) TESTS(test, svcmpne, W, K) TESTS(testn, svcmpeq, W, K)
BOTH_TESTS(8, __mmask64)
BOTH_TESTS(16, __mmask32)
BOTH_TESTS(32, __mmask16)
BOTH_TESTS(64, __mmask8)
