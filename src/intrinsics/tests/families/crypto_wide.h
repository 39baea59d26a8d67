/* The 256- and 512-bit carry-less multiply, Galois-field affine and AES
 * round cases, said once for both widths: random states and keys for the
 * rounds; carry-less products of random operands and of the edges (2^63
 * squared, all ones squared) under the immediates that pick each element
 * pair, with the unread bits set too; the affine transforms under every
 * constant byte on a random and the identity matrix, their masked forms
 * over the edge masks.
 *
 * The including family defines
 *   TVW_T                  the vector type (__m256i, __m512i),
 *   TVW(name)              the intrinsic of that width (_mm256_##name),
 *   TVW_PREFIX             its prefix as a string ("_mm256_"),
 *   TVW_CLMUL_ROUNDS       carry-less rounds, the two edges included,
 *   TVW_MASK_LOOP(...)     its width's edge-mask loop (binds `k`). */
#ifndef TV_CRYPTO_WIDE_H
#define TV_CRYPTO_WIDE_H

#define TVW_AES(name)                                                        \
  for (int i = 0; i < TV_ROUNDS; i++) {                                      \
    TV_RAND(TVW_T, a, TV_BYTES);                                             \
    TV_RAND(TVW_T, k, TV_BYTES);                                             \
    TVW_T r = TVW(name)(a, k);                                               \
    TV_OUT(t, TVW_PREFIX #name, r);                                          \
  }

static TVW_T splat64(uint64_t v) {
  uint64_t x[sizeof(TVW_T) / 8];
  for (size_t i = 0; i < sizeof x / 8; i++) x[i] = v;
  TVW_T r;
  memcpy(&r, x, sizeof r);
  return r;
}

#define TVW_CLMUL(imm)                                                       \
  r = TVW(clmulepi64_epi128)(a, b, imm);                                     \
  TV_OUT(t, TVW_PREFIX "clmulepi64_epi128 " #imm, r);
static void clmul(tv_ctx *t) {
  TVW_T a, b, r;
  for (int i = 0; i < TVW_CLMUL_ROUNDS; i++) {
    TV_FILL(t, a, TV_BYTES);
    TV_FILL(t, b, TV_BYTES);
    if (i == 0) a = b = splat64(1ull << 63);
    if (i == 1) a = b = splat64(~0ull);
    TVW_CLMUL(0x00) TVW_CLMUL(0x01) TVW_CLMUL(0x10) TVW_CLMUL(0x11) TVW_CLMUL(0xEE) TVW_CLMUL(0xFF)
  }
}

#define TVW_AFFINE(imm)                                                      \
  {                                                                          \
    TVW_T r[2] = {TVW(gf2p8affine_epi64_epi8)(x, A, imm),                    \
                  TVW(gf2p8affineinv_epi64_epi8)(x, A, imm)};                \
    TV_OUT(t, TV_IMM_WHAT("gf2p8affine[inv] ", imm), r);                     \
  }
#define TVW_AFFINE_MASKED(imm)                                               \
  {                                                                          \
    TVW_T r[4] = {TVW(mask_gf2p8affine_epi64_epi8)(src, k, x, A, imm),       \
                  TVW(maskz_gf2p8affine_epi64_epi8)(k, x, A, imm),           \
                  TVW(mask_gf2p8affineinv_epi64_epi8)(src, k, x, A, imm),    \
                  TVW(maskz_gf2p8affineinv_epi64_epi8)(k, x, A, imm)};       \
    TV_OUT(t, "mask[z] gf2p8affine[inv] " #imm, r);                          \
  }
static void affine(tv_ctx *t) {
  for (int i = 0; i < 2; i++) {
    TV_RAND(TVW_T, x, TV_BYTES);
    TV_RAND(TVW_T, A, TV_BYTES);
    if (i == 1) A = splat64(0x0102040810204080ull); /* identity */
    TV_REP256(TVW_AFFINE)
  }
  TVW_MASK_LOOP({
    TV_RAND(TVW_T, src, TV_BYTES);
    TV_RAND(TVW_T, x, TV_BYTES);
    TV_RAND(TVW_T, A, TV_BYTES);
    TVW_AFFINE_MASKED(0x00) TVW_AFFINE_MASKED(0x63)
  })
}

void tv_family_run(tv_ctx *t) {
  TVW_AES(aesenc_epi128)
  TVW_AES(aesenclast_epi128)
  TVW_AES(aesdec_epi128)
  TVW_AES(aesdeclast_epi128)
  clmul(t);
  affine(t);
}

#endif
