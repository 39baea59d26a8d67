/* 256-bit scatters: 32-bit and 64-bit indices, unmasked and write-masked
 * by an integer mask. Lane addresses are told in gather_offsets.h.
 *
 * Every form is one or two SVE scatters of four 64-bit offset lanes under
 * the lane predicate, so only the selected lanes' elements are written and
 * nothing else is read or written. An SVE scatter writes its elements in
 * increasing element order, and the group of lanes 0-3 is stored before
 * the group of lanes 4-7: where selected lanes address the same bytes, the
 * highest lane's bytes remain, as on x86 (partial overlaps byte by byte).
 * The floating-point names are their integer twins.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "gather_offsets.h"

#if !TV_BUILD_512

/* Four 32-bit elements at a (sign-extended into 64-bit lanes, their low
 * halves stored) to the offsets off under p. */
static inline void tv_scatter_4x32(svbool_t p, void *base, svint64_t off, const void *a) {
  svst1w_scatter_s64offset_s64(p, (int32_t *)base, off, svld1sw_s64(TV_PG4, (const int32_t *)a));
}

/* Four 64-bit elements at a to the offsets off under p. */
static inline void tv_scatter_4x64(svbool_t p, void *base, svint64_t off, const void *a) {
  svst1_scatter_s64offset_s64(p, (int64_t *)base, off, svld1_s64(TV_PG4, (const int64_t *)a));
}

/* Eight 32-bit lanes: lanes 0-3 under lo, then lanes 4-7 under hi. */
static inline void tv_scatter_8x32(void *base, const void *vindex, const void *a, int scale,
                                   svbool_t lo, svbool_t hi) {
  tv_scatter_4x32(lo, base, tv_offsets_i32(vindex, scale), a);
  tv_scatter_4x32(hi, base, tv_offsets_i32((const int32_t *)vindex + 4, scale), (const int32_t *)a + 4);
}

#define TV_SCATTER_8X32(t, type)                                             \
  TV_SVE256(void, _mm256_i32scatter_##t, (void *base, __m256i vindex, type a, const int scale)) { \
    tv_scatter_8x32(base, &vindex, &a, scale, TV_PG4, TV_PG4);               \
  }                                                                          \
  TV_SVE256(void, _mm256_mask_i32scatter_##t,                                \
            (void *base, __mmask8 k, __m256i vindex, type a, const int scale)) { \
    tv_scatter_8x32(base, &vindex, &a, scale, MaskToPredicate2(k, 64),       \
                    MaskToPredicate2((uint32_t)(k >> 4) & 0xF, 64));         \
  }

/* Four lanes: `how` is tv_scatter_4x32 or tv_scatter_4x64, iw the index
 * width; k bits 0-3 select. */
#define TV_SCATTER_4(how, iw, itype, name, type)                             \
  TV_SVE256(void, _mm256_##name, (void *base, itype vindex, type a, const int scale)) { \
    how(TV_PG4, base, tv_offsets_i##iw(&vindex, scale), &a);                 \
  }                                                                          \
  TV_SVE256(void, _mm256_mask_##name, (void *base, __mmask8 k, itype vindex, type a, const int scale)) { \
    how(MaskToPredicate2(k, 64), base, tv_offsets_i##iw(&vindex, scale), &a); \
  }

TV_SCATTER_8X32(epi32, __m256i)
TV_SCATTER_8X32(ps, __m256)
TV_SCATTER_4(tv_scatter_4x64, 32, __m128i, i32scatter_epi64, __m256i)
TV_SCATTER_4(tv_scatter_4x64, 32, __m128i, i32scatter_pd, __m256d)
TV_SCATTER_4(tv_scatter_4x32, 64, __m256i, i64scatter_epi32, __m128i)
TV_SCATTER_4(tv_scatter_4x32, 64, __m256i, i64scatter_ps, __m128)
TV_SCATTER_4(tv_scatter_4x64, 64, __m256i, i64scatter_epi64, __m256i)
TV_SCATTER_4(tv_scatter_4x64, 64, __m256i, i64scatter_pd, __m256d)

#endif
