/* 512-bit compares to mask against x86 silicon (AVX-512F/BW): every
 * fixed-predicate integer and floating-point compare with its masked
 * form, every predicate-argument form with predicates 0-7 (integer) and
 * 0-31 (floating point, also the rounding forms with exceptions
 * suppressed or not), over the edge masks of cases512.h. Operand pairs
 * share a third of their lanes, so equal lanes are frequent, and a shared
 * zero is often +0 against -0; floating-point lanes carry NaNs. */
#include "cases512.h"

const char tv_family_name[] = "cmp512";

/* a and b random; about a third of b's lanes copied from a (zeros with
 * their sign flipped in half the float cases). */
static void tv_pair512(tv_ctx *t, void *a, void *b, enum tv_lanes lanes, int size, int is_float) {
  tv_fill(t, a, 64, lanes);
  tv_fill(t, b, 64, lanes);
  unsigned char *pa = a, *pb = b;
  for (int i = 0; i < 64; i += size) {
    uint64_t x = tv_rand(t);
    if (x % 3) continue;
    memcpy(pb + i, pa + i, (size_t)size);
    if (is_float && (x & 8)) {
      uint64_t v = 0;
      memcpy(&v, pb + i, (size_t)size);
      uint64_t sign = 1ull << (8 * size - 1);
      if ((v & ~sign) == 0) v ^= sign;
      memcpy(pb + i, &v, (size_t)size);
    }
  }
}
#define PAIR(T, lanes, size, fl)                                               \
  T a, b;                                                                      \
  tv_pair512(t, &a, &b, lanes, size, fl)

/* Fixed predicates of one integer type, plain and masked. */
#define FIXED_INT1(P, ty, kt, n, lanes, size)                                  \
  for (int i_ = 0; i_ < TV_MASK512_ROUNDS; i_++) {                             \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    PAIR(__m512i, lanes, size, 0);                                             \
    kt r[2] = {_mm512_cmp##P##_##ty##_mask(a, b), _mm512_mask_cmp##P##_##ty##_mask((kt)k, a, b)}; \
    TV_OUT(t, "_mm512_cmp" #P "_" #ty "_mask", r);                             \
  }
#define FIXED_INT(ty, kt, n, lanes, size)                                      \
  FIXED_INT1(eq, ty, kt, n, lanes, size)                                       \
  FIXED_INT1(neq, ty, kt, n, lanes, size)                                      \
  FIXED_INT1(gt, ty, kt, n, lanes, size)                                       \
  FIXED_INT1(ge, ty, kt, n, lanes, size)                                       \
  FIXED_INT1(lt, ty, kt, n, lanes, size)                                       \
  FIXED_INT1(le, ty, kt, n, lanes, size)

/* Predicate argument p of one integer type, recorded under `name`. */
#define ARG_INT1_NAMED(p, name, ty, kt, n, lanes, size)                        \
  for (int i_ = 0; i_ < 10; i_++) {                                            \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    PAIR(__m512i, lanes, size, 0);                                             \
    kt r[2] = {_mm512_cmp_##ty##_mask(a, b, p), _mm512_mask_cmp_##ty##_mask((kt)k, a, b, p)}; \
    TV_OUT(t, name, r);                                                        \
  }
#if TV_REFERENCE_SIDE
/* x86 takes the predicate as a constant: one copy per predicate. */
#define ARG_INT1(p, ty, kt, n, lanes, size)                                    \
  ARG_INT1_NAMED(p, "_mm512_cmp_" #ty "_mask " #p, ty, kt, n, lanes, size)
#define ARG_INT(ty, kt, n, lanes, size)                                        \
  ARG_INT1(0, ty, kt, n, lanes, size) ARG_INT1(1, ty, kt, n, lanes, size)      \
  ARG_INT1(2, ty, kt, n, lanes, size) ARG_INT1(3, ty, kt, n, lanes, size)      \
  ARG_INT1(4, ty, kt, n, lanes, size) ARG_INT1(5, ty, kt, n, lanes, size)      \
  ARG_INT1(6, ty, kt, n, lanes, size) ARG_INT1(7, ty, kt, n, lanes, size)
#else
/* Here the predicate is an ordinary argument: one loop, with the names x86
 * records. */
#define ARG_INT_NAME(ty, p) "_mm512_cmp_" #ty "_mask " #p
#define ARG_INT(ty, kt, n, lanes, size)                                        \
  for (int p_ = 0; p_ < 8; p_++) {                                             \
    static const char *const names_[8] = {                                    \
        ARG_INT_NAME(ty, 0), ARG_INT_NAME(ty, 1), ARG_INT_NAME(ty, 2), ARG_INT_NAME(ty, 3), \
        ARG_INT_NAME(ty, 4), ARG_INT_NAME(ty, 5), ARG_INT_NAME(ty, 6), ARG_INT_NAME(ty, 7)}; \
    ARG_INT1_NAMED(p_, names_[p_], ty, kt, n, lanes, size)                     \
  }
#endif

#define INT_TYPE(ty, kt, n, lanes, size) FIXED_INT(ty, kt, n, lanes, size) ARG_INT(ty, kt, n, lanes, size)

static void integer(tv_ctx *t) {
  INT_TYPE(epi8, __mmask64, 64, TV_I8, 1)
  INT_TYPE(epu8, __mmask64, 64, TV_I8, 1)
  INT_TYPE(epi16, __mmask32, 32, TV_I16, 2)
  INT_TYPE(epu16, __mmask32, 32, TV_I16, 2)
  INT_TYPE(epi32, __mmask16, 16, TV_I32, 4)
  INT_TYPE(epu32, __mmask16, 16, TV_I32, 4)
  INT_TYPE(epi64, __mmask8, 8, TV_I64, 8)
  INT_TYPE(epu64, __mmask8, 8, TV_I64, 8)
}

#define FIXED_FP1(P, x, T, kt, n, lanes, size)                                 \
  for (int i_ = 0; i_ < TV_MASK512_ROUNDS; i_++) {                             \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    PAIR(T, lanes, size, 1);                                                   \
    kt r[2] = {_mm512_cmp##P##_##x##_mask(a, b), _mm512_mask_cmp##P##_##x##_mask((kt)k, a, b)}; \
    TV_OUT(t, "_mm512_cmp" #P "_" #x "_mask", r);                              \
  }
#define FIXED_FP(x, T, kt, n, lanes, size)                                     \
  FIXED_FP1(eq, x, T, kt, n, lanes, size) FIXED_FP1(lt, x, T, kt, n, lanes, size) \
  FIXED_FP1(le, x, T, kt, n, lanes, size) FIXED_FP1(neq, x, T, kt, n, lanes, size) \
  FIXED_FP1(nlt, x, T, kt, n, lanes, size) FIXED_FP1(nle, x, T, kt, n, lanes, size) \
  FIXED_FP1(ord, x, T, kt, n, lanes, size) FIXED_FP1(unord, x, T, kt, n, lanes, size)

/* Predicate p: plain, masked and rounding forms (8 suppresses exceptions,
 * 4 is the current direction). */
#define ARG_PS(p, b_)                                                          \
  for (int i_ = 0; i_ < 6; i_++) {                                             \
    uint64_t k = tv_mask512_case(t, i_ * 2 + 1, 16);                           \
    PAIR(__m512, TV_LF32, 4, 1);                                               \
    __mmask16 r[5] = {_mm512_cmp_ps_mask(a, b, p), _mm512_mask_cmp_ps_mask((__mmask16)k, a, b, p), \
                      _mm512_cmp_round_ps_mask(a, b, p, 8), _mm512_cmp_round_ps_mask(a, b, p, 4), \
                      _mm512_mask_cmp_round_ps_mask((__mmask16)k, a, b, p, 8)}; \
    TV_OUT(t, TV_IMM_WHAT("_mm512_cmp_ps_mask ", p), r);                     \
  }
#define ARG_PD(p, b_)                                                          \
  for (int i_ = 0; i_ < 6; i_++) {                                             \
    uint64_t k = tv_mask512_case(t, i_ * 2 + 1, 8);                            \
    PAIR(__m512d, TV_LF64, 8, 1);                                              \
    __mmask8 r[4] = {_mm512_cmp_pd_mask(a, b, p), _mm512_mask_cmp_pd_mask((__mmask8)k, a, b, p), \
                     _mm512_cmp_round_pd_mask(a, b, p, 8), _mm512_cmp_round_pd_mask(a, b, p, 4)}; \
    TV_OUT(t, TV_IMM_WHAT("_mm512_cmp_pd_mask ", p), r);                     \
  }
#define ARG_PS1(p) ARG_PS(p, 0)
#define ARG_PD1(p) ARG_PD(p, 0)

static void floating(tv_ctx *t) {
  FIXED_FP(ps, __m512, __mmask16, 16, TV_LF32, 4)
  FIXED_FP(pd, __m512d, __mmask8, 8, TV_LF64, 8)
  TV_REP32(ARG_PS1, 0)
  TV_REP32(ARG_PD1, 0)
}

void tv_family_run(tv_ctx *t) {
  integer(t);
  floating(t);
}
