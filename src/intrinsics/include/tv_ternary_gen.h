/* The generator of the ternary-logic kernels, said once for every vector
 * kind (kernels/ternary_neon.c, kernels/ternary_sve256.c).
 *
 * The truth table t (a constant in each kernel) is split on one operand v
 * into the two-input functions f1 (where v is 1) and f0 (where v is 0) of
 * the other two, and the kernel is the cheapest of the three splits,
 * joined by the one operation that fits (AND, BIC, ORR, ORN, EOR or a
 * bitwise select). All choices fold at compile time, so each kernel is a
 * fixed, branch-free expression of a few logic operations that reads only
 * the operands it depends on.
 *
 * The includer defines the vector type TV_TL_V and the operations on it
 * as macros: TV_TL_AND(x, y), TV_TL_BIC(x, y) (x AND NOT y), TV_TL_ORR,
 * TV_TL_ORN(x, y) (x OR NOT y), TV_TL_EOR, TV_TL_NOT(x), TV_TL_BSL(v, x, y)
 * (x where v has a one, y elsewhere), TV_TL_ZERO and TV_TL_ONES. */
#ifndef TV_TERNARY_GEN_H
#define TV_TERNARY_GEN_H

#define TV_TL_INLINE static inline __attribute__((always_inline))

/* Cost of the two-input function with truth nibble n of (x, y): bit 2x + y
 * of n. */
TV_TL_INLINE int tv_tl_cost2(unsigned n) {
  if ((0x9401u >> n) & 1) return 0; /* 0, y, x, all ones */
  if ((0x0282u >> n) & 1) return 2; /* NOR, NAND, XNOR */
  return 1;
}
TV_TL_INLINE TV_TL_V tv_tl_fn2(unsigned n, TV_TL_V x, TV_TL_V y) {
  switch (n & 15) {
    case 0: return TV_TL_ZERO;
    case 1: return TV_TL_NOT(TV_TL_ORR(x, y));
    case 2: return TV_TL_BIC(y, x);
    case 3: return TV_TL_NOT(x);
    case 4: return TV_TL_BIC(x, y);
    case 5: return TV_TL_NOT(y);
    case 6: return TV_TL_EOR(x, y);
    case 7: return TV_TL_NOT(TV_TL_AND(x, y));
    case 8: return TV_TL_AND(x, y);
    case 9: return TV_TL_NOT(TV_TL_EOR(x, y));
    case 10: return y;
    case 11: return TV_TL_ORN(y, x);
    case 12: return x;
    case 13: return TV_TL_ORN(x, y);
    case 14: return TV_TL_ORR(x, y);
    default: return TV_TL_ONES;
  }
}

/* Cost of v ? f1(x, y) : f0(x, y), and the expression itself. */
TV_TL_INLINE int tv_tl_cost3(unsigned f1, unsigned f0) {
  if (f1 == f0) return tv_tl_cost2(f0);
  if (f1 == 15 && f0 == 0) return 0;
  if (f1 == 0 && f0 == 15) return 1;
  if (f0 == 0 || f1 == 15) return tv_tl_cost2(f1 == 15 ? f0 : f1) + 1;
  if (f1 == 0 || f0 == 15) return tv_tl_cost2(f1 == 0 ? f0 : f1) + 1;
  if (f1 == (f0 ^ 15u)) return tv_tl_cost2(f0) + 1;
  return tv_tl_cost2(f1) + tv_tl_cost2(f0) + 1;
}
TV_TL_INLINE TV_TL_V tv_tl_split(TV_TL_V v, TV_TL_V x, TV_TL_V y, unsigned f1, unsigned f0) {
  if (f1 == f0) return tv_tl_fn2(f0, x, y);
  if (f1 == 15 && f0 == 0) return v;
  if (f1 == 0 && f0 == 15) return TV_TL_NOT(v);
  if (f0 == 0) return TV_TL_AND(v, tv_tl_fn2(f1, x, y));
  if (f1 == 15) return TV_TL_ORR(v, tv_tl_fn2(f0, x, y));
  if (f1 == 0) return TV_TL_BIC(tv_tl_fn2(f0, x, y), v);
  if (f0 == 15) return TV_TL_ORN(tv_tl_fn2(f1, x, y), v);
  if (f1 == (f0 ^ 15u)) return TV_TL_EOR(v, tv_tl_fn2(f0, x, y));
  return TV_TL_BSL(v, tv_tl_fn2(f1, x, y), tv_tl_fn2(f0, x, y));
}

/* Bits k0..k3 of the table, in that order, as a nibble. */
#define TV_TL_NIB(t, k0, k1, k2, k3)                                         \
  (((t) >> (k0) & 1) | ((t) >> (k1) & 1) << 1 | ((t) >> (k2) & 1) << 2 |    \
   ((t) >> (k3) & 1) << 3)

/* Bit i of the result is bit (4a_i + 2b_i + c_i) of t. */
TV_TL_INLINE TV_TL_V tv_ternary(TV_TL_V a, TV_TL_V b, TV_TL_V c, unsigned t) {
  unsigned a1 = t >> 4, a0 = t & 15;                                       /* (b, c) */
  unsigned b1 = TV_TL_NIB(t, 2, 3, 6, 7), b0 = TV_TL_NIB(t, 0, 1, 4, 5); /* (a, c) */
  unsigned c1 = TV_TL_NIB(t, 1, 3, 5, 7), c0 = TV_TL_NIB(t, 0, 2, 4, 6); /* (a, b) */
  int ca = tv_tl_cost3(a1, a0), cb = tv_tl_cost3(b1, b0), cc = tv_tl_cost3(c1, c0);
  if (ca <= cb && ca <= cc) return tv_tl_split(a, b, c, a1, a0);
  if (cb <= cc) return tv_tl_split(b, a, c, b1, b0);
  return tv_tl_split(c, a, b, c1, c0);
}

/* Every truth table as a literal 0xHL, for one kernel and one table row
 * each. */
#define TV_TL_EACH_LOW(M, h)                                                 \
  M(0x##h##0) M(0x##h##1) M(0x##h##2) M(0x##h##3) M(0x##h##4) M(0x##h##5)   \
  M(0x##h##6) M(0x##h##7) M(0x##h##8) M(0x##h##9) M(0x##h##a) M(0x##h##b)   \
  M(0x##h##c) M(0x##h##d) M(0x##h##e) M(0x##h##f)
#define TV_TL_EACH_TABLE(M)                                                  \
  TV_TL_EACH_LOW(M, 0) TV_TL_EACH_LOW(M, 1) TV_TL_EACH_LOW(M, 2)            \
  TV_TL_EACH_LOW(M, 3) TV_TL_EACH_LOW(M, 4) TV_TL_EACH_LOW(M, 5)            \
  TV_TL_EACH_LOW(M, 6) TV_TL_EACH_LOW(M, 7) TV_TL_EACH_LOW(M, 8)            \
  TV_TL_EACH_LOW(M, 9) TV_TL_EACH_LOW(M, a) TV_TL_EACH_LOW(M, b)            \
  TV_TL_EACH_LOW(M, c) TV_TL_EACH_LOW(M, d) TV_TL_EACH_LOW(M, e)            \
  TV_TL_EACH_LOW(M, f)

#endif
