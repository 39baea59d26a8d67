/* A small program written for x86 intrinsics: it checksums a message,
 * compares its two halves and prints a few statistics. The same source
 * builds on x86 against the compiler's headers and on AArch64 against
 * trovec's. */
#include <immintrin.h>
#include <stdio.h>
#include <string.h>

static const char k_message[64] =
    "The quick brown fox jumps over the lazy dog, then naps at noon.";

int main(void) {
  /* Cast, as C++ needs it: the sample is also compiled as C++. */
  unsigned char *buf = (unsigned char *)_mm_malloc(sizeof k_message, 16);
  if (buf == NULL) return 1;
  memcpy(buf, k_message, sizeof k_message);

  /* CRC-32C over 8-byte words, as storage code does. */
  unsigned long long crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < sizeof k_message; i += 8) {
    unsigned long long word;
    memcpy(&word, buf + i, 8);
    crc = _mm_crc32_u64(crc, word);
  }

  /* Sum of absolute differences between the two halves (MMX). */
  unsigned sad = 0;
  for (size_t i = 0; i < 32; i += 8) {
    __m64 a, b;
    memcpy(&a, buf + i, 8);
    memcpy(&b, buf + 32 + i, 8);
    sad += (unsigned)_mm_cvtsi64_si32(_mm_sad_pu8(a, b));
  }

  /* A 16-bit dot product with pair sums, and the set bits of the text. */
  int dot = 0, bits = 0;
  for (size_t i = 0; i < 64; i += 8) {
    __m64 a, b;
    memcpy(&a, buf + i, 8);
    memcpy(&b, buf + (56 - i), 8);
    __m64 pairs = _mm_madd_pi16(a, b);
    dot += _mm_cvtsi64_si32(pairs) + _mm_cvtsi64_si32(_mm_srli_si64(pairs, 32));
    bits += (int)_mm_popcnt_u64((unsigned long long)_mm_cvtm64_si64(a));
  }

  /* 128-bit loads and stores: reverse the order of the four words. */
  __m128 words = _mm_loadr_ps((const float *)buf);
  unsigned char reversed[16];
  _mm_storeu_ps((float *)reversed, words);

  /* Bit gathering and the rounding-control word. */
  unsigned long long vowels = _pext_u64(0x6F6C6C6568ull, 0x1F1F1F1F1Full);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
  volatile float one = 1.0f, three = 3.0f;
  float third_up = one / three;
  unsigned mode = _MM_GET_ROUNDING_MODE();
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  unsigned third_bits;
  memcpy(&third_bits, &third_up, 4);

  printf("crc32c=%08llx sad=%u dot=%d bits=%d\n", crc ^ 0xFFFFFFFFu, sad, dot, bits);
  printf("reversed=%.4s%.4s%.4s%.4s pext=%llx round-up(1/3)=%08x mode=%#x\n",
         (char *)reversed, (char *)reversed + 4, (char *)reversed + 8,
         (char *)reversed + 12, vowels, third_bits, mode);
  _mm_free(buf);
  return 0;
}
