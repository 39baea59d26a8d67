/* 256-bit carry-less multiply, Galois-field affine transforms and AES
 * rounds against x86 silicon (VPCLMULQDQ, GFNI with AVX-512VL/BW, VAES);
 * the cases are crypto_wide.h's. */
#include "int256_cases.h"

const char tv_family_name[] = "crypto256";

#define TVW_T __m256i
#define TVW(name) _mm256_##name
#define TVW_PREFIX "_mm256_"
#define TVW_CLMUL_ROUNDS 6
#define TVW_MASK_LOOP(...) TV_MASK256_LOOP(32, __VA_ARGS__)
#include "crypto_wide.h"
