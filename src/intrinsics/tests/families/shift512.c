/* 512-bit shifts, rotates and funnel shifts against x86 silicon
 * (AVX-512F/BW/VBMI2): every immediate 0-255 of the immediate shifts,
 * byte shifts, rotates and funnel shifts, with the masked immediate shifts
 * of every lane width; count vectors whose low 64 bits are small, powers
 * of two up to 2^63 or anything, with junk high bits; per-lane counts
 * within twice the width, negative or huge; masks with only low-half or
 * only high-half bits, then random ones. The two halves of every operand
 * differ.
 *
 * The immediate sweep emits one digest per immediate (all its forms), and
 * the results themselves for the immediates at the lane-width edges.
 * Counts above 255 have no x86 result; the unit tests hold them. */
#include "lanes256_cases.h"

const char tv_family_name[] = "shift512";

#define I __m512i
#define ROUNDS 12

/* NEON forms no library exports, called through TV_NEON (one per line:
 * the _neon link requires each). */
TV_NEON_DECL(_mm512_slli_epi16)
TV_NEON_DECL(_mm512_mask_slli_epi16)
TV_NEON_DECL(_mm512_maskz_slli_epi16)
TV_NEON_DECL(_mm512_slli_epi32)
TV_NEON_DECL(_mm512_mask_slli_epi32)
TV_NEON_DECL(_mm512_maskz_slli_epi32)
TV_NEON_DECL(_mm512_slli_epi64)
TV_NEON_DECL(_mm512_mask_slli_epi64)
TV_NEON_DECL(_mm512_maskz_slli_epi64)
TV_NEON_DECL(_mm512_srli_epi16)
TV_NEON_DECL(_mm512_mask_srli_epi16)
TV_NEON_DECL(_mm512_maskz_srli_epi16)
TV_NEON_DECL(_mm512_srli_epi32)
TV_NEON_DECL(_mm512_mask_srli_epi32)
TV_NEON_DECL(_mm512_maskz_srli_epi32)
TV_NEON_DECL(_mm512_srli_epi64)
TV_NEON_DECL(_mm512_mask_srli_epi64)
TV_NEON_DECL(_mm512_maskz_srli_epi64)
TV_NEON_DECL(_mm512_srai_epi16)
TV_NEON_DECL(_mm512_mask_srai_epi16)
TV_NEON_DECL(_mm512_maskz_srai_epi16)
TV_NEON_DECL(_mm512_srai_epi32)
TV_NEON_DECL(_mm512_mask_srai_epi32)
TV_NEON_DECL(_mm512_maskz_srai_epi32)
TV_NEON_DECL(_mm512_srai_epi64)
TV_NEON_DECL(_mm512_mask_srai_epi64)
TV_NEON_DECL(_mm512_maskz_srai_epi64)
TV_NEON_DECL(_mm512_sll_epi16)
TV_NEON_DECL(_mm512_mask_sll_epi16)
TV_NEON_DECL(_mm512_maskz_sll_epi16)
TV_NEON_DECL(_mm512_sll_epi32)
TV_NEON_DECL(_mm512_mask_sll_epi32)
TV_NEON_DECL(_mm512_maskz_sll_epi32)
TV_NEON_DECL(_mm512_sll_epi64)
TV_NEON_DECL(_mm512_mask_sll_epi64)
TV_NEON_DECL(_mm512_maskz_sll_epi64)
TV_NEON_DECL(_mm512_srl_epi16)
TV_NEON_DECL(_mm512_mask_srl_epi16)
TV_NEON_DECL(_mm512_maskz_srl_epi16)
TV_NEON_DECL(_mm512_srl_epi32)
TV_NEON_DECL(_mm512_mask_srl_epi32)
TV_NEON_DECL(_mm512_maskz_srl_epi32)
TV_NEON_DECL(_mm512_srl_epi64)
TV_NEON_DECL(_mm512_mask_srl_epi64)
TV_NEON_DECL(_mm512_maskz_srl_epi64)
TV_NEON_DECL(_mm512_sra_epi16)
TV_NEON_DECL(_mm512_mask_sra_epi16)
TV_NEON_DECL(_mm512_maskz_sra_epi16)
TV_NEON_DECL(_mm512_sra_epi32)
TV_NEON_DECL(_mm512_mask_sra_epi32)
TV_NEON_DECL(_mm512_maskz_sra_epi32)
TV_NEON_DECL(_mm512_sra_epi64)
TV_NEON_DECL(_mm512_mask_sra_epi64)
TV_NEON_DECL(_mm512_maskz_sra_epi64)
TV_NEON_DECL(_mm512_sllv_epi16)
TV_NEON_DECL(_mm512_mask_sllv_epi16)
TV_NEON_DECL(_mm512_maskz_sllv_epi16)
TV_NEON_DECL(_mm512_sllv_epi32)
TV_NEON_DECL(_mm512_mask_sllv_epi32)
TV_NEON_DECL(_mm512_maskz_sllv_epi32)
TV_NEON_DECL(_mm512_sllv_epi64)
TV_NEON_DECL(_mm512_mask_sllv_epi64)
TV_NEON_DECL(_mm512_maskz_sllv_epi64)
TV_NEON_DECL(_mm512_srlv_epi16)
TV_NEON_DECL(_mm512_mask_srlv_epi16)
TV_NEON_DECL(_mm512_maskz_srlv_epi16)
TV_NEON_DECL(_mm512_srlv_epi32)
TV_NEON_DECL(_mm512_mask_srlv_epi32)
TV_NEON_DECL(_mm512_maskz_srlv_epi32)
TV_NEON_DECL(_mm512_srlv_epi64)
TV_NEON_DECL(_mm512_mask_srlv_epi64)
TV_NEON_DECL(_mm512_maskz_srlv_epi64)
TV_NEON_DECL(_mm512_srav_epi16)
TV_NEON_DECL(_mm512_mask_srav_epi16)
TV_NEON_DECL(_mm512_maskz_srav_epi16)
TV_NEON_DECL(_mm512_srav_epi32)
TV_NEON_DECL(_mm512_mask_srav_epi32)
TV_NEON_DECL(_mm512_maskz_srav_epi32)
TV_NEON_DECL(_mm512_srav_epi64)
TV_NEON_DECL(_mm512_mask_srav_epi64)
TV_NEON_DECL(_mm512_maskz_srav_epi64)
TV_NEON_DECL(_mm512_rol_epi32)
TV_NEON_DECL(_mm512_rol_epi64)
TV_NEON_DECL(_mm512_ror_epi32)
TV_NEON_DECL(_mm512_ror_epi64)
TV_NEON_DECL(_mm512_rolv_epi32)
TV_NEON_DECL(_mm512_rolv_epi64)
TV_NEON_DECL(_mm512_rorv_epi32)
TV_NEON_DECL(_mm512_rorv_epi64)
TV_NEON_DECL(_mm512_shldi_epi16)
TV_NEON_DECL(_mm512_shldi_epi32)
TV_NEON_DECL(_mm512_shldi_epi64)
TV_NEON_DECL(_mm512_shrdi_epi16)
TV_NEON_DECL(_mm512_shrdi_epi32)
TV_NEON_DECL(_mm512_shrdi_epi64)
TV_NEON_DECL(_mm512_shldv_epi16)
TV_NEON_DECL(_mm512_shldv_epi32)
TV_NEON_DECL(_mm512_shldv_epi64)
TV_NEON_DECL(_mm512_shrdv_epi16)
TV_NEON_DECL(_mm512_shrdv_epi32)
TV_NEON_DECL(_mm512_shrdv_epi64)
TV_NEON_DECL(_mm512_loadu_si512)

/* Per-lane counts for w-bit lanes, four 128-bit parts. */
static inline __m512i tv_lane_counts512(tv_ctx *t, unsigned w) {
  __m512i c;
  for (int q = 0; q < 4; q++) {
    __m128i p = tv_lane_counts(t, w);
    memcpy((char *)&c + 16 * q, &p, 16);
  }
  return c;
}

/* The mask of round i for n lanes: the edge cases of lanes256_cases.h,
 * then only one half's bits, then random. */
static inline uint32_t mask512_case(tv_ctx *t, int i, int n) {
  uint32_t half = n >= 32 ? 0xFFFFu : (1u << n / 2) - 1;
  switch (i) {
    case 7: return half;
    case 8: return half << n / 2;
    default: return tv_mask256_case(t, i, n);
  }
}

/* Plain, mask and maskz forms of _mm512_<op>_epi<W>(a, x), through TV_NEON. */
#define FORMS_N(op, W, K, x)                                                 \
  {                                                                          \
    I r_[3] = {TV_NEON(_mm512_##op##_epi##W)(a, x),                          \
               TV_NEON(_mm512_mask_##op##_epi##W)(src, (K)k, a, x),          \
               TV_NEON(_mm512_maskz_##op##_epi##W)((K)k, a, x)};             \
    TV_OUT(t, "_mm512_" #op "_epi" #W, r_);                                  \
  }

#define BY_VECTOR(W, K, n)                                                   \
  for (int i_ = 0; i_ < ROUNDS; i_++) {                                      \
    uint32_t k = mask512_case(t, i_, n);                                     \
    TV_RAND(I, src, TV_I##W);                                                \
    TV_RAND(I, a, TV_I##W);                                                  \
    TV_RAND(I, b, TV_I##W);                                                  \
    __m128i c = tv_count_vector(t, W);                                       \
    I v = tv_lane_counts512(t, W);                                           \
    FORMS_N(sll, W, K, c) FORMS_N(srl, W, K, c) FORMS_N(sra, W, K, c)        \
    FORMS_N(sllv, W, K, v) FORMS_N(srlv, W, K, v) FORMS_N(srav, W, K, v)     \
    I f_[2] = {TV_NEON(_mm512_shldv_epi##W)(a, b, v), TV_NEON(_mm512_shrdv_epi##W)(a, b, v)}; \
    TV_OUT(t, "funnel by lane, epi" #W, f_);                                 \
  }
#define ROTATE_BY_VECTOR(W, K, n)                                            \
  for (int i_ = 0; i_ < ROUNDS; i_++) {                                      \
    TV_RAND(I, a, TV_I##W);                                                  \
    I v = tv_lane_counts512(t, W);                                           \
    I r_[2] = {TV_NEON(_mm512_rolv_epi##W)(a, v), TV_NEON(_mm512_rorv_epi##W)(a, v)}; \
    TV_OUT(t, "rotate by lane, epi" #W, r_);                                 \
    K k = (K)mask512_case(t, i_, n);                                         \
    TV_RAND(I, src, TV_I##W);                                                \
    I m_[4] = {_mm512_mask_rolv_epi##W(src, k, a, v), _mm512_maskz_rolv_epi##W(k, a, v), \
               _mm512_mask_rorv_epi##W(src, k, a, v), _mm512_maskz_rorv_epi##W(k, a, v)}; \
    TV_OUT(t, "masked rotate by lane, epi" #W, m_);                          \
  }
/* Count vectors of 0, w - 1, w and 255 (junk in the high 64 bits), the
 * edges the immediate forms meet, through x86's register forms. */
#define EDGE_COUNTS(W, K, n)                                                 \
  for (int i_ = 0; i_ < 4; i_++) {                                           \
    static const uint64_t edge_[4] = {0, W - 1, W, 255};                     \
    uint32_t k = mask512_case(t, 7 + i_ % 2, n);                             \
    TV_RAND(I, src, TV_I##W);                                                \
    TV_RAND(I, a, TV_I##W);                                                  \
    __m128i c = tv_count_vector(t, W);                                       \
    memcpy(&c, &edge_[i_], 8);                                               \
    FORMS_N(sll, W, K, c) FORMS_N(srl, W, K, c) FORMS_N(sra, W, K, c)        \
  }
static void by_vector(tv_ctx *t) {
  BY_VECTOR(16, __mmask32, 32) BY_VECTOR(32, __mmask16, 16) BY_VECTOR(64, __mmask8, 8)
  EDGE_COUNTS(16, __mmask32, 32) EDGE_COUNTS(32, __mmask16, 16) EDGE_COUNTS(64, __mmask8, 8)
  ROTATE_BY_VECTOR(32, __mmask16, 16) ROTATE_BY_VECTOR(64, __mmask8, 8)
}

/* All forms of one immediate, into r_ (32) and m_ (6). */
#define IMM3(W, imm)                                                         \
  TV_NEON(_mm512_slli_epi##W)(a, imm), TV_NEON(_mm512_srli_epi##W)(a, imm),  \
  TV_NEON(_mm512_srai_epi##W)(a, imm)
#define FUNNEL_IMM(W, imm)                                                   \
  TV_NEON(_mm512_shldi_epi##W)(a, b, imm), TV_NEON(_mm512_shrdi_epi##W)(a, b, imm)
#define MASKED_IMM(W, K, k, imm)                                                  \
  TV_NEON(_mm512_mask_slli_epi##W)(src, (K)(k), a, imm), TV_NEON(_mm512_maskz_slli_epi##W)((K)(k), a, imm), \
  TV_NEON(_mm512_mask_srli_epi##W)(src, (K)(k), a, imm), TV_NEON(_mm512_maskz_srli_epi##W)((K)(k), a, imm), \
  TV_NEON(_mm512_mask_srai_epi##W)(src, (K)(k), a, imm), TV_NEON(_mm512_maskz_srai_epi##W)((K)(k), a, imm)
#define IMM_FORMS(imm)                                                       \
  I r_[32] = {IMM3(16, imm), IMM3(32, imm), IMM3(64, imm),                   \
              _mm512_bslli_epi128(a, imm),                                   \
              TV_NEON(_mm512_rol_epi32)(a, imm), TV_NEON(_mm512_ror_epi32)(a, imm), \
              TV_NEON(_mm512_rol_epi64)(a, imm), TV_NEON(_mm512_ror_epi64)(a, imm), \
              FUNNEL_IMM(16, imm), FUNNEL_IMM(32, imm), FUNNEL_IMM(64, imm), \
              MASKED_IMM(16, __mmask32, k, imm), MASKED_IMM(32, __mmask16, k, imm)};   \
  I m_[6] = {MASKED_IMM(64, __mmask8, k, imm)}
/* The masked rotates, under masks k16 and k8 at the edges of their own
 * lane counts. */
#define MASKED_ROTATES(W, K, n, imm)                                         \
  _mm512_mask_rol_epi##W(src, (K)k##n, a, imm), _mm512_maskz_rol_epi##W((K)k##n, a, imm), \
  _mm512_mask_ror_epi##W(src, (K)k##n, a, imm), _mm512_maskz_ror_epi##W((K)k##n, a, imm)
/* Immediates where a lane width starts or ends: every result. */
static int edge_imm(int n) {
  switch (n) {
    case 0: case 1: case 7: case 8: case 15: case 16: case 17: case 31: case 32:
    case 33: case 63: case 64: case 65: case 127: case 128: case 255: return 1;
    default: return 0;
  }
}
#define IMM_CASE(imm)                                                        \
  {                                                                          \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, TV_I16);                                                   \
    TV_RAND(I, b, TV_BYTES);                                                 \
    uint32_t k = mask512_case(t, (int)(tv_rand(t) % 12), 32);                \
    IMM_FORMS(imm);                                                          \
    if (edge_imm(imm)) {                                                     \
      TV_OUT(t, "immediate forms", r_);                                      \
      TV_OUT(t, "masked immediate shifts, epi64", m_);                       \
    } else {                                                                 \
      uint64_t d_ = tv_digest(TV_DIGEST_SEED, r_, sizeof r_);                \
      d_ = tv_digest(d_, m_, sizeof m_);                                     \
      TV_OUT(t, "immediate forms (digest)", d_);                             \
    }                                                                        \
  }
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* The masked rotates at every count modulo 64 and at 192 to 255 (counts
 * that wrap), under masks k16 and k8 at the edges of their own lane
 * counts. */
#define ROTATE_CASE(imm)                                                     \
  {                                                                          \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, a, TV_I32);                                                   \
    uint32_t k16 = mask512_case(t, (imm) % 12, 16);                          \
    uint32_t k8 = mask512_case(t, (imm) % 12, 8);                            \
    I o_[8] = {MASKED_ROTATES(32, __mmask16, 16, imm), MASKED_ROTATES(64, __mmask8, 8, imm)}; \
    if (edge_imm(imm)) {                                                     \
      TV_OUT(t, "masked rotates", o_);                                       \
    } else {                                                                 \
      uint64_t d_ = tv_digest(TV_DIGEST_SEED, o_, sizeof o_);                \
      TV_OUT(t, "masked rotates (digest)", d_);                              \
    }                                                                        \
  }
static void masked_rotates(tv_ctx *t) { TV_REP64(ROTATE_CASE, 0) TV_REP64(ROTATE_CASE, 192) }

/* 64 bytes read at offsets that are not a multiple of 64. */
static void unaligned_load(tv_ctx *t) {
  unsigned char buf[128];
  for (int i = 0; i < 2; i++) {
    TV_RAND(I, x, TV_BYTES);
    memcpy(buf + 64 * i, &x, 64);
  }
  static const int offsets[] = {1, 7, 16, 33, 63};
  for (int i = 0; i < 5; i++) {
    I r = TV_NEON(_mm512_loadu_si512)(buf + offsets[i]);
    TV_OUT(t, "_mm512_loadu_si512", r);
  }
}

void tv_family_run(tv_ctx *t) {
  by_vector(t);
  immediates(t);
  masked_rotates(t);
  unaligned_load(t);
}
