/* x86 intrinsics code built against the installed libtrovec (or
 * libtrovec512). Prints the version the library reports. */
#include <stdio.h>

#include <immintrin.h>

int main(void)
{
    __m128i sum = _mm_add_epi32(_mm_set_epi32(4, 3, 2, 1), _mm_set_epi32(40, 30, 20, 10));
    int lanes[4];
    _mm_storeu_si128((__m128i *)lanes, sum);
    if (lanes[0] != 11 || lanes[1] != 22 || lanes[2] != 33 || lanes[3] != 44) {
        fprintf(stderr, "wrong sum %d %d %d %d\n", lanes[0], lanes[1], lanes[2], lanes[3]);
        return 1;
    }
    ProductVersionRecord version;
    if (VECLAR_GetProductVersion(&version) != 0)
        return 1;
    printf("trovec %s\n", version.componentVersion);
    return 0;
}
