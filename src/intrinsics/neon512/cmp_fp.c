/* 512-bit floating-point compares to a mask, beside the exported SVE
 * forms. A predicate argument reads its row of the truth table (imm & 31,
 * p + 16 as p; the rounding form's exception argument changes nothing);
 * a named predicate is one NEON compare per quarter. NEON compares are
 * false in unordered lanes, so the negated predicates (not less than, not
 * less or equal) complement the ordered relation and hold there, as on
 * x86. Subnormal inputs compare as zero under FPCR.FZ. */
#include "mask_bits512.h"
#include "tv_cmp_neon.h"

#define ARG(sfx, T, w, view)                                                 \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_cmp_##sfx##_mask, (T a, T b, int imm)) { \
    return (TV_K512_##w)TV_BITS512(w, q, tv_cmp_##sfx(TV_QV(a, q, view), TV_QV(b, q, view), imm)); \
  }                                                                          \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_cmp_##sfx##_mask, (TV_K512_##w k, T a, T b, int imm)) { \
    return k & _mm512_cmp_##sfx##_mask_neon(a, b, imm);                      \
  }
ARG(ps, __m512, 32, f32)
ARG(pd, __m512d, 64, f64)
TV_NEON512_NEITHER(__mmask8, _mm512_cmp_round_pd_mask, (__m512d a, __m512d b, int imm, int sae)) {
  (void)sae;
  return _mm512_cmp_pd_mask_neon(a, b, imm);
}

/* Named predicates: the lane mask of quarter q. */
#define REL_Q(view, op, q) TV_AS_U8(vc##op##q_##view(TV_QV(a, q, view), TV_QV(b, q, view)))
#define Q_eq(view, q) REL_Q(view, eq, q)
#define Q_le(view, q) REL_Q(view, le, q)
#define Q_lt(view, q) REL_Q(view, lt, q)
#define Q_nle(view, q) vmvnq_u8(REL_Q(view, le, q))
#define Q_nlt(view, q) vmvnq_u8(REL_Q(view, lt, q))
#define NAMED_BITS(P, w, view) TV_BITS512(w, q, Q_##P(view, q))
#define NAMED(P, sfx, T, w, view)                                            \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_cmp##P##_##sfx##_mask, (T a, T b)) { \
    return (TV_K512_##w)NAMED_BITS(P, w, view);                              \
  }                                                                          \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_cmp##P##_##sfx##_mask, (TV_K512_##w k, T a, T b)) { \
    return k & (TV_K512_##w)NAMED_BITS(P, w, view);                          \
  }
#define NAMED4(sfx, T, w, view)                                              \
  NAMED(le, sfx, T, w, view) NAMED(lt, sfx, T, w, view)                      \
  NAMED(nle, sfx, T, w, view) NAMED(nlt, sfx, T, w, view)
NAMED4(ps, __m512, 32, f32)
NAMED4(pd, __m512d, 64, f64)
NAMED(eq, pd, __m512d, 64, f64)
