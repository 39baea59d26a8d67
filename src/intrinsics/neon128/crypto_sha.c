/* SHA-1 and SHA-256 message-schedule and round helpers, in 32-bit integer
 * arithmetic on the dwords (dword 3 is the x86 definition's first word). */
#include "tv_internal.h"

static inline uint32_t rol32(uint32_t x, unsigned n) {
  return (x << n) | (x >> (32 - n));
}
static inline uint32_t ror32(uint32_t x, unsigned n) {
  return (x >> n) | (x << (32 - n));
}

TROVEC_API __m128i _mm_sha1msg1_epu32(__m128i a, __m128i b) {
  __m128i r;
  r.__u32[3] = a.__u32[1] ^ a.__u32[3];
  r.__u32[2] = a.__u32[0] ^ a.__u32[2];
  r.__u32[1] = b.__u32[3] ^ a.__u32[1];
  r.__u32[0] = b.__u32[2] ^ a.__u32[0];
  return r;
}

TROVEC_API __m128i _mm_sha1msg2_epu32(__m128i a, __m128i b) {
  __m128i r;
  r.__u32[3] = rol32(a.__u32[3] ^ b.__u32[2], 1);
  r.__u32[2] = rol32(a.__u32[2] ^ b.__u32[1], 1);
  r.__u32[1] = rol32(a.__u32[1] ^ b.__u32[0], 1);
  r.__u32[0] = rol32(a.__u32[0] ^ r.__u32[3], 1);
  return r;
}

TROVEC_API __m128i _mm_sha1nexte_epu32(__m128i a, __m128i b) {
  b.__u32[3] += rol32(a.__u32[3], 30);
  return b;
}

static inline uint32_t sigma0(uint32_t x) {
  return ror32(x, 7) ^ ror32(x, 18) ^ (x >> 3);
}
static inline uint32_t sigma1(uint32_t x) {
  return ror32(x, 17) ^ ror32(x, 19) ^ (x >> 10);
}

TROVEC_API __m128i _mm_sha256msg1_epu32(__m128i a, __m128i b) {
  __m128i r;
  r.__u32[3] = a.__u32[3] + sigma0(b.__u32[0]);
  r.__u32[2] = a.__u32[2] + sigma0(a.__u32[3]);
  r.__u32[1] = a.__u32[1] + sigma0(a.__u32[2]);
  r.__u32[0] = a.__u32[0] + sigma0(a.__u32[1]);
  return r;
}

TROVEC_API __m128i _mm_sha256msg2_epu32(__m128i a, __m128i b) {
  __m128i r;
  r.__u32[0] = a.__u32[0] + sigma1(b.__u32[2]);
  r.__u32[1] = a.__u32[1] + sigma1(b.__u32[3]);
  r.__u32[2] = a.__u32[2] + sigma1(r.__u32[0]);
  r.__u32[3] = a.__u32[3] + sigma1(r.__u32[1]);
  return r;
}

/* Two rounds: a holds C, D, G, H and b holds A, B, E, F (dwords 3, 2, 1, 0);
 * the two W + K inputs are the low dwords of k. Returns A, B, E, F. */
TROVEC_API __m128i _mm_sha256rnds2_epu32(__m128i a, __m128i b, __m128i k) {
  uint32_t A = b.__u32[3], B = b.__u32[2], C = a.__u32[3], D = a.__u32[2];
  uint32_t E = b.__u32[1], F = b.__u32[0], G = a.__u32[1], H = a.__u32[0];
  for (int i = 0; i < 2; i++) {
    uint32_t ch = (E & F) ^ (~E & G);
    uint32_t maj = (A & B) ^ (A & C) ^ (B & C);
    uint32_t s1 = ror32(E, 6) ^ ror32(E, 11) ^ ror32(E, 25);
    uint32_t s0 = ror32(A, 2) ^ ror32(A, 13) ^ ror32(A, 22);
    uint32_t t = ch + s1 + k.__u32[i] + H;
    H = G, G = F, F = E, E = t + D;
    D = C, C = B, B = A, A = t + maj + s0;
  }
  __m128i r;
  r.__u32[3] = A, r.__u32[2] = B, r.__u32[1] = E, r.__u32[0] = F;
  return r;
}
