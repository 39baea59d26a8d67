/* Shapes of the 256-bit permute, shuffle, alignment, unpack and pack
 * families. A permute forms an index vector and makes one or two whole
 * vector lookups (TBL); an index past the lanes of the vector reads 0,
 * which the byte shuffle and alignment rely on. The unmasked result is
 * formed in full, then the lane predicate selects between it and the
 * pass-through operand, or clears the lanes whose mask bit is clear. */
#ifndef TV_SVE256_PERMUTE_COMMON_H
#define TV_SVE256_PERMUTE_COMMON_H

#include "lanes256.h"

/* Lane index i and its constant views. */
#define TV_IOTA(W) svindex_u##W(0, 1)
#define TV_AND(W, v, c) svand_n_u##W##_x(TV_PG256(W), (v), (c))
#define TV_ADD(W, v, c) svadd_u##W##_x(TV_PG256(W), (v), (c))
#define TV_SHR(W, v, c) svlsr_u##W##_x(TV_PG256(W), (v), (c))

/* Lane i of va at the low bits (lanes - 1) of index lane i. */
#define TV_PICK1(W, va, vi) svtbl_u##W((va), TV_AND(W, (vi), 256 / W - 1))
/* Lane i of va or vb at the low bits of index lane i; the next index bit
 * (the lane count) chooses vb. */
#define TV_PICK2(W, va, vi, vb)                                              \
  svsel_u##W(svcmpne_n_u##W(TV_PG256(W), TV_AND(W, (vi), 256 / W), 0),       \
             TV_PICK1(W, (vb), (vi)), TV_PICK1(W, (va), (vi)))

/* Plain, write-masked (src, k, ...) and zero-masked (k, ...) forms of an
 * inline lane expression EXPR on the W-bit lanes. PARAMS is the
 * parenthesised parameter list after src/k, T the vector type. */
#define TV_P_PLAIN(T, name, W, PARAMS, EXPR)                                 \
  TV_SVE_FORM(T, name, PARAMS) { return TV_STW(W, EXPR); }
#define TV_P_MASK(T, name, W, PARAMS, EXPR)                                  \
  TV_SVE_FORM(T, name, (T src, TV_K##W k, TV_UNPAREN PARAMS)) {                   \
    return TV_STW(W, TV_MERGEW(W, k, EXPR, TV_LDW(W, src)));                    \
  }
#define TV_P_MASKZ(T, name, W, PARAMS, EXPR)                                 \
  TV_SVE_FORM(T, name, (TV_K##W k, TV_UNPAREN PARAMS)) { return TV_STW(W, TV_ZMASKW(W, k, EXPR)); }
/* Zero-masked form that calls its unmasked export (ARGS its arguments)
 * and clears the unselected lanes of that result. */
#define TV_P_MASKZ_CALL(T, name, W, PARAMS, plain, ARGS)                     \
  TV_SVE_FORM(T, name, (TV_K##W k, TV_UNPAREN PARAMS)) {                          \
    T r_ = plain ARGS;                                                       \
    return TV_STW(W, TV_ZMASKW(W, k, TV_LDW(W, r_)));                           \
  }
/* Write-masked form that calls its unmasked export and merges with src. */
#define TV_P_MASK_CALL(T, name, W, PARAMS, plain, ARGS)                      \
  TV_SVE_FORM(T, name, (T src, TV_K##W k, TV_UNPAREN PARAMS)) {                   \
    T r_ = plain ARGS;                                                       \
    return TV_STW(W, TV_MERGEW(W, k, TV_LDW(W, r_), TV_LDW(W, src)));            \
  }
#define TV_UNPAREN(...) __VA_ARGS__

#endif
