/* 256-bit loads and stores on two 128-bit halves: plain and streaming
 * (32 bytes, two 16-byte accesses, the low half first), the split forms
 * (16 bytes at each of two addresses), and the masked ones.
 *
 * No form tests alignment: the aligned names behave as the unaligned ones.
 * A masked form touches only its selected elements, each with one access
 * of its size, and nothing when no element is selected: x86 leaves an
 * unselected element's bytes alone, so they may lie in an unmapped page,
 * and reading or writing back a whole block would fault there (or, for a
 * store, undo another thread's write to an unselected element). The
 * masked forms get that from the 128-bit calls they make per half: the
 * integer-mask ones call the 128-bit write-masked loads and stores, the
 * sign-bit ones _mm_maskload_* and _mm_maskstore_*. Zero-masked loads call
 * the merge-masked 128-bit load with a zero source half. */
#include "tv_neon256.h"

#define TV_LOAD256(name, type, ptype)                                        \
  TV_NEON256(type, name, (ptype const *p)) {                                 \
    const uint8_t *b = (const uint8_t *)(const void *)p;                     \
    type r;                                                                  \
    vst1q_u8(r.__u8, vld1q_u8(b));                                           \
    vst1q_u8(r.__u8 + 16, vld1q_u8(b + 16));                                 \
    return r;                                                                \
  }
#define TV_STORE256(name, type, ptype)                                       \
  TV_NEON256(void, name, (ptype *p, type a)) {                               \
    uint8_t *b = (uint8_t *)(void *)p;                                       \
    vst1q_u8(b, TV_HALFQ(a, 0));                                             \
    vst1q_u8(b + 16, TV_HALFQ(a, 1));                                        \
  }

TV_LOAD256(_mm256_load_si256, __m256i, __m256i)
TV_LOAD256(_mm256_loadu_si256, __m256i, __m256i_u)
TV_LOAD256(_mm256_lddqu_si256, __m256i, __m256i_u)
TV_LOAD256(_mm256_load_epi32, __m256i, void)
TV_LOAD256(_mm256_loadu_epi32, __m256i, void)
TV_LOAD256(_mm256_load_epi64, __m256i, void)
TV_LOAD256(_mm256_loadu_epi64, __m256i, void)
TV_LOAD256(_mm256_loadu_epi8, __m256i, void)
TV_LOAD256(_mm256_loadu_epi16, __m256i, void)
TV_LOAD256(_mm256_load_ps, __m256, float)
TV_LOAD256(_mm256_loadu_ps, __m256, float)
TV_LOAD256(_mm256_load_pd, __m256d, double)
TV_LOAD256(_mm256_loadu_pd, __m256d, double)

TV_STORE256(_mm256_store_si256, __m256i, __m256i)
TV_STORE256(_mm256_storeu_si256, __m256i, __m256i_u)
TV_STORE256(_mm256_stream_si256, __m256i, __m256i)
TV_STORE256(_mm256_store_epi32, __m256i, void)
TV_STORE256(_mm256_storeu_epi32, __m256i, void)
TV_STORE256(_mm256_store_epi64, __m256i, void)
TV_STORE256(_mm256_storeu_epi64, __m256i, void)
TV_STORE256(_mm256_storeu_epi8, __m256i, void)
TV_STORE256(_mm256_storeu_epi16, __m256i, void)
TV_STORE256(_mm256_store_ps, __m256, float)
TV_STORE256(_mm256_storeu_ps, __m256, float)
TV_STORE256(_mm256_stream_ps, __m256, float)
TV_STORE256(_mm256_store_pd, __m256d, double)
TV_STORE256(_mm256_storeu_pd, __m256d, double)
TV_STORE256(_mm256_stream_pd, __m256d, double)

/* Split forms (no SVE form): both blocks are read before the result is
 * written; loaddr is written before hiaddr, so where the blocks overlap
 * hiaddr's bytes remain. */
#define TV_SPLIT256(sfx, type, ptype)                                        \
  TV_NEON256_ONLY(type, _mm256_loadu2_##sfx, (ptype const *hiaddr, ptype const *loaddr)) { \
    uint8x16_t lo = vld1q_u8((const uint8_t *)(const void *)loaddr);         \
    uint8x16_t hi = vld1q_u8((const uint8_t *)(const void *)hiaddr);         \
    type r;                                                                  \
    vst1q_u8(r.__u8, lo);                                                    \
    vst1q_u8(r.__u8 + 16, hi);                                               \
    return r;                                                                \
  }                                                                          \
  TV_NEON256_ONLY(void, _mm256_storeu2_##sfx, (ptype * hiaddr, ptype * loaddr, type a)) { \
    uint8x16_t lo = TV_HALFQ(a, 0), hi = TV_HALFQ(a, 1);                     \
    vst1q_u8((uint8_t *)(void *)loaddr, lo);                                 \
    vst1q_u8((uint8_t *)(void *)hiaddr, hi);                                 \
  }
TV_SPLIT256(m128, __m256, float)
TV_SPLIT256(m128d, __m256d, double)
TV_SPLIT256(m128i, __m256i, __m128i_u)

/* Integer-mask loads and stores: half h at p + 16h under its mask bits. */
#define TV_KLOAD256(op, type, kt, w)                                         \
  TV_NEON256(type, _mm256_mask_##op, (type src, kt k, void const *p)) {      \
    TV_RETURN_HALVES(type, h,                                                \
                     _mm_mask_##op(TV_HALF(src, h), tv_khalf(k, w, h),       \
                                   (const uint8_t *)p + 16 * h));            \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_##op, (kt k, void const *p)) {               \
    TV_RETURN_HALVES(type, h,                                                \
                     _mm_mask_##op(tv_zero128(), tv_khalf(k, w, h), (const uint8_t *)p + 16 * h)); \
  }
#define TV_KSTORE256(op, type, kt, w)                                        \
  TV_NEON256(void, _mm256_mask_##op, (void *p, kt k, type a)) {              \
    for (int h = 0; h < 2; h++)                                              \
      _mm_mask_##op((uint8_t *)p + 16 * h, tv_khalf(k, w, h), TV_HALF(a, h)); \
  }
TV_KLOAD256(loadu_epi8, __m256i, __mmask32, 8)
TV_KLOAD256(loadu_epi16, __m256i, __mmask16, 16)
TV_KLOAD256(load_epi32, __m256i, __mmask8, 32)
TV_KLOAD256(loadu_epi32, __m256i, __mmask8, 32)
TV_KLOAD256(load_ps, __m256, __mmask8, 32)
TV_KLOAD256(loadu_ps, __m256, __mmask8, 32)
TV_KLOAD256(load_epi64, __m256i, __mmask8, 64)
TV_KLOAD256(loadu_epi64, __m256i, __mmask8, 64)
TV_KLOAD256(load_pd, __m256d, __mmask8, 64)
TV_KLOAD256(loadu_pd, __m256d, __mmask8, 64)
TV_KSTORE256(storeu_epi8, __m256i, __mmask32, 8)
TV_KSTORE256(storeu_epi16, __m256i, __mmask16, 16)
TV_KSTORE256(store_epi32, __m256i, __mmask8, 32)
TV_KSTORE256(storeu_epi32, __m256i, __mmask8, 32)
TV_KSTORE256(store_ps, __m256, __mmask8, 32)
TV_KSTORE256(storeu_ps, __m256, __mmask8, 32)
TV_KSTORE256(store_epi64, __m256i, __mmask8, 64)
TV_KSTORE256(storeu_epi64, __m256i, __mmask8, 64)
TV_KSTORE256(store_pd, __m256d, __mmask8, 64)
TV_KSTORE256(storeu_pd, __m256d, __mmask8, 64)

/* Sign-bit loads and stores: element i selected when the top bit of mask
 * element i is set; unselected elements load as 0. */
#define TV_MASKMOVE256(sfx, type, et)                                        \
  TV_NEON256(type, _mm256_maskload_##sfx, (et const *p, __m256i mask)) {     \
    TV_RETURN_HALVES(type, h, _mm_maskload_##sfx(p + 16 / sizeof(et) * h, TV_HALF(mask, h))); \
  }                                                                          \
  TV_NEON256(void, _mm256_maskstore_##sfx, (et * p, __m256i mask, type a)) { \
    for (int h = 0; h < 2; h++)                                              \
      _mm_maskstore_##sfx(p + 16 / sizeof(et) * h, TV_HALF(mask, h), TV_HALF(a, h)); \
  }
TV_MASKMOVE256(epi32, __m256i, int)
TV_MASKMOVE256(ps, __m256, float)
TV_MASKMOVE256(epi64, __m256i, long long)
TV_MASKMOVE256(pd, __m256d, double)
