/* Masked loads and stores, gathers with an integer mask and masked
 * scatters: only the selected elements are accessed, one access of the
 * element's size each, none when the mask selects nothing (so the address
 * may then be invalid). Aligned and unaligned names behave the same. */
#include "mask_common.h"
#include "tv_compress128.h"
#include "tv_scatter128.h"

/* Lane i from mem_addr + i * size where bit i is set. */
static inline __m128i tv_mask_load(__m128i r, unsigned k, const void *p, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy(&r.__u8[i * eb], (const unsigned char *)p + i * eb, (size_t)eb);
  return r;
}
static inline void tv_mask_store(void *p, unsigned k, __m128i a, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy((unsigned char *)p + i * eb, &a.__u8[i * eb], (size_t)eb);
}

#define TV_MASK_LOAD(name, t, w)                                             \
  TROVEC_API __m128i _mm_mask_##name##_##t(__m128i src, TV_KMASK_##w k, void const *mem_addr) { \
    return tv_mask_load(src, k, mem_addr, w / 8, 128 / w);                   \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##name##_##t(TV_KMASK_##w k, void const *mem_addr) { \
    return _mm_mask_##name##_##t(tv_zero128(), k, mem_addr);                 \
  }
#define TV_MASK_STORE(name, t, w)                                            \
  TROVEC_API void _mm_mask_##name##_##t(void *mem_addr, TV_KMASK_##w k, __m128i a) { \
    tv_mask_store(mem_addr, k, a, w / 8, 128 / w);                           \
  }
#define TV_MASK_LOAD_STORE(t, w)                                             \
  TV_MASK_LOAD(load, t, w) TV_MASK_LOAD(loadu, t, w)                         \
  TV_MASK_STORE(store, t, w) TV_MASK_STORE(storeu, t, w)
TV_MASK_LOAD_STORE(epi32, 32)
TV_MASK_LOAD_STORE(epi64, 64)
TV_MASK_LOAD_STORE(ps, 32)
TV_MASK_LOAD_STORE(pd, 64)
TV_MASK_LOAD(loadu, epi8, 8)
TV_MASK_LOAD(loadu, epi16, 16)
TV_MASK_STORE(storeu, epi8, 8)
TV_MASK_STORE(storeu, epi16, 16)

/* Scalar loads: lane 0 from memory under bit 0, else src's lane 0 (or 0);
 * the upper lanes are always 0. */
#define TV_MASK_LOAD_SCALAR(s, w, et)                                        \
  TROVEC_API __m128i _mm_mask_load_##s(__m128i src, __mmask8 k, const et *mem_addr) { \
    __m128i r = tv_zero128();                                                \
    memcpy(r.__u8, src.__u8, w / 8);                                         \
    return tv_mask_load(r, k & 1, mem_addr, w / 8, 1);                       \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_load_##s(__mmask8 k, const et *mem_addr) {    \
    return _mm_mask_load_##s(tv_zero128(), k, mem_addr);                     \
  }
TV_MASK_LOAD_SCALAR(ss, 32, float)
TV_MASK_LOAD_SCALAR(sd, 64, double)

/* Gathers: selected lanes from base + index * scale, others from src; the
 * 64-bit-index gathers of 32-bit data clear lanes 2 and 3. */
#define TV_MMASK_GATHERS(t, eb)                                              \
  TROVEC_API __m128i _mm_mmask_i32gather_##t(__m128i src, __mmask8 k, __m128i vindex, \
                                             void const *base_addr, int scale) { \
    return tv_gather(src, base_addr, vindex, scale, k, 4, eb, 16 / eb);      \
  }                                                                          \
  TROVEC_API __m128i _mm_mmask_i64gather_##t(__m128i src, __mmask8 k, __m128i vindex, \
                                             void const *base_addr, int scale) { \
    if (eb == 4) src.__u64[1] = 0;                                           \
    return tv_gather(src, base_addr, vindex, scale, k, 8, eb, 2);            \
  }
TV_MMASK_GATHERS(epi32, 4)
TV_MMASK_GATHERS(ps, 4)
TV_MMASK_GATHERS(epi64, 8)
TV_MMASK_GATHERS(pd, 8)

TV_MASK_SCATTERS(TV_EXPORTED, epi32, 4)
TV_MASK_SCATTERS(TV_EXPORTED, ps, 4)
TV_MASK_SCATTERS(TV_EXPORTED, epi64, 8)
TV_MASK_SCATTERS(TV_EXPORTED, pd, 8)
