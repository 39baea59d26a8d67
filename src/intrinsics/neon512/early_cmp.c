/* The signed compare kernels of g_FunListCmpEpi8Neon and
 * g_FunListCmpEpi32Neon (early_cmp.h), and the predicate-driven dword
 * compare that reads the latter.
 *
 * Byte kernels:
 * Each compares the four 128-bit quarters with one NEON compare, keeps
 * bit i of each byte lane's all-ones result (g_mask_epi8) and adds the
 * bits of each group of 8 lanes by three pairwise additions of all four
 * quarters together: group g lands in byte g of the mask. The negated
 * predicates compare with the operands' roles turned round, which is the
 * complement of the strict or non-strict compare. */
#include <arm_neon.h>

#include "early_cmp.h"
#include "mask_bits512.h"

static inline __mmask64 tv_join_epi8(uint8x16_t m0, uint8x16_t m1, uint8x16_t m2, uint8x16_t m3) {
  const uint8x16_t bit = vld1q_u8(g_mask_epi8);
  uint8x16_t s01 = vpaddq_u8(vandq_u8(m0, bit), vandq_u8(m1, bit));
  uint8x16_t s23 = vpaddq_u8(vandq_u8(m2, bit), vandq_u8(m3, bit));
  uint8x16_t s = vpaddq_u8(s01, s23);
  return vgetq_lane_u64(vreinterpretq_u64_u8(vpaddq_u8(s, s)), 0);
}

#define TV_Q8(v, q) vld1q_s8((const int8_t *)(const void *)((v).__u8 + 16 * (q)))
#define TV_CMP_KERNEL(name, cmp, x, y)                                       \
  static __mmask64 name(__m512i a, __m512i b) {                              \
    return tv_join_epi8(cmp(TV_Q8(x, 0), TV_Q8(y, 0)), cmp(TV_Q8(x, 1), TV_Q8(y, 1)), \
                        cmp(TV_Q8(x, 2), TV_Q8(y, 2)), cmp(TV_Q8(x, 3), TV_Q8(y, 3))); \
  }
TV_CMP_KERNEL(tv_cmp512_eq_epi8, vceqq_s8, a, b)   /* a == b */
TV_CMP_KERNEL(tv_cmp512_lt_epi8, vcgtq_s8, b, a)   /* b > a */
TV_CMP_KERNEL(tv_cmp512_le_epi8, vcgeq_s8, b, a)   /* b >= a */
TV_CMP_KERNEL(tv_cmp512_nlt_epi8, vcgeq_s8, a, b)  /* not a < b */
TV_CMP_KERNEL(tv_cmp512_nle_epi8, vcgtq_s8, a, b)  /* not a <= b */

#define TV_ROW(key, fn) {(key), (const void *)(fn)}
TV_HIDDEN const FunListEntry g_FunListCmpEpi8Neon[8] = {
    TV_ROW(0, tv_cmp512_eq_epi8),  TV_ROW(1, tv_cmp512_lt_epi8),
    TV_ROW(2, tv_cmp512_le_epi8),  TV_ROW(3, 0),
    TV_ROW(4, _mm512_cmpneq_epi8_mask), TV_ROW(5, tv_cmp512_nlt_epi8),
    TV_ROW(6, tv_cmp512_nle_epi8), TV_ROW(7, 0)};

/* Dword kernels: one NEON compare per quarter, four bits each, quarter q
 * at bit 4q; the negated predicates compare with the roles turned round
 * as above. */
#define TV_CMP32_KERNEL(name, cmp, x, y, post)                               \
  static __mmask16 name(__m512i a, __m512i b) {                              \
    return (__mmask16)(post TV_BITS512(32, q, cmp(TV_QV(x, q, s32), TV_QV(y, q, s32)))); \
  }
TV_CMP32_KERNEL(tv_cmp512_eq_epi32, vceqq_s32, a, b, )    /* a == b */
TV_CMP32_KERNEL(tv_cmp512_lt_epi32, vcgtq_s32, b, a, )    /* b > a */
TV_CMP32_KERNEL(tv_cmp512_le_epi32, vcgeq_s32, b, a, )    /* b >= a */
TV_CMP32_KERNEL(tv_cmp512_neq_epi32, vceqq_s32, a, b, ~)  /* not a == b */
TV_CMP32_KERNEL(tv_cmp512_nlt_epi32, vcgeq_s32, a, b, )   /* not a < b */
TV_CMP32_KERNEL(tv_cmp512_nle_epi32, vcgtq_s32, a, b, )   /* not a <= b */

TV_HIDDEN const FunListEntry g_FunListCmpEpi32Neon[8] = {
    TV_ROW(0, tv_cmp512_eq_epi32),  TV_ROW(1, tv_cmp512_lt_epi32),
    TV_ROW(2, tv_cmp512_le_epi32),  TV_ROW(3, 0),
    TV_ROW(4, tv_cmp512_neq_epi32), TV_ROW(5, tv_cmp512_nlt_epi32),
    TV_ROW(6, tv_cmp512_nle_epi32), TV_ROW(7, 0)};

/* x86 reads the predicate from imm's low three bits, so every imm selects
 * a row: false and true are answered here, the others by their kernel. */
TV_NEON512_NEITHER(__mmask16, _mm512_cmp_epi32_mask, (__m512i a, __m512i b, int imm)) {
  const unsigned p = (unsigned)imm & 7;
  if (p == 3) return 0;
  if (p == 7) return 0xFFFF;
  return (__mmask16)((tv_cmp512_epi32_fn)g_FunListCmpEpi32Neon[p].fn)(a, b);
}
