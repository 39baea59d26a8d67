/* Masked sign extension and truncation between integer widths, masked
 * truncating stores, and the merge-masked compress of 32- and 64-bit
 * lanes (on the compress-to-array functions) with their compress-stores.
 * Stores touch only the selected elements. */
#include "../neon128vl/mask_common.h"
#include "tv_compress128.h"

/* The low lanes of a, sign-extended. */
static inline int16x8_t tv_sx8_16(__m128i a) { return vmovl_s8(vget_low_s8(tv_q_s8(a))); }
static inline int32x4_t tv_sx8_32(__m128i a) { return vmovl_s16(vget_low_s16(tv_sx8_16(a))); }
static inline int64x2_t tv_sx8_64(__m128i a) { return vmovl_s32(vget_low_s32(tv_sx8_32(a))); }
static inline int32x4_t tv_sx16_32(__m128i a) { return vmovl_s16(vget_low_s16(tv_q_s16(a))); }
static inline int64x2_t tv_sx16_64(__m128i a) { return vmovl_s32(vget_low_s32(tv_sx16_32(a))); }
static inline int64x2_t tv_sx32_64(__m128i a) { return vmovl_s32(vget_low_s32(tv_q_s32(a))); }
TV_MASK_PAIR1(TV_EXPORTED, cvtepi8_epi16, 16, tv_sx8_16)
TV_MASK1(TV_EXPORTED, _mm_mask_cvtepi8_epi32, 32, tv_sx8_32)
TV_MASK1(TV_EXPORTED, _mm_mask_cvtepi8_epi64, 64, tv_sx8_64)
TV_MASK_PAIR1(TV_EXPORTED, cvtepi16_epi32, 32, tv_sx16_32)
TV_MASK_PAIR1(TV_EXPORTED, cvtepi16_epi64, 64, tv_sx16_64)
TV_MASK_PAIR1(TV_EXPORTED, cvtepi32_epi64, 64, tv_sx32_64)

/* Truncation into the low 8 bytes; the high 8 bytes are 0 in both forms,
 * and mask bits beyond the narrow results never reach a lane (the lane
 * mask of the high half is dropped). */
static inline uint8x8_t tv_low_half_mask(unsigned k, int w) {
  return vget_low_u8(MaskToLaneMask(k, w));
}
#define TV_MASK_TRUNCATE(from, to, w, narrow)                                \
  TROVEC_API __m128i _mm_mask_cvtepi##from##_epi##to(__m128i src, __mmask8 k, __m128i a) { \
    uint8x8_t r = (uint8x8_t)narrow(tv_q_u##from(a));           \
    uint8x8_t m = tv_low_half_mask(k, w);                                    \
    return tv_m128_u8(vcombine_u8(vbsl_u8(m, r, vget_low_u8(tv_q_u8(src))), vdup_n_u8(0))); \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_cvtepi##from##_epi##to(__mmask8 k, __m128i a) { \
    uint8x8_t r = (uint8x8_t)narrow(tv_q_u##from(a));           \
    return tv_m128_u8(vcombine_u8(vand_u8(tv_low_half_mask(k, w), r), vdup_n_u8(0))); \
  }
TV_MASK_TRUNCATE(16, 8, 8, vmovn_u16)
TV_MASK_TRUNCATE(32, 16, 16, vmovn_u32)

/* Truncating stores: the low bytes of lane i (of `from` bits) to
 * base + i * (to / 8) where bit i is set. */
#define TV_TRUNCATING_STORE(from, to)                                        \
  TROVEC_API void _mm_mask_cvtepi##from##_storeu_epi##to(void *base_addr, __mmask8 k, __m128i a) { \
    tv_store_selected(base_addr, k, a.__u8, from / 8, to / 8, 128 / from);   \
  }
TV_TRUNCATING_STORE(16, 8)
TV_TRUNCATING_STORE(32, 8)
TV_TRUNCATING_STORE(32, 16)
TV_TRUNCATING_STORE(64, 16)
TV_TRUNCATING_STORE(64, 32)

/* Compress: the compress-to-array function on a copy of src; stores:
 * exactly the selected elements, packed from base_addr up. */
#define TV_MASK_COMPRESS_WIDE(t, w)                                          \
  TROVEC_API __m128i _mm_mask_compress_##t(__m128i src, __mmask8 k, __m128i a) { \
    __m128i d = src, s = a;                                                  \
    return _mm_mask_compress_array_##t(&d, k, &s);                           \
  }                                                                          \
  TROVEC_API void _mm_mask_compressstoreu_##t(void *base_addr, __mmask8 k, __m128i a) { \
    tv_compress_store(base_addr, k, a, w / 8, 128 / w);                      \
  }
TV_MASK_COMPRESS_WIDE(epi32, 32)
TV_MASK_COMPRESS_WIDE(ps, 32)
TV_MASK_COMPRESS_WIDE(epi64, 64)
TV_MASK_COMPRESS_WIDE(pd, 64)
