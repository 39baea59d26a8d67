/* AES rounds, SHA-1 and SHA-256 helpers, carry-less multiplication, the
 * GF(2^8) affine transforms and the byte multishift on 128-bit vectors. */
#ifndef TROVEC_FAM_CRYPTO_H
#define TROVEC_FAM_CRYPTO_H

/* Declares stateless round primitives that the caller chains: AES encryption runs one
   _mm_aesenc_si128 per round and _mm_aesenclast_si128 for the final one, and decryption round keys
   are first passed through _mm_aesimc_si128. */
TROVEC_API __m128i _mm_aesenc_si128(__m128i state, __m128i rk);
TROVEC_API __m128i _mm_aesenclast_si128(__m128i state, __m128i rk);
TROVEC_API __m128i _mm_aesdec_si128(__m128i state, __m128i rk);
TROVEC_API __m128i _mm_aesdeclast_si128(__m128i state, __m128i rk);
TROVEC_API __m128i _mm_aesimc_si128(__m128i a);
TROVEC_API __m128i _mm_aeskeygenassist_si128(__m128i a, int imm);
TROVEC_API __m128i _mm_sha1msg1_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_sha1msg2_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_sha1nexte_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_sha256msg1_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_sha256msg2_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_sha256rnds2_epu32(__m128i a, __m128i b, __m128i k);
/* Bits 0 and 4 of imm choose the low or high 64-bit half of a and of b. */
TROVEC_API __m128i _mm_clmulepi64_si128(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_gf2p8affine_epi64_epi8(__m128i x, __m128i A, int imm);
TROVEC_API __m128i _mm_gf2p8affineinv_epi64_epi8(__m128i x, __m128i A, int imm);
TROVEC_API __m128i _mm_multishift_epi64_epi8(__m128i ctrl, __m128i data);

#endif
