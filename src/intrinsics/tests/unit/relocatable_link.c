/* Linked as `app.c trovec_avx512.o -ltrovec`: the object's own functions
 * must be the ones called, and they must work. */
#include <stdio.h>
#include <string.h>

#include "trovec_all.h"

int main(void) {
  unsigned char src[64], dst[64];
  for (int i = 0; i < 64; i++) src[i] = (unsigned char)(i * 3 + 1);
  memset(dst, 0, sizeof dst);
  _mm512_store_si512(dst, _mm512_load_si512(src));
  if (memcmp(src, dst, 64) != 0) {
    fprintf(stderr, "copy through trovec_avx512.o differs\n");
    return 1;
  }
  return 0;
}
