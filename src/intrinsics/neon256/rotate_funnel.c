/* 256-bit rotates (32- and 64-bit lanes, by an immediate and per lane,
 * with their masked forms) and the unmasked funnel shifts (16-, 32- and
 * 64-bit lanes, by an immediate and per lane), on two 128-bit halves.
 *
 * shld takes the upper W bits of the double-width a:b shifted left by s,
 * shrd the lower W bits of b:a shifted right by s; a rotate is the funnel
 * shift of a with itself. The count s is taken modulo the lane width (a
 * negative immediate too: -1 is W - 1), and a count of 0 returns a.
 *
 * Each half takes two NEON register shifts and one OR, all lanes at once:
 *   left:  (a << s) | (b >> (W - s)), b shifted by s - W;
 *   right: (a >> s) | (b << (W - s)), a shifted by -s.
 * A shift whose magnitude is W gives 0, which is the count-0 case without
 * a branch. */
#include "tv_neon256.h"

#define TV_FUNNEL_L(W, x, y, s)                                              \
  vorrq_u##W(vshlq_u##W(x, s), vshlq_u##W(y, vsubq_s##W(s, vdupq_n_s##W(W))))
#define TV_FUNNEL_R(W, x, y, s)                                              \
  vorrq_u##W(vshlq_u##W(x, vnegq_s##W(s)), vshlq_u##W(y, vsubq_s##W(vdupq_n_s##W(W), s)))
/* The same by an immediate count n, already reduced: both shift amounts
 * are worked out once, in a general register. */
#define TV_IMM(W, n) ((int##W##_t)((uint32_t)(n) & (W - 1)))
#define TV_FUNNEL_L_IMM(W, x, y, n)                                          \
  vorrq_u##W(vshlq_u##W(x, vdupq_n_s##W(n)), vshlq_u##W(y, vdupq_n_s##W((n) - W)))
#define TV_FUNNEL_R_IMM(W, x, y, n)                                          \
  vorrq_u##W(vshlq_u##W(x, vdupq_n_s##W(-(n))), vshlq_u##W(y, vdupq_n_s##W(W - (n))))

/* Half h of v as W-bit lanes; the counts' half h modulo W, lane by lane. */
#define TV_HU(W, v) vreinterpretq_u##W##_u8(TV_HALFQ(v, h))
#define TV_S_LANE(W, c) vreinterpretq_s##W##_u##W(vandq_u##W(TV_HU(W, c), vdupq_n_u##W(W - 1)))

#define TV_SK32 __mmask8
#define TV_SK64 __mmask8
#define TV_ROTATE_FORMS(op, W, X, q) TV_N256_FORMS3(TV_NEON256, __m256i, op##_epi##W, TV_SK##W, W, q, __m256i a, X)
/* A right rotate by an immediate s is the left rotate by -s modulo W. */
#define TV_ROTATES(W)                                                        \
  TV_ROTATE_FORMS(rol, W, int imm, TV_FUNNEL_L_IMM(W, TV_HU(W, a), TV_HU(W, a), TV_IMM(W, imm))) \
  TV_ROTATE_FORMS(ror, W, int imm, TV_FUNNEL_L_IMM(W, TV_HU(W, a), TV_HU(W, a), TV_IMM(W, -(uint32_t)imm))) \
  TV_ROTATE_FORMS(rolv, W, __m256i b, TV_FUNNEL_L(W, TV_HU(W, a), TV_HU(W, a), TV_S_LANE(W, b))) \
  TV_ROTATE_FORMS(rorv, W, __m256i b, TV_FUNNEL_R(W, TV_HU(W, a), TV_HU(W, a), TV_S_LANE(W, b)))
TV_ROTATES(32)
TV_ROTATES(64)

#define TV_FUNNELS(W)                                                        \
  TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_shldi_epi##W,                    \
                TV_FUNNEL_L_IMM(W, TV_HU(W, a), TV_HU(W, b), TV_IMM(W, imm)), __m256i a, __m256i b, int imm) \
  TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_shrdi_epi##W,                    \
                TV_FUNNEL_R_IMM(W, TV_HU(W, a), TV_HU(W, b), TV_IMM(W, imm)), __m256i a, __m256i b, int imm) \
  TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_shldv_epi##W,                    \
                TV_FUNNEL_L(W, TV_HU(W, a), TV_HU(W, b), TV_S_LANE(W, c)), __m256i a, __m256i b, __m256i c) \
  TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_shrdv_epi##W,                    \
                TV_FUNNEL_R(W, TV_HU(W, a), TV_HU(W, b), TV_S_LANE(W, c)), __m256i a, __m256i b, __m256i c)
TV_FUNNELS(16)
TV_FUNNELS(32)
TV_FUNNELS(64)
