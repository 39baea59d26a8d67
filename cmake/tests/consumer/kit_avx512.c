/* Linked with the installed trovec_avx512.o and -ltrovec: a 512-bit copy
 * through the object's functions. */
#include <stdio.h>
#include <string.h>

#include <immintrin.h>

int main(void)
{
    unsigned char src[64], dst[64];
    for (int i = 0; i < 64; i++)
        src[i] = (unsigned char)(i * 7 + 3);
    memset(dst, 0, sizeof dst);
    _mm512_store_si512(dst, _mm512_load_si512(src));
    if (memcmp(src, dst, sizeof dst) != 0) {
        fprintf(stderr, "512-bit copy differs\n");
        return 1;
    }
    printf("trovec_avx512 ok\n");
    return 0;
}
