/* The 512-bit range forms, per 128-bit quarter with the lane kernel the
 * 128- and 256-bit forms use (tv_fp_special.h), so NaN, signed-zero and tie
 * results are x86's. The plain double form stands beside its SVE export
 * (libtrovec512 exports this one); the others have no SVE form and both
 * builds export them. The masked forms select each computed quarter
 * against src or zero. The _round argument only suppresses exceptions on
 * x86, which these never raise, so it is not read; FPCR is neither read
 * nor written. */
#include "tv_fp_special.h"
#include "tv_neon512.h"

#define RANGE_Q_(x, y)                                                       \
  vreinterpretq_u8_u32(tv_range_u32(vreinterpretq_u32_u8(x), vreinterpretq_u32_u8(y), (unsigned)imm))
#define RANGE_Q_d(x, y)                                                      \
  vreinterpretq_u8_u64(tv_range_u64(vreinterpretq_u64_u8(x), vreinterpretq_u64_u8(y), (unsigned)imm))
#define RANGE_Q(w) RANGE_Q_##w(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q))

/* _mm512_<op>_<s> (plain as PLAIN_F) and its merge- and zero-masked
 * forms; XP are the parameters after imm. */
#define RANGE3(PLAIN_F, op, w, type, kt, width, ...)                         \
  TV_N512_PLAIN(PLAIN_F, type, _mm512_##op, RANGE_Q(w), type a, type b, int imm __VA_ARGS__) \
  TV_N512_MASK(TV_NEON512_BOTH, type, op, kt, width, RANGE_Q(w), type a, type b, int imm __VA_ARGS__) \
  TV_N512_MASKZ(TV_NEON512_BOTH, type, op, kt, width, RANGE_Q(w), type a, type b, int imm __VA_ARGS__)

RANGE3(TV_NEON512_BOTH, range_ps, , __m512, __mmask16, 32)
RANGE3(TV_NEON512_BOTH, range_round_ps, , __m512, __mmask16, 32, , int sae)
RANGE3(TV_NEON512, range_pd, d, __m512d, __mmask8, 64)
RANGE3(TV_NEON512_BOTH, range_round_pd, d, __m512d, __mmask8, 64, , int sae)
