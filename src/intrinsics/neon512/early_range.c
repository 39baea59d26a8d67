/* The 512-bit range forms, per 128-bit quarter with the lane kernel the
 * 128- and 256-bit forms use (tv_fp_special.h), so NaN, signed-zero and tie
 * results are x86's. No SVE form exists: both builds export them. The
 * _round argument only suppresses exceptions on x86, which these never
 * raise, so it is not read; FPCR is neither read nor written. */
#include "tv_fp_special.h"
#include "tv_internal.h"

#define TV_RANGE512(name, w, params)                                         \
  TROVEC_API __m512##w name params {                                         \
    __m512##w r;                                                             \
    _Pragma("GCC unroll 4")                                                  \
    for (int q = 0; q < 4; q++)                                              \
      vst1q_u8(r.__u8 + 16 * q,                                              \
               TV_AS_RANGE_##w(vld1q_u8(a.__u8 + 16 * q), vld1q_u8(b.__u8 + 16 * q))); \
    return r;                                                                \
  }
#define TV_AS_RANGE_(x, y)                                                   \
  vreinterpretq_u8_u32(tv_range_u32(vreinterpretq_u32_u8(x), vreinterpretq_u32_u8(y), (unsigned)imm))
#define TV_AS_RANGE_d(x, y)                                                  \
  vreinterpretq_u8_u64(tv_range_u64(vreinterpretq_u64_u8(x), vreinterpretq_u64_u8(y), (unsigned)imm))

TV_RANGE512(_mm512_range_ps, , (__m512 a, __m512 b, int imm))
TV_RANGE512(_mm512_range_round_ps, , (__m512 a, __m512 b, int imm, int sae))
TV_RANGE512(_mm512_range_round_pd, d, (__m512d a, __m512d b, int imm, int sae))
