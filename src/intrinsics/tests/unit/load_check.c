/* Links a library and calls into it: loads only at the library's own SVE
 * vector length (the library checks that itself when it is loaded). */
#include <stdio.h>

#include "trovec_all.h"

int main(void) {
  __m256i z = _mm256_setzero_si256();
  unsigned char bytes[32];
  __builtin_memcpy(bytes, &z, 32);
  for (int i = 0; i < 32; i++)
    if (bytes[i]) return 1;
  puts("loaded");
  return 0;
}
