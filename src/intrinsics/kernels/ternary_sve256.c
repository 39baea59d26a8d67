/* The 256 256-bit ternary-logic kernels and their table
 * g_FunListMM256Ternarylogic, from the shared generator (tv_ternary_gen.h)
 * on SVE vectors of 32 bytes.
 *
 * A kernel loads only the operands its function depends on, under the
 * 32-byte predicate (so it works on exactly 32 bytes at any vector length:
 * the 512-bit forms call it once per half), and stores all 32 bytes of the
 * result. Plain SVE has no vector ORN or select: those are two and three
 * operations. Tables 0xF0, 0xCC and 0xAA copy their operand without the
 * vector unit; 0x00 and 0xFF read no operand. */
#include <arm_sve.h>

#include "tv_ternary.h"

#define TV_TL_PG svptrue_pat_b8(SV_VL32)
#define TV_TL_V svuint64_t
#define TV_TL_AND(x, y) svand_u64_x(TV_TL_PG, (x), (y))
#define TV_TL_BIC(x, y) svbic_u64_x(TV_TL_PG, (x), (y))
#define TV_TL_ORR(x, y) svorr_u64_x(TV_TL_PG, (x), (y))
#define TV_TL_ORN(x, y) svorr_u64_x(TV_TL_PG, (x), svnot_u64_x(TV_TL_PG, (y)))
#define TV_TL_EOR(x, y) sveor_u64_x(TV_TL_PG, (x), (y))
#define TV_TL_NOT(x) svnot_u64_x(TV_TL_PG, (x))
#define TV_TL_BSL(v, x, y) sveor_u64_x(TV_TL_PG, (y), svand_u64_x(TV_TL_PG, (v), sveor_u64_x(TV_TL_PG, (x), (y))))
#define TV_TL_ZERO svdup_n_u64(0)
#define TV_TL_ONES svdup_n_u64(~0ull)
#include "tv_ternary_gen.h"

#define TV_TL_LOAD(x) svld1_u64(TV_TL_PG, (x).__u64)

#define KERNEL(i)                                                            \
  static __m256i ternarylogic256_##i(__m256i a, __m256i b, __m256i c) {      \
    if ((i) == 0xF0) return a;                                               \
    if ((i) == 0xCC) return b;                                               \
    if ((i) == 0xAA) return c;                                               \
    __m256i r;                                                               \
    svst1_u64(TV_TL_PG, r.__u64,                                             \
              tv_ternary(TV_TL_LOAD(a), TV_TL_LOAD(b), TV_TL_LOAD(c), (i))); \
    return r;                                                                \
  }
#define ROW(i) {i, (const void *)ternarylogic256_##i},

TV_TL_EACH_TABLE(KERNEL)
TV_HIDDEN const FunListEntry g_FunListMM256Ternarylogic[256] = {TV_TL_EACH_TABLE(ROW)};
