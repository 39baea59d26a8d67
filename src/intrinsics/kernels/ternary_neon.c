/* The 256 128-bit ternary-logic kernels and their table
 * g_FunListMM128Ternarylogic, from the shared generator (tv_ternary_gen.h)
 * on NEON, where ORN and the bitwise select (BSL) are single
 * instructions: the six selects of one operand by another (0xAC, 0xB8,
 * 0xCA, 0xD8, 0xE2, 0xE4) are one BSL. */
#include "tv_neon.h"
#include "tv_ternary.h"

#define TV_TL_V uint64x2_t
#define TV_TL_AND(x, y) vandq_u64((x), (y))
#define TV_TL_BIC(x, y) vbicq_u64((x), (y))
#define TV_TL_ORR(x, y) vorrq_u64((x), (y))
#define TV_TL_ORN(x, y) vornq_u64((x), (y))
#define TV_TL_EOR(x, y) veorq_u64((x), (y))
#define TV_TL_NOT(x) vreinterpretq_u64_u8(vmvnq_u8(vreinterpretq_u8_u64(x)))
#define TV_TL_BSL(v, x, y) vbslq_u64((v), (x), (y))
#define TV_TL_ZERO vdupq_n_u64(0)
#define TV_TL_ONES vdupq_n_u64(~0ull)
#include "tv_ternary_gen.h"

#define KERNEL(i)                                                            \
  static __m128i ternarylogic_##i(__m128i a, __m128i b, __m128i c) {         \
    return tv_m128_u64(tv_ternary(tv_q_u64(a), tv_q_u64(b), tv_q_u64(c), i)); \
  }
#define ROW(i) {i, (const void *)ternarylogic_##i},

TV_TL_EACH_TABLE(KERNEL)
TV_HIDDEN const FunListEntry g_FunListMM128Ternarylogic[256] = {TV_TL_EACH_TABLE(ROW)};
