/* 128-bit integer compares to lane masks, bit tests, conflict detection
 * and leading-zero counts. */
#include "int_common.h"
#include "neon_twin.h"

#define TV_COMPARES(w)                                                       \
  TV_LANEWISE(_mm_cmpeq_epi##w, __m128i, s##w, vceqq_s##w)                   \
  TV_LANEWISE(_mm_cmpgt_epi##w, __m128i, s##w, vcgtq_s##w)
TV_COMPARES(8)
TV_COMPARES(16)
TV_COMPARES(32)
TV_COMPARES(64)
/* Less-than is greater-than with the operands exchanged. */
TV_LANEWISE_SWAPPED(_mm_cmplt_epi8, __m128i, s8, vcgtq_s8)
TV_LANEWISE_SWAPPED(_mm_cmplt_epi16, __m128i, s16, vcgtq_s16)
TV_LANEWISE_SWAPPED(_mm_cmplt_epi32, __m128i, s32, vcgtq_s32)

/* The tests return their flag only; nothing is left in NZCV. */
static inline int all_zero(unsigned __int128 v) { return v == 0; }
TROVEC_API int _mm_testz_si128(__m128i a, __m128i b) { return all_zero(a.__whole & b.__whole); }
TROVEC_API int _mm_testc_si128(__m128i a, __m128i b) { return all_zero(~a.__whole & b.__whole); }
TROVEC_API int _mm_testnzc_si128(__m128i a, __m128i b) {
  return !all_zero(a.__whole & b.__whole) && !all_zero(~a.__whole & b.__whole);
}
TROVEC_API int _mm_test_all_zeros(__m128i a, __m128i mask) { return _mm_testz_si128(a, mask); }
TROVEC_API int _mm_test_mix_ones_zeros(__m128i a, __m128i mask) {
  return _mm_testnzc_si128(a, mask);
}
TROVEC_API int _mm_test_all_ones(__m128i a) { return all_zero(~a.__whole); }

/* Bit j of lane i is set when an earlier lane j holds the same value. */
TROVEC_API __m128i _mm_conflict_epi32(__m128i a) {
  uint32_t l[4];
  _mm_storeu_si128((__m128i *)l, a);
  uint32_t r[4] = {0, l[1] == l[0],
                   (l[2] == l[0]) | (l[2] == l[1]) << 1,
                   (l[3] == l[0]) | (l[3] == l[1]) << 1 | (l[3] == l[2]) << 2};
  return _mm_loadu_si128((const __m128i *)r);
}
TROVEC_API __m128i _mm_conflict_epi64(__m128i a) {
  __m128i r = {0};
  r.__u64[1] = a.__u64[1] == a.__u64[0];
  return r;
}

static inline uint64_t lzcnt64(uint64_t x) { return x ? (uint64_t)__builtin_clzll(x) : 64; }
TV_HIDDEN __m128i _mm_lzcnt_epi64_neon(__m128i a) {
  a.__u64[0] = lzcnt64(a.__u64[0]);
  a.__u64[1] = lzcnt64(a.__u64[1]);
  return a;
}
TV_EXPORT_NEON_TWIN(_mm_lzcnt_epi64, _mm_lzcnt_epi64_neon)
