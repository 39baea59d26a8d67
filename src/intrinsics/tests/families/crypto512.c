/* 512-bit carry-less multiply, Galois-field affine transforms and AES
 * rounds against x86 silicon (VPCLMULQDQ, GFNI and VAES with AVX-512BW);
 * the cases are crypto_wide.h's. */
#include "cases512.h"

const char tv_family_name[] = "crypto512";

#define TVW_T __m512i
#define TVW(name) _mm512_##name
#define TVW_PREFIX "_mm512_"
#define TVW_CLMUL_ROUNDS 4
#define TVW_MASK_LOOP(...) TV512_MASK_LOOP(64, __VA_ARGS__)
#include "crypto_wide.h"
