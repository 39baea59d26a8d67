/* Sign-bit tests of float and double lanes: Z when no lane of a AND b has
 * its sign bit set, C when no lane of (NOT a) AND b has. Computed on the
 * two 64-bit halves the arguments arrive in. */
#include "ext_common.h"

#define TV_SIGN_TESTS(suffix, type, signs)                                   \
  static inline int z_##suffix(type a, type b) {                             \
    return (((a.__u64[0] & b.__u64[0]) | (a.__u64[1] & b.__u64[1])) & (signs)) == 0; \
  }                                                                          \
  static inline int c_##suffix(type a, type b) {                             \
    return (((~a.__u64[0] & b.__u64[0]) | (~a.__u64[1] & b.__u64[1])) & (signs)) == 0; \
  }                                                                          \
  TROVEC_API int _mm_testz_##suffix(type a, type b) { return z_##suffix(a, b); } \
  TROVEC_API int _mm_testc_##suffix(type a, type b) { return c_##suffix(a, b); } \
  TROVEC_API int _mm_testnzc_##suffix(type a, type b) {                      \
    return !z_##suffix(a, b) & !c_##suffix(a, b);                            \
  }
TV_SIGN_TESTS(ps, __m128, 0x8000000080000000ull)
TV_SIGN_TESTS(pd, __m128d, 0x8000000000000000ull)
