/* Shapes of the 256-bit floating-point special forms that call their
 * 128-bit exports once per half: the plain form the unmasked export, the
 * merge form the merge-masked one with the half's mask bits, the zero
 * form the zero-masked export (z1) or the merge-masked one with a zero
 * source (z2). Each half is then exactly the 128-bit result, edge values
 * and FPCR handling included.
 *
 * XP and XA are the arguments after the vector operand(s), as a
 * parameter list and as an argument list, each starting with a comma
 * (TV_SP_NONE for none); a 128-bit argument of half h is TV_HALF(x, h). */
#ifndef TV_NEON256_SPECIAL_COMMON_H
#define TV_NEON256_SPECIAL_COMMON_H

#include "tv_neon256.h"

#define TV_SP_NONE
#define TV_SP_IMM_P , int imm
#define TV_SP_IMM_A , imm
#define TV_SP_Z1(op, s, w, ...) _mm_maskz_##op##_##s(tv_khalf(k, w, h), __VA_ARGS__)
#define TV_SP_Z2(op, s, w, ...) _mm_mask_##op##_##s(tv_zero128(), tv_khalf(k, w, h), __VA_ARGS__)

/* _mm256_<name>(a): _mm_<name> on each half. */
#define TV_SP_HALVES(F, name, type)                                          \
  F(type, _mm256_##name, (type a)) { TV_RETURN_HALVES(type, h, _mm_##name(TV_HALF(a, h))); }

/* _mm256_<op>_<s>(a XP) and its masked forms (src, k, a XP), (k, a XP);
 * PLAIN opens the plain form (TV_NEON256 or TV_NEON256_ONLY). */
#define TV_SP_UNARY3(PLAIN, op, s, type, w, Z, XP, XA)                       \
  PLAIN(type, _mm256_##op##_##s, (type a XP)) {                              \
    TV_RETURN_HALVES(type, h, _mm_##op##_##s(TV_HALF(a, h) XA));             \
  }                                                                          \
  TV_NEON256(type, _mm256_mask_##op##_##s, (type src, __mmask8 k, type a XP)) { \
    TV_RETURN_HALVES(type, h, _mm_mask_##op##_##s(TV_HALF(src, h), tv_khalf(k, w, h), TV_HALF(a, h) XA)); \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_##op##_##s, (__mmask8 k, type a XP)) {       \
    TV_RETURN_HALVES(type, h, Z(op, s, w, TV_HALF(a, h) XA));                \
  }

/* The same for two vector operands a, b; the masked forms alone, for a
 * plain form computed inline. */
#define TV_SP_BINARY3(op, s, type, w, Z, XP, XA)                             \
  TV_NEON256(type, _mm256_##op##_##s, (type a, type b XP)) {                 \
    TV_RETURN_HALVES(type, h, _mm_##op##_##s(TV_HALF(a, h), TV_HALF(b, h) XA)); \
  }                                                                          \
  TV_SP_BINARY_MASKS(op, s, type, w, Z, XP, XA)
#define TV_SP_BINARY_MASKS(op, s, type, w, Z, XP, XA)                        \
  TV_NEON256(type, _mm256_mask_##op##_##s, (type src, __mmask8 k, type a, type b XP)) { \
    TV_RETURN_HALVES(type, h, _mm_mask_##op##_##s(TV_HALF(src, h), tv_khalf(k, w, h), TV_HALF(a, h), \
                                                  TV_HALF(b, h) XA));        \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_##op##_##s, (__mmask8 k, type a, type b XP)) { \
    TV_RETURN_HALVES(type, h, Z(op, s, w, TV_HALF(a, h), TV_HALF(b, h) XA)); \
  }

#endif
