/* Lanes of one 256-bit value in one SVE vector, for the shift and
 * permute families: the governing predicate of each lane width, loads and
 * stores of the 32-byte images under it, and the lane predicate of a
 * write mask, and the exports. Nothing outside the low 32 bytes is ever
 * active. */
#ifndef TV_SVE256_LANES256_H
#define TV_SVE256_LANES256_H

#include <arm_sve.h>

#include "../sve128vl/sve_twin.h"
#include "tv_sve256.h"

/* Every form here assumes no vector length beyond 256 bits: operands are
 * loaded and results stored under the governing predicates of exactly 32
 * bytes, masks become predicates inside them, and a lookup index that
 * must read zero points past 64 bytes. libtrovec512 exports the NEON
 * twins of the names opened with TV_SVE_FORM; a name that exists only as
 * an SVE form is exported by both builds (TV_SVE256). */
#define TV_PG256(W) tv_pg256(W)

#define TV_SU(W) svuint##W##_t
#define TV_LDW(W, x) svld1_u##W(TV_PG256(W), (const uint##W##_t *)&(x))
#define TV_STW(W, v)                                                          \
  ({                                                                         \
    __m256i tv_r_;                                                           \
    svst1_u##W(TV_PG256(W), (uint##W##_t *)&tv_r_, (v));                     \
    tv_r_;                                                                   \
  })
#define TV_ZEROW(W) svdup_n_u##W(0)

/* The mask type of W-bit lanes (byte lanes read all 32 bits). */
#define TV_K8 __mmask32
#define TV_K16 __mmask16
#define TV_K32 __mmask8
#define TV_K64 __mmask8

/* Write-masked and zero-masked selection of the W-bit lanes of v. */
#define TV_MERGEW(W, k, v, src) svsel_u##W(MaskToPredicate((k), W), (v), (src))
#define TV_ZMASKW(W, k, v) svsel_u##W(MaskToPredicate((k), W), (v), TV_ZEROW(W))

#endif
