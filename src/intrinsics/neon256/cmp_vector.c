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
 * their sign, as x86 does under DAZ. Both halves are written out, so the
 * result goes straight to the caller's object. */
#define TV_CMP_FP(sfx, type, view)                                           \
  TV_NEON256(type, _mm256_cmp_##sfx, (type a, type b, int imm)) {            \
    type r;                                                                  \
    TV_PUT_HALFQ(r, 0, tv_cmp_##sfx(TV_HQ(a, 0, view), TV_HQ(b, 0, view), imm)); \
    TV_PUT_HALFQ(r, 1, tv_cmp_##sfx(TV_HQ(a, 1, view), TV_HQ(b, 1, view), imm)); \
    return r;                                                                \
  }
TV_CMP_FP(ps, __m256, f32)
TV_CMP_FP(pd, __m256d, f64)
