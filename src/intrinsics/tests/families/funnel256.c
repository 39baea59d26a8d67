/* The 256-bit masked funnel shifts against x86 silicon (AVX-512VL/VBMI2):
 * the immediate forms under every immediate 0-255, the per-lane forms
 * with counts within twice the width, negative or huge; edge masks, then
 * random ones. These names exist only as SVE forms, so both builds run
 * this family. */
#include "lanes256_cases.h"

const char tv_family_name[] = "funnel256";

#define I __m256i

#define BY_LANE(W, K, n)                                                     \
  for (int i_ = 0; i_ < 24; i_++) {                                          \
    uint32_t k = tv_mask256_case(t, i_, n);                                  \
    TV_RAND(I, a, TV_I##W);                                                  \
    TV_RAND(I, b, TV_I##W);                                                  \
    I c = tv_lane_counts256(t, W);                                           \
    I r_[4] = {_mm256_mask_shldv_epi##W(a, (K)k, b, c), _mm256_maskz_shldv_epi##W((K)k, a, b, c), \
               _mm256_mask_shrdv_epi##W(a, (K)k, b, c), _mm256_maskz_shrdv_epi##W((K)k, a, b, c)}; \
    TV_OUT(t, "masked funnel by lane, epi" #W, r_);                          \
  }
static void by_lane(tv_ctx *t) {
  BY_LANE(16, __mmask16, 16) BY_LANE(32, __mmask8, 8) BY_LANE(64, __mmask8, 4)
}

#define BY_IMM(W, K, n, imm)                                                 \
  {                                                                          \
    uint32_t k = tv_mask256_case(t, (int)(tv_rand(t) % 10), n);              \
    I r_[4] = {_mm256_mask_shldi_epi##W(src, (K)k, a, b, imm), _mm256_maskz_shldi_epi##W((K)k, a, b, imm), \
               _mm256_mask_shrdi_epi##W(src, (K)k, a, b, imm), _mm256_maskz_shrdi_epi##W((K)k, a, b, imm)}; \
    TV_OUT(t, "masked funnel by immediate, epi" #W, r_);                     \
  }
#define IMM_CASE(imm)                                                        \
  {                                                                          \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, TV_I32);                                                   \
    TV_RAND(I, b, TV_I64);                                                   \
    BY_IMM(16, __mmask16, 16, imm) BY_IMM(32, __mmask8, 8, imm) BY_IMM(64, __mmask8, 4, imm) \
  }
static void by_immediate(tv_ctx *t) { TV_REP256(IMM_CASE) }

void tv_family_run(tv_ctx *t) {
  by_lane(t);
  by_immediate(t);
}
