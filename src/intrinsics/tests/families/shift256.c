/* 256-bit shifts, rotates and unmasked funnel shifts against x86 silicon
 * (AVX2, AVX-512F/VL/BW/VBMI2): every immediate 0-255 of the immediate
 * shifts, byte shifts, rotates and funnel shifts (the masked immediate
 * forms of one lane width per immediate, in turn); count vectors whose
 * low 64 bits are small, powers of two up to 2^63 or anything, with junk
 * high bits; per-lane counts within twice the width, negative or huge.
 * Masks are the edge masks, then random. Counts above 255 have no x86
 * result; the unit tests hold them. */
#include "lanes256_cases.h"

/* Emits, under each intrinsic's name, arrays of 256-bit shift, rotate and funnel-shift results
   computed from random operands. by_vector covers the forms that take their count from a vector:
   one 128-bit count shared by sll, srl and sra, and per-lane counts for the v forms, funnel shifts
   and variable rotates. immediates expands IMM_CASE once for each immediate from 0 to 255, and
   masks some forms by turn. FORMS emits the plain, mask and maskz results as one array, using src,
   a, k and t from the enclosing scope. */
const char tv_family_name[] = "shift256";

/* Shorthand for the 256-bit integer type used throughout the macros. */
#define I __m256i
/* Rounds per lane width in by_vector. The round index i_ also selects the mask case, so the edge
   masks come first and the later rounds are random. */
#define ROUNDS 24

/* Plain, mask and maskz forms of _mm256_<op>_epi<W>(a, x). */
#define FORMS(op, W, K, x)                                                   \
  {                                                                          \
    I r_[3] = {_mm256_##op##_epi##W(a, x), _mm256_mask_##op##_epi##W(src, (K)k, a, x), \
               _mm256_maskz_##op##_epi##W((K)k, a, x)};                      \
    TV_OUT(t, "_mm256_" #op "_epi" #W, r_);                                  \
  }

/* For a lane width W with n lanes and mask type K: c is one count for the whole vector, and v
   holds one count per lane. The same v drives both funnel shifts, in which b supplies the bits
   shifted in. b is drawn in every round, but only the funnel shifts read it. */
#define BY_VECTOR(W, K, n)                                                   \
  for (int i_ = 0; i_ < ROUNDS; i_++) {                                      \
    uint32_t k = tv_mask256_case(t, i_, n);                                  \
    TV_RAND(I, src, TV_I##W);                                                \
    TV_RAND(I, a, TV_I##W);                                                  \
    TV_RAND(I, b, TV_I##W);                                                  \
    __m128i c = tv_count_vector(t, W);                                       \
    I v = tv_lane_counts256(t, W);                                           \
    FORMS(sll, W, K, c) FORMS(srl, W, K, c) FORMS(sra, W, K, c)              \
    FORMS(sllv, W, K, v) FORMS(srlv, W, K, v) FORMS(srav, W, K, v)           \
    I f_[2] = {_mm256_shldv_epi##W(a, b, v), _mm256_shrdv_epi##W(a, b, v)};   \
    TV_OUT(t, "funnel by lane, epi" #W, f_);                                 \
  }
/* Rotates exist only for 32- and 64-bit lanes, so n is 256 / W (8 or 4) and the mask always fits
   in __mmask8. */
#define ROTATE_BY_VECTOR(W)                                                  \
  for (int i_ = 0; i_ < ROUNDS; i_++) {                                      \
    uint32_t k = tv_mask256_case(t, i_, 256 / W);                            \
    TV_RAND(I, src, TV_I##W);                                                \
    TV_RAND(I, a, TV_I##W);                                                  \
    I v = tv_lane_counts256(t, W);                                           \
    FORMS(rolv, W, __mmask8, v) FORMS(rorv, W, __mmask8, v)                  \
  }
/* 16-bit lanes need __mmask16 for their 16 lanes, while the 8 and 4 lanes of the 32- and 64-bit
   widths fit in __mmask8. */
static void by_vector(tv_ctx *t) {
  BY_VECTOR(16, __mmask16, 16) BY_VECTOR(32, __mmask8, 8) BY_VECTOR(64, __mmask8, 4)
  ROTATE_BY_VECTOR(32) ROTATE_BY_VECTOR(64)
}

/* One immediate: every unmasked form, and the masked shifts of lane width
 * 16, 32 or 64 and the masked rotates of 32 or 64 by turns. */
#define MASKED_SHIFTS(W, K, n, imm)                                            \
  {                                                                          \
    uint32_t k = tv_mask256_case(t, (int)(tv_rand(t) % 10), n);              \
    I m_[6] = {_mm256_mask_slli_epi##W(src, (K)k, a, imm), _mm256_maskz_slli_epi##W((K)k, a, imm), \
               _mm256_mask_srli_epi##W(src, (K)k, a, imm), _mm256_maskz_srli_epi##W((K)k, a, imm), \
               _mm256_mask_srai_epi##W(src, (K)k, a, imm), _mm256_maskz_srai_epi##W((K)k, a, imm)}; \
    TV_OUT(t, "masked immediate shifts, epi" #W, m_);                        \
  }
/* The mask case is drawn from the first ten cases at random, as in MASKED_SHIFTS. Both rotate
   widths have at most 8 lanes, so __mmask8 holds the mask. */
#define MASKED_ROTATES(W, n, imm)                                             \
  {                                                                          \
    uint32_t k = tv_mask256_case(t, (int)(tv_rand(t) % 10), n);              \
    I m_[4] = {_mm256_mask_rol_epi##W(src, (__mmask8)k, a, imm),             \
               _mm256_maskz_rol_epi##W((__mmask8)k, a, imm),                 \
               _mm256_mask_ror_epi##W(src, (__mmask8)k, a, imm),             \
               _mm256_maskz_ror_epi##W((__mmask8)k, a, imm)};                \
    TV_OUT(t, "masked rotates, epi" #W, m_);                                 \
  }
/* For one immediate, emits every unmasked form, then masked shifts of one width chosen by imm % 3
   and masked rotates of one width chosen by the low bit of imm. For example, imm 7 gives 7 % 3 =
   1, which selects 32-bit masked shifts, and 7 is odd, which selects 64-bit masked rotates. a is
   drawn as 16-bit elements but read at every width. */
#define IMM_CASE(imm)                                                        \
  {                                                                          \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, TV_I16);                                                   \
    TV_RAND(I, b, TV_BYTES);                                                 \
    I s_[9] = {_mm256_slli_epi16(a, imm), _mm256_srli_epi16(a, imm), _mm256_srai_epi16(a, imm), \
               _mm256_slli_epi32(a, imm), _mm256_srli_epi32(a, imm), _mm256_srai_epi32(a, imm), \
               _mm256_slli_epi64(a, imm), _mm256_srli_epi64(a, imm), _mm256_srai_epi64(a, imm)}; \
    TV_OUT(t, "immediate shifts", s_);                                       \
    I y_[4] = {_mm256_slli_si256(a, imm), _mm256_bslli_epi128(a, imm),       \
               _mm256_srli_si256(a, imm), _mm256_bsrli_epi128(a, imm)};      \
    TV_OUT(t, "byte shifts", y_);                                            \
    I o_[4] = {_mm256_rol_epi32(a, imm), _mm256_ror_epi32(a, imm),           \
               _mm256_rol_epi64(a, imm), _mm256_ror_epi64(a, imm)};          \
    TV_OUT(t, "rotates", o_);                                                \
    I f_[6] = {_mm256_shldi_epi16(a, b, imm), _mm256_shrdi_epi16(a, b, imm), \
               _mm256_shldi_epi32(a, b, imm), _mm256_shrdi_epi32(a, b, imm), \
               _mm256_shldi_epi64(a, b, imm), _mm256_shrdi_epi64(a, b, imm)}; \
    TV_OUT(t, "funnel shifts", f_);                                          \
    switch ((imm) % 3) {                                                     \
      case 0: MASKED_SHIFTS(16, __mmask16, 16, imm) break;                        \
      case 1: MASKED_SHIFTS(32, __mmask8, 8, imm) break;                          \
      default: MASKED_SHIFTS(64, __mmask8, 4, imm) break;                         \
    }                                                                        \
    if ((imm) & 1) MASKED_ROTATES(64, 4, imm) else MASKED_ROTATES(32, 8, imm)           \
  }
/* Immediates must be compile-time constants, so TV_REP256 writes out one IMM_CASE per value
   instead of using a runtime loop. */
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* The vector-count forms run before the immediate sweep, and both take their inputs through t. */
void tv_family_run(tv_ctx *t) {
  by_vector(t);
  immediates(t);
}
