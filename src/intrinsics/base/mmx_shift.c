/* MMX shifts. A count of at least the lane width gives 0 for left and
 * logical right shifts and the sign fill for arithmetic right shifts; the
 * __m64 count forms use the whole 64-bit count, the integer forms read
 * theirs as unsigned. */
#include "mmx_common.h"

/* NEON shifts take a signed per-lane count (positive left, negative
 * right) and read its low byte. Branch-free: logical shifts shift by the
 * count and select 0 when it reaches the width; arithmetic shifts clamp
 * the count to the width (that shift gives the sign fill). */
#define TV_SHIFT_LOGICAL(view, bits, dir, sign)                              \
  static inline __m64 shift_##dir##_##view(__m64 a, uint64_t count) {        \
    __m64 r = tv_m64_##view(vshl_##view(tv_d_##view(a), vdup_n_s##bits(sign(int##bits##_t)count))); \
    return count < bits ? r : (__m64){0};                                    \
  }
TV_SHIFT_LOGICAL(u16, 16, left, +)
TV_SHIFT_LOGICAL(u32, 32, left, +)
TV_SHIFT_LOGICAL(u64, 64, left, +)
TV_SHIFT_LOGICAL(u16, 16, right, -)
TV_SHIFT_LOGICAL(u32, 32, right, -)
TV_SHIFT_LOGICAL(u64, 64, right, -)

#define TV_SHIFT_ARITH(view, bits)                                           \
  static inline __m64 shift_arith_##view(__m64 a, uint64_t count) {          \
    int n = count > bits ? bits : (int)count;                                \
    return tv_m64_##view(vshl_##view(tv_d_##view(a), vneg_s##bits(vdup_n_s##bits(n)))); \
  }
TV_SHIFT_ARITH(s16, 16)
TV_SHIFT_ARITH(s32, 32)

#define TV_SHIFTS(mm, m, mmi, mi, kernel)                                    \
  TROVEC_API __m64 mm(__m64 a, __m64 count) { return kernel(a, count.__whole); } \
  TROVEC_API __m64 m(__m64 a, __m64 count) { return kernel(a, count.__whole); }  \
  TROVEC_API __m64 mmi(__m64 a, int count) { return kernel(a, (unsigned)count); } \
  TROVEC_API __m64 mi(__m64 a, int count) { return kernel(a, (unsigned)count); }

TV_SHIFTS(_mm_sll_pi16, _m_psllw, _mm_slli_pi16, _m_psllwi, shift_left_u16)
TV_SHIFTS(_mm_sll_pi32, _m_pslld, _mm_slli_pi32, _m_pslldi, shift_left_u32)
TV_SHIFTS(_mm_sll_si64, _m_psllq, _mm_slli_si64, _m_psllqi, shift_left_u64)
TV_SHIFTS(_mm_srl_pi16, _m_psrlw, _mm_srli_pi16, _m_psrlwi, shift_right_u16)
TV_SHIFTS(_mm_srl_pi32, _m_psrld, _mm_srli_pi32, _m_psrldi, shift_right_u32)
TV_SHIFTS(_mm_srl_si64, _m_psrlq, _mm_srli_si64, _m_psrlqi, shift_right_u64)
TV_SHIFTS(_mm_sra_pi16, _m_psraw, _mm_srai_pi16, _m_psrawi, shift_arith_s16)
TV_SHIFTS(_mm_sra_pi32, _m_psrad, _mm_srai_pi32, _m_psradi, shift_arith_s32)
