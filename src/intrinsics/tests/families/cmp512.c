/* 512-bit compares to mask against x86 silicon (AVX-512F/BW): every
 * fixed-predicate integer and floating-point compare with its masked
 * form, every predicate-argument form with predicates 0-7 (integer) and
 * 0-31 (floating point, also the rounding forms with exceptions
 * suppressed or not), over the edge masks of cases512.h. Operand pairs
 * share a third of their lanes, so equal lanes are frequent, and a shared
 * zero is often +0 against -0; floating-point lanes carry NaNs. The NEON
 * forms that stand beside the exported SVE forms go through TV_NEON (line
 * cmp512_neon): N_ marks a call of such a form, X_ a name without one. */
#include "cases512.h"

const char tv_family_name[] = "cmp512";

/* N_ and X_ fill the same argument slots of the macros below, so each plain or masked call picks
   its route on its own. The record name is built from the intrinsic's own name, not from the
   wrapper, so a case logs under the same label whichever route it takes. */
#define N_(f) TV_NEON(f)
/* X_ passes the name through untouched, so the call is to the exported form, or on the x86 side to
   the real intrinsic. */
#define X_(f) f
/* There is one declaration here for each form that a call below wraps in N_. A form called only
   through X_ has no line, such as _mm512_cmp_epi32_mask: its plain predicate form goes through X_,
   while its masked form goes through N_. */
TV_NEON_DECL(_mm512_cmp_epi16_mask)
TV_NEON_DECL(_mm512_cmp_epi64_mask)
TV_NEON_DECL(_mm512_cmp_epi8_mask)
TV_NEON_DECL(_mm512_cmp_epu16_mask)
TV_NEON_DECL(_mm512_cmp_epu32_mask)
TV_NEON_DECL(_mm512_cmp_epu64_mask)
TV_NEON_DECL(_mm512_cmp_epu8_mask)
TV_NEON_DECL(_mm512_cmp_pd_mask)
TV_NEON_DECL(_mm512_cmp_ps_mask)
TV_NEON_DECL(_mm512_cmp_round_pd_mask)
TV_NEON_DECL(_mm512_cmpeq_epi16_mask)
TV_NEON_DECL(_mm512_cmpeq_epi32_mask)
TV_NEON_DECL(_mm512_cmpeq_epi64_mask)
TV_NEON_DECL(_mm512_cmpeq_epu16_mask)
TV_NEON_DECL(_mm512_cmpeq_epu32_mask)
TV_NEON_DECL(_mm512_cmpeq_epu64_mask)
TV_NEON_DECL(_mm512_cmpeq_epu8_mask)
TV_NEON_DECL(_mm512_cmpeq_pd_mask)
TV_NEON_DECL(_mm512_cmpge_epi16_mask)
TV_NEON_DECL(_mm512_cmpge_epi32_mask)
TV_NEON_DECL(_mm512_cmpge_epi64_mask)
TV_NEON_DECL(_mm512_cmpge_epi8_mask)
TV_NEON_DECL(_mm512_cmpge_epu16_mask)
TV_NEON_DECL(_mm512_cmpge_epu32_mask)
TV_NEON_DECL(_mm512_cmpge_epu64_mask)
TV_NEON_DECL(_mm512_cmpge_epu8_mask)
TV_NEON_DECL(_mm512_cmpgt_epi16_mask)
TV_NEON_DECL(_mm512_cmpgt_epi64_mask)
TV_NEON_DECL(_mm512_cmpgt_epi8_mask)
TV_NEON_DECL(_mm512_cmpgt_epu16_mask)
TV_NEON_DECL(_mm512_cmpgt_epu32_mask)
TV_NEON_DECL(_mm512_cmpgt_epu64_mask)
TV_NEON_DECL(_mm512_cmpgt_epu8_mask)
TV_NEON_DECL(_mm512_cmple_epi16_mask)
TV_NEON_DECL(_mm512_cmple_epi64_mask)
TV_NEON_DECL(_mm512_cmple_epu16_mask)
TV_NEON_DECL(_mm512_cmple_epu32_mask)
TV_NEON_DECL(_mm512_cmple_epu64_mask)
TV_NEON_DECL(_mm512_cmple_epu8_mask)
TV_NEON_DECL(_mm512_cmple_pd_mask)
TV_NEON_DECL(_mm512_cmple_ps_mask)
TV_NEON_DECL(_mm512_cmplt_epi16_mask)
TV_NEON_DECL(_mm512_cmplt_epi64_mask)
TV_NEON_DECL(_mm512_cmplt_epu16_mask)
TV_NEON_DECL(_mm512_cmplt_epu32_mask)
TV_NEON_DECL(_mm512_cmplt_epu64_mask)
TV_NEON_DECL(_mm512_cmplt_epu8_mask)
TV_NEON_DECL(_mm512_cmplt_pd_mask)
TV_NEON_DECL(_mm512_cmplt_ps_mask)
TV_NEON_DECL(_mm512_cmpneq_epi16_mask)
TV_NEON_DECL(_mm512_cmpneq_epi64_mask)
TV_NEON_DECL(_mm512_cmpneq_epu16_mask)
TV_NEON_DECL(_mm512_cmpneq_epu32_mask)
TV_NEON_DECL(_mm512_cmpneq_epu64_mask)
TV_NEON_DECL(_mm512_cmpneq_epu8_mask)
TV_NEON_DECL(_mm512_cmpnle_pd_mask)
TV_NEON_DECL(_mm512_cmpnle_ps_mask)
TV_NEON_DECL(_mm512_cmpnlt_pd_mask)
TV_NEON_DECL(_mm512_cmpnlt_ps_mask)
TV_NEON_DECL(_mm512_mask_cmp_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmp_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmp_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmp_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmp_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmp_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmp_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmp_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmp_pd_mask)
TV_NEON_DECL(_mm512_mask_cmp_ps_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmpeq_pd_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmpge_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epi8_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmpgt_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmple_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmple_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmple_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmple_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmple_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmple_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmple_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmple_pd_mask)
TV_NEON_DECL(_mm512_mask_cmple_ps_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmplt_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmplt_pd_mask)
TV_NEON_DECL(_mm512_mask_cmplt_ps_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epi16_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epi32_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epi64_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epu16_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epu32_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epu64_mask)
TV_NEON_DECL(_mm512_mask_cmpneq_epu8_mask)
TV_NEON_DECL(_mm512_mask_cmpnle_pd_mask)
TV_NEON_DECL(_mm512_mask_cmpnle_ps_mask)
TV_NEON_DECL(_mm512_mask_cmpnlt_pd_mask)
TV_NEON_DECL(_mm512_mask_cmpnlt_ps_mask)

/* a and b random; about a third of b's lanes copied from a (zeros with
 * their sign flipped in half the float cases). */
static void tv_pair512(tv_ctx *t, void *a, void *b, enum tv_lanes lanes, int size, int is_float) {
  /* Both operands start fully random for the lane kind; only the copying below ties them together. */
  tv_fill(t, a, 64, lanes);
  tv_fill(t, b, 64, lanes);
  unsigned char *pa = a, *pb = b;
  /* size is the lane width in bytes, so the loop visits 64 / size lanes: 16 for floats, 8 for
     doubles. */
  for (int i = 0; i < 64; i += size) {
    uint64_t x = tv_rand(t);
    /* A lane is copied only when x is a multiple of 3, so about one lane in three is shared; the
       same x then decides the sign flip. */
    if (x % 3) continue;
    memcpy(pb + i, pa + i, (size_t)size);
    /* Bit 3 of x is tested apart from x % 3, so about half of the copied float lanes reach the
       flip. Integer lanes are never altered after copying. */
    if (is_float && (x & 8)) {
      /* v starts at zero so that the bytes a 4-byte lane does not fill stay clear and take no part
         in the zero test. */
      uint64_t v = 0;
      memcpy(&v, pb + i, (size_t)size);
      /* The sign is the lane's top bit: bit 31 for a 4-byte lane, bit 63 for an 8-byte one. */
      uint64_t sign = 1ull << (8 * size - 1);
      /* Only a copied zero changes: 0x00000000 becomes 0x80000000 and 0x80000000 becomes
         0x00000000, so b holds -0 against a's +0 or the reverse. Every other copied lane, NaNs
         included, stays bit-equal to a's. */
      if ((v & ~sign) == 0) v ^= sign;
      /* Only size bytes are written back, so neighbouring lanes are untouched. */
      memcpy(pb + i, &v, (size_t)size);
    }
  }
}
/* PAIR declares a and b in the current block, so each use sits in its own loop body; a second PAIR
   in the same block would redeclare them. */
#define PAIR(T, lanes, size, fl)                                               \
  T a, b;                                                                      \
  tv_pair512(t, &a, &b, lanes, size, fl)

/* Fixed predicates of one integer type, plain and masked. */
#define FIXED_INT1(P, ty, kt, n, lanes, size, U, M)                            \
  for (int i_ = 0; i_ < TV_MASK512_ROUNDS; i_++) {                             \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    PAIR(__m512i, lanes, size, 0);                                             \
    kt r[2] = {U(_mm512_cmp##P##_##ty##_mask)(a, b), M(_mm512_mask_cmp##P##_##ty##_mask)((kt)k, a, b)}; \
    TV_OUT(t, "_mm512_cmp" #P "_" #ty "_mask", r);                             \
  }
/* The forms of eq, neq, gt, ge, lt, le in that order, plain then masked. */
#define FIXED_INT_(ty, kt, n, lanes, size, eU, eM, nU, nM, gU, gM, GU, GM, lU, lM, LU, LM) \
  FIXED_INT1(eq, ty, kt, n, lanes, size, eU, eM)                               \
  FIXED_INT1(neq, ty, kt, n, lanes, size, nU, nM)                              \
  FIXED_INT1(gt, ty, kt, n, lanes, size, gU, gM)                               \
  FIXED_INT1(ge, ty, kt, n, lanes, size, GU, GM)                               \
  FIXED_INT1(lt, ty, kt, n, lanes, size, lU, lM)                               \
  FIXED_INT1(le, ty, kt, n, lanes, size, LU, LM)
/* The extra level lets a single ALL_N argument expand into its twelve N_ before FIXED_INT_ matches
   its seventeen parameters. Passed straight to FIXED_INT_, ALL_N would count as one argument. */
#define FIXED_INT(...) FIXED_INT_(__VA_ARGS__)
/* Twelve routes, all through N_: one plain and one masked for each of the six relations. */
#define ALL_N N_, N_, N_, N_, N_, N_, N_, N_, N_, N_, N_, N_

/* Predicate argument p of one integer type, recorded under `name`. */
#define ARG_INT1_NAMED(p, name, ty, kt, n, lanes, size, U, M)                  \
  for (int i_ = 0; i_ < 10; i_++) {                                            \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    PAIR(__m512i, lanes, size, 0);                                             \
    kt r[2] = {U(_mm512_cmp_##ty##_mask)(a, b, p), M(_mm512_mask_cmp_##ty##_mask)((kt)k, a, b, p)}; \
    TV_OUT(t, name, r);                                                        \
  }
#if TV_REFERENCE_SIDE
/* x86 takes the predicate as a constant: one copy per predicate. */
#define ARG_INT1(p, ty, kt, n, lanes, size)                                    \
  ARG_INT1_NAMED(p, "_mm512_cmp_" #ty "_mask " #p, ty, kt, n, lanes, size, X_, X_)
/* Eight expansions with the literal predicates 0 to 7, each recorded under a label such as
   "_mm512_cmp_epi8_mask 3". U and M go unused, because this side always calls the names directly.
   Each predicate runs ten mask rounds: the nine edge masks and one random mask. */
#define ARG_INT(ty, kt, n, lanes, size, U, M)                                  \
  ARG_INT1(0, ty, kt, n, lanes, size) ARG_INT1(1, ty, kt, n, lanes, size)      \
  ARG_INT1(2, ty, kt, n, lanes, size) ARG_INT1(3, ty, kt, n, lanes, size)      \
  ARG_INT1(4, ty, kt, n, lanes, size) ARG_INT1(5, ty, kt, n, lanes, size)      \
  ARG_INT1(6, ty, kt, n, lanes, size) ARG_INT1(7, ty, kt, n, lanes, size)
#else
/* Here the predicate is an ordinary argument: one loop, with the names x86
 * records. */
#define ARG_INT_NAME(ty, p) "_mm512_cmp_" #ty "_mask " #p
/* The predicate becomes the runtime value p_, and names_ spells out the same eight labels the x86
   side records, so both sides label each predicate alike. */
#define ARG_INT(ty, kt, n, lanes, size, U, M)                                  \
  for (int p_ = 0; p_ < 8; p_++) {                                             \
    static const char *const names_[8] = {                                    \
        ARG_INT_NAME(ty, 0), ARG_INT_NAME(ty, 1), ARG_INT_NAME(ty, 2), ARG_INT_NAME(ty, 3), \
        ARG_INT_NAME(ty, 4), ARG_INT_NAME(ty, 5), ARG_INT_NAME(ty, 6), ARG_INT_NAME(ty, 7)}; \
    ARG_INT1_NAMED(p_, names_[p_], ty, kt, n, lanes, size, U, M)               \
  }
#endif

/* Each lane type runs its fixed relations first, then predicates 0 to 7. n, the mask width, is the
   lane count 64 / size, from 64 byte lanes down to 8 quadword lanes. */
static void integer(tv_ctx *t) {
  /* The twelve routes pair up as eq, neq, gt, ge, lt, le, plain then masked. For signed bytes only
     gt and ge, in both forms, go through N_. The signed-dword row is uneven: eq and ge use N_ in
     both forms, gt uses X_ in both, and neq, lt and le use N_ only when masked. */
  FIXED_INT(epi8, __mmask64, 64, TV_I8, 1, X_, X_, X_, X_, N_, N_, N_, N_, X_, X_, X_, X_)
  ARG_INT(epi8, __mmask64, 64, TV_I8, 1, N_, N_)
  FIXED_INT(epu8, __mmask64, 64, TV_I8, 1, ALL_N)
  ARG_INT(epu8, __mmask64, 64, TV_I8, 1, N_, N_)
  FIXED_INT(epi16, __mmask32, 32, TV_I16, 2, ALL_N)
  ARG_INT(epi16, __mmask32, 32, TV_I16, 2, N_, N_)
  FIXED_INT(epu16, __mmask32, 32, TV_I16, 2, ALL_N)
  ARG_INT(epu16, __mmask32, 32, TV_I16, 2, N_, N_)
  FIXED_INT(epi32, __mmask16, 16, TV_I32, 4, N_, N_, X_, N_, X_, X_, N_, N_, X_, N_, X_, N_)
  ARG_INT(epi32, __mmask16, 16, TV_I32, 4, X_, N_)
  FIXED_INT(epu32, __mmask16, 16, TV_I32, 4, ALL_N)
  ARG_INT(epu32, __mmask16, 16, TV_I32, 4, N_, N_)
  FIXED_INT(epi64, __mmask8, 8, TV_I64, 8, ALL_N)
  ARG_INT(epi64, __mmask8, 8, TV_I64, 8, N_, N_)
  FIXED_INT(epu64, __mmask8, 8, TV_I64, 8, ALL_N)
  ARG_INT(epu64, __mmask8, 8, TV_I64, 8, N_, N_)
}

/* One route W serves both the plain and the masked call. Operands are built with is_float set, so
   copied zeros may differ in sign, and each relation runs all sixteen mask rounds. */
#define FIXED_FP1(P, x, T, kt, n, lanes, size, W)                              \
  for (int i_ = 0; i_ < TV_MASK512_ROUNDS; i_++) {                             \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    PAIR(T, lanes, size, 1);                                                   \
    kt r[2] = {W(_mm512_cmp##P##_##x##_mask)(a, b), W(_mm512_mask_cmp##P##_##x##_mask)((kt)k, a, b)}; \
    TV_OUT(t, "_mm512_cmp" #P "_" #x "_mask", r);                              \
  }
/* eq's forms are NEON ones for doubles only (EQ). */
#define FIXED_FP(x, T, kt, n, lanes, size, EQ)                                 \
  FIXED_FP1(eq, x, T, kt, n, lanes, size, EQ) FIXED_FP1(lt, x, T, kt, n, lanes, size, N_) \
  FIXED_FP1(le, x, T, kt, n, lanes, size, N_) FIXED_FP1(neq, x, T, kt, n, lanes, size, X_) \
  FIXED_FP1(nlt, x, T, kt, n, lanes, size, N_) FIXED_FP1(nle, x, T, kt, n, lanes, size, N_) \
  FIXED_FP1(ord, x, T, kt, n, lanes, size, X_) FIXED_FP1(unord, x, T, kt, n, lanes, size, X_)

/* Predicate p: plain, masked and rounding forms (8 suppresses exceptions,
 * 4 is the current direction). */
#define ARG_PS(p, b_)                                                          \
  for (int i_ = 0; i_ < 6; i_++) {                                             \
    uint64_t k = tv_mask512_case(t, i_ * 2 + 1, 16);                           \
    PAIR(__m512, TV_LF32, 4, 1);                                               \
    __mmask16 r[5] = {N_(_mm512_cmp_ps_mask)(a, b, p), N_(_mm512_mask_cmp_ps_mask)((__mmask16)k, a, b, p), \
                      _mm512_cmp_round_ps_mask(a, b, p, 8), _mm512_cmp_round_ps_mask(a, b, p, 4), \
                      _mm512_mask_cmp_round_ps_mask((__mmask16)k, a, b, p, 8)}; \
    TV_OUT(t, TV_IMM_WHAT("_mm512_cmp_ps_mask ", p), r);                     \
  }
/* Uses mask rounds 1, 3, 5, 7, 9 and 11: for 8 lanes these are 0xFF, 0x10, 0xF0, 0x80 and two
   random masks. The doubles record four results, with no masked rounding form, and every call goes
   through N_, while the float version above calls its rounding forms directly. */
#define ARG_PD(p, b_)                                                          \
  for (int i_ = 0; i_ < 6; i_++) {                                             \
    uint64_t k = tv_mask512_case(t, i_ * 2 + 1, 8);                            \
    PAIR(__m512d, TV_LF64, 8, 1);                                              \
    __mmask8 r[4] = {N_(_mm512_cmp_pd_mask)(a, b, p), N_(_mm512_mask_cmp_pd_mask)((__mmask8)k, a, b, p), \
                     N_(_mm512_cmp_round_pd_mask)(a, b, p, 8), N_(_mm512_cmp_round_pd_mask)(a, b, p, 4)}; \
    TV_OUT(t, TV_IMM_WHAT("_mm512_cmp_pd_mask ", p), r);                     \
  }
/* ARG_PS1 and ARG_PD1 take a single argument, the predicate, as TV_REP32 hands it, and fill the
   second parameter with 0. */
#define ARG_PS1(p) ARG_PS(p, 0)
#define ARG_PD1(p) ARG_PD(p, 0)

/* Fixed-relation compares for floats and doubles come first, then every predicate 0 to 31 for each
   type. */
static void floating(tv_ctx *t) {
  /* Across both types, neq, ord and unord always use the exported names, while lt, le, nlt and nle
     always go through N_; only eq differs. */
  FIXED_FP(ps, __m512, __mmask16, 16, TV_LF32, 4, X_)
  FIXED_FP(pd, __m512d, __mmask8, 8, TV_LF64, 8, N_)
  TV_REP32(ARG_PS1, 0)
  TV_REP32(ARG_PD1, 0)
}

/* Operands come from t's random draws in turn, so reordering these calls, or adding a case,
   changes the operands of every case after it. */
void tv_family_run(tv_ctx *t) {
  integer(t);
  floating(t);
}
