/* Cryptographic and carry-less family against x86 silicon (AES-NI, SHA,
 * PCLMULQDQ, GFNI, AVX512-VBMI): random states and keys for the AES rounds,
 * random message words for the SHA helpers, and every 8-bit immediate of
 * the key-generation assist, carry-less multiply and affine transforms. */
#include <immintrin.h>

#include "tv_harness.h"

const char tv_family_name[] = "crypto";

static __m128i rand128(tv_ctx *t, enum tv_lanes lanes) {
  __m128i v;
  tv_fill(t, &v, 16, lanes);
  return v;
}

#define BINARY(fn)                                             \
  for (int i = 0; i < TV_ROUNDS; i++) {                        \
    __m128i a = rand128(t, TV_BYTES), b = rand128(t, TV_BYTES); \
    __m128i r = fn(a, b);                                      \
    TV_OUT(t, #fn, r);                                         \
  }

static void aes(tv_ctx *t) {
  BINARY(_mm_aesenc_si128)
  BINARY(_mm_aesenclast_si128)
  BINARY(_mm_aesdec_si128)
  BINARY(_mm_aesdeclast_si128)
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a = rand128(t, TV_BYTES);
    __m128i r = _mm_aesimc_si128(a);
    TV_OUT(t, "_mm_aesimc_si128", r);
  }
}

static void sha(tv_ctx *t) {
  BINARY(_mm_sha1msg1_epu32)
  BINARY(_mm_sha1msg2_epu32)
  BINARY(_mm_sha1nexte_epu32)
  BINARY(_mm_sha256msg1_epu32)
  BINARY(_mm_sha256msg2_epu32)
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i a = rand128(t, TV_BYTES), b = rand128(t, TV_BYTES);
    __m128i k = rand128(t, TV_BYTES);
    __m128i r = _mm_sha256rnds2_epu32(a, b, k);
    TV_OUT(t, "_mm_sha256rnds2_epu32", r);
  }
}

/* One immediate of each immediate form, on the round's operands. */
#define WITH_IMM(n)                                                          \
  {                                                                          \
    __m128i r[4] = {_mm_aeskeygenassist_si128(a, (n)),                       \
                    _mm_clmulepi64_si128(a, b, (n)),                         \
                    _mm_gf2p8affine_epi64_epi8(a, b, (n)),                   \
                    _mm_gf2p8affineinv_epi64_epi8(a, b, (n))};               \
    TV_OUT(t, "keygenassist/clmul/affine/affineinv", r);                     \
  }

static void immediates(tv_ctx *t) {
  for (int i = 0; i < 3; i++) {
    __m128i a = rand128(t, TV_BYTES), b = rand128(t, TV_BYTES);
    if (i == 2) b = _mm_set1_epi64x(0x0102040810204080LL); /* identity */
    TV_REP256(WITH_IMM)
  }
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m128i ctrl = rand128(t, TV_BYTES), data = rand128(t, TV_BYTES);
    __m128i r = _mm_multishift_epi64_epi8(ctrl, data);
    TV_OUT(t, "_mm_multishift_epi64_epi8", r);
  }
}

void tv_family_run(tv_ctx *t) {
  aes(t);
  sha(t);
  immediates(t);
}
