/* Setting, loading, storing, moving and permuting half-precision lanes:
 * 16-bit patterns move unchanged, NaNs included. */
#include "tv_half.h"

TROVEC_API __m128h _mm_setr_ph(__trovec_f16 e0, __trovec_f16 e1, __trovec_f16 e2, __trovec_f16 e3, __trovec_f16 e4,
                               __trovec_f16 e5, __trovec_f16 e6, __trovec_f16 e7) {
  float16x8_t v = {e0, e1, e2, e3, e4, e5, e6, e7};
  return tv_m128_f16(v);
}
TROVEC_API __m128h _mm_set_ph(__trovec_f16 e7, __trovec_f16 e6, __trovec_f16 e5, __trovec_f16 e4, __trovec_f16 e3,
                              __trovec_f16 e2, __trovec_f16 e1, __trovec_f16 e0) {
  float16x8_t v = {e0, e1, e2, e3, e4, e5, e6, e7};
  return tv_m128_f16(v);
}
TROVEC_API __m128h _mm_set1_ph(__trovec_f16 a) { return tv_m128_f16(vdupq_n_f16(a)); }
TROVEC_API __m128h _mm_set1_pch(__trovec_c16 a) {
  float16x4_t pair = {__real__ a, __imag__ a, 0, 0};
  return tv_m128_u32(vdupq_lane_u32(vreinterpret_u32_f16(pair), 0));
}
TROVEC_API __m128h _mm_set_sh(__trovec_f16 a) { return tv_m128_f16(vsetq_lane_f16(a, vdupq_n_f16(0), 0)); }
TROVEC_API __m128h _mm_setzero_ph(void) { return tv_m128_u8(vdupq_n_u8(0)); }
TROVEC_API __m128h _mm_undefined_ph(void) { return tv_m128_u8(vdupq_n_u8(0)); }

TROVEC_API __m128h _mm_load_ph(void const *p) { return tv_m128_u8(vld1q_u8(p)); }
TROVEC_API __m128h _mm_loadu_ph(void const *p) { return tv_m128_u8(vld1q_u8(p)); }
/* Reads the two bytes of lane 0 only. */
TROVEC_API __m128h _mm_load_sh(void const *p) { return tv_m128_u16(vld1q_lane_u16(p, vdupq_n_u16(0), 0)); }
TROVEC_API void _mm_store_ph(void *p, __m128h a) { vst1q_u8(p, tv_q_u8(a)); }
TROVEC_API void _mm_storeu_ph(void *p, __m128h a) { vst1q_u8(p, tv_q_u8(a)); }
/* Writes the two bytes of lane 0 only. */
TROVEC_API void _mm_store_sh(void *p, __m128h a) { vst1q_lane_u16(p, tv_q_u16(a), 0); }
TROVEC_API __m128h _mm_move_sh(__m128h a, __m128h b) { return tv_h_lane0(tv_q_f16(a), tv_q_f16(b)); }

TROVEC_API __m128 _mm_castph_ps(__m128h a) { return a; }
TROVEC_API __m128d _mm_castph_pd(__m128h a) { return a; }
TROVEC_API __m128i _mm_castph_si128(__m128h a) { return a; }
TROVEC_API __m128h _mm_castps_ph(__m128 a) { return a; }
TROVEC_API __m128h _mm_castpd_ph(__m128d a) { return a; }
TROVEC_API __m128h _mm_castsi128_ph(__m128i a) { return a; }

TROVEC_API __trovec_f16 _mm_cvtsh_h(__m128h a) { return vgetq_lane_f16(tv_q_f16(a), 0); }
TROVEC_API __m128i _mm_cvtsi16_si128(short a) { return tv_m128_u16(vsetq_lane_u16((uint16_t)a, vdupq_n_u16(0), 0)); }
TROVEC_API short _mm_cvtsi128_si16(__m128i a) { return (short)a.__u16[0]; }

/* Byte indices of the 16-bit lanes a lane-index vector names: lane i
 * reads bytes 2i and 2i + 1. */
static inline uint8x16_t tv_h_lane_bytes(uint16x8_t lanes) {
  return vreinterpretq_u8_u16(vmlaq_n_u16(vdupq_n_u16(0x0100), lanes, 0x0202));
}
/* Index bits 0 to 2 pick a lane of a. */
TROVEC_API __m128h _mm_permutexvar_ph(__m128i idx, __m128h a) {
  uint16x8_t lanes = vandq_u16(tv_q_u16(idx), vdupq_n_u16(7));
  return tv_m128_u8(vqtbl1q_u8(tv_q_u8(a), tv_h_lane_bytes(lanes)));
}
/* Index bit 3 picks b over a, bits 0 to 2 the lane. */
TROVEC_API __m128h _mm_permutex2var_ph(__m128h a, __m128i idx, __m128h b) {
  uint16x8_t lanes = vandq_u16(tv_q_u16(idx), vdupq_n_u16(15));
  uint8x16x2_t table = {{tv_q_u8(a), tv_q_u8(b)}};
  return tv_m128_u8(vqtbl2q_u8(table, tv_h_lane_bytes(lanes)));
}
