/* The 64 floating-point compare kernels, one per x86 predicate and element
 * size, and their tables g_FunListCmpPsNeon and g_FunListCmpPdNeon.
 *
 * Predicates p and p + 16 differ only in whether x86 signals on quiet
 * NaNs, which this library does not emulate, so both rows compute the same
 * mask (each from its own kernel). */
#include "tv_cmp_neon.h"
#include "tv_neon.h"

/* The relations every predicate is built from, per element size. Vector
 * compares are false in unordered lanes. */
#define TV_RELATIONS(sz, ftype, view, ut, utype)                               \
  static inline utype eq_##sz(ftype a, ftype b) { return vceqq_##view(a, b); } \
  static inline utype lt_##sz(ftype a, ftype b) { return vcltq_##view(a, b); } \
  static inline utype le_##sz(ftype a, ftype b) { return vcleq_##view(a, b); } \
  static inline utype gt_##sz(ftype a, ftype b) { return vcgtq_##view(a, b); } \
  static inline utype ge_##sz(ftype a, ftype b) { return vcgeq_##view(a, b); } \
  static inline utype ord_##sz(ftype a, ftype b) {                           \
    return vandq_##ut(vceqq_##view(a, a), vceqq_##view(b, b));                 \
  }
TV_RELATIONS(ps, float32x4_t, f32, u32, uint32x4_t)
TV_RELATIONS(pd, float64x2_t, f64, u64, uint64x2_t)

/* The mask of predicate p as bytes (p is a constant in every kernel, so
 * the switch folds away); NOT turns an ordered relation into "unordered
 * or the complement". */
#define NOT(m) vmvnq_u8(m)
#define TV_PREDICATE(sz, ftype, ut)                                          \
  static inline __attribute__((always_inline)) uint8x16_t pred_##sz(         \
      ftype x, ftype y, int p) {                                             \
    uint8x16_t eq = vreinterpretq_u8_##ut(eq_##sz(x, y));                    \
    uint8x16_t ord = vreinterpretq_u8_##ut(ord_##sz(x, y));                  \
    switch (p & 15) {                                                        \
      case 0: return eq;                                                     \
      case 1: return vreinterpretq_u8_##ut(lt_##sz(x, y));                   \
      case 2: return vreinterpretq_u8_##ut(le_##sz(x, y));                   \
      case 3: return NOT(ord);                                               \
      case 4: return NOT(eq);                                                \
      case 5: return NOT(vreinterpretq_u8_##ut(lt_##sz(x, y)));              \
      case 6: return NOT(vreinterpretq_u8_##ut(le_##sz(x, y)));              \
      case 7: return ord;                                                    \
      case 8: return vorrq_u8(eq, NOT(ord));                                 \
      case 9: return NOT(vreinterpretq_u8_##ut(ge_##sz(x, y)));              \
      case 10: return NOT(vreinterpretq_u8_##ut(gt_##sz(x, y)));             \
      case 11: return vdupq_n_u8(0);                                         \
      case 12: return vbicq_u8(ord, eq);                                     \
      case 13: return vreinterpretq_u8_##ut(ge_##sz(x, y));                  \
      case 14: return vreinterpretq_u8_##ut(gt_##sz(x, y));                  \
      default: return vdupq_n_u8(0xFF);                                      \
    }                                                                        \
  }
TV_PREDICATE(ps, float32x4_t, u32)
TV_PREDICATE(pd, float64x2_t, u64)

/* Kernel p of each size. */
#define TV_KERNEL(p)                                                          \
  static uint8x16_t cmp_ps_##p(__m128 a, __m128 b) {                          \
    return pred_ps(tv_q_f32(a), tv_q_f32(b), p);                              \
  }                                                                           \
  static uint8x16_t cmp_pd_##p(__m128 a, __m128 b) {                          \
    return pred_pd(tv_q_f64(a), tv_q_f64(b), p);                              \
  }

#define TV_EACH_PREDICATE(M)                                                  \
  M(0) M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13)   \
  M(14) M(15) M(16) M(17) M(18) M(19) M(20) M(21) M(22) M(23) M(24) M(25)     \
  M(26) M(27) M(28) M(29) M(30) M(31)

TV_EACH_PREDICATE(TV_KERNEL)

#define TV_ROW_PS(p) {p, (const void *)cmp_ps_##p},
#define TV_ROW_PD(p) {p, (const void *)cmp_pd_##p},
TV_HIDDEN const FunListEntry g_FunListCmpPsNeon[32] = {TV_EACH_PREDICATE(TV_ROW_PS)};
TV_HIDDEN const FunListEntry g_FunListCmpPdNeon[32] = {TV_EACH_PREDICATE(TV_ROW_PD)};
