/* Calls _mm_cvtsbh_ss with bfloat16 bits copied into a __bfloat16. Built by
 * clang at its default AArch64 target, where __bfloat16 is the one-half
 * aggregate instead of __bf16, and linked with the GCC-built library: the
 * bits must arrive where the library reads them (h0), so each result is
 * exactly the float whose upper half they are. */
#include <immintrin.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

int main(void) {
  static const uint16_t patterns[] = {0x3F80, 0xC0A0, 0x4049, 0x0001, 0x7F80, 0x8000};
  int failed = 0;
  for (size_t i = 0; i < sizeof patterns / sizeof patterns[0]; i++) {
    __bfloat16 b;
    memcpy(&b, &patterns[i], sizeof b);
    float f = _mm_cvtsbh_ss(b);
    uint32_t bits;
    memcpy(&bits, &f, sizeof bits);
    if (bits != (uint32_t)patterns[i] << 16) {
      printf("_mm_cvtsbh_ss(0x%04x) = 0x%08x, expected 0x%08x\n", patterns[i], bits,
             (uint32_t)patterns[i] << 16);
      failed = 1;
    }
  }
  if (!failed) puts("bfloat16 scalars reach the library intact");
  return failed;
}
