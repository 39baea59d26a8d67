/* The 64 floating-point compare kernels, one per x86 predicate and element
 * size, and their tables g_FunListCmpPsNeon and g_FunListCmpPdNeon.
 *
 * Predicates p and p + 16 differ only in whether x86 signals on quiet
 * NaNs, which this library does not emulate, so both rows compute the same
 * mask (each from its own kernel). */
#include "tv_cmp_neon.h"

/* Kernel p of each size. */
#define TV_KERNEL(p)                                                          \
  static uint8x16_t cmp_ps_##p(__m128 a, __m128 b) {                          \
    return tv_pred_ps(tv_q_f32(a), tv_q_f32(b), p);                              \
  }                                                                           \
  static uint8x16_t cmp_pd_##p(__m128 a, __m128 b) {                          \
    return tv_pred_pd(tv_q_f64(a), tv_q_f64(b), p);                              \
  }

TV_EACH_PREDICATE(TV_KERNEL)

TV_HIDDEN const FunListEntry g_FunListCmpPsNeon[32] = {TV_EACH_PREDICATE(TV_CMP_ROW_PS)};
TV_HIDDEN const FunListEntry g_FunListCmpPdNeon[32] = {TV_EACH_PREDICATE(TV_CMP_ROW_PD)};

/* Truth rows: bit 0 a < b, bit 1 a == b, bit 2 a > b, bit 3 unordered. */
#define TV_TRUTH(bits)                                                       \
  {(bits) & 1 ? ~0ull : 0, (bits) & 2 ? ~0ull : 0, (bits) & 4 ? ~0ull : 0,  \
   (bits) & 8 ? ~0ull : 0}
TV_HIDDEN const uint64_t g_cmp_truth[16][4] = {
    TV_TRUTH(2),  /* EQ_OQ */   TV_TRUTH(1),  /* LT_OS */
    TV_TRUTH(3),  /* LE_OS */   TV_TRUTH(8),  /* UNORD_Q */
    TV_TRUTH(13), /* NEQ_UQ */  TV_TRUTH(14), /* NLT_US */
    TV_TRUTH(12), /* NLE_US */  TV_TRUTH(7),  /* ORD_Q */
    TV_TRUTH(10), /* EQ_UQ */   TV_TRUTH(9),  /* NGE_US */
    TV_TRUTH(11), /* NGT_US */  TV_TRUTH(0),  /* FALSE_OQ */
    TV_TRUTH(5),  /* NEQ_OQ */  TV_TRUTH(6),  /* GE_OS */
    TV_TRUTH(4),  /* GT_OS */   TV_TRUTH(15), /* TRUE_UQ */
};
