/* Integer division and remainder computed exactly, lane by lane (NEON has
 * no integer divide). x86 leaves two cases undefined; here a divisor of 0
 * gives quotient 0 and remainder a, and a signed divisor of -1 gives the
 * wrapped negation (the most negative value stays itself) and remainder 0,
 * so no lane can trap. */
#include "tv_internal.h"

#define TV_IS_SIGNED(T) ((T)-1 < (T)0)

/* Quotient truncated toward zero; remainder with the sign of the dividend.
 * The dividend is widened first so that 8-bit remainders divide in 32-bit
 * arithmetic, as the narrower lanes never overflow there. */
#define TV_EXACT_QUOTIENT(T, UT, a, b)                                       \
  ((b) == 0 ? (T)0                                                           \
   : TV_IS_SIGNED(T) && (b) == (T)-1 ? (T)(0 - (UT)(a))                      \
                                     : (T)((a) / (b)))
#define TV_EXACT_REMAINDER(T, UT, a, b)                                      \
  ((b) == 0 ? (a) : TV_IS_SIGNED(T) && (b) == (T)-1 ? (T)0 : (T)((a) % (b)))

/* One exported function per (name, lane array, lane type, unsigned type,
 * QUOTIENT or REMAINDER). */
#define TV_EXACT_LANEWISE(name, lane, T, UT, OP)                             \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    __m128i r;                                                               \
    for (unsigned i = 0; i < sizeof r / sizeof(T); i++)                      \
      r.lane[i] = TV_EXACT_##OP(T, UT, a.lane[i], b.lane[i]);                \
    return r;                                                                \
  }

TV_EXACT_LANEWISE(_mm_idiv_epi32, __i32, int32_t, uint32_t, QUOTIENT)
TV_EXACT_LANEWISE(_mm_div_epu32, __u32, uint32_t, uint32_t, QUOTIENT)
TV_EXACT_LANEWISE(_mm_div_epi64, __i64, int64_t, uint64_t, QUOTIENT)
TV_EXACT_LANEWISE(_mm_div_epu64, __u64, uint64_t, uint64_t, QUOTIENT)
TV_EXACT_LANEWISE(_mm_rem_epi8, __i8, int8_t, uint8_t, REMAINDER)
TV_EXACT_LANEWISE(_mm_rem_epu8, __u8, uint8_t, uint8_t, REMAINDER)
TV_EXACT_LANEWISE(_mm_irem_epi32, __i32, int32_t, uint32_t, REMAINDER)
TV_EXACT_LANEWISE(_mm_rem_epi64, __i64, int64_t, uint64_t, REMAINDER)
TV_EXACT_LANEWISE(_mm_rem_epu64, __u64, uint64_t, uint64_t, REMAINDER)

/* The second names of the exact 32-bit quotients. */
TROVEC_API __m128i _mm_div_epi32(__m128i a, __m128i b) {
  return _mm_idiv_epi32(a, b);
}
TROVEC_API __m128i _mm_udiv_epi32(__m128i a, __m128i b) {
  return _mm_div_epu32(a, b);
}

TROVEC_API __m128i _mm_udivrem_epi32(__m128i *rem, __m128i a, __m128i b) {
  __m128i q = _mm_udiv_epi32(a, b);
  for (int i = 0; i < 4; i++)
    rem->__u32[i] = a.__u32[i] - b.__u32[i] * q.__u32[i];
  return q;
}
