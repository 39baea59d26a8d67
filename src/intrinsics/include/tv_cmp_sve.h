/* Per-predicate SVE floating-point compare kernels (kernels/cmp_sve.c).
 *
 * Row p of each table holds the kernel of x86 compare predicate p (0 to
 * 31). A kernel takes the governing predicate g and the operands as SVE
 * vectors (SVE calling convention) and returns the lanes of g on which the
 * predicate holds; lanes outside g are always false. */
#ifndef TV_CMP_SVE_H
#define TV_CMP_SVE_H

#include <arm_sve.h>

#include "tv_tables.h"

typedef svbool_t (*CmpKernelSve)(svbool_t g, svfloat32_t a, svfloat32_t b);
typedef svbool_t (*CmpKernelSvePd)(svbool_t g, svfloat64_t a, svfloat64_t b);

extern TV_HIDDEN const FunListEntry g_FunListCmpPsSve[32];
extern TV_HIDDEN const FunListEntry g_FunListCmpPdSve[32];

/* The lanes of g on which predicate imm holds (bits above bit 4 ignored). */
static inline svbool_t tv_cmp_sve_ps(int imm, svbool_t g, svfloat32_t a, svfloat32_t b) {
  return ((CmpKernelSve)g_FunListCmpPsSve[imm & 31].fn)(g, a, b);
}
static inline svbool_t tv_cmp_sve_pd(int imm, svbool_t g, svfloat64_t a, svfloat64_t b) {
  return ((CmpKernelSvePd)g_FunListCmpPdSve[imm & 31].fn)(g, a, b);
}

/* The construction every kernel (and the 256-bit vector and half-precision
 * compares, which switch on the predicate themselves) follows: lane i of
 * the result is active when lane i of g is and predicate p & 15 holds for
 * (a_i, b_i). Every compare is a zeroing one under g, so no lane outside g
 * can be reported. FCMNE is already true on unordered lanes; FCMEQ, FCMGT
 * and FCMGE are false there, so "unordered or not R" is g without R.
 * Predicates p and p + 16 differ only in x86's signalling on quiet NaNs,
 * which this library does not emulate. TRUE returns g itself, whatever the
 * vector length, so a caller's governing predicate is the whole answer. */
#define TV_SVE_PREDICATE(sz, vtype, t)                                        \
  static inline __attribute__((always_inline)) svbool_t tv_sve_pred_##sz(    \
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
TV_SVE_PREDICATE(ph, svfloat16_t, f16)

#endif
