/* 512-bit square roots and 14-bit estimates on NEON quarters.
 *
 * Square roots are one FSQRT per quarter, correctly rounded in the
 * caller's direction, or under a _round argument's (8 to 11; any other
 * value keeps the caller's). The unmasked forms stand beside their SVE
 * exports; the masked ones have no SVE form (both builds).
 * The estimates take each quarter from _mm_rcp14_ps or _mm_rsqrt14_ps,
 * x86's estimates bit for bit, then merge or zero it (both builds). */
#include "tv_neon512.h"

#define SQRT32 vsqrtq_f32(vreinterpretq_f32_u8(TV_QUARTERQ(a, q)))
#define SQRT64 vsqrtq_f64(vreinterpretq_f64_u8(TV_QUARTERQ(a, q)))

TV_N512_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_sqrt_ps, SQRT32, __m512 a)
TV_N512_MASK(TV_NEON512_BOTH, __m512, sqrt_ps, __mmask16, 32, SQRT32, __m512 a)
TV_N512_MASKZ(TV_NEON512_BOTH, __m512, sqrt_ps, __mmask16, 32, SQRT32, __m512 a)
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_sqrt_pd, SQRT64, __m512d a)
TV_N512_MASK(TV_NEON512_BOTH, __m512d, sqrt_pd, __mmask8, 64, SQRT64, __m512d a)
TV_N512_MASKZ(TV_NEON512_BOTH, __m512d, sqrt_pd, __mmask8, 64, SQRT64, __m512d a)

TV_N512R_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_sqrt_round_ps, SQRT32, __m512 a)
TV_N512R_MASK(TV_NEON512_BOTH, __m512, sqrt_round_ps, __mmask16, 32, SQRT32, __m512 a)
TV_N512R_MASKZ(TV_NEON512_BOTH, __m512, sqrt_round_ps, __mmask16, 32, SQRT32, __m512 a)
TV_N512R_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_sqrt_round_pd, SQRT64, __m512d a)
TV_N512R_MASK(TV_NEON512_BOTH, __m512d, sqrt_round_pd, __mmask8, 64, SQRT64, __m512d a)
TV_N512R_MASKZ(TV_NEON512_BOTH, __m512d, sqrt_round_pd, __mmask8, 64, SQRT64, __m512d a)

#define EST(op) _mm_##op##_ps(TV_QUARTER(a, q))
TV_N512_PLAIN(TV_NEON512_BOTH, __m512, _mm512_rsqrt14_ps, EST(rsqrt14), __m512 a)
TV_N512_MASK(TV_NEON512_BOTH, __m512, rsqrt14_ps, __mmask16, 32, EST(rsqrt14), __m512 a)
TV_N512_MASKZ(TV_NEON512_BOTH, __m512, rsqrt14_ps, __mmask16, 32, EST(rsqrt14), __m512 a)
TV_N512_MASK(TV_NEON512_BOTH, __m512, rcp14_ps, __mmask16, 32, EST(rcp14), __m512 a)
TV_N512_MASKZ(TV_NEON512_BOTH, __m512, rcp14_ps, __mmask16, 32, EST(rcp14), __m512 a)
