/* Shapes shared by the 128-bit integer units: one NEON operation over the
 * lanes of two (or one) operands, named once per intrinsic. */
#ifndef TV_INT_COMMON_H
#define TV_INT_COMMON_H

#include "tv_neon.h"
#include "tv_tables.h"

/* name(a, b) = op over both operands viewed as `view` lanes. */
#define TV_LANEWISE(name, type, view, op)                                    \
  TROVEC_API type name(type a, type b) {                                     \
    return TV_BITCAST(type, op(tv_q_##view(a), tv_q_##view(b)));             \
  }
/* name(a, b) = op(b, a): the mirrored relation. */
#define TV_LANEWISE_SWAPPED(name, type, view, op)                            \
  TROVEC_API type name(type a, type b) {                                     \
    return TV_BITCAST(type, op(tv_q_##view(b), tv_q_##view(a)));             \
  }
#define TV_UNARY(name, view, op)                                             \
  TROVEC_API __m128i name(__m128i a) { return TV_BITCAST(__m128i, op(tv_q_##view(a))); }

#endif
