/* 256-bit bit tests: to a mask per lane (test, testn), and the whole-value
 * flag tests, which return x86's ZF (a AND b all zero), CF ((NOT a) AND b
 * all zero) or neither as an int. The floating-point flag tests look only
 * at the sign bit of each lane. No processor flag is part of any result. */
#include "cmp_common.h"

/* Lane tests: the 128-bit test of the same lane width per half, joined;
 * the masked forms AND the joined mask with k. */
#define TV_LANE_TEST(op, w)                                                  \
  TV_NEON256(TV_K256_##w, _mm256_##op##_epi##w##_mask, (__m256i a, __m256i b)) { \
    return (TV_K256_##w)TV_JOIN2(_mm_##op##_epi##w##_mask, w, a, b);         \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_mask_##op##_epi##w##_mask, (TV_K256_##w k, __m256i a, __m256i b)) { \
    return k & (TV_K256_##w)TV_JOIN2(_mm_##op##_epi##w##_mask, w, a, b);     \
  }
#define TV_LANE_TESTS(w) TV_LANE_TEST(test, w) TV_LANE_TEST(testn, w)
TV_LANE_TESTS(8)
TV_LANE_TESTS(16)
TV_LANE_TESTS(32)
TV_LANE_TESTS(64)

/* The bits a test examines of a AND b (z) and of (NOT a) AND b (c), both
 * halves ORed: all of them, or the sign bit of each 32- or 64-bit lane. */
typedef struct {
  uint64x2_t z, c;
} tv_test_bits;
static inline tv_test_bits tv_test256(const __m256i *a, const __m256i *b, uint64_t keep) {
  uint64x2_t k = vdupq_n_u64(keep);
  uint64x2_t a0 = TV_HQ(*a, 0, u64), a1 = TV_HQ(*a, 1, u64);
  uint64x2_t b0 = TV_HQ(*b, 0, u64), b1 = TV_HQ(*b, 1, u64);
  tv_test_bits r;
  r.z = vandq_u64(vorrq_u64(vandq_u64(a0, b0), vandq_u64(a1, b1)), k);
  r.c = vandq_u64(vorrq_u64(vbicq_u64(b0, a0), vbicq_u64(b1, a1)), k);
  return r;
}
static inline int tv_none(uint64x2_t v) { return vmaxvq_u32(vreinterpretq_u32_u64(v)) == 0; }

#define TV_SIGNS_PS 0x8000000080000000ull
#define TV_SIGNS_PD 0x8000000000000000ull
#define TV_ALL_BITS 0xFFFFFFFFFFFFFFFFull
#define TV_FLAG_TESTS(sfx, type, keep)                                       \
  TV_NEON256(int, _mm256_testz_##sfx, (type a, type b)) {                    \
    return tv_none(tv_test256(&a, &b, keep).z);                              \
  }                                                                          \
  TV_NEON256(int, _mm256_testc_##sfx, (type a, type b)) {                    \
    return tv_none(tv_test256(&a, &b, keep).c);                              \
  }
TV_FLAG_TESTS(si256, __m256i, TV_ALL_BITS)
TV_FLAG_TESTS(ps, __m256, TV_SIGNS_PS)
TV_FLAG_TESTS(pd, __m256d, TV_SIGNS_PD)

/* Neither ZF nor CF. */
#define TV_NZC(a, b, keep)                                                   \
  ({                                                                         \
    tv_test_bits t_ = tv_test256(&(a), &(b), (keep));                        \
    !tv_none(t_.z) & !tv_none(t_.c);                                         \
  })
TV_NEON256(int, _mm256_testnzc_si256, (__m256i a, __m256i b)) { return TV_NZC(a, b, TV_ALL_BITS); }
TV_NEON256(int, _mm256_testnzc_ps, (__m256 a, __m256 b)) { return TV_NZC(a, b, TV_SIGNS_PS); }
/* Exported by both builds under this name; libtrovec512 exports it as
 * _mm256_testnzc_pd too, libtrovec the SVE form there. */
TROVEC_API int _mm256_testnzc_pd_neon(__m256d a, __m256d b) { return TV_NZC(a, b, TV_SIGNS_PD); }
TV_IF_512(TROVEC_EXPORT_TWIN(_mm256_testnzc_pd, _mm256_testnzc_pd_neon), )
