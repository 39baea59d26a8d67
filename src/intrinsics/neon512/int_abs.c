/* 512-bit absolute values on NEON quarters. Integer lanes wrap: the most
 * negative value stays itself (read unsigned, 2 to the lane width minus
 * 1, as on x86). The double form clears the sign bits with an integer
 * AND, so NaNs keep their payload and signalling state, -0.0 becomes
 * +0.0 and no FPCR setting applies. All stand beside the SVE forms both
 * builds export. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define ABS_Q(w) vabsq_s##w(VIEW(s##w, TV_QUARTERQ(a, q)))

#define ABS(w, kt)                                                           \
  TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_abs_epi##w, ABS_Q(w), __m512i a) \
  TV_N512_MASK(TV_NEON512_NEITHER, __m512i, abs_epi##w, kt, w, ABS_Q(w), __m512i a) \
  TV_N512_MASKZ(TV_NEON512_NEITHER, __m512i, abs_epi##w, kt, w, ABS_Q(w), __m512i a)
ABS(8, __mmask64)
ABS(16, __mmask32)
ABS(32, __mmask16)
ABS(64, __mmask8)

TV_N512_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_abs_pd,
              vandq_u64(VIEW(u64, TV_QUARTERQ(a, q)), vdupq_n_u64(0x7FFFFFFFFFFFFFFFull)), __m512d a)
