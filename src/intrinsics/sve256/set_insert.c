/* 256-bit set1 values and their masked forms, the remaining zero value,
 * the bit-preserving casts between the integer and floating-point types,
 * and the masked 128-bit inserts and extracts.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include <arm_neon.h>

#include "tv_sve256.h"

#if !TV_BUILD_512

#define TV_SET1(name, type, ctype, sfx)                                      \
  TV_SVE256(type, name, (ctype a)) {                                         \
    TV_C_##sfx x;                                                            \
    memcpy(&x, &a, sizeof x);                                                \
    return TV_VALUE(type, sfx, svdup_n_##sfx(x));                            \
  }
TV_SET1(_mm256_set1_epi8, __m256i, char, u8)
TV_SET1(_mm256_set1_epi16, __m256i, short, u16)
TV_SET1(_mm256_set1_epi32, __m256i, int, u32)
TV_SET1(_mm256_set1_epi64x, __m256i, long long, u64)
TV_SET1(_mm256_set1_ps, __m256, float, u32)
TV_SET1(_mm256_set1_pd, __m256d, double, u64)

/* The low bits of a copied into the selected lanes of src (or zero). */
#define TV_MASK_SET1(op, ctype, mtype, sfx, pred)                            \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i src, mtype k, ctype a)) {    \
    return TV_VALUE(__m256i, sfx,                                            \
                    svdup_n_##sfx##_m(TV_LD(sfx, &src), (pred), (TV_C_##sfx)a)); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (mtype k, ctype a)) {                \
    return TV_VALUE(__m256i, sfx, svdup_n_##sfx##_z((pred), (TV_C_##sfx)a)); \
  }
TV_MASK_SET1(set1_epi8, char, __mmask32, u8, MaskToPredicate1(k))
TV_MASK_SET1(set1_epi16, short, __mmask16, u16, MaskToPredicate2(k, 16))
TV_MASK_SET1(set1_epi32, int, __mmask8, u32, MaskToPredicate2(k, 32))
TV_MASK_SET1(set1_epi64, long long, __mmask8, u64, MaskToPredicate2(k, 64))

TV_SVE256(__m256d, _mm256_setzero_pd, (void)) {
  return TV_VALUE(__m256d, u8, svdup_n_u8(0));
}

/* The same 32 bytes under another type. */
#define TV_CAST(name, to, from)                                              \
  TV_SVE256(to, name, (from a)) { return TV_VALUE(to, u8, TV_LD(u8, &a)); }
TV_CAST(_mm256_castpd_ps, __m256, __m256d)
TV_CAST(_mm256_castps_pd, __m256d, __m256)
TV_CAST(_mm256_castps_si256, __m256i, __m256)
TV_CAST(_mm256_castpd_si256, __m256i, __m256d)
TV_CAST(_mm256_castsi256_ps, __m256, __m256i)
TV_CAST(_mm256_castsi256_pd, __m256d, __m256i)

/* Masked inserts: b is written into this call's own copy of a (the half
 * chosen by imm bit 0), then the copy is selected against src or zero. */
#define TV_INSERT(op, type, btype, sfx)                                      \
  TV_SVE256(type, _mm256_mask_##op, (type src, __mmask8 k, type a, btype b, int imm)) { \
    memcpy((unsigned char *)&a + (imm & 1) * 16, &b, 16);                    \
    svbool_t pk = MaskToPredicate2(k, TV_W_##sfx);                           \
    return TV_VALUE(type, sfx, TV_MERGE(sfx, pk, TV_LD(sfx, &a), TV_LD(sfx, &src))); \
  }                                                                          \
  TV_SVE256(type, _mm256_maskz_##op, (__mmask8 k, type a, btype b, int imm)) { \
    memcpy((unsigned char *)&a + (imm & 1) * 16, &b, 16);                    \
    svbool_t pk = MaskToPredicate2(k, TV_W_##sfx);                           \
    return TV_VALUE(type, sfx, TV_ZERO(sfx, pk, TV_LD(sfx, &a)));            \
  }
TV_INSERT(inserti32x4, __m256i, __m128i, u32)
TV_INSERT(insertf32x4, __m256, __m128, u32)
TV_INSERT(inserti64x2, __m256i, __m128i, u64)
TV_INSERT(insertf64x2, __m256d, __m128d, u64)

/* Zero-masked extracts: only the chosen half of a is read; lanes whose
 * mask bit is clear become zero (NEON lane test against {1, 2, 4, 8}). */
static inline __m128i tv_extract32(__mmask8 k, const __m256i *a, int imm) {
  static const uint32_t bits[4] = {1, 2, 4, 8};
  uint32x4_t half = vld1q_u32((const uint32_t *)((const unsigned char *)a + (imm & 1) * 16));
  uint32x4_t keep = vtstq_u32(vdupq_n_u32(k), vld1q_u32(bits));
  __m128i r;
  vst1q_u32((uint32_t *)&r, vandq_u32(half, keep));
  return r;
}
static inline __m128i tv_extract64(__mmask8 k, const __m256i *a, int imm) {
  static const uint64_t bits[2] = {1, 2};
  uint64x2_t half = vld1q_u64((const uint64_t *)((const unsigned char *)a + (imm & 1) * 16));
  uint64x2_t keep = vtstq_u64(vdupq_n_u64(k), vld1q_u64(bits));
  __m128i r;
  vst1q_u64((uint64_t *)&r, vandq_u64(half, keep));
  return r;
}
#define TV_EXTRACT(name, rtype, type, how)                                   \
  TV_SVE256(rtype, name, (__mmask8 k, type a, int imm)) {                    \
    __m128i r = how(k, (const __m256i *)&a, imm);                            \
    rtype out;                                                               \
    memcpy(&out, &r, 16);                                                    \
    return out;                                                              \
  }
TV_EXTRACT(_mm256_maskz_extracti32x4_epi32, __m128i, __m256i, tv_extract32)
TV_EXTRACT(_mm256_maskz_extractf32x4_ps, __m128, __m256, tv_extract32)
TV_EXTRACT(_mm256_maskz_extracti64x2_epi64, __m128i, __m256i, tv_extract64)
TV_EXTRACT(_mm256_maskz_extractf64x2_pd, __m128d, __m256d, tv_extract64)

#endif
