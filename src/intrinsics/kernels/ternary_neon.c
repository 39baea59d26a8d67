/* The 256 ternary-logic kernels and their table g_FunListMM128Ternarylogic.
 *
 * One generator builds every kernel: the truth table (a constant in each
 * kernel) is split on one operand v into the two-input functions f1 (where
 * v is 1) and f0 (where v is 0) of the other two, and the kernel is the
 * cheapest of the three splits, combined by the single NEON operation that
 * fits (AND, BIC, ORR, ORN, EOR or a bitwise select). All choices fold at
 * compile time, so each kernel is a fixed, branch-free expression of at
 * most five logic operations that reads only the operands it depends on;
 * the six selects of one operand by another (0xAC, 0xB8, 0xCA, 0xD8, 0xE2,
 * 0xE4) are a single BSL. */
#include "tv_neon.h"
#include "tv_ternary.h"

typedef uint64x2_t V;
#define TV_INLINE static inline __attribute__((always_inline))

TV_INLINE V vnot(V x) { return vreinterpretq_u64_u8(vmvnq_u8(vreinterpretq_u8_u64(x))); }

/* Two-input function with truth nibble n of (x, y): bit 2x + y of n. */
TV_INLINE int cost2(unsigned n) {
  if ((0x9401u >> n) & 1) return 0; /* 0, y, x, all ones */
  if ((0x0282u >> n) & 1) return 2; /* NOR, NAND, XNOR */
  return 1;
}
TV_INLINE V fn2(unsigned n, V x, V y) {
  switch (n & 15) {
    case 0: return vdupq_n_u64(0);
    case 1: return vnot(vorrq_u64(x, y));
    case 2: return vbicq_u64(y, x);
    case 3: return vnot(x);
    case 4: return vbicq_u64(x, y);
    case 5: return vnot(y);
    case 6: return veorq_u64(x, y);
    case 7: return vnot(vandq_u64(x, y));
    case 8: return vandq_u64(x, y);
    case 9: return vnot(veorq_u64(x, y));
    case 10: return y;
    case 11: return vornq_u64(y, x);
    case 12: return x;
    case 13: return vornq_u64(x, y);
    case 14: return vorrq_u64(x, y);
    default: return vdupq_n_u64(~0ull);
  }
}

/* Cost of v ? f1(x, y) : f0(x, y), and the expression itself. */
TV_INLINE int cost3(unsigned f1, unsigned f0) {
  if (f1 == f0) return cost2(f0);
  if (f1 == 15 && f0 == 0) return 0;
  if (f1 == 0 && f0 == 15) return 1;
  if (f0 == 0 || f1 == 15) return cost2(f1 == 15 ? f0 : f1) + 1;
  if (f1 == 0 || f0 == 15) return cost2(f1 == 0 ? f0 : f1) + 1;
  if (f1 == (f0 ^ 15u)) return cost2(f0) + 1;
  return cost2(f1) + cost2(f0) + 1;
}
TV_INLINE V split(V v, V x, V y, unsigned f1, unsigned f0) {
  if (f1 == f0) return fn2(f0, x, y);
  if (f1 == 15 && f0 == 0) return v;
  if (f1 == 0 && f0 == 15) return vnot(v);
  if (f0 == 0) return vandq_u64(v, fn2(f1, x, y));
  if (f1 == 15) return vorrq_u64(v, fn2(f0, x, y));
  if (f1 == 0) return vbicq_u64(fn2(f0, x, y), v);
  if (f0 == 15) return vornq_u64(fn2(f1, x, y), v);
  if (f1 == (f0 ^ 15u)) return veorq_u64(v, fn2(f0, x, y));
  return vbslq_u64(v, fn2(f1, x, y), fn2(f0, x, y));
}

/* Bits k0..k3 of the table, in that order, as a nibble. */
#define NIB(t, k0, k1, k2, k3)                                               \
  (((t) >> (k0) & 1) | ((t) >> (k1) & 1) << 1 | ((t) >> (k2) & 1) << 2 |    \
   ((t) >> (k3) & 1) << 3)

TV_INLINE V ternary(V a, V b, V c, unsigned t) {
  unsigned a1 = t >> 4, a0 = t & 15;                         /* (b, c) */
  unsigned b1 = NIB(t, 2, 3, 6, 7), b0 = NIB(t, 0, 1, 4, 5); /* (a, c) */
  unsigned c1 = NIB(t, 1, 3, 5, 7), c0 = NIB(t, 0, 2, 4, 6); /* (a, b) */
  int ca = cost3(a1, a0), cb = cost3(b1, b0), cc = cost3(c1, c0);
  if (ca <= cb && ca <= cc) return split(a, b, c, a1, a0);
  if (cb <= cc) return split(b, a, c, b1, b0);
  return split(c, a, b, c1, c0);
}

#define KERNEL(i)                                                            \
  static __m128i ternarylogic_##i(__m128i a, __m128i b, __m128i c) {         \
    return tv_m128_u64(ternary(tv_q_u64(a), tv_q_u64(b), tv_q_u64(c), i));   \
  }
#define ROW(i) {i, (const void *)ternarylogic_##i},

/* Every immediate as a literal 0xHL. */
#define EACH_LOW(M, h)                                                       \
  M(0x##h##0) M(0x##h##1) M(0x##h##2) M(0x##h##3) M(0x##h##4) M(0x##h##5)   \
  M(0x##h##6) M(0x##h##7) M(0x##h##8) M(0x##h##9) M(0x##h##a) M(0x##h##b)   \
  M(0x##h##c) M(0x##h##d) M(0x##h##e) M(0x##h##f)
#define EACH_IMM(M)                                                          \
  EACH_LOW(M, 0) EACH_LOW(M, 1) EACH_LOW(M, 2) EACH_LOW(M, 3)               \
  EACH_LOW(M, 4) EACH_LOW(M, 5) EACH_LOW(M, 6) EACH_LOW(M, 7)               \
  EACH_LOW(M, 8) EACH_LOW(M, 9) EACH_LOW(M, a) EACH_LOW(M, b)               \
  EACH_LOW(M, c) EACH_LOW(M, d) EACH_LOW(M, e) EACH_LOW(M, f)

EACH_IMM(KERNEL)
TV_HIDDEN const FunListEntry g_FunListMM128Ternarylogic[256] = {EACH_IMM(ROW)};
