/* 256-bit element alignment across the halves: the 16 dwords (8 qwords)
 * of b then a, and the result is elements s to s + 7 (s + 3) of it, with
 * s = imm AND 7 (imm AND 3): only the bits that count the elements are
 * read, so every immediate, negative ones included, names a shift. Each
 * result half is one TBL over the 64 bytes of b then a. */
#include "perm_common.h"

#define TV_ALIGN(wlog, s) vqtbl4q_u8(TV_TABLE64(b, a), vaddq_u8(tv_iota16(), vdupq_n_u8((uint8_t)(((s) << (wlog)) + 16 * h))))
TV_N256_FORMS3(TV_NEON256, __m256i, alignr_epi32, __mmask8, 32, TV_ALIGN(2, (unsigned)imm & 7), __m256i a, __m256i b, int imm)
TV_N256_FORMS3(TV_NEON256, __m256i, alignr_epi64, __mmask8, 64, TV_ALIGN(3, (unsigned)imm & 3), __m256i a, __m256i b, int imm)
