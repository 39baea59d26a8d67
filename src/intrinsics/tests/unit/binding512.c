/* The 512-bit unit's calls to its own functions bind directly: a program
 * that defines its own _mm512_mask_adds_epi8 and _mm512_cmpneq_epi8_mask
 * (interposing the library's exports) still gets the library's results
 * from _mm512_maskz_adds_epi8 and _mm512_mask_cmpneq_epi8_mask. */
#include <stdio.h>
#include <string.h>

#include "trovec_all.h"

static int interposed;
__m512i _mm512_mask_adds_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b) {
  (void)src, (void)k, (void)a, (void)b;
  interposed++;
  __m512i r;
  memset(&r, 0x5A, 64);
  return r;
}
__mmask64 _mm512_cmpneq_epi8_mask(__m512i a, __m512i b) {
  (void)a, (void)b;
  interposed++;
  return 0x123456789ull;
}

int main(void) {
  __m512i a, b;
  for (int i = 0; i < 64; i++) a.__i8[i] = (signed char)(i * 9 - 100), b.__i8[i] = (signed char)(i * 13 + 70);
  b.__u8[3] = a.__u8[3], b.__u8[40] = a.__u8[40];
  const uint64_t k = 0xF0F0000180000FF1ull;
  int failures = 0;

  __m512i sums = _mm512_adds_epi8(a, b), z = _mm512_maskz_adds_epi8(k, a, b);
  for (int i = 0; i < 64; i++)
    if (z.__i8[i] != (k >> i & 1 ? sums.__i8[i] : 0)) {
      fprintf(stderr, "_mm512_maskz_adds_epi8 lane %d: %d\n", i, z.__i8[i]);
      failures++;
    }
  uint64_t want = 0;
  for (int i = 0; i < 64; i++) want |= (uint64_t)(a.__i8[i] != b.__i8[i]) << i;
  uint64_t got = _mm512_mask_cmpneq_epi8_mask(k, a, b);
  if (got != (want & k)) {
    fprintf(stderr, "_mm512_mask_cmpneq_epi8_mask: %llx, want %llx\n", (unsigned long long)got,
            (unsigned long long)(want & k));
    failures++;
  }
  if (interposed) {
    fprintf(stderr, "the library called the program's definitions %d times\n", interposed);
    failures++;
  }
  return failures != 0;
}
