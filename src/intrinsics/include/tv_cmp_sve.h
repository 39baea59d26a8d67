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

#endif
