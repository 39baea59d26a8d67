/* Case shapes of the 256-bit integer families: random operands of a lane
 * kind (0, 1, -1, minimum and maximum mixed in), and every masked form
 * over the edge masks (none, all ones, lanes 0 and 31 only, the bits
 * above the lane count only, every lane bit) and then random ones. */
#ifndef TV_INT256_CASES_H
#define TV_INT256_CASES_H

#include "vec128_cases.h"

#define TV_MASK256_ROUNDS 16

/* The mask of round i for a form with n lanes. */
static inline uint32_t tv_mask256_case(tv_ctx *t, int i, int n) {
  uint32_t lanes = n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1;
  switch (i) {
    case 0: return 0;
    case 1: return 0xFFFFFFFFu;
    case 2: return 0x80000001u;
    case 3: return ~lanes;
    case 4: return lanes;
    case 5: return 1u << (n - 1);
    default: return (uint32_t)tv_rand(t);
  }
}
#define TV_MASK256_LOOP(n, ...)                                              \
  for (int i_ = 0; i_ < TV_MASK256_ROUNDS; i_++) {                           \
    uint32_t k = tv_mask256_case(t, i_, n);                                  \
    __VA_ARGS__                                                              \
  }

/* fn(a, b) over random rounds. */
#define CASE256_2(fn, type, lanes)                                               \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    type r = fn(a, b);                                                       \
    TV_OUT(t, #fn, r);                                                       \
  }
/* fn(a, b, c) over random rounds: sign-bit blends (c the selector) and
 * accumulations. */
#define CASE256_3(fn, type, lanes)                                           \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    TV_RAND(type, c, lanes);                                                 \
    type r = fn(a, b, c);                                                    \
    TV_OUT(t, #fn, r);                                                       \
  }
/* One random round of fn(a, b, imm) into the caller's a, b and r. x86
 * wants imm constant, so each form wraps this in a one-argument macro for
 * TV_REP256 or TV_REPn to apply to every immediate. */
#define CASE256_IMM2(fn, lanes, imm)                                         \
  TV_FILL(t, a, lanes);                                                      \
  TV_FILL(t, b, lanes);                                                      \
  r = fn(a, b, imm);                                                         \
  TV_OUT(t, #fn, r);
#define CASE256_1(fn, type, lanes)                                               \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    type r = fn(a);                                                          \
    TV_OUT(t, #fn, r);                                                       \
  }
/* _mm256_mask_<op>(src, k, a, b) and/or _mm256_maskz_<op>(k, a, b). */
#define MASK2(op, kt, n, lanes)                                              \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, src, lanes);                                            \
    TV_RAND(__m256i, a, lanes);                                              \
    TV_RAND(__m256i, b, lanes);                                              \
    __m256i r = _mm256_mask_##op(src, (kt)k, a, b);                          \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
  })
#define MASKZ2(op, kt, n, lanes)                                             \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, a, lanes);                                              \
    TV_RAND(__m256i, b, lanes);                                              \
    __m256i r = _mm256_maskz_##op((kt)k, a, b);                              \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })
#define ALL2(op, kt, n, lanes)                                               \
  CASE256_2(_mm256_##op, __m256i, lanes) MASK2(op, kt, n, lanes) MASKZ2(op, kt, n, lanes)
#define ALL1(op, kt, n, lanes)                                               \
  CASE256_1(_mm256_##op, __m256i, lanes)                                         \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, src, lanes);                                            \
    TV_RAND(__m256i, a, lanes);                                              \
    __m256i r = _mm256_mask_##op(src, (kt)k, a);                             \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
    r = _mm256_maskz_##op((kt)k, a);                                         \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })

/* The same 32 bytes as another vector type (x86 types differ, trovec's do
 * not, so no cast function is needed on either side). */
#define AS256(type, v)                                                       \
  ({                                                                         \
    type as_;                                                                \
    memcpy(&as_, &(v), 32);                                                  \
    as_;                                                                     \
  })

/* Round i's mask of the forms that test one mask for all lane widths: 0,
 * all ones, lanes 0 and 31 only, then random. */
static inline uint32_t tv_round_mask256(tv_ctx *t, int i) {
  static const uint32_t fixed[3] = {0, ~0u, 0x80000001u};
  return i < 3 ? fixed[i] : (uint32_t)tv_rand(t);
}
/* Operands of a whole-vector logic round: a of 32-bit lanes, b of 64-bit
 * lanes, s any bytes (the merge source), each also seen as ps and pd. */
#define TV_LOGIC256_OPERANDS                                                 \
  TV_RAND(__m256i, a, TV_I32);                                               \
  TV_RAND(__m256i, b, TV_I64);                                               \
  TV_RAND(__m256i, s, TV_BYTES);                                             \
  __m256 fa = AS256(__m256, a), fb = AS256(__m256, b), fs = AS256(__m256, s); \
  __m256d da = AS256(__m256d, a), db = AS256(__m256d, b), ds = AS256(__m256d, s);

/* Masks of the 8- and 16-bit expand and compress forms (groups of 8
 * lanes): the fixed cases first (the top group alone, one lane per group,
 * lanes 7 and 8 across the group boundary, alternate groups), then each
 * group drawn as empty, full, one lane or random, so every running offset
 * at which a group's lanes land is reached. */
#define TV_GROUP_ROUNDS 32
static inline uint32_t tv_group_mask256(tv_ctx *t, int i, int groups) {
  static const uint32_t fixed[] = {0xFF000000u, 0x08040201u, 0x00000180u, 0x00FF00FFu};
  if (i < 4) return fixed[i];
  uint32_t k = 0;
  for (int g = 0; g < groups; g++) {
    uint64_t x = tv_rand(t);
    uint32_t byte = (x & 3) == 0 ? 0 : (x & 3) == 1 ? 0xFF : (x & 3) == 2 ? 1u << (x >> 2 & 7) : (uint32_t)(x >> 8 & 0xFF);
    k |= byte << (8 * g);
  }
  return k;
}
#define TV_GROUP_MASK256_LOOP(groups, ...)                                   \
  for (int g_ = 0; g_ < TV_GROUP_ROUNDS; g_++) {                             \
    uint32_t k = tv_group_mask256(t, g_, groups);                            \
    __VA_ARGS__                                                              \
  }
/* ROUND(sfx, type, kt, lanes), a round under mask k, for every lane type
 * of the expand and compress forms: the edge and random masks, and for
 * 8- and 16-bit lanes the group masks too. */
#define TV_EXPAND_COMPRESS256(ROUND)                                         \
  TV_MASK256_LOOP(32, ROUND(epi8, __m256i, __mmask32, TV_I8))                \
  TV_GROUP_MASK256_LOOP(4, ROUND(epi8, __m256i, __mmask32, TV_I8))           \
  TV_MASK256_LOOP(16, ROUND(epi16, __m256i, __mmask16, TV_I16))              \
  TV_GROUP_MASK256_LOOP(2, ROUND(epi16, __m256i, __mmask16, TV_I16))         \
  TV_MASK256_LOOP(8, ROUND(epi32, __m256i, __mmask8, TV_I32))                \
  TV_MASK256_LOOP(8, ROUND(ps, __m256, __mmask8, TV_LF32))                   \
  TV_MASK256_LOOP(4, ROUND(epi64, __m256i, __mmask8, TV_I64))                \
  TV_MASK256_LOOP(4, ROUND(pd, __m256d, __mmask8, TV_LF64))

#endif
