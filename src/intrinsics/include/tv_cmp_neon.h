/* Per-predicate floating-point compare kernels (kernels/cmp_neon.c).
 *
 * Row p of each table holds the kernel of x86 compare predicate p (0 to 31);
 * a kernel returns the lane mask: all ones where the predicate holds. */
#ifndef TV_CMP_NEON_H
#define TV_CMP_NEON_H

#include <arm_neon.h>

#include "tv_neon.h"
#include "tv_tables.h"

/* The relations every predicate is built from, per element size. Vector
 * compares are false in unordered lanes. */
#define TV_RELATIONS(sz, ftype, view, ut, utype)                             \
  static inline utype tv_eq_##sz(ftype a, ftype b) { return vceqq_##view(a, b); } \
  static inline utype tv_lt_##sz(ftype a, ftype b) { return vcltq_##view(a, b); } \
  static inline utype tv_le_##sz(ftype a, ftype b) { return vcleq_##view(a, b); } \
  static inline utype tv_gt_##sz(ftype a, ftype b) { return vcgtq_##view(a, b); } \
  static inline utype tv_ge_##sz(ftype a, ftype b) { return vcgeq_##view(a, b); } \
  static inline utype tv_ord_##sz(ftype a, ftype b) {                        \
    return vandq_##ut(vceqq_##view(a, a), vceqq_##view(b, b));               \
  }
TV_RELATIONS(ps, float32x4_t, f32, u32, uint32x4_t)
TV_RELATIONS(pd, float64x2_t, f64, u64, uint64x2_t)
#undef TV_RELATIONS

/* The lane mask of predicate p (0 to 31; p and p + 16 differ only in
 * whether x86 signals on quiet NaNs, which this library does not emulate).
 * For a constant p (it folds to the one relation); a predicate known only
 * at run time goes through tv_cmp_ps/tv_cmp_pd below. NOT turns an ordered
 * relation into "unordered or the complement". */
#define TV_PREDICATE(sz, ftype, ut)                                          \
  static inline __attribute__((always_inline)) uint8x16_t tv_pred_##sz(      \
      ftype x, ftype y, int p) {                                             \
    switch (p & 15) {                                                        \
      case 0: return vreinterpretq_u8_##ut(tv_eq_##sz(x, y));                \
      case 1: return vreinterpretq_u8_##ut(tv_lt_##sz(x, y));                \
      case 2: return vreinterpretq_u8_##ut(tv_le_##sz(x, y));                \
      case 3: return vmvnq_u8(vreinterpretq_u8_##ut(tv_ord_##sz(x, y)));     \
      case 4: return vmvnq_u8(vreinterpretq_u8_##ut(tv_eq_##sz(x, y)));      \
      case 5: return vmvnq_u8(vreinterpretq_u8_##ut(tv_lt_##sz(x, y)));      \
      case 6: return vmvnq_u8(vreinterpretq_u8_##ut(tv_le_##sz(x, y)));      \
      case 7: return vreinterpretq_u8_##ut(tv_ord_##sz(x, y));               \
      case 8:                                                                \
        return vorrq_u8(vreinterpretq_u8_##ut(tv_eq_##sz(x, y)),             \
                        vmvnq_u8(vreinterpretq_u8_##ut(tv_ord_##sz(x, y)))); \
      case 9: return vmvnq_u8(vreinterpretq_u8_##ut(tv_ge_##sz(x, y)));      \
      case 10: return vmvnq_u8(vreinterpretq_u8_##ut(tv_gt_##sz(x, y)));     \
      case 11: return vdupq_n_u8(0);                                         \
      case 12:                                                               \
        return vbicq_u8(vreinterpretq_u8_##ut(tv_ord_##sz(x, y)),            \
                        vreinterpretq_u8_##ut(tv_eq_##sz(x, y)));            \
      case 13: return vreinterpretq_u8_##ut(tv_ge_##sz(x, y));               \
      case 14: return vreinterpretq_u8_##ut(tv_gt_##sz(x, y));               \
      default: return vdupq_n_u8(0xFF);                                      \
    }                                                                        \
  }
TV_PREDICATE(ps, float32x4_t, u32)
TV_PREDICATE(pd, float64x2_t, u64)
#undef TV_PREDICATE

/* Row p (0 to 15) holds, for a < b, a == b, a > b and unordered in that
 * order, all ones where predicate p holds and zero where it does not. */
extern TV_HIDDEN const uint64_t g_cmp_truth[16][4];

/* The lane mask of a predicate known only at run time: one table row and
 * three compares, branch-free (exactly one relation holds in each lane). */
#define TV_CMP_BY_TABLE(sz, ftype, view)                                 \
  static inline uint8x16_t tv_cmp_##sz(ftype a, ftype b, int p) {            \
    uint64x2x4_t t = vld4q_dup_u64(g_cmp_truth[p & 15]);                     \
    uint64x2_t r = t.val[3];                                                 \
    r = vbslq_u64((uint64x2_t)vcgtq_##view(a, b), t.val[2], r);  \
    r = vbslq_u64((uint64x2_t)vceqq_##view(a, b), t.val[1], r);  \
    r = vbslq_u64((uint64x2_t)vcltq_##view(a, b), t.val[0], r);  \
    return vreinterpretq_u8_u64(r);                                          \
  }
TV_CMP_BY_TABLE(ps, float32x4_t, f32)
TV_CMP_BY_TABLE(pd, float64x2_t, f64)
#undef TV_CMP_BY_TABLE

typedef uint8x16_t (*CmpKernelNeon)(__m128 a, __m128 b);

extern TV_HIDDEN const FunListEntry g_FunListCmpPsNeon[32];
extern TV_HIDDEN const FunListEntry g_FunListCmpPdNeon[32];

/* The lane mask of predicate imm (bits above bit 4 ignored). */
static inline uint8x16_t tv_cmp_neon(const FunListEntry *table, int imm, __m128 a, __m128 b) {
  return ((CmpKernelNeon)table[imm & 31].fn)(a, b);
}

#endif
