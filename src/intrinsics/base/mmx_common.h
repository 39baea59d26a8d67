/* Shared shapes of the MMX units: every operation is defined once and
 * instantiated under its _mm_ name and, where x86 has one, its _m_ name
 * (each an exported function of its own). */
#ifndef TV_MMX_COMMON_H
#define TV_MMX_COMMON_H

#include "tv_neon.h"

/* Two-operand operation whose result is `expr` over a and b. */
#define TV_MMX_BINARY(mm, expr) \
  TROVEC_API __m64 mm(__m64 a, __m64 b) { return expr; }
#define TV_MMX_BINARY2(mm, m, expr) TV_MMX_BINARY(mm, expr) TV_MMX_BINARY(m, expr)

/* Lane-wise NEON operation on two __m64 viewed as `view` lanes. */
#define TV_MMX_LANEWISE(mm, m, op, view) \
  TV_MMX_BINARY2(mm, m, tv_m64_##view(op(tv_d_##view(a), tv_d_##view(b))))
#define TV_MMX_LANEWISE1(mm, op, view) \
  TV_MMX_BINARY(mm, tv_m64_##view(op(tv_d_##view(a), tv_d_##view(b))))

#endif
