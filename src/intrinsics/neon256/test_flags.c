/* 256-bit bit tests: to a mask per lane (test, testn), and the whole-value
 * flag tests, which return x86's ZF (a AND b all zero), CF ((NOT a) AND b
 * all zero) or neither as an int. The floating-point flag tests look only
 * at the sign bit of each lane. No processor flag is part of any result. */
#include "cmp_common.h"

/* Lane tests, inline: test sets the bit of a lane where a AND b has a
 * bit set (CMTST), testn where it has none; the masked forms AND with k. */
#define TV_TST(view, h) vtstq_##view(TV_HQ(a, h, view), TV_HQ(b, h, view))
#define TV_TSTN(view, h) vceqzq_##view(vandq_##view(TV_HQ(a, h, view), TV_HQ(b, h, view)))
#define TV_LANE_TEST(op, w, q)                                               \
  TV_NEON256(TV_K256_##w, _mm256_##op##_epi##w##_mask, (__m256i a, __m256i b)) { \
    return (TV_K256_##w)TV_BITS256(w, h, q);                                 \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_mask_##op##_epi##w##_mask, (TV_K256_##w k, __m256i a, __m256i b)) { \
    return k & (TV_K256_##w)TV_BITS256(w, h, q);                             \
  }
#define TV_LANE_TESTS(w) TV_LANE_TEST(test, w, TV_TST(u##w, h)) TV_LANE_TEST(testn, w, TV_TSTN(u##w, h))
TV_LANE_TESTS(8)
TV_LANE_TESTS(16)
TV_LANE_TESTS(32)
TV_LANE_TESTS(64)

/* The bits a test examines of a AND b (z) and of (NOT a) AND b (c), both
 * halves ORed: all of them, or the sign bit of each 32- or 64-bit lane. */
typedef struct {
  uint64x2_t z, c;
} tv_test_bits;
/* The sign bits of 32- or 64-bit lanes (w), shifted down; all bits (0). */
static inline uint64x2_t tv_examined(uint64x2_t v, int w) {
  return w == 32 ? vreinterpretq_u64_u32(vshrq_n_u32(vreinterpretq_u32_u64(v), 31))
         : w == 64 ? vshrq_n_u64(v, 63)
                   : v;
}
static inline tv_test_bits tv_test256(const __m256i *a, const __m256i *b, int w) {
  uint64x2_t a0 = TV_HQ(*a, 0, u64), a1 = TV_HQ(*a, 1, u64);
  uint64x2_t b0 = TV_HQ(*b, 0, u64), b1 = TV_HQ(*b, 1, u64);
  tv_test_bits r;
  r.z = tv_examined(vorrq_u64(vandq_u64(a0, b0), vandq_u64(a1, b1)), w);
  r.c = tv_examined(vorrq_u64(vbicq_u64(b0, a0), vbicq_u64(b1, a1)), w);
  return r;
}
static inline int tv_none(uint64x2_t v) { return vmaxvq_u32(vreinterpretq_u32_u64(v)) == 0; }

#define TV_FLAG_TESTS(sfx, type, w)                                          \
  TV_NEON256(int, _mm256_testz_##sfx, (type a, type b)) {                    \
    return tv_none(tv_test256(&a, &b, w).z);                                 \
  }                                                                          \
  TV_NEON256(int, _mm256_testc_##sfx, (type a, type b)) {                    \
    return tv_none(tv_test256(&a, &b, w).c);                                 \
  }
TV_FLAG_TESTS(si256, __m256i, 0)
TV_FLAG_TESTS(ps, __m256, 32)
TV_FLAG_TESTS(pd, __m256d, 64)

/* Neither ZF nor CF. */
#define TV_NZC(a, b, w)                                                   \
  ({                                                                         \
    tv_test_bits t_ = tv_test256(&(a), &(b), (w));                        \
    !tv_none(t_.z) & !tv_none(t_.c);                                         \
  })
TV_NEON256(int, _mm256_testnzc_si256, (__m256i a, __m256i b)) { return TV_NZC(a, b, 0); }
TV_NEON256(int, _mm256_testnzc_ps, (__m256 a, __m256 b)) { return TV_NZC(a, b, 32); }
/* Exported by both builds under this name; libtrovec512 exports it as
 * _mm256_testnzc_pd too, libtrovec the SVE form there. */
TROVEC_API int _mm256_testnzc_pd_neon(__m256d a, __m256d b) { return TV_NZC(a, b, 64); }
TV_IF_512(TROVEC_EXPORT_TWIN(_mm256_testnzc_pd, _mm256_testnzc_pd_neon), )
