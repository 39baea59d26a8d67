/* 256-bit permutes across the halves: by index vector over one table
 * (permutexvar, permutevar8x32) or two (permutex2var), by immediate over
 * 64-bit elements (permute4x64, permutex) and over 128-bit blocks
 * (permute2f128 and permute2x128, the shuffle_f32x4 family).
 *
 * Each result half is one TBL over the 32 bytes of a (or the 64 bytes of
 * a then b), with byte indices made from the element indices (see
 * perm_common.h), or a load of the chosen block. An index element keeps
 * only the bits that number its table's elements: log2 of 32, 16, 8 or 4
 * for one table, one bit more (the b select) for two. The masked forms
 * select the computed half; mask2 keeps the index element itself. */
#include "perm_common.h"

/* One-table permutes: element i of the result is a[idx_i AND (n - 1)]. */
#define TV_XVAR(a, idx, wlog, n) vqtbl2q_u8(TV_TABLE32(a), tv_elem_index(TV_HALFQ(idx, h), wlog, (n) - 1))
#define TV_PERMUTEXVAR(sfx, type, kt, w, wlog, n)                            \
  TV_N256_FORMS3(TV_NEON256, type, permutexvar_##sfx, kt, w, TV_XVAR(a, idx, wlog, n), __m256i idx, type a)
TV_PERMUTEXVAR(epi8, __m256i, __mmask32, 8, 0, 32)
TV_PERMUTEXVAR(epi16, __m256i, __mmask16, 16, 1, 16)
TV_PERMUTEXVAR(epi32, __m256i, __mmask8, 32, 2, 8)
TV_PERMUTEXVAR(ps, __m256, __mmask8, 32, 2, 8)
TV_PERMUTEXVAR(epi64, __m256i, __mmask8, 64, 3, 4)
TV_PERMUTEXVAR(pd, __m256d, __mmask8, 64, 3, 4)
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_permutevar8x32_epi32, TV_XVAR(a, idx, 2, 8), __m256i a, __m256i idx)
TV_N256_PLAIN(TV_NEON256, __m256, _mm256_permutevar8x32_ps, TV_XVAR(a, idx, 2, 8), __m256 a, __m256i idx)

/* Two-table permutes: idx_i AND (2n - 1) numbers the elements of a then
 * b. Masked forms keep a (mask), zero (maskz) or idx (mask2). */
#define TV_X2VAR(wlog, n) vqtbl4q_u8(TV_TABLE64(a, b), tv_elem_index(TV_HALFQ(idx, h), wlog, 2 * (n) - 1))
#define TV_PERMUTEX2VAR(sfx, type, kt, w, wlog, n)                           \
  TV_N256_PLAIN(TV_NEON256, type, _mm256_permutex2var_##sfx, TV_X2VAR(wlog, n), type a, __m256i idx, type b) \
  TV_NEON256(type, _mm256_mask_permutex2var_##sfx, (type a, kt k, __m256i idx, type b)) { \
    TV_RETURN_HALVESQ(type, h, TV_MERGE_HALF(a, k, w, h, TV_X2VAR(wlog, n))); \
  }                                                                          \
  TV_NEON256(type, _mm256_mask2_permutex2var_##sfx, (type a, __m256i idx, kt k, type b)) { \
    TV_RETURN_HALVESQ(type, h, TV_MERGE_HALF(idx, k, w, h, TV_X2VAR(wlog, n))); \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_permutex2var_##sfx, (kt k, type a, __m256i idx, type b)) { \
    TV_RETURN_HALVESQ(type, h, TV_ZERO_HALF(k, w, h, TV_X2VAR(wlog, n)));    \
  }
TV_PERMUTEX2VAR(epi8, __m256i, __mmask32, 8, 0, 32)
TV_PERMUTEX2VAR(epi16, __m256i, __mmask16, 16, 1, 16)
TV_PERMUTEX2VAR(epi32, __m256i, __mmask8, 32, 2, 8)
TV_PERMUTEX2VAR(ps, __m256, __mmask8, 32, 2, 8)
TV_PERMUTEX2VAR(epi64, __m256i, __mmask8, 64, 3, 4)
TV_PERMUTEX2VAR(pd, __m256d, __mmask8, 64, 3, 4)

/* 64-bit elements by immediate: element i is a[(imm >> 2i) AND 3]. */
#define TV_FIELD2(imm, i) (((unsigned)(imm) >> (2 * (i))) & 3)
#define TV_X64(a, imm) vqtbl2q_u8(TV_TABLE32(a), tv_pick64_index(TV_FIELD2(imm, 2 * h), TV_FIELD2(imm, 2 * h + 1)))
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_permute4x64_epi64, TV_X64(a, imm), __m256i a, int imm)
TV_N256_PLAIN(TV_NEON256, __m256d, _mm256_permute4x64_pd, TV_X64(a, imm), __m256d a, int imm)
TV_N256_FORMS3(TV_NEON256, __m256i, permutex_epi64, __mmask8, 64, TV_X64(a, imm), __m256i a, int imm)
TV_N256_FORMS3(TV_NEON256, __m256d, permutex_pd, __mmask8, 64, TV_X64(a, imm), __m256d a, int imm)

/* 128-bit blocks. permute2f128/2x128: nibble h of imm makes result half
 * h: bit 3 zeroes it, else bit 1 picks b over a and bit 0 the high half
 * (bit 2 is ignored). The block shuffles (shuffle_f32x4 and kin): the low half comes from a, the
 * high half from b, bit h of imm picking that operand's high half. */
static inline uint8x16_t block2(const __m256i *a, const __m256i *b, unsigned c) {
  const uint8_t *from = ((c & 2) ? b : a)->__u8 + 16 * (c & 1);
  return vandq_u8(vld1q_u8(from), vdupq_n_u8((uint8_t)(((c >> 3) & 1) - 1)));
}
#define TV_BLOCK2(a, b, imm)                                                 \
  block2((const __m256i *)&(a), (const __m256i *)&(b), ((unsigned)(imm) >> (4 * h)) & 15)
#define TV_PERMUTE2(name, type)                                              \
  TV_N256_PLAIN(TV_NEON256, type, name, TV_BLOCK2(a, b, imm), type a, type b, int imm)
TV_PERMUTE2(_mm256_permute2f128_pd, __m256d)
TV_PERMUTE2(_mm256_permute2f128_ps, __m256)
TV_PERMUTE2(_mm256_permute2f128_si256, __m256i)
TV_PERMUTE2(_mm256_permute2x128_si256, __m256i)

#define TV_BLOCK_SHUF(a, b, imm) vld1q_u8((h ? (b).__u8 : (a).__u8) + 16 * TV_FIELD1(imm, h))
#define TV_FIELD1(imm, i) (((unsigned)(imm) >> (i)) & 1)
TV_N256_FORMS3(TV_NEON256, __m256, shuffle_f32x4, __mmask8, 32, TV_BLOCK_SHUF(a, b, imm), __m256 a, __m256 b, int imm)
TV_N256_FORMS3(TV_NEON256, __m256i, shuffle_i32x4, __mmask8, 32, TV_BLOCK_SHUF(a, b, imm), __m256i a, __m256i b, int imm)
TV_N256_FORMS3(TV_NEON256, __m256d, shuffle_f64x2, __mmask8, 64, TV_BLOCK_SHUF(a, b, imm), __m256d a, __m256d b, int imm)
TV_N256_FORMS3(TV_NEON256, __m256i, shuffle_i64x2, __mmask8, 64, TV_BLOCK_SHUF(a, b, imm), __m256i a, __m256i b, int imm)
