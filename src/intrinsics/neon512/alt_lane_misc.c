/* Hidden NEON forms of 512-bit integer minimum and maximum, leading-zero
 * counts, zero-masked conflict detection and the double reciprocal
 * estimate, whose plain names both builds export in their SVE form. No
 * function of the library calls them. The estimate is the 256-bit export's
 * (x86's bits), one call per half. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define A(view) VIEW(view, TV_QUARTERQ(a, q))
#define B(view) VIEW(view, TV_QUARTERQ(b, q))
#define F TV_NEON512_NEITHER

/* One quarter's maximum or minimum, by lane view; the 64-bit lanes, which
 * NEON has no such instruction for, compare and select. */
#define MM_s8(op) v##op##q_s8(A(s8), B(s8))
#define MM_s16(op) v##op##q_s16(A(s16), B(s16))
#define MM_s32(op) v##op##q_s32(A(s32), B(s32))
#define MM_u8(op) v##op##q_u8(A(u8), B(u8))
#define MM_u16(op) v##op##q_u16(A(u16), B(u16))
#define MM_u32(op) v##op##q_u32(A(u32), B(u32))
#define MM_s64(op) vbslq_s64(CMP64_##op(s64), A(s64), B(s64))
#define MM_u64(op) vbslq_u64(CMP64_##op(u64), A(u64), B(u64))
#define CMP64_max(view) vcgtq_##view(A(view), B(view))
#define CMP64_min(view) vcltq_##view(A(view), B(view))

/* Integer lane types: name suffix, NEON view, mask type, lane width. */
#define LANES(M, ...)                                                        \
  M(epi8, s8, __mmask64, 8, __VA_ARGS__) M(epi16, s16, __mmask32, 16, __VA_ARGS__) \
  M(epi32, s32, __mmask16, 32, __VA_ARGS__) M(epi64, s64, __mmask8, 64, __VA_ARGS__) \
  M(epu8, u8, __mmask64, 8, __VA_ARGS__) M(epu16, u16, __mmask32, 16, __VA_ARGS__) \
  M(epu32, u32, __mmask16, 32, __VA_ARGS__) M(epu64, u64, __mmask8, 64, __VA_ARGS__)
#define MINMAX_Q(op, view) MM_##view(op)
#define MASKED(sfx, view, kt, width, op)                                     \
  TV_N512_MASK(F, __m512i, op##_##sfx, kt, width, MINMAX_Q(op, view), __m512i a, __m512i b) \
  TV_N512_MASKZ(F, __m512i, op##_##sfx, kt, width, MINMAX_Q(op, view), __m512i a, __m512i b)
#define PLAIN(sfx, view, kt, width, op)                                      \
  TV_N512_PLAIN(F, __m512i, _mm512_##op##_##sfx, MINMAX_Q(op, view), __m512i a, __m512i b)
LANES(MASKED, max)
LANES(MASKED, min)
LANES(PLAIN, min)
/* Every unmasked maximum but the signed 32-bit one, whose NEON form
 * stands with the other whole-quarter twins. */
PLAIN(epi8, s8, , , max)
PLAIN(epi16, s16, , , max)
PLAIN(epi64, s64, , , max)
PLAIN(epu8, u8, , , max)
PLAIN(epu16, u16, , , max)
PLAIN(epu32, u32, , , max)
PLAIN(epu64, u64, , , max)

/* Leading zeros of 64-bit lanes: the high word's count, plus the low
 * word's where the high word is zero (count 32). */
static inline uint64x2_t tv_lzcnt64_q(uint64x2_t x) {
  uint64x2_t c = vreinterpretq_u64_u32(vclzq_u32(vreinterpretq_u32_u64(x)));
  uint64x2_t hi = vshrq_n_u64(c, 32), lo = vandq_u64(c, vdupq_n_u64(0xFFFFFFFFu));
  return vaddq_u64(hi, vandq_u64(lo, vceqq_u64(hi, vdupq_n_u64(32))));
}
#define LZCNT(sfx, kt, width, x)                                             \
  TV_N512_PLAIN(F, __m512i, _mm512_lzcnt_##sfx, x, __m512i a)                \
  TV_N512_MASK(F, __m512i, lzcnt_##sfx, kt, width, x, __m512i a)             \
  TV_N512_MASKZ(F, __m512i, lzcnt_##sfx, kt, width, x, __m512i a)
LZCNT(epi32, __mmask16, 32, vclzq_u32(A(u32)))
LZCNT(epi64, __mmask8, 64, tv_lzcnt64_q(A(u64)))

/* Conflict sets, zero-masked: bit j of lane i is set where lane j < i
 * equals lane i (all bits compared). */
#define CONFLICT(sfx, lane_t, n, kt, width)                                  \
  F(__m512i, _mm512_maskz_conflict_##sfx, (kt k, __m512i a)) {               \
    const lane_t *x = (const lane_t *)(const void *)a.__u8;                  \
    __m512i c;                                                               \
    lane_t *r = (lane_t *)(void *)c.__u8;                                    \
    for (int i = 0; i < n; i++) {                                            \
      lane_t bits = 0;                                                       \
      for (int j = 0; j < i; j++) bits |= (lane_t)(x[j] == x[i]) << j;       \
      r[i] = bits;                                                           \
    }                                                                        \
    TV_RETURN_ZEROED512(__m512i, k, width, c);                               \
  }
CONFLICT(epi32, uint32_t, 16, __mmask16, 32)
CONFLICT(epi64, uint64_t, 8, __mmask8, 64)

F(__m512d, _mm512_rcp14_pd, (__m512d a)) {
  TV_RETURN_HALVES512(__m512d, h, _mm256_rcp14_pd(TV_HALF512(__m256d, a, h)));
}
