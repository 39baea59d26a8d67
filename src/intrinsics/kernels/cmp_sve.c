/* The 64 SVE floating-point compare kernels, one per x86 predicate and
 * element size, and their tables g_FunListCmpPsSve and g_FunListCmpPdSve.
 *
 * Every compare is a zeroing one under the governing predicate g, so no
 * kernel can report a lane outside g. FCMNE is already true on unordered
 * lanes; FCMEQ, FCMGT and FCMGE are false there, so "unordered or not R"
 * is g without R. Predicates p and p + 16 differ only in x86's signalling
 * on quiet NaNs, which this library does not emulate. TRUE returns g
 * itself, whatever the vector length, so a caller's governing predicate is
 * the whole answer. */
#include "tv_cmp_sve.h"

#define TV_SVE_PREDICATE(sz, vtype, t)                                        \
  static inline __attribute__((always_inline)) svbool_t pred_##sz(           \
      svbool_t g, vtype a, vtype b, int p) {                                 \
    switch (p & 15) {                                                        \
      case 0: return svcmpeq_##t(g, a, b);                                   \
      case 1: return svcmpgt_##t(g, b, a);                                   \
      case 2: return svcmpge_##t(g, b, a);                                   \
      case 3: return svcmpuo_##t(g, a, b);                                   \
      case 4: return svcmpne_##t(g, a, b);                                   \
      case 5: return svbic_b_z(g, g, svcmpgt_##t(g, b, a));                  \
      case 6: return svbic_b_z(g, g, svcmpge_##t(g, b, a));                  \
      case 7: return svbic_b_z(g, g, svcmpuo_##t(g, a, b));                  \
      case 8: return svorr_b_z(g, svcmpeq_##t(g, a, b), svcmpuo_##t(g, a, b)); \
      case 9: return svbic_b_z(g, g, svcmpge_##t(g, a, b));                  \
      case 10: return svbic_b_z(g, g, svcmpgt_##t(g, a, b));                 \
      case 11: return svpfalse_b();                                          \
      case 12: return svbic_b_z(g, svcmpne_##t(g, a, b), svcmpuo_##t(g, a, b)); \
      case 13: return svcmpge_##t(g, a, b);                                  \
      case 14: return svcmpgt_##t(g, a, b);                                  \
      default: return g;                                                     \
    }                                                                        \
  }
TV_SVE_PREDICATE(ps, svfloat32_t, f32)
TV_SVE_PREDICATE(pd, svfloat64_t, f64)

#define TV_KERNEL(p)                                                          \
  static svbool_t cmp_ps_##p(svbool_t g, svfloat32_t a, svfloat32_t b) {      \
    return pred_ps(g, a, b, p);                                               \
  }                                                                           \
  static svbool_t cmp_pd_##p(svbool_t g, svfloat64_t a, svfloat64_t b) {      \
    return pred_pd(g, a, b, p);                                               \
  }

TV_EACH_PREDICATE(TV_KERNEL)

TV_HIDDEN const FunListEntry g_FunListCmpPsSve[32] = {TV_EACH_PREDICATE(TV_CMP_ROW_PS)};
TV_HIDDEN const FunListEntry g_FunListCmpPdSve[32] = {TV_EACH_PREDICATE(TV_CMP_ROW_PD)};
