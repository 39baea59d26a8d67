/* SSE4.2 string compares against x86 silicon: every immediate 0..127 on
 * operands drawn from a small alphabet (so that elements match and ranges
 * hold), with zeros placed for the implicit lengths, and explicit lengths
 * that include negative, zero, partial, full and out-of-range values. */
#include <immintrin.h>

#include "tv_harness.h"

const char tv_family_name[] = "string128";

/* Few distinct bytes, signed and unsigned extremes among them; the words
 * formed from them repeat as well. */
static const unsigned char k_alphabet[] = {'a', 'b', 'c', 'a', 'b', 0x7F, 0x80, 0xFF, 0x01, 'a'};

static __m128i operand(tv_ctx *t) {
  unsigned char bytes[16];
  uint64_t r = tv_rand(t);
  int zero_at = (int)(r % 3 == 0 ? 16 + (r >> 8) % 4 : (r >> 8) % 18);
  for (int i = 0; i < 16; i++) {
    uint64_t x = tv_rand(t);
    bytes[i] = k_alphabet[x % sizeof k_alphabet];
    if (x >> 40 & 1) bytes[i] = bytes[i > 0 ? i - 1 : 0]; /* runs */
  }
  if (zero_at < 16) bytes[zero_at] = 0;
  if (zero_at < 15 && (r >> 20 & 1)) bytes[zero_at + 1] = 0; /* a zero word */
  __m128i v;
  memcpy(&v, bytes, 16);
  return v;
}

static const int k_lengths[] = {INT32_MIN, -2147483647, -20, -16, -9, -8, -5, -1, 0, 1,
                                2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 20, 100, INT32_MAX};

struct results {
  int implicit[5]; /* index, carry, overflow, above, zero */
  int explicit[4]; /* index, carry, overflow, above */
  __m128i mask[2]; /* implicit, explicit */
};

#define ALL_FORMS(n)                                                         \
  {                                                                          \
    struct results r;                                                        \
    memset(&r, 0, sizeof r);                                                 \
    r.implicit[0] = _mm_cmpistri(a, b, (n));                                 \
    r.implicit[1] = _mm_cmpistrc(a, b, (n));                                 \
    r.implicit[2] = _mm_cmpistro(a, b, (n));                                 \
    r.implicit[3] = _mm_cmpistra(a, b, (n));                                 \
    r.implicit[4] = _mm_cmpistrz(a, b, (n));                                 \
    r.explicit[0] = _mm_cmpestri(a, la, b, lb, (n));                         \
    r.explicit[1] = _mm_cmpestrc(a, la, b, lb, (n));                         \
    r.explicit[2] = _mm_cmpestro(a, la, b, lb, (n));                         \
    r.explicit[3] = _mm_cmpestra(a, la, b, lb, (n));                         \
    r.mask[0] = _mm_cmpistrm(a, b, (n));                                     \
    r.mask[1] = _mm_cmpestrm(a, la, b, lb, (n));                             \
    TV_OUT(t, "string compare forms", r);                                    \
  }

void tv_family_run(tv_ctx *t) {
  const int count = sizeof k_lengths / sizeof k_lengths[0];
  for (int round = 0; round < 20; round++) {
    __m128i a = operand(t), b = operand(t);
    int la = k_lengths[tv_rand(t) % count], lb = k_lengths[tv_rand(t) % count];
    if (round % 5 == 4) b = a; /* equal strings */
    TV_REP128(ALL_FORMS, 0)
  }
}
