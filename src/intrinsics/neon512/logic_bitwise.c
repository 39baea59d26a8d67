/* 512-bit bitwise logic on NEON quarters. The operations see bits only,
 * whatever the lane type (a NaN or a signed zero passes through as bits);
 * the lane type matters for the mask alone. AND-NOT inverts its first
 * operand. The XOR forms and the masked OR and XOR forms have no SVE form
 * and are exported by both builds; the others stand beside the exported
 * SVE forms. */
#include "tv_neon512.h"

#define QA TV_QUARTERQ(a, q)
#define QB TV_QUARTERQ(b, q)
#define AND_Q vandq_u8(QA, QB)
#define OR_Q vorrq_u8(QA, QB)
#define XOR_Q veorq_u8(QA, QB)
#define ANDNOT_Q vbicq_u8(QB, QA)

/* Plain forms of the lane types that share one quarter-wise body. */
#define PLAIN(F, type, name, x) TV_N512_PLAIN(F, type, name, x, type a, type b)
PLAIN(TV_NEON512_BOTH, __m512i, _mm512_xor_si512, XOR_Q)
PLAIN(TV_NEON512_BOTH, __m512i, _mm512_xor_epi32, XOR_Q)
PLAIN(TV_NEON512_BOTH, __m512i, _mm512_xor_epi64, XOR_Q)
PLAIN(TV_NEON512_BOTH, __m512, _mm512_xor_ps, XOR_Q)
PLAIN(TV_NEON512_BOTH, __m512d, _mm512_xor_pd, XOR_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_and_si512, AND_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_and_epi32, AND_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_and_epi64, AND_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_or_si512, OR_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_or_epi32, OR_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_or_epi64, OR_Q)
PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_or_pd, OR_Q)
PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_andnot_si512, ANDNOT_Q)
PLAIN(TV_NEON512_NEITHER, __m512, _mm512_andnot_ps, ANDNOT_Q)
PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_andnot_pd, ANDNOT_Q)

/* Merge- and zero-masked pairs: the result computed on every quarter,
 * then selected under the lane mask. */
#define MASKED(F, op, sfx, type, kt, width, x)                               \
  TV_N512_MASK(F, type, op##_##sfx, kt, width, x, type a, type b)            \
  TV_N512_MASKZ(F, type, op##_##sfx, kt, width, x, type a, type b)
MASKED(TV_NEON512_BOTH, or, epi32, __m512i, __mmask16, 32, OR_Q)
MASKED(TV_NEON512_BOTH, or, ps, __m512, __mmask16, 32, OR_Q)
MASKED(TV_NEON512_BOTH, or, epi64, __m512i, __mmask8, 64, OR_Q)
MASKED(TV_NEON512_BOTH, or, pd, __m512d, __mmask8, 64, OR_Q)
MASKED(TV_NEON512_BOTH, xor, epi32, __m512i, __mmask16, 32, XOR_Q)
MASKED(TV_NEON512_BOTH, xor, ps, __m512, __mmask16, 32, XOR_Q)
MASKED(TV_NEON512_BOTH, xor, epi64, __m512i, __mmask8, 64, XOR_Q)
MASKED(TV_NEON512_BOTH, xor, pd, __m512d, __mmask8, 64, XOR_Q)
MASKED(TV_NEON512_NEITHER, andnot, ps, __m512, __mmask16, 32, ANDNOT_Q)
MASKED(TV_NEON512_NEITHER, andnot, pd, __m512d, __mmask8, 64, ANDNOT_Q)
