/* 128-bit byte shifts and alignment, blends, inserts and extracts. */
#include "int_common.h"
#include "tv_permute128.h"

static const uint8_t k_iota[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

/* Byte shifts by table lookup: out-of-range indices select zero, so with
 * the count clamped to 16 (branch-free) one lookup covers every count. */
static inline unsigned byte_count(int imm8) {
  return (unsigned)imm8 > 16 ? 16 : (unsigned)imm8;
}
static inline __m128i bytes_left(__m128i a, int imm8) {
  uint8x16_t picks = vsubq_u8(vld1q_u8(k_iota), vdupq_n_u8((uint8_t)byte_count(imm8)));
  return tv_m128_u8(vqtbl1q_u8(tv_q_u8(a), picks));
}
static inline __m128i bytes_right(__m128i a, int imm8) {
  uint8x16_t picks = vaddq_u8(vld1q_u8(k_iota), vdupq_n_u8((uint8_t)byte_count(imm8)));
  return tv_m128_u8(vqtbl1q_u8(tv_q_u8(a), picks));
}
TROVEC_API __m128i _mm_slli_si128(__m128i a, int imm8) { return bytes_left(a, imm8); }
TROVEC_API __m128i _mm_srli_si128(__m128i a, int imm8) { return bytes_right(a, imm8); }
TROVEC_API __m128i _mm_bslli_si128(__m128i a, int imm8) { return bytes_left(a, imm8); }
TROVEC_API __m128i _mm_bsrli_si128(__m128i a, int imm8) { return bytes_right(a, imm8); }

/* The 16 bytes at byte n of b:a:zeros; n above 32 (negative counts
 * included) is 32, all zeros. */
static inline __m128i bytes_from(__m128i a, __m128i b, unsigned n) {
  return tv_m128_u8(tv_bytes_from(a, b, n));
}
TROVEC_API __m128i _mm_alignr_epi8(__m128i a, __m128i b, int imm8) {
  return bytes_from(a, b, (unsigned)imm8 > 32 ? 32 : (unsigned)imm8);
}
TROVEC_API __m128i _mm_alignr_epi32(__m128i a, __m128i b, int imm8) {
  return bytes_from(a, b, ((unsigned)imm8 & 3) * 4);
}
TROVEC_API __m128i _mm_alignr_epi64(__m128i a, __m128i b, int imm8) {
  return bytes_from(a, b, ((unsigned)imm8 & 1) * 8);
}

/* Blends by immediate: lane i from b where imm bit i is set; bits above
 * the lane count are ignored. */
#define TV_BLEND(name, type, w, vtype, table)                                \
  TROVEC_API type name(type a, type b, int imm8) {                           \
    vtype pick = vtstq_u##w(vdupq_n_u##w((uint##w##_t)imm8), vld1q_u##w(table)); \
    return TV_BITCAST(type, vbslq_u##w(pick, tv_q_u##w(b), tv_q_u##w(a)));   \
  }
TV_BLEND(_mm_blend_epi16, __m128i, 16, uint16x8_t, g_mask_epi16)
TV_BLEND(_mm_blend_epi32, __m128i, 32, uint32x4_t, g_mask_epi32)
TV_BLEND(_mm_blend_ps, __m128, 32, uint32x4_t, g_mask_epi32)
TV_BLEND(_mm_blend_pd, __m128d, 64, uint64x2_t, g_mask_epi64)

/* Blends by the sign bit of each mask lane. */
#define TV_BLENDV(name, type, w)                                             \
  TROVEC_API type name(type a, type b, type mask) {                          \
    return TV_BITCAST(type, vbslq_u##w(vcltzq_s##w(tv_q_s##w(mask)), tv_q_u##w(b), tv_q_u##w(a))); \
  }
TV_BLENDV(_mm_blendv_epi8, __m128i, 8)
TV_BLENDV(_mm_blendv_ps, __m128, 32)
TV_BLENDV(_mm_blendv_pd, __m128d, 64)

/* Inserts: lane (imm & (lanes - 1)) replaced by the low bits of i. */
static const uint16_t k_iota16[8] = {0, 1, 2, 3, 4, 5, 6, 7};
static const uint32_t k_iota32[4] = {0, 1, 2, 3};
#define TV_INSERT(name, w, itype, lanes, iota)                               \
  TROVEC_API __m128i name(__m128i a, itype i, int imm8) {                    \
    uint##w##x##lanes##_t at = vceqq_u##w(                                   \
        vld1q_u##w(iota), vdupq_n_u##w((uint##w##_t)(imm8 & (lanes - 1))));  \
    return tv_m128_u##w(vbslq_u##w(at, vdupq_n_u##w((uint##w##_t)i), tv_q_u##w(a))); \
  }
TV_INSERT(_mm_insert_epi8, 8, int, 16, k_iota)
TV_INSERT(_mm_insert_epi16, 16, int, 8, k_iota16)
TV_INSERT(_mm_insert_epi32, 32, int, 4, k_iota32)
/* The 64-bit lane is a register of the pair: pick it. */
TROVEC_API __m128i _mm_insert_epi64(__m128i a, long long i, int imm8) {
  uint64_t lo = (uint64_t)a.__whole, hi = (uint64_t)(a.__whole >> 64);
  if (imm8 & 1) hi = (uint64_t)i;
  else lo = (uint64_t)i;
  a.__whole = (unsigned __int128)hi << 64 | lo;
  return a;
}

/* Extracts: the half holding the lane, shifted down (no 128-bit shift). */
static inline uint64_t lane_bits(__m128i a, unsigned w, unsigned index) {
  unsigned per_half = 64 / w;
  uint64_t half = index & per_half ? (uint64_t)(a.__whole >> 64) : (uint64_t)a.__whole;
  return half >> (w * (index & (per_half - 1)));
}
TROVEC_API int _mm_extract_epi8(__m128i a, int imm8) { return (uint8_t)lane_bits(a, 8, imm8 & 15); }
TROVEC_API int _mm_extract_epi16(__m128i a, int imm8) { return (uint16_t)lane_bits(a, 16, imm8 & 7); }
TROVEC_API int _mm_extract_epi32(__m128i a, int imm8) { return (int32_t)lane_bits(a, 32, imm8 & 3); }
TROVEC_API long long _mm_extract_epi64(__m128i a, int imm8) {
  return (long long)lane_bits(a, 64, imm8 & 1);
}
TROVEC_API int _mm_extract_ps(__m128 a, int imm8) { return (int32_t)lane_bits(a, 32, imm8 & 3); }

/* Lane (imm >> 6) of b into lane (imm >> 4) & 3 of a, then the lanes of
 * imm bits 0 to 3 cleared. */
TROVEC_API __m128 _mm_insert_ps(__m128 a, __m128 b, int imm8) {
  __m128 r = _mm_insert_epi32(a, (int)lane_bits(b, 32, (imm8 >> 6) & 3), (imm8 >> 4) & 3);
  uint32x4_t cleared = vtstq_u32(vdupq_n_u32((unsigned)imm8 & 15), vld1q_u32(g_mask_epi32));
  return tv_m128_u32(vbicq_u32(tv_q_u32(r), cleared));
}
