/* 256-bit blends: by an immediate, by a lane mask and by the sign bit of
 * each lane of a third operand. Lanes move bit for bit (floating-point
 * lanes are never computed on).
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "tv_sve256.h"

#if !TV_BUILD_512

/* Lane-bit table of the 16-bit immediate blend: the same eight immediate
 * bits govern both 128-bit halves, so the table is loaded replicated. */
TV_HIDDEN const uint16_t g_blend256_epi16[8] = {1, 2, 4, 8, 16, 32, 64, 128};

/* b where the predicate holds, a elsewhere, on the 32 bytes. */
#define TV_BLEND(type, sfx, pred)                                            \
  TV_VALUE(type, sfx, svsel_##sfx((pred), TV_LD(sfx, &b), TV_LD(sfx, &a)))

TV_SVE256(__m256i, _mm256_blend_epi16, (__m256i a, __m256i b, int imm)) {
  svbool_t pg = TV_PG(u16);
  svuint16_t bits = svand_u16_x(pg, svdup_n_u16((uint16_t)imm), svld1rq_u16(pg, g_blend256_epi16));
  return TV_BLEND(__m256i, u16, svcmpne_n_u16(pg, bits, 0));
}
TV_SVE256(__m256i, _mm256_blend_epi32, (__m256i a, __m256i b, int imm)) {
  return TV_BLEND(__m256i, u32, MaskToPredicate2((uint8_t)imm, 32));
}
TV_SVE256(__m256, _mm256_blend_ps, (__m256 a, __m256 b, int imm)) {
  return TV_BLEND(__m256, u32, MaskToPredicate2((uint8_t)imm, 32));
}
TV_SVE256(__m256d, _mm256_blend_pd, (__m256d a, __m256d b, int imm)) {
  return TV_BLEND(__m256d, u64, MaskToPredicate2((uint8_t)imm, 64));
}

/* Mask blends: byte and 16-bit lanes through NEON lane masks, the wider
 * ones through the lane-bit tables. */
#define TV_MASK_BLEND(name, type, mtype, sfx, pred)                          \
  TV_SVE256(type, name, (mtype k, type a, type b)) { return TV_BLEND(type, sfx, pred); }
TV_MASK_BLEND(_mm256_mask_blend_epi8, __m256i, __mmask32, u8, MaskToPredicate3(k, 8))
TV_MASK_BLEND(_mm256_mask_blend_epi16, __m256i, __mmask16, u16, MaskToPredicate3(k, 16))
TV_MASK_BLEND(_mm256_mask_blend_epi32, __m256i, __mmask8, u32, MaskToPredicate2(k, 32))
TV_MASK_BLEND(_mm256_mask_blend_ps, __m256, __mmask8, u32, MaskToPredicate2(k, 32))
TV_MASK_BLEND(_mm256_mask_blend_epi64, __m256i, __mmask8, u64, MaskToPredicate2(k, 64))
TV_MASK_BLEND(_mm256_mask_blend_pd, __m256d, __mmask8, u64, MaskToPredicate2(k, 64))

/* Sign-bit blends: the mask lane read as a signed integer below zero, so
 * -0.0 and negative NaNs select b. */
#define TV_BLENDV(name, type, sfx)                                           \
  TV_SVE256(type, name, (type a, type b, type mask)) {                       \
    return TV_BLEND(type, sfx, svcmplt_n_##sfx(TV_PG(sfx), TV_LD(sfx, &mask), 0)); \
  }
TV_BLENDV(_mm256_blendv_epi8, __m256i, s8)
TV_BLENDV(_mm256_blendv_ps, __m256, s32)
TV_BLENDV(_mm256_blendv_pd, __m256d, s64)

#endif
