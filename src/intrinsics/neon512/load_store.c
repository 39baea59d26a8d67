/* 512-bit masked stores, and the NEON twins of the SVE loads and stores.
 *
 * No alignment is required or tested: the aligned names behave as the
 * unaligned ones. A masked load reads only the elements its mask selects
 * and a masked store writes only those, one access of the element's size
 * each, so the others may lie in an unmapped page and another thread's
 * writes to them are never undone. The masked forms work per half or per
 * quarter through the narrower export of the same operation, which keeps
 * that rule, with the frame's mask split; the 32- and 64-bit aligned
 * masked stores write their selected elements inline. */
#include <string.h>

#include "tv_neon512.h"

/* The selected elements of a (k narrowed to the lane count), each stored
 * on its own at p + size x lane, in ascending lane order. */
static inline void tv_store_selected512(void *p, const __m512i *a, uint32_t k, unsigned size) {
  for (; k; k &= k - 1) {
    unsigned at = (unsigned)__builtin_ctz(k) * size;
    if (size == 4)
      memcpy((uint8_t *)p + at, a->__u8 + at, 4);
    else
      memcpy((uint8_t *)p + at, a->__u8 + at, 8);
  }
}
TV_NEON512_BOTH(void, _mm512_mask_store_epi32, (void *p, __mmask16 k, __m512i a)) {
  tv_store_selected512(p, &a, k, 4);
}
TV_NEON512_BOTH(void, _mm512_mask_store_epi64, (void *p, __mmask8 k, __m512i a)) {
  tv_store_selected512(p, &a, k, 8);
}
TV_NEON512_BOTH(void, _mm512_mask_store_pd, (void *p, __mmask8 k, __m512d a)) {
  tv_store_selected512(p, &a, k, 8);
}
TV_NEON512_BOTH(void, _mm512_mask_store_ps, (void *p, __mmask16 k, __m512 a)) {
  for (int q = 0; q < 4; q++) _mm_mask_store_ps((uint8_t *)p + 16 * q, tv_kquarter(k, 32, q), TV_QUARTER(a, q));
}

/* Masked unaligned stores: the 256-bit form on each half, p then p + 32. */
#define KSTOREU(sfx, type, half, kt, w)                                      \
  TV_NEON512_BOTH(void, _mm512_mask_storeu_##sfx, (void *p, kt k, type a)) { \
    for (int h = 0; h < 2; h++)                                              \
      _mm256_mask_storeu_##sfx((uint8_t *)p + 32 * h, tv_khalf512(k, w, h), TV_HALF512(half, a, h)); \
  }
KSTOREU(epi8, __m512i, __m256i, __mmask64, 8)
KSTOREU(epi16, __m512i, __m256i, __mmask32, 16)
KSTOREU(epi32, __m512i, __m256i, __mmask16, 32)
KSTOREU(epi64, __m512i, __m256i, __mmask8, 64)
KSTOREU(pd, __m512d, __m256d, __mmask8, 64)
KSTOREU(ps, __m512, __m256, __mmask16, 32)

/* Loads: the 64 bytes at p. */
#define AT_Q vld1q_u8((const uint8_t *)p + 16 * q)
#define LOAD(name, type) TV_N512_PLAIN(TV_NEON512_NEITHER, type, name, AT_Q, void const *p)
LOAD(_mm512_load_epi32, __m512i)
LOAD(_mm512_load_epi64, __m512i)
LOAD(_mm512_load_pd, __m512d)
LOAD(_mm512_load_ps, __m512)
LOAD(_mm512_loadu_epi8, __m512i)
LOAD(_mm512_loadu_epi16, __m512i)
LOAD(_mm512_loadu_epi32, __m512i)
LOAD(_mm512_loadu_epi64, __m512i)
LOAD(_mm512_loadu_ps, __m512)
TV_NEON512_NEITHER(__m512i, _mm512_load_si512, (const void *p)) {
  TV_RETURN_HALVES512(__m512i, h, _mm256_load_si256((const __m256i *)p + h));
}

/* Masked loads: per half through the 256-bit form (p, p + 32), or per
 * quarter through the 128-bit one (p + 16q). */
#define KLOAD_HALVES(op, type, half, kt, w)                                  \
  TV_NEON512_NEITHER(type, _mm512_mask_##op, (type src, kt k, void const *p)) { \
    TV_RETURN_HALVES512(type, h, _mm256_mask_##op(TV_HALF512(half, src, h), tv_khalf512(k, w, h), \
                                                  (const uint8_t *)p + 32 * h)); \
  }
#define KLOAD_QUARTERS(op, type, kt, w)                                      \
  TV_NEON512_NEITHER(type, _mm512_mask_##op, (type src, kt k, void const *p)) { \
    type r;                                                                  \
    for (int q = 0; q < 4; q++) {                                            \
      __m128i x = _mm_mask_##op(TV_QUARTER(src, q), tv_kquarter(k, w, q), (const uint8_t *)p + 16 * q); \
      TV_PUT_QUARTERQ(r, q, tv_q_u8(x));                                     \
    }                                                                        \
    return r;                                                                \
  }
KLOAD_HALVES(load_epi32, __m512i, __m256i, __mmask16, 32)
KLOAD_HALVES(load_epi64, __m512i, __m256i, __mmask8, 64)
KLOAD_QUARTERS(load_pd, __m512d, __mmask8, 64)
KLOAD_QUARTERS(load_ps, __m512, __mmask16, 32)
KLOAD_QUARTERS(loadu_epi16, __m512i, __mmask32, 16)
KLOAD_QUARTERS(loadu_epi32, __m512i, __mmask16, 32)
KLOAD_QUARTERS(loadu_epi64, __m512i, __mmask8, 64)
KLOAD_QUARTERS(loadu_pd, __m512d, __mmask8, 64)
KLOAD_QUARTERS(loadu_ps, __m512, __mmask16, 32)

/* Zero-masked loads: a zero source for the merge form, the exported one
 * for the aligned names, the twin above for the unaligned ones. */
#define KLOADZ(op, type, kt, zero, merge)                                    \
  TV_NEON512_NEITHER(type, _mm512_maskz_##op, (kt k, void const *p)) {       \
    type z = zero();                                                         \
    return merge(z, k, p);                                                   \
  }
KLOADZ(load_epi32, __m512i, __mmask16, _mm512_setzero_si512, _mm512_mask_load_epi32)
KLOADZ(load_epi64, __m512i, __mmask8, _mm512_setzero_si512, _mm512_mask_load_epi64)
KLOADZ(load_pd, __m512d, __mmask8, _mm512_setzero_pd, _mm512_mask_load_pd)
KLOADZ(load_ps, __m512, __mmask16, _mm512_setzero_ps, _mm512_mask_load_ps)
KLOADZ(loadu_epi16, __m512i, __mmask32, _mm512_setzero_si512, _mm512_mask_loadu_epi16_neon)
KLOADZ(loadu_epi32, __m512i, __mmask16, _mm512_setzero_si512, _mm512_mask_loadu_epi32_neon)
KLOADZ(loadu_epi64, __m512i, __mmask8, _mm512_setzero_si512, _mm512_mask_loadu_epi64_neon)
KLOADZ(loadu_pd, __m512d, __mmask8, _mm512_setzero_pd, _mm512_mask_loadu_pd_neon)
KLOADZ(loadu_ps, __m512, __mmask16, _mm512_setzero_ps, _mm512_mask_loadu_ps_neon)

/* Stores: the 64 bytes of a at p, or per half through the 256-bit form. */
#define STORE(name, type)                                                    \
  TV_NEON512_NEITHER(void, name, (void *p, type a)) {                        \
    for (int q = 0; q < 4; q++) vst1q_u8((uint8_t *)p + 16 * q, TV_QUARTERQ(a, q)); \
  }
STORE(_mm512_store_epi32, __m512i)
STORE(_mm512_store_epi64, __m512i)
STORE(_mm512_store_pd, __m512d)
STORE(_mm512_store_ps, __m512)
STORE(_mm512_storeu_epi8, __m512i)
STORE(_mm512_storeu_epi16, __m512i)
STORE(_mm512_storeu_epi32, __m512i)
STORE(_mm512_storeu_epi64, __m512i)
STORE(_mm512_storeu_pd, __m512d)
STORE(_mm512_storeu_ps, __m512)
#define STORE_HALVES(name, type, half, ptype, call)                          \
  TV_NEON512_NEITHER(void, name, (void *p, type a)) {                        \
    for (int h = 0; h < 2; h++) call((ptype *)((uint8_t *)p + 32 * h), TV_HALF512(half, a, h)); \
  }
STORE_HALVES(_mm512_store_si512, __m512i, __m256i, __m256i, _mm256_store_si256)
STORE_HALVES(_mm512_storeu_si512, __m512i, __m256i, __m256i_u, _mm256_storeu_si256)
STORE_HALVES(_mm512_stream_si512, __m512i, __m256i, __m256i, _mm256_stream_si256)
STORE_HALVES(_mm512_stream_pd, __m512d, __m256d, double, _mm256_stream_pd)
STORE_HALVES(_mm512_stream_ps, __m512, __m256, float, _mm256_stream_ps)
