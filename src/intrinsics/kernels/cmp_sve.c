/* The 64 SVE floating-point compare kernels, one per x86 predicate and
 * element size, and their tables g_FunListCmpPsSve and g_FunListCmpPdSve;
 * each kernel is the predicate's construction (tv_cmp_sve.h) with its
 * predicate number fixed. */
#include "tv_cmp_sve.h"

#define TV_KERNEL(p)                                                          \
  static svbool_t cmp_ps_##p(svbool_t g, svfloat32_t a, svfloat32_t b) {      \
    return tv_sve_pred_ps(g, a, b, p);                                        \
  }                                                                           \
  static svbool_t cmp_pd_##p(svbool_t g, svfloat64_t a, svfloat64_t b) {      \
    return tv_sve_pred_pd(g, a, b, p);                                        \
  }

TV_EACH_PREDICATE(TV_KERNEL)

TV_HIDDEN const FunListEntry g_FunListCmpPsSve[32] = {TV_EACH_PREDICATE(TV_CMP_ROW_PS)};
TV_HIDDEN const FunListEntry g_FunListCmpPdSve[32] = {TV_EACH_PREDICATE(TV_CMP_ROW_PD)};
