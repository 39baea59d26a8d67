/* Hidden NEON forms of 512-bit compares and tests to a mask, conflict
 * detection, the signed dword maximum and rounding-argument products and
 * fused forms, beside the SVE forms both builds export.
 *
 * A lane mask per quarter becomes bits through TV_BITS512 (mask_bits512.h).
 * NaN tests are integer compares of the magnitude with infinity's pattern,
 * so they raise no floating-point flag and ignore FPCR.FZ. The rounding
 * forms compute every quarter under the direction the argument selects
 * (TV_RETURN_ROUNDED512): 8 to 11 nearest, down, up, toward zero, any
 * other value the caller's mode; FPCR is the caller's again on return. */
#include "mask_bits512.h"

#define QV(x, view) TV_QV(x, q, view)
#define REL(w, view, op, x, y) TV_BITS512(w, q, vc##op##q_##view(QV(x, view), QV(y, view)))

/* Dword and byte compares with the predicate in the name. */
TV_NEON512_NEITHER(__mmask16, _mm512_cmpgt_epi32_mask, (__m512i a, __m512i b)) {
  return (__mmask16)REL(32, s32, gt, a, b);
}
TV_NEON512_NEITHER(__mmask16, _mm512_mask_cmpgt_epi32_mask, (__mmask16 k, __m512i a, __m512i b)) {
  return (__mmask16)(k & REL(32, s32, gt, a, b));
}
TV_NEON512_NEITHER(__mmask16, _mm512_cmpneq_epi32_mask, (__m512i a, __m512i b)) {
  return (__mmask16)~REL(32, u32, eq, a, b);
}
TV_NEON512_NEITHER(__mmask64, _mm512_cmpneq_epi8_mask, (__m512i a, __m512i b)) {
  return ~REL(8, u8, eq, a, b);
}
#define MASK8(P, bits)                                                       \
  TV_NEON512_NEITHER(__mmask64, _mm512_mask_cmp##P##_epi8_mask, (__mmask64 k, __m512i a, __m512i b)) { \
    return k & (bits);                                                       \
  }
MASK8(eq, REL(8, u8, eq, a, b))
MASK8(neq, ~REL(8, u8, eq, a, b))
MASK8(lt, REL(8, s8, lt, a, b))
MASK8(le, REL(8, s8, le, a, b))

/* Lanes whose AND is not zero. */
#define TEST(w, kt)                                                          \
  TV_NEON512_NEITHER(kt, _mm512_test_epi##w##_mask, (__m512i a, __m512i b)) { \
    return (kt)TV_BITS512(w, q, vtstq_u##w(QV(a, u##w), QV(b, u##w)));       \
  }
TEST(8, __mmask64)
TEST(32, __mmask16)
TEST(64, __mmask8)

/* Ordered and unordered: a lane is NaN when its magnitude exceeds
 * infinity's pattern. */
#define NAN_Q(x, w, inf)                                                     \
  vcgtq_u##w(vandq_u##w(QV(x, u##w), vdupq_n_u##w((uint##w##_t)~0ull >> 1)), vdupq_n_u##w(inf))
#define UNORD(w, inf) TV_BITS512(w, q, vorrq_u##w(NAN_Q(a, w, inf), NAN_Q(b, w, inf)))
#define UNORD_PS UNORD(32, 0x7F800000u)
#define UNORD_PD UNORD(64, 0x7FF0000000000000ull)
TV_NEON512_NEITHER(__mmask16, _mm512_cmpord_ps_mask, (__m512 a, __m512 b)) {
  return (__mmask16)~UNORD_PS;
}
TV_NEON512_NEITHER(__mmask16, _mm512_cmpunord_ps_mask, (__m512 a, __m512 b)) {
  return (__mmask16)UNORD_PS;
}
TV_NEON512_NEITHER(__mmask16, _mm512_mask_cmpord_ps_mask, (__mmask16 k, __m512 a, __m512 b)) {
  return (__mmask16)(k & ~UNORD_PS);
}
TV_NEON512_NEITHER(__mmask16, _mm512_mask_cmpunord_ps_mask, (__mmask16 k, __m512 a, __m512 b)) {
  return (__mmask16)(k & UNORD_PS);
}
TV_NEON512_NEITHER(__mmask8, _mm512_cmpord_pd_mask, (__m512d a, __m512d b)) {
  return (__mmask8)~UNORD_PD;
}

TV_HIDDEN __mmask16 _mm512_cmp_ps_mask_neon(__m512 a, __m512 b, int imm);

/* The float compare with an exception argument: the predicate form's
 * result (imm & 31), whatever sae says. */
TV_NEON512_NEITHER(__mmask16, _mm512_cmp_round_ps_mask, (__m512 a, __m512 b, int imm, int sae)) {
  (void)sae;
  return _mm512_cmp_ps_mask_neon(a, b, imm);
}
TV_NEON512_NEITHER(__mmask16, _mm512_mask_cmp_round_ps_mask, (__mmask16 k, __m512 a, __m512 b, int imm, int sae)) {
  (void)sae;
  return k & _mm512_cmp_ps_mask_neon(a, b, imm);
}

/* Conflict detection: lane i holds bit j (j < i) where lane j equals lane
 * i. Each lane is compared with the whole vector at once and keeps the
 * bits below its own. */
#define CONFLICT(w, n)                                                       \
  TV_NEON512_NEITHER(__m512i, _mm512_conflict_epi##w, (__m512i a)) {         \
    __m512i r;                                                               \
    for (int i = 0; i < (n); i++)                                            \
      r.__u##w[i] = (uint##w##_t)(TV_BITS512(w, q, vceqq_u##w(QV(a, u##w), vdupq_n_u##w(a.__u##w[i]))) & \
                                  ((1ull << i) - 1));                        \
    return r;                                                                \
  }                                                                          \
  TV_NEON512_NEITHER(__m512i, _mm512_mask_conflict_epi##w, (__m512i src, TV_K512_##w k, __m512i a)) { \
    TV_RETURN_MERGED512(__m512i, src, k, w, _mm512_conflict_epi##w##_neon(a)); \
  }
CONFLICT(32, 16)
CONFLICT(64, 8)

TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_max_epi32, vmaxq_s32(QV(a, s32), QV(b, s32)), __m512i a,
              __m512i b)

/* Products under a rounding argument. */
TV_N512R_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_mul_round_pd, vmulq_f64(QV(a, f64), QV(b, f64)), __m512d a,
               __m512d b)
TV_N512R_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_mul_round_ps, vmulq_f32(QV(a, f32), QV(b, f32)), __m512 a,
               __m512 b)

/* a x b - c in even lanes, a x b + c in odd ones, one rounding: c's even
 * lanes negated (exact), then one fused multiply-add per lane. */
#define FMADDSUB_Q                                                           \
  vfmaq_f32(vreinterpretq_f32_u32(veorq_u32(QV(c, u32), vreinterpretq_u32_u64(vdupq_n_u64(0x80000000u)))), \
            QV(a, f32), QV(b, f32))
TV_NEON512_NEITHER(__m512, _mm512_mask_fmaddsub_round_ps, (__m512 a, __mmask16 k, __m512 b, __m512 c, int rounding)) {
  TV_RETURN_ROUNDED512(__m512, rounding, q, TV_MERGE_QUARTER(a, k, 32, q, FMADDSUB_Q));
}
TV_NEON512_NEITHER(__m512, _mm512_mask3_fmaddsub_round_ps, (__m512 a, __m512 b, __m512 c, __mmask16 k, int rounding)) {
  TV_RETURN_ROUNDED512(__m512, rounding, q, TV_MERGE_QUARTER(c, k, 32, q, FMADDSUB_Q));
}
TV_NEON512_NEITHER(__m512, _mm512_maskz_fmaddsub_round_ps, (__mmask16 k, __m512 a, __m512 b, __m512 c, int rounding)) {
  TV_RETURN_ROUNDED512(__m512, rounding, q, TV_ZERO_QUARTER(k, 32, q, FMADDSUB_Q));
}
