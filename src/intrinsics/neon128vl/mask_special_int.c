/* Masked special integer operations: bit counts, conflict detection, dot
 * products, 52-bit multiply-adds, multishift, GF(2^8) affine transforms,
 * bit shuffle and double-block sums of absolute differences. */
#include "mask_common.h"

/* Population counts: byte counts widened by pairwise additions. */
static inline __m128i popcnt8(__m128i a) { return tv_m128_u8(vcntq_u8(tv_q_u8(a))); }
static inline __m128i popcnt16(__m128i a) {
  return tv_m128_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a))));
}
static inline __m128i popcnt32(__m128i a) {
  return tv_m128_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a)))));
}
static inline __m128i popcnt64(__m128i a) {
  return tv_m128_u64(vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a))))));
}
TV_MASK_PAIR1(TV_EXPORTED, popcnt_epi8, 8, popcnt8)
TV_MASK_PAIR1(TV_EXPORTED, popcnt_epi16, 16, popcnt16)
TV_MASK_PAIR1(TV_EXPORTED, popcnt_epi32, 32, popcnt32)
TV_MASK_PAIR1(TV_EXPORTED, popcnt_epi64, 64, popcnt64)

/* Leading zeros; a zero lane counts its width. */
static inline __m128i lzcnt32(__m128i a) { return tv_m128_u32(vclzq_u32(tv_q_u32(a))); }
static inline __m128i lzcnt64(__m128i a) {
  for (int i = 0; i < 2; i++) a.__u64[i] = a.__u64[i] ? (uint64_t)__builtin_clzll(a.__u64[i]) : 64;
  return a;
}
TV_MASK_PAIR1(TV_EXPORTED, lzcnt_epi32, 32, lzcnt32)
TV_MASK_PAIR1(TV_EXPORTED, lzcnt_epi64, 64, lzcnt64)

/* Conflict detection: the NEON twins of the SVE forms. The zero-masked
 * 32-bit form exists only here and calls the merge twin directly. */
TV_MASK1(TV_NEON_TWIN, _mm_mask_conflict_epi32, 32, _mm_conflict_epi32)
TV_MASK1(TV_NEON_TWIN, _mm_mask_conflict_epi64, 64, _mm_conflict_epi64)
TV_MASKZ1(TV_NEON_TWIN, _mm_maskz_conflict_epi64, 64, _mm_conflict_epi64)
TROVEC_API __m128i _mm_maskz_conflict_epi32(__mmask8 k, __m128i a) {
  return _mm_mask_conflict_epi32_neon(tv_zero128(), k & 0xFF, a);
}

/* Dot products keep src as the accumulator in both forms:
 * _mm_mask_<dp>(src, k, a, b) and _mm_maskz_<dp>(k, src, a, b). */
#define TV_DOT(op, fn)                                                       \
  TROVEC_API __m128i _mm_mask_##op(__m128i src, __mmask8 k, __m128i a, __m128i b) { \
    return tv_merge_blend(src, MaskToLaneMask(k, 32), fn(src, a, b));        \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op(__mmask8 k, __m128i src, __m128i a, __m128i b) { \
    return tv_zero_blend(MaskToLaneMask(k, 32), fn(src, a, b));              \
  }
/* src + the four products of unsigned bytes of a and signed bytes of b,
 * each exact in 16 bits, summed pairwise, wrapping at 32 bits. */
static inline __m128i dpbusd(__m128i src, __m128i a, __m128i b) {
  uint8x16_t x = tv_q_u8(a);
  int8x16_t y = tv_q_s8(b);
  int16x8_t lo = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(x))), vmovl_s8(vget_low_s8(y)));
  int16x8_t hi = vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(x)), vmovl_high_s8(y));
  int32x4_t sums = vpaddq_s32(vpaddlq_s16(lo), vpaddlq_s16(hi));
  return tv_m128_s32(vaddq_s32(tv_q_s32(src), sums));
}
/* src + the two products of signed words, wrapping at 32 bits. */
static inline __m128i dpwssd(__m128i src, __m128i a, __m128i b) {
  int16x8_t x = tv_q_s16(a), y = tv_q_s16(b);
  int32x4_t lo = vmull_s16(vget_low_s16(x), vget_low_s16(y)), hi = vmull_high_s16(x, y);
  return tv_m128_s32(vaddq_s32(tv_q_s32(src), vpaddq_s32(lo, hi)));
}
TV_DOT(dpbusd_epi32, dpbusd)
TV_DOT(dpwssd_epi32, dpwssd)
TV_DOT(dpbusds_epi32, _mm_dpbusds_epi32)
TV_DOT(dpwssds_epi32, _mm_dpwssds_epi32)

/* The multiply-adds accumulate into a, which is also the merge source:
 * _mm_mask_<op>(a, k, b, c), _mm_maskz_<op>(k, a, b, c). */
#define TV_MADD52(op)                                                        \
  TROVEC_API __m128i _mm_mask_##op(__m128i a, __mmask8 k, __m128i b, __m128i c) { \
    return tv_merge_blend(a, MaskToLaneMask(k, 64), _mm_##op(a, b, c));      \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op(__mmask8 k, __m128i a, __m128i b, __m128i c) { \
    return tv_zero_blend(MaskToLaneMask(k, 64), _mm_##op(a, b, c));          \
  }
TV_MADD52(madd52lo_epu64)
TV_MADD52(madd52hi_epu64)

TV_MASK2(TV_EXPORTED, _mm_mask_multishift_epi64_epi8, 8, _mm_multishift_epi64_epi8)
TV_MASKZ2_VIA_MASK(TV_EXPORTED, multishift_epi64_epi8, 8)

/* Forms with a trailing immediate passed on unchanged. */
#define TV_MASK_IMM(op, w)                                                   \
  TROVEC_API __m128i _mm_mask_##op(__m128i src, TV_KMASK_##w k, __m128i a, __m128i b, int imm) { \
    return tv_merge_blend(src, MaskToLaneMask(k, w), _mm_##op(a, b, imm));   \
  }
TV_MASK_IMM(gf2p8affine_epi64_epi8, 8)
TV_MASK_IMM(gf2p8affineinv_epi64_epi8, 8)
TV_MASK_IMM(dbsad_epu8, 16)
#define TV_MASKZ_IMM(op, w)                                                  \
  TROVEC_API __m128i _mm_maskz_##op(TV_KMASK_##w k, __m128i a, __m128i b, int imm) { \
    return tv_zero_blend(MaskToLaneMask(k, w), _mm_##op(a, b, imm));         \
  }
TV_MASKZ_IMM(gf2p8affine_epi64_epi8, 8)
TV_MASKZ_IMM(gf2p8affineinv_epi64_epi8, 8)
TROVEC_API __m128i _mm_maskz_dbsad_epu8(__mmask8 k, __m128i a, __m128i b, int imm) {
  return _mm_mask_dbsad_epu8(tv_zero128(), k, a, b, imm);
}

TROVEC_API __mmask16 _mm_mask_bitshuffle_epi64_mask(__mmask16 k, __m128i b, __m128i c) {
  return _mm_bitshuffle_epi64_mask(b, c) & k;
}
