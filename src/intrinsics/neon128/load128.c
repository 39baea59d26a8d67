/* 128-bit loads. No alignment is required by any form: the aligned names
 * perform the same access as the unaligned ones. */
#include "tv_neon.h"

/* Every full load goes through this one byte-wise NEON load, which needs no alignment beyond a
   byte, so any address works for every name below. */
static inline __m128i load16(const void *p) { return tv_m128_u8(vld1q_u8(p)); }

/* The pointer type only shapes the signature; each form reads the same 16 bytes at p in memory
   order. */
#define TV_FULL_LOAD(name, type, ptr) \
  TROVEC_API type name(ptr p) { return load16(p); }
/* The aligned and unaligned names expand to the same call, so changing load16 changes both. */
TV_FULL_LOAD(_mm_load_si128, __m128i, __m128i const *)
TV_FULL_LOAD(_mm_loadu_si128, __m128i, __m128i const *)
TV_FULL_LOAD(_mm_lddqu_si128, __m128i, __m128i const *)
TV_FULL_LOAD(_mm_load_ps, __m128, float const *)
TV_FULL_LOAD(_mm_loadu_ps, __m128, float const *)
TV_FULL_LOAD(_mm_load_pd, __m128d, double const *)
TV_FULL_LOAD(_mm_loadu_pd, __m128d, double const *)
TV_FULL_LOAD(_mm_load_epi32, __m128i, void const *)
TV_FULL_LOAD(_mm_load_epi64, __m128i, void const *)

TROVEC_API __m128 _mm_loadr_ps(float const *p) {
  /* Reverse the four 4-byte groups with one table lookup. */
  static const uint8_t k_reverse_words[16] = {12, 13, 14, 15, 8, 9, 10, 11,
                                              4,  5,  6,  7,  0, 1, 2,  3};
  /* Output byte i is input byte k_reverse_words[i], so bytes 12 to 15 become bytes 0 to 3 and each
     float moves whole: floats {1, 2, 3, 4} at p load as lanes {4, 3, 2, 1}. */
  return tv_m128_u8(vqtbl1q_u8(vld1q_u8((const uint8_t *)p), vld1q_u8(k_reverse_words)));
}
TROVEC_API __m128d _mm_loadr_pd(double const *p) {
  /* Extracting from v joined with itself at index 1 yields lane 1 then lane 0, so {x, y} at p
     loads as {y, x}. */
  float64x2_t v = vld1q_f64(p);
  return tv_m128_f64(vextq_f64(v, v, 1));
}

/* Loads of fewer than 16 bytes zero the rest. */
#define TV_SMALL_LOAD(name, type, ptr, bytes)                                \
  TROVEC_API type name(ptr p) {                                              \
    __m128i r = {0};                                                         \
    memcpy(&r, p, bytes);                                                    \
    return r;                                                                \
  }
/* Only `bytes` bytes are read from p, so p needs just that many readable bytes; a float 2.5 at p
   loads as lanes {2.5, 0, 0, 0}. */
TV_SMALL_LOAD(_mm_load_ss, __m128, float const *, 4)
TV_SMALL_LOAD(_mm_load_sd, __m128d, double const *, 8)
TV_SMALL_LOAD(_mm_loadl_epi64, __m128i, __m128i const *, 8)
TV_SMALL_LOAD(_mm_loadu_si16, __m128i, void const *, 2)
TV_SMALL_LOAD(_mm_loadu_si32, __m128i, void const *, 4)
TV_SMALL_LOAD(_mm_loadu_si64, __m128i, void const *, 8)

#define TV_DUP_LOAD(name, type, ptr, vtype, dup, suffix) \
  TROVEC_API type name(ptr p) { return tv_m128_##suffix(dup(p)); }
TV_DUP_LOAD(_mm_load1_ps, __m128, float const *, float32x4_t, vld1q_dup_f32, f32)
TV_DUP_LOAD(_mm_load_ps1, __m128, float const *, float32x4_t, vld1q_dup_f32, f32)
TV_DUP_LOAD(_mm_load1_pd, __m128d, double const *, float64x2_t, vld1q_dup_f64, f64)
TV_DUP_LOAD(_mm_load_pd1, __m128d, double const *, float64x2_t, vld1q_dup_f64, f64)
TV_DUP_LOAD(_mm_loaddup_pd, __m128d, double const *, float64x2_t, vld1q_dup_f64, f64)

/* Half loads: 8 bytes into the low or high half of a copy of a. */
#define TV_HALF_LOAD(name, type, ptr, offset)                                \
  TROVEC_API type name(type a, ptr p) {                                      \
    memcpy((char *)&a + (offset), p, 8);                                     \
    return a;                                                                \
  }
TV_HALF_LOAD(_mm_loadl_pi, __m128, __m64 const *, 0)
TV_HALF_LOAD(_mm_loadh_pi, __m128, __m64 const *, 8)
TV_HALF_LOAD(_mm_loadl_pd, __m128d, double const *, 0)
TV_HALF_LOAD(_mm_loadh_pd, __m128d, double const *, 8)
