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
/* Forms that are shorter on the register pair itself (bitwise operations,
 * 64-bit lanes): `expr` over the halves a0, a1, b0, b1 (uint64_t), giving
 * r0 and r1; no vector register is involved. */
#define TV_PAIRWISE(name, type, expr0, expr1)                                \
  TROVEC_API type name(type a, type b) {                                     \
    uint64_t a0 = (uint64_t)a.__whole, a1 = (uint64_t)(a.__whole >> 64);     \
    uint64_t b0 = (uint64_t)b.__whole, b1 = (uint64_t)(b.__whole >> 64);     \
    (void)a0, (void)a1, (void)b0, (void)b1;                                  \
    type r;                                                                  \
    r.__whole = (unsigned __int128)(uint64_t)(expr1) << 64 | (uint64_t)(expr0); \
    return r;                                                                \
  }
#define TV_UNARY(name, view, op)                                             \
  TROVEC_API __m128i name(__m128i a) { return TV_BITCAST(__m128i, op(tv_q_##view(a))); }

#endif
