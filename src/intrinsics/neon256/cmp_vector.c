/* 256-bit compares to a vector of lane masks (all ones where the relation
 * holds): integer equality and signed greater-than, one NEON compare per
 * half, and the floating-point compares with a predicate operand. */
#include "cmp_common.h"
#include "tv_cmp_neon.h"

#define TV_VCMP(name, op, view)                                              \
  TV_N256_PLAIN(TV_NEON256, __m256i, name, op##q_##view(TV_HQ(a, h, view), TV_HQ(b, h, view)), \
                __m256i a, __m256i b)
TV_VCMP(_mm256_cmpeq_epi8, vceq, s8)
TV_VCMP(_mm256_cmpeq_epi16, vceq, s16)
TV_VCMP(_mm256_cmpeq_epi32, vceq, s32)
TV_VCMP(_mm256_cmpeq_epi64, vceq, s64)
TV_VCMP(_mm256_cmpgt_epi8, vcgt, s8)
TV_VCMP(_mm256_cmpgt_epi16, vcgt, s16)
TV_VCMP(_mm256_cmpgt_epi32, vcgt, s32)
TV_VCMP(_mm256_cmpgt_epi64, vcgt, s64)

/* Predicate imm & 31 (p + 16 gives p's lanes: the signalling variants
 * raise nothing here), decoded through its row of the truth table. The
 * rounding mode does not matter; FPCR.FZ compares denormals as zeros of
 * their sign, as x86 does under DAZ. */
TV_N256_PLAIN(TV_NEON256, __m256, _mm256_cmp_ps, tv_cmp_ps(TV_HQ(a, h, f32), TV_HQ(b, h, f32), imm),
              __m256 a, __m256 b, int imm)
TV_N256_PLAIN(TV_NEON256, __m256d, _mm256_cmp_pd, tv_cmp_pd(TV_HQ(a, h, f64), TV_HQ(b, h, f64), imm),
              __m256d a, __m256d b, int imm)
