/* 256-bit gathers: 32-bit and 64-bit indices, unmasked, governed by the
 * sign bits of a vector mask (AVX2 `mask_`) or by an integer mask
 * (AVX-512 `mmask_`). Lane addresses are told in gather_offsets.h.
 *
 * Every form is one or two SVE gathers of four 64-bit offset lanes under
 * the lane predicate: an unselected lane is inactive in the gather, so its
 * address is never read, whatever its index. Elements of 32 bits are
 * loaded into 64-bit lanes and packed back (UZP1 for eight lanes, a
 * truncating store for four); unselected lanes then take src by one
 * select. The floating-point names move their lanes bit for bit and are
 * their integer twins (all 256-bit types share one layout);
 * _mm256_i32gather_ps calls the exported _mm256_i32gather_epi32.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "gather_offsets.h"

#if !TV_BUILD_512

/* Eight 32-bit elements: lanes 0-3 gathered under lo, lanes 4-7 under hi
 * (both inactive lanes read as 0), packed into one vector. */
static inline svint32_t tv_gather_8x32(const void *base, const void *vindex, int scale,
                                       svbool_t lo, svbool_t hi) {
  const int32_t *b = (const int32_t *)base;
  svint64_t g0 = svld1sw_gather_s64offset_s64(lo, b, tv_offsets_i32(vindex, scale));
  svint64_t g1 = svld1sw_gather_s64offset_s64(hi, b, tv_offsets_i32((const int32_t *)vindex + 4, scale));
  return svuzp1_s32(svreinterpret_s32_s64(g0), svreinterpret_s32_s64(g1));
}

/* Four 64-bit elements at the offsets off, under p. */
static inline svint64_t tv_gather_4x64(svbool_t p, const void *base, svint64_t off) {
  return svld1_gather_s64offset_s64(p, (const int64_t *)base, off);
}

/* Four 32-bit elements at the offsets off under p; the other lanes take
 * the lanes of src (four 32-bit values) when src is given. */
static inline __m128i tv_gather_4x32(svbool_t p, const void *base, svint64_t off,
                                     const void *src) {
  svint64_t g = svld1sw_gather_s64offset_s64(p, (const int32_t *)base, off);
  if (src) g = svsel_s64(p, g, svld1sw_s64(TV_PG4, (const int32_t *)src));
  __m128i r;
  svst1w_s64(TV_PG4, (int32_t *)(void *)&r, g);
  return r;
}

/* ---- 32-bit indices, 32-bit elements: eight lanes ------------------------ */

TV_SVE256(__m256i, _mm256_i32gather_epi32, (int const *base, __m256i vindex, const int scale)) {
  return TV_VALUE(__m256i, s32, tv_gather_8x32(base, &vindex, scale, TV_PG4, TV_PG4));
}
TV_SVE256(__m256, _mm256_i32gather_ps, (float const *base, __m256i vindex, const int scale)) {
  return _mm256_i32gather_epi32((int const *)(const void *)base, vindex, scale);
}

#define TV_MASK_GATHER_8X32(name, type, ptype)                               \
  TV_SVE256(type, name, (type src, ptype const *base, __m256i vindex, type mask, const int scale)) { \
    const int32_t *m = (const int32_t *)(const void *)&mask;                 \
    svint32_t g = tv_gather_8x32(base, &vindex, scale, tv_sign_lanes_32x4(m), \
                                 tv_sign_lanes_32x4(m + 4));                 \
    svbool_t p = svcmplt_n_s32(TV_PG(s32), TV_LD(s32, &mask), 0);            \
    return TV_VALUE(type, s32, TV_MERGE(s32, p, g, TV_LD(s32, &src)));       \
  }
TV_MASK_GATHER_8X32(_mm256_mask_i32gather_epi32, __m256i, int)
TV_MASK_GATHER_8X32(_mm256_mask_i32gather_ps, __m256, float)

/* k & 0xFF against the 32-bit lane bits for the result, bits 0-3 and
 * 4-7 against the 64-bit lane bits for the two groups. */
#define TV_MMASK_GATHER_8X32(name, type)                                     \
  TV_SVE256(type, name, (type src, __mmask8 k, __m256i vindex, void const *base, int scale)) { \
    svint32_t g = tv_gather_8x32(base, &vindex, scale, MaskToPredicate2(k, 64), \
                                 MaskToPredicate2((uint32_t)(k >> 4) & 0xF, 64)); \
    return TV_VALUE(type, s32, TV_MERGE(s32, MaskToPredicate2(k, 32), g, TV_LD(s32, &src))); \
  }
TV_MMASK_GATHER_8X32(_mm256_mmask_i32gather_epi32, __m256i)
TV_MMASK_GATHER_8X32(_mm256_mmask_i32gather_ps, __m256)

/* ---- 64-bit elements: four lanes, 32-bit (128-bit vector) or 64-bit
 * indices --------------------------------------------------------------- */

#define TV_GATHER_4X64(iw, itype, name, type, ptype)                         \
  TV_SVE256(type, name, (ptype const *base, itype vindex, const int scale)) { \
    return TV_VALUE(type, s64, tv_gather_4x64(TV_PG4, base, tv_offsets_i##iw(&vindex, scale))); \
  }
#define TV_MASK_GATHER_4X64(iw, itype, name, type, ptype)                    \
  TV_SVE256(type, name, (type src, ptype const *base, itype vindex, type mask, const int scale)) { \
    svbool_t p = tv_sign_lanes_64x4(&mask);                                  \
    svint64_t g = tv_gather_4x64(p, base, tv_offsets_i##iw(&vindex, scale)); \
    return TV_VALUE(type, s64, TV_MERGE(s64, p, g, TV_LD(s64, &src)));       \
  }
#define TV_MMASK_GATHER_4X64(iw, itype, name, type)                          \
  TV_SVE256(type, name, (type src, __mmask8 k, itype vindex, void const *base, int scale)) { \
    svbool_t p = MaskToPredicate2(k, 64);                                    \
    svint64_t g = tv_gather_4x64(p, base, tv_offsets_i##iw(&vindex, scale)); \
    return TV_VALUE(type, s64, TV_MERGE(s64, p, g, TV_LD(s64, &src)));       \
  }

TV_GATHER_4X64(32, __m128i, _mm256_i32gather_epi64, __m256i, long long)
TV_GATHER_4X64(32, __m128i, _mm256_i32gather_pd, __m256d, double)
TV_GATHER_4X64(64, __m256i, _mm256_i64gather_epi64, __m256i, long long)
TV_GATHER_4X64(64, __m256i, _mm256_i64gather_pd, __m256d, double)
TV_MASK_GATHER_4X64(32, __m128i, _mm256_mask_i32gather_epi64, __m256i, long long)
TV_MASK_GATHER_4X64(32, __m128i, _mm256_mask_i32gather_pd, __m256d, double)
TV_MASK_GATHER_4X64(64, __m256i, _mm256_mask_i64gather_epi64, __m256i, long long)
TV_MASK_GATHER_4X64(64, __m256i, _mm256_mask_i64gather_pd, __m256d, double)
TV_MMASK_GATHER_4X64(32, __m128i, _mm256_mmask_i32gather_epi64, __m256i)
TV_MMASK_GATHER_4X64(32, __m128i, _mm256_mmask_i32gather_pd, __m256d)
TV_MMASK_GATHER_4X64(64, __m256i, _mm256_mmask_i64gather_epi64, __m256i)
TV_MMASK_GATHER_4X64(64, __m256i, _mm256_mmask_i64gather_pd, __m256d)

/* ---- 64-bit indices, 32-bit elements: four lanes, 128-bit result ------- */

#define TV_GATHER_4X32(name, type, ptype)                                    \
  TV_SVE256(type, name, (ptype const *base, __m256i vindex, const int scale)) { \
    return tv_gather_4x32(TV_PG4, base, tv_offsets_i64(&vindex, scale), NULL); \
  }
#define TV_MASK_GATHER_4X32(name, type, ptype)                               \
  TV_SVE256(type, name, (type src, ptype const *base, __m256i vindex, type mask, const int scale)) { \
    return tv_gather_4x32(tv_sign_lanes_32x4(&mask), base, tv_offsets_i64(&vindex, scale), &src); \
  }
#define TV_MMASK_GATHER_4X32(name, type)                                     \
  TV_SVE256(type, name, (type src, __mmask8 k, __m256i vindex, void const *base, int scale)) { \
    return tv_gather_4x32(MaskToPredicate2(k, 64), base, tv_offsets_i64(&vindex, scale), &src); \
  }

TV_GATHER_4X32(_mm256_i64gather_epi32, __m128i, int)
TV_GATHER_4X32(_mm256_i64gather_ps, __m128, float)
TV_MASK_GATHER_4X32(_mm256_mask_i64gather_epi32, __m128i, int)
TV_MASK_GATHER_4X32(_mm256_mask_i64gather_ps, __m128, float)
TV_MMASK_GATHER_4X32(_mm256_mmask_i64gather_epi32, __m128i)
TV_MMASK_GATHER_4X32(_mm256_mmask_i64gather_ps, __m128)

#endif
