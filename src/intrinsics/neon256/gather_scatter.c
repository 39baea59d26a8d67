/* 256-bit gathers and scatters, element by element in ascending lane
 * order; lane i's address is base + index_i * scale in wrapping 64-bit
 * arithmetic, a 32-bit index sign-extended, any scale a plain multiplier.
 *
 * Only selected elements are read or written: a masked-off lane's address
 * is often invalid on x86 (a loop's tail, a sentinel index), so a gather
 * that read it and selected afterwards would fault where x86 does not.
 * Unselected gather lanes keep src; scatters store in lane order, so where
 * addresses overlap the highest selected lane's bytes remain.
 *
 * Every form is one loop over its n lanes: the indices are read from the
 * index vector's bytes, the selection comes from the write mask, from the
 * sign bits of a mask vector, or from all lanes. */
#include "tv_neon256.h"

/* Lane i's address from the ib-byte indices at idx (the caller's copy of
 * a 256-bit index vector, or a 128-bit one's bytes). */
static inline void *lane_address(const void *base, const unsigned char *idx, int ib, int i,
                                 int scale) {
  int64_t x;
  if (ib == 4) {
    int32_t v;
    memcpy(&v, idx + 4 * i, 4);
    x = v;
  } else {
    memcpy(&x, idx + 8 * i, 8);
  }
  return (void *)((uintptr_t)base + (uint64_t)x * (uint64_t)(int64_t)scale);
}
static inline void gather_lanes(unsigned char *out, const void *base, const unsigned char *idx,
                                int ib, int scale, unsigned k, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy(out + i * eb, lane_address(base, idx, ib, i, scale), (size_t)eb);
}
static inline void scatter_lanes(void *base, const unsigned char *idx, int ib, int scale, unsigned k,
                                 const unsigned char *a, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy(lane_address(base, idx, ib, i, scale), a + i * eb, (size_t)eb);
}

/* Bit i set where the top bit of mask element i (eb bytes) is set. */
static inline unsigned sign_half(__m128i m, int eb) {
  uint8x16_t all = eb == 4 ? vreinterpretq_u8_s32(vshrq_n_s32(tv_q_s32(m), 31))
                           : vreinterpretq_u8_s64(vshrq_n_s64(tv_q_s64(m), 63));
  return LaneMaskToMask(all, 8 * eb);
}
static inline unsigned sign_bits(__m128i lo, __m128i hi, int eb, int n) {
  const int per = 16 / eb;
  return sign_half(lo, eb) | (n > per ? sign_half(hi, eb) << per : 0u);
}

/* The two halves of a mask operand (a 128-bit one's lanes fit in the
 * first). */
#define TV_MX256(v) TV_HALF(v, 0), TV_HALF(v, 1)
#define TV_MX128(v) (v), (v)

/* i<is>: index bytes ib, rtype: result (and src, mask), eb bytes per
 * element, n elements; MX splits the mask vector. */
#define TV_GATHER256(is, sfx, rtype, itype, ptype, ib, eb, n, MX)            \
  TV_NEON256(rtype, _mm256_i##is##gather_##sfx, (ptype const *base, itype vindex, const int scale)) { \
    rtype r;                                                                 \
    gather_lanes(r.__u8, base, (vindex).__u8, ib, scale, 0xFF, eb, n);       \
    return r;                                                                \
  }                                                                          \
  TV_NEON256(rtype, _mm256_mask_i##is##gather_##sfx,                         \
             (rtype src, ptype const *base, itype vindex, rtype mask, const int scale)) { \
    gather_lanes(src.__u8, base, (vindex).__u8, ib, scale, sign_bits(MX(mask), eb, n), eb, n); \
    return src;                                                              \
  }                                                                          \
  TV_NEON256(rtype, _mm256_mmask_i##is##gather_##sfx,                        \
             (rtype src, __mmask8 k, itype vindex, void const *base, int scale)) { \
    gather_lanes(src.__u8, base, (vindex).__u8, ib, scale, k, eb, n);        \
    return src;                                                              \
  }
#define TV_SCATTER256(is, sfx, atype, itype, ib, eb, n)                      \
  TV_NEON256(void, _mm256_i##is##scatter_##sfx, (void *base, itype vindex, atype a, const int scale)) { \
    scatter_lanes(base, (vindex).__u8, ib, scale, 0xFF, a.__u8, eb, n);      \
  }                                                                          \
  TV_NEON256(void, _mm256_mask_i##is##scatter_##sfx,                         \
             (void *base, __mmask8 k, itype vindex, atype a, const int scale)) { \
    scatter_lanes(base, (vindex).__u8, ib, scale, k, a.__u8, eb, n);         \
  }
#define TV_GATHER_SCATTER256(is, sfx, rtype, itype, ptype, ib, eb, n, MX)    \
  TV_GATHER256(is, sfx, rtype, itype, ptype, ib, eb, n, MX)                  \
  TV_SCATTER256(is, sfx, rtype, itype, ib, eb, n)

TV_GATHER_SCATTER256(32, epi32, __m256i, __m256i, int, 4, 4, 8, TV_MX256)
TV_GATHER_SCATTER256(32, ps, __m256, __m256i, float, 4, 4, 8, TV_MX256)
TV_GATHER_SCATTER256(32, epi64, __m256i, __m128i, long long, 4, 8, 4, TV_MX256)
TV_GATHER_SCATTER256(32, pd, __m256d, __m128i, double, 4, 8, 4, TV_MX256)
TV_GATHER_SCATTER256(64, epi32, __m128i, __m256i, int, 8, 4, 4, TV_MX128)
TV_GATHER_SCATTER256(64, ps, __m128, __m256i, float, 8, 4, 4, TV_MX128)
TV_GATHER_SCATTER256(64, epi64, __m256i, __m256i, long long, 8, 8, 4, TV_MX256)
TV_GATHER_SCATTER256(64, pd, __m256d, __m256i, double, 8, 8, 4, TV_MX256)
