/* 256-bit minimum and maximum on two 128-bit halves, every integer width
 * and sign and single and double precision, each plain, mask and maskz.
 *
 * Integer lanes use NEON's SMIN/SMAX/UMIN/UMAX, or a compare and select
 * for 64-bit lanes. Floating-point lanes follow x86's rule, as libtrovec's
 * forms do: max is a where a > b, else b, and min a where a < b, else b,
 * so a NaN in either lane and equal lanes (+0 against -0 too) give b bit
 * for bit, a signalling NaN unquietened (tv_vmax_f32 ...). The compares
 * follow FPCR's flush-to-zero. */
#include "fp_lanes.h"

#define TV_MM_DEF(view, qtype, max, min)                                     \
  static inline qtype tv_n_max_##view(qtype a, qtype b) { return max(a, b); } \
  static inline qtype tv_n_min_##view(qtype a, qtype b) { return min(a, b); }
#define TV_MM_NEON(view, qtype) TV_MM_DEF(view, qtype, vmaxq_##view, vminq_##view)
#define TV_MM_SELECT(view, qtype) TV_MM_DEF(view, qtype, tv_vmax_##view, tv_vmin_##view)
TV_MM_NEON(s8, int8x16_t)
TV_MM_NEON(u8, uint8x16_t)
TV_MM_NEON(s16, int16x8_t)
TV_MM_NEON(u16, uint16x8_t)
TV_MM_NEON(s32, int32x4_t)
TV_MM_NEON(u32, uint32x4_t)
TV_MM_SELECT(s64, int64x2_t)
TV_MM_SELECT(u64, uint64x2_t)
TV_MM_SELECT(f32, float32x4_t)
TV_MM_SELECT(f64, float64x2_t)

#define TV_MM_Q(op, view) tv_n_##op##_##view(TV_V(view, a), TV_V(view, b))
#define TV_MM_FORMS(op, sfx, type, kt, view, w)                              \
  TV_N256_FORMS3(TV_NEON256, type, op##_##sfx, kt, w, TV_MM_Q(op, view), type a, type b)
#define TV_MIN_MAX(sfx, type, kt, view, w)                                   \
  TV_MM_FORMS(min, sfx, type, kt, view, w)                                   \
  TV_MM_FORMS(max, sfx, type, kt, view, w)
TV_MIN_MAX(epi8, __m256i, __mmask32, s8, 8)
TV_MIN_MAX(epu8, __m256i, __mmask32, u8, 8)
TV_MIN_MAX(epi16, __m256i, __mmask16, s16, 16)
TV_MIN_MAX(epu16, __m256i, __mmask16, u16, 16)
TV_MIN_MAX(epi32, __m256i, __mmask8, s32, 32)
TV_MIN_MAX(epu32, __m256i, __mmask8, u32, 32)
TV_MIN_MAX(epi64, __m256i, __mmask8, s64, 64)
TV_MIN_MAX(epu64, __m256i, __mmask8, u64, 64)
TV_MIN_MAX(ps, __m256, __mmask8, f32, 32)
TV_MIN_MAX(pd, __m256d, __mmask8, f64, 64)
