/* Integer division and remainder computed exactly, lane by lane (NEON has
 * no integer divide). x86 leaves two cases undefined; here a divisor of 0
 * gives quotient 0 and remainder a, and a signed divisor of -1 gives the
 * wrapped negation (the most negative value stays itself) and remainder 0,
 * so no lane can trap. The 32-bit remainder forms at the end keep other
 * values for those two cases. */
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

/* The 32-bit remainders and the signed quotient-remainder pair, exact for
 * every non-zero divisor. Where x86 leaves the result open they keep the
 * values of a quotient saturated to the lane: a zero divisor gives
 * remainder a (and, in the pair, the quotient 2^31 - 1, -2^31 or 0 by the
 * sign of a); the minimum divided by -1 gives quotient 2^31 - 1 and
 * remainder -1. */
static inline int32_t tv_rem_sat_s32(int32_t a, int32_t b) {
  return b == 0 ? a : a == INT32_MIN && b == -1 ? -1 : a % b;
}
static inline uint32_t tv_rem_sat_u32(uint32_t a, uint32_t b) {
  return b == 0 ? a : a % b;
}
#define TV_REM_SAT(name, lane, fn)                                           \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    __m128i r;                                                               \
    for (int i = 0; i < 4; i++) r.lane[i] = fn(a.lane[i], b.lane[i]);        \
    return r;                                                                \
  }
TV_REM_SAT(_mm_rem_epi32, __i32, tv_rem_sat_s32)
TV_REM_SAT(_mm_rem_epu32, __u32, tv_rem_sat_u32)
TV_REM_SAT(_mm_urem_epi32, __u32, tv_rem_sat_u32)

TROVEC_API __m128i _mm_idivrem_epi32(__m128i *rem, __m128i a, __m128i b) {
  __m128i q, r;
  for (int i = 0; i < 4; i++) {
    int32_t x = a.__i32[i], y = b.__i32[i];
    if (y == 0)
      q.__i32[i] = x > 0 ? INT32_MAX : x < 0 ? INT32_MIN : 0;
    else if (x == INT32_MIN && y == -1)
      q.__i32[i] = INT32_MAX;
    else
      q.__i32[i] = x / y;
    r.__i32[i] = (int32_t)((uint32_t)x - (uint32_t)y * (uint32_t)q.__i32[i]);
  }
  *rem = r;
  return q;
}
