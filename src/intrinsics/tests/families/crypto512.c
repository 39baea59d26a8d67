/* 512-bit carry-less multiply, Galois-field affine transforms and AES
 * rounds against x86 silicon (VPCLMULQDQ, GFNI and VAES with AVX-512BW):
 * random states and keys for the rounds; carry-less products of random
 * operands and of the edges (2^63 squared, all ones squared) under the
 * immediates that pick each element pair, with the unread bits set too;
 * the affine transforms under every constant byte on a random and the
 * identity matrix, their masked forms over the edge masks. */
#include "cases512.h"

const char tv_family_name[] = "crypto512";

#define AES(fn)                                                              \
  for (int i = 0; i < TV_ROUNDS; i++) {                                      \
    TV_RAND(__m512i, a, TV_BYTES);                                           \
    TV_RAND(__m512i, k, TV_BYTES);                                           \
    __m512i r = fn(a, k);                                                    \
    TV_OUT(t, #fn, r);                                                       \
  }

static __m512i splat64(uint64_t v) {
  uint64_t x[8] = {v, v, v, v, v, v, v, v};
  __m512i r;
  memcpy(&r, x, 64);
  return r;
}

#define CLMUL(imm)                                                           \
  r = _mm512_clmulepi64_epi128(a, b, imm);                                   \
  TV_OUT(t, "_mm512_clmulepi64_epi128 " #imm, r);
static void clmul(tv_ctx *t) {
  __m512i a, b, r;
  for (int i = 0; i < 4; i++) {
    TV_FILL(t, a, TV_BYTES);
    TV_FILL(t, b, TV_BYTES);
    if (i == 0) a = b = splat64(1ull << 63);
    if (i == 1) a = b = splat64(~0ull);
    CLMUL(0x00) CLMUL(0x01) CLMUL(0x10) CLMUL(0x11) CLMUL(0xEE) CLMUL(0xFF)
  }
}

#define AFFINE(imm)                                                          \
  {                                                                          \
    __m512i r[2] = {_mm512_gf2p8affine_epi64_epi8(x, A, imm),                \
                    _mm512_gf2p8affineinv_epi64_epi8(x, A, imm)};            \
    TV_OUT(t, TV_IMM_WHAT("gf2p8affine[inv] ", imm), r);                     \
  }
#define AFFINE_MASKED(imm)                                                   \
  {                                                                          \
    __m512i r[4] = {_mm512_mask_gf2p8affine_epi64_epi8(src, k, x, A, imm),   \
                    _mm512_maskz_gf2p8affine_epi64_epi8(k, x, A, imm),       \
                    _mm512_mask_gf2p8affineinv_epi64_epi8(src, k, x, A, imm), \
                    _mm512_maskz_gf2p8affineinv_epi64_epi8(k, x, A, imm)};   \
    TV_OUT(t, "mask[z] gf2p8affine[inv] " #imm, r);                          \
  }
static void affine(tv_ctx *t) {
  for (int i = 0; i < 2; i++) {
    TV_RAND(__m512i, x, TV_BYTES);
    TV_RAND(__m512i, A, TV_BYTES);
    if (i == 1) A = splat64(0x0102040810204080ull); /* identity */
    TV_REP256(AFFINE)
  }
  TV512_MASK_LOOP(64, {
    TV_RAND(__m512i, src, TV_BYTES);
    TV_RAND(__m512i, x, TV_BYTES);
    TV_RAND(__m512i, A, TV_BYTES);
    AFFINE_MASKED(0x00) AFFINE_MASKED(0x63)
  })
}

void tv_family_run(tv_ctx *t) {
  AES(_mm512_aesenc_epi128)
  AES(_mm512_aesenclast_epi128)
  AES(_mm512_aesdec_epi128)
  AES(_mm512_aesdeclast_epi128)
  clmul(t);
  affine(t);
}
