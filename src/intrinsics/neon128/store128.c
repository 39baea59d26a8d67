/* 128-bit stores; no alignment is required by any form, and the streaming
 * forms are ordinary stores. */
#include "tv_neon.h"
#include "tv_tables.h"

#define TV_FULL_STORE(name, ptr, type) \
  TROVEC_API void name(ptr p, type a) { vst1q_u8((uint8_t *)p, tv_q_u8(a)); }
TV_FULL_STORE(_mm_store_si128, __m128i *, __m128i)
TV_FULL_STORE(_mm_storeu_si128, __m128i *, __m128i)
TV_FULL_STORE(_mm_store_ps, float *, __m128)
TV_FULL_STORE(_mm_storeu_ps, float *, __m128)
TV_FULL_STORE(_mm_store_pd, double *, __m128d)
TV_FULL_STORE(_mm_storeu_pd, double *, __m128d)
TV_FULL_STORE(_mm_store_epi32, void *, __m128i)
TV_FULL_STORE(_mm_store_epi64, void *, __m128i)
TV_FULL_STORE(_mm_stream_si128, __m128i *, __m128i)
TV_FULL_STORE(_mm_stream_ps, float *, __m128)
TV_FULL_STORE(_mm_stream_pd, double *, __m128d)

TROVEC_API void _mm_storer_ps(float *p, __m128 a) {
  float32x4_t v = vrev64q_f32(tv_q_f32(a));
  vst1q_f32(p, vextq_f32(v, v, 2));
}
TROVEC_API void _mm_storer_pd(double *p, __m128d a) {
  float64x2_t v = tv_q_f64(a);
  vst1q_f64(p, vextq_f64(v, v, 1));
}

TROVEC_API void _mm_store_ps1(float *p, __m128 a) {
  vst1q_f32(p, vdupq_laneq_f32(tv_q_f32(a), 0));
}
TROVEC_API void _mm_store1_ps(float *p, __m128 a) { _mm_store_ps1(p, a); }
TROVEC_API void _mm_store_pd1(double *p, __m128d a) {
  vst1q_f64(p, vdupq_laneq_f64(tv_q_f64(a), 0));
}
TROVEC_API void _mm_store1_pd(double *p, __m128d a) { _mm_store_pd1(p, a); }

/* Partial stores write exactly their bytes. */
#define TV_PART_STORE(name, ptr, type, offset, bytes) \
  TROVEC_API void name(ptr p, type a) { memcpy(p, (const char *)&a + (offset), bytes); }
TV_PART_STORE(_mm_store_ss, float *, __m128, 0, 4)
TV_PART_STORE(_mm_store_sd, double *, __m128d, 0, 8)
TV_PART_STORE(_mm_storel_pd, double *, __m128d, 0, 8)
TV_PART_STORE(_mm_storeh_pd, double *, __m128d, 8, 8)
TV_PART_STORE(_mm_storel_pi, __m64 *, __m128, 0, 8)
TV_PART_STORE(_mm_storeh_pi, __m64 *, __m128, 8, 8)
TV_PART_STORE(_mm_storel_epi64, __m128i *, __m128i, 0, 8)

/* Only the bytes whose mask byte has bit 7 set are written; the others are
 * neither read nor written, so a concurrent writer of an unselected byte
 * (or an unselected byte on an unwritable page) is never disturbed. */
TROVEC_API void _mm_maskmoveu_si128(__m128i a, __m128i mask, char *p) {
  uint8x16_t selected = vcltzq_s8(tv_q_s8(mask));
  uint8x16_t bits = vandq_u8(selected, vld1q_u8(g_mask_epi8));
  unsigned which = vaddv_u8(vget_low_u8(bits)) | (unsigned)vaddv_u8(vget_high_u8(bits)) << 8;
  while (which) {
    unsigned i = (unsigned)__builtin_ctz(which);
    p[i] = (char)a.__u8[i];
    which &= which - 1;
  }
}
