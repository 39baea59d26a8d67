/* 256-bit carry-less multiply, Galois-field affine transforms and AES
 * rounds against x86 silicon (VPCLMULQDQ, GFNI with AVX-512VL/BW, VAES):
 * random states and keys for the AES rounds; carry-less products of
 * random operands and of the edges (2^63 squared, all ones squared) under
 * immediates that pick each element pair, with the unread bits set too;
 * the affine transforms under every constant byte on random matrices and
 * on the identity, and their masked forms over the edge masks. */
#include "int256_cases.h"

const char tv_family_name[] = "crypto256";

#define AES(fn)                                                              \
  for (int i = 0; i < TV_ROUNDS; i++) {                                      \
    TV_RAND(__m256i, a, TV_BYTES);                                           \
    TV_RAND(__m256i, k, TV_BYTES);                                           \
    __m256i r = fn(a, k);                                                    \
    TV_OUT(t, #fn, r);                                                       \
  }

static __m256i splat64(uint64_t v) {
  uint64_t x[4] = {v, v, v, v};
  __m256i r;
  memcpy(&r, x, 32);
  return r;
}

#define CLMUL(imm)                                                           \
  r = _mm256_clmulepi64_epi128(a, b, imm);                                   \
  TV_OUT(t, "_mm256_clmulepi64_epi128 " #imm, r);
static void clmul(tv_ctx *t) {
  __m256i a, b, r;
  for (int i = 0; i < 6; i++) {
    TV_FILL(t, a, TV_BYTES);
    TV_FILL(t, b, TV_BYTES);
    if (i == 0) a = b = splat64(1ull << 63);
    if (i == 1) a = b = splat64(~0ull);
    CLMUL(0x00) CLMUL(0x01) CLMUL(0x10) CLMUL(0x11) CLMUL(0xEE) CLMUL(0xFF)
  }
}

#define AFFINE(imm)                                                          \
  {                                                                          \
    __m256i r[2] = {_mm256_gf2p8affine_epi64_epi8(x, A, imm),                \
                    _mm256_gf2p8affineinv_epi64_epi8(x, A, imm)};            \
    TV_OUT(t, TV_IMM_WHAT("gf2p8affine[inv] ", imm), r);                     \
  }
#define AFFINE_MASKED(imm)                                                   \
  {                                                                          \
    __m256i r[4] = {_mm256_mask_gf2p8affine_epi64_epi8(src, k, x, A, imm),   \
                    _mm256_maskz_gf2p8affine_epi64_epi8(k, x, A, imm),       \
                    _mm256_mask_gf2p8affineinv_epi64_epi8(src, k, x, A, imm), \
                    _mm256_maskz_gf2p8affineinv_epi64_epi8(k, x, A, imm)};   \
    TV_OUT(t, "mask[z] gf2p8affine[inv] " #imm, r);             \
  }
static void affine(tv_ctx *t) {
  for (int i = 0; i < 2; i++) {
    TV_RAND(__m256i, x, TV_BYTES);
    TV_RAND(__m256i, A, TV_BYTES);
    if (i == 1) A = splat64(0x0102040810204080ull); /* identity */
    TV_REP256(AFFINE)
  }
  TV_MASK256_LOOP(32, {
    TV_RAND(__m256i, src, TV_BYTES);
    TV_RAND(__m256i, x, TV_BYTES);
    TV_RAND(__m256i, A, TV_BYTES);
    AFFINE_MASKED(0x00) AFFINE_MASKED(0x63)
  })
}

void tv_family_run(tv_ctx *t) {
  AES(_mm256_aesenc_epi128)
  AES(_mm256_aesenclast_epi128)
  AES(_mm256_aesdec_epi128)
  AES(_mm256_aesdeclast_epi128)
  clmul(t);
  affine(t);
}
