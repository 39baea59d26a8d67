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
#define TV_RELATIONS(sz, ftype, view, utype)                                 \
  static inline utype eq_##sz(ftype a, ftype b) { return vceqq_##view(a, b); } \
  static inline utype lt_##sz(ftype a, ftype b) { return vcltq_##view(a, b); } \
  static inline utype le_##sz(ftype a, ftype b) { return vcleq_##view(a, b); } \
  static inline utype gt_##sz(ftype a, ftype b) { return vcgtq_##view(a, b); } \
  static inline utype ge_##sz(ftype a, ftype b) { return vcgeq_##view(a, b); } \
  static inline utype ord_##sz(ftype a, ftype b) {                           \
    return vandq_##utype##_op(vceqq_##view(a, a), vceqq_##view(b, b));        \
  }
#define vandq_uint32x4_t_op vandq_u32
#define vandq_uint64x2_t_op vandq_u64
TV_RELATIONS(ps, float32x4_t, f32, uint32x4_t)
TV_RELATIONS(pd, float64x2_t, f64, uint64x2_t)

/* The mask of predicate p (0 to 15) as bytes; NOT turns an ordered
 * relation into "unordered or the complement". */
#define NOT(m) vmvnq_u8(m)
#define B(rel) vreinterpretq_u8_##rel
#define TV_PREDICATES(sz, ut)                                                 \
  static inline uint8x16_t pred0_##sz(A) { return B(ut)(eq_##sz(x, y)); }     \
  static inline uint8x16_t pred1_##sz(A) { return B(ut)(lt_##sz(x, y)); }     \
  static inline uint8x16_t pred2_##sz(A) { return B(ut)(le_##sz(x, y)); }     \
  static inline uint8x16_t pred3_##sz(A) { return NOT(B(ut)(ord_##sz(x, y))); } \
  static inline uint8x16_t pred4_##sz(A) { return NOT(B(ut)(eq_##sz(x, y))); } \
  static inline uint8x16_t pred5_##sz(A) { return NOT(B(ut)(lt_##sz(x, y))); } \
  static inline uint8x16_t pred6_##sz(A) { return NOT(B(ut)(le_##sz(x, y))); } \
  static inline uint8x16_t pred7_##sz(A) { return B(ut)(ord_##sz(x, y)); }    \
  static inline uint8x16_t pred8_##sz(A) {                                    \
    return vorrq_u8(B(ut)(eq_##sz(x, y)), NOT(B(ut)(ord_##sz(x, y))));        \
  }                                                                           \
  static inline uint8x16_t pred9_##sz(A) { return NOT(B(ut)(ge_##sz(x, y))); } \
  static inline uint8x16_t pred10_##sz(A) { return NOT(B(ut)(gt_##sz(x, y))); } \
  static inline uint8x16_t pred11_##sz(A) { return (void)x, (void)y, vdupq_n_u8(0); } \
  static inline uint8x16_t pred12_##sz(A) {                                   \
    return vbicq_u8(B(ut)(ord_##sz(x, y)), B(ut)(eq_##sz(x, y)));             \
  }                                                                           \
  static inline uint8x16_t pred13_##sz(A) { return B(ut)(ge_##sz(x, y)); }    \
  static inline uint8x16_t pred14_##sz(A) { return B(ut)(gt_##sz(x, y)); }    \
  static inline uint8x16_t pred15_##sz(A) { return (void)x, (void)y, vdupq_n_u8(0xFF); }

#define A float32x4_t x, float32x4_t y
TV_PREDICATES(ps, u32)
#undef A
#define A float64x2_t x, float64x2_t y
TV_PREDICATES(pd, u64)
#undef A

/* Kernel p of each size: predicate p AND 15 on the operands' lanes. */
#define TV_KERNEL(p)                                                          \
  static uint8x16_t cmp_ps_##p(__m128 a, __m128 b) {                          \
    return TV_PRED(p, ps)(tv_q_f32(a), tv_q_f32(b));                          \
  }                                                                           \
  static uint8x16_t cmp_pd_##p(__m128 a, __m128 b) {                          \
    return TV_PRED(p, pd)(tv_q_f64(a), tv_q_f64(b));                          \
  }
#define TV_PRED(p, sz) TV_PRED_(TV_MOD16_##p, sz)
#define TV_PRED_(q, sz) TV_PRED__(q, sz)
#define TV_PRED__(q, sz) pred##q##_##sz

#define TV_MOD16_0 0
#define TV_MOD16_1 1
#define TV_MOD16_2 2
#define TV_MOD16_3 3
#define TV_MOD16_4 4
#define TV_MOD16_5 5
#define TV_MOD16_6 6
#define TV_MOD16_7 7
#define TV_MOD16_8 8
#define TV_MOD16_9 9
#define TV_MOD16_10 10
#define TV_MOD16_11 11
#define TV_MOD16_12 12
#define TV_MOD16_13 13
#define TV_MOD16_14 14
#define TV_MOD16_15 15
#define TV_MOD16_16 0
#define TV_MOD16_17 1
#define TV_MOD16_18 2
#define TV_MOD16_19 3
#define TV_MOD16_20 4
#define TV_MOD16_21 5
#define TV_MOD16_22 6
#define TV_MOD16_23 7
#define TV_MOD16_24 8
#define TV_MOD16_25 9
#define TV_MOD16_26 10
#define TV_MOD16_27 11
#define TV_MOD16_28 12
#define TV_MOD16_29 13
#define TV_MOD16_30 14
#define TV_MOD16_31 15

#define TV_EACH_PREDICATE(M)                                                  \
  M(0) M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13)   \
  M(14) M(15) M(16) M(17) M(18) M(19) M(20) M(21) M(22) M(23) M(24) M(25)     \
  M(26) M(27) M(28) M(29) M(30) M(31)

TV_EACH_PREDICATE(TV_KERNEL)

#define TV_ROW_PS(p) {p, (const void *)cmp_ps_##p},
#define TV_ROW_PD(p) {p, (const void *)cmp_pd_##p},
TV_HIDDEN const FunListEntry g_FunListCmpPsNeon[32] = {TV_EACH_PREDICATE(TV_ROW_PS)};
TV_HIDDEN const FunListEntry g_FunListCmpPdNeon[32] = {TV_EACH_PREDICATE(TV_ROW_PD)};
