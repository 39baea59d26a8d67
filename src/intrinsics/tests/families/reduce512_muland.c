/* The 512-bit product and AND reductions, against x86 silicon
 * (AVX-512F): integers, and floats and doubles in the compiler's tree
 * under each direction. libtrovec512 takes them from NEON code not yet
 * built, so this family runs on libtrovec. */
#include "arith512_cases.h"

const char tv_family_name[] = "reduce512_muland";

#define RED(op, s, T, L, K)                                                  \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    __typeof__(_mm512_reduce_##op##_##s(a)) r = _mm512_reduce_##op##_##s(a); \
    TV_OUTK(t, "_mm512_reduce_" #op "_" #s, r, K);                           \
  })
static void floats(tv_ctx *t) {
  RED(mul, ps, __m512, TV_LF32, TV_F32)
  RED(mul, pd, __m512d, TV_LF64, TV_F64)
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 16;
  RED(mul, epi32, __m512i, TV_I32, TV_EXACT)
  RED(mul, epi64, __m512i, TV_I64, TV_EXACT)
  RED(and, epi32, __m512i, TV_I32, TV_EXACT)
  RED(and, epi64, __m512i, TV_I64, TV_EXACT)
  tv512_rounds = 8;
  TV_EACH_DIRECTION(t, floats(t));
}
