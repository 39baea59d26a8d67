/* Register swizzles and the 128-bit block permute. A swizzle rearranges
 * each group of four elements (a quarter for 32-bit lanes, a half for
 * 64-bit lanes) by the pattern its code names; the masked forms reach a
 * per-code kernel through their type's nine-row table (codes 0 and 8 the
 * masked copy). A code with no row takes row 0, the masked copy, rather
 * than a call through whatever follows the table; the unmasked forms give
 * zero for such a code. Elements move as bits. No SVE form exists: both
 * builds export these. */
#include "tv_neon512.h"
#include "tv_tables.h"

typedef __m512i (*tv_swizzle_kernel)(const __m512i *src, uint64_t k, const __m512i *v);

/* Byte picks of codes 1-7 (row 0 unused): position p of a group receives
 * element a, b, c, d for p = 0..3. */
#define TV_B32_(e) 4 * (e), 4 * (e) + 1, 4 * (e) + 2, 4 * (e) + 3
#define TV_B64_(e) TV_B32_(2 * (e)), TV_B32_(2 * (e) + 1)
#define TV_PICKS_(B) {B(0), B(1), B(2), B(3)}, {B(1), B(0), B(3), B(2)},             \
    {B(2), B(3), B(0), B(1)}, {B(0), B(0), B(0), B(0)}, {B(1), B(1), B(1), B(1)},     \
    {B(2), B(2), B(2), B(2)}, {B(3), B(3), B(3), B(3)}, {B(1), B(2), B(0), B(3)}
static const uint8_t k_picks32[8][16] = {TV_PICKS_(TV_B32_)};
static const uint8_t k_picks64[8][32] = {TV_PICKS_(TV_B64_)};

/* Kernels: the selected lanes from the pattern (or v itself for the
 * copy), the others from src. 32-bit kernels read k's low 16 bits,
 * 64-bit kernels its low 8. */
#define TV_SWZ_COPY_(tag, width, kt)                                         \
  static __m512i tv_swizzle_##tag##_copy(const __m512i *src, uint64_t k, const __m512i *v) { \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(*src, (kt)k, width, q, TV_QUARTERQ(*v, q))); \
  }
#define TV_SWZ32_(tag, c)                                                    \
  static __m512i tv_swizzle_##tag##_##c(const __m512i *src, uint64_t k, const __m512i *v) { \
    uint8x16_t picks = vld1q_u8(k_picks32[c]);                               \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        TV_MERGE_QUARTER(*src, (uint16_t)k, 32, q,           \
                                         vqtbl1q_u8(TV_QUARTERQ(*v, q), picks))); \
  }
#define TV_SWZ64_(tag, c)                                                    \
  static __m512i tv_swizzle_##tag##_##c(const __m512i *src, uint64_t k, const __m512i *v) { \
    const uint8x16_t picks[2] = {vld1q_u8(k_picks64[c]), vld1q_u8(k_picks64[c] + 16)}; \
    const uint8x16x2_t group[2] = {{{TV_QUARTERQ(*v, 0), TV_QUARTERQ(*v, 1)}}, \
                                   {{TV_QUARTERQ(*v, 2), TV_QUARTERQ(*v, 3)}}}; \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        TV_MERGE_QUARTER(*src, (uint8_t)k, 64, q,            \
                                         vqtbl2q_u8(group[q >> 1], picks[q & 1]))); \
  }
#define TV_SWZ_KERNELS_(tag, K)                                              \
  K(tag, 1) K(tag, 2) K(tag, 3) K(tag, 4) K(tag, 5) K(tag, 6) K(tag, 7)
#define TV_SWZ_TABLE_(table, tag)                                            \
  TV_HIDDEN const FunListEntry table[9] = {                                  \
      {0, (const void *)tv_swizzle_##tag##_copy}, {1, (const void *)tv_swizzle_##tag##_1}, \
      {2, (const void *)tv_swizzle_##tag##_2},    {3, (const void *)tv_swizzle_##tag##_3}, \
      {4, (const void *)tv_swizzle_##tag##_4},    {5, (const void *)tv_swizzle_##tag##_5}, \
      {6, (const void *)tv_swizzle_##tag##_6},    {7, (const void *)tv_swizzle_##tag##_7}, \
      {8, (const void *)tv_swizzle_##tag##_copy}}

/* The plain swizzle: codes 0 and 8 copy, 1-7 swizzle every lane, any
 * other code gives zero. The masked one: the kernel of the code's row. */
#define TV_SWZ_FORMS_(sfx, type, kt, table)                                  \
  TV_NEON512_BOTH(type, _mm512_swizzle_##sfx, (type v, int code)) {          \
    unsigned c = (unsigned)code;                                             \
    if ((c & ~8u) == 0) return v;                                            \
    if (c > 7) return (type){0};                                             \
    return ((tv_swizzle_kernel)table[c].fn)(&v, ~0ull, &v);                  \
  }                                                                          \
  TV_NEON512_BOTH(type, _mm512_mask_swizzle_##sfx, (type src, kt k, type v, int code)) { \
    return ((tv_swizzle_kernel)table[TV_SWIZZLE_ROW(code)].fn)(&src, k, &v); \
  }

#define TV_SWZ_TYPE_(sfx, type, kt, width, K, table)                         \
  TV_SWZ_COPY_(sfx, width, kt)                                               \
  TV_SWZ_KERNELS_(sfx, K)                                                    \
  TV_SWZ_TABLE_(table, sfx);                                                 \
  TV_SWZ_FORMS_(sfx, type, kt, table)

TV_SWZ_TYPE_(epi32, __m512i, __mmask16, 32, TV_SWZ32_, g_FunListSwizzleEpi32)
TV_SWZ_TYPE_(ps, __m512, __mmask16, 32, TV_SWZ32_, g_FunListSwizzlePs)
TV_SWZ_TYPE_(epi64, __m512i, __mmask8, 64, TV_SWZ64_, g_FunListSwizzleEpi64)
TV_SWZ_TYPE_(pd, __m512d, __mmask8, 64, TV_SWZ64_, g_FunListSwizzlePd)

/* Result quarter j is a's quarter (imm >> 2j) & 3; bits above 7 unused. */
#define TV_PERMUTE4F128_(sfx, type)                                          \
  TV_NEON512_BOTH(type, _mm512_permute4f128_##sfx, (type a, int imm)) {      \
    TV_RETURN_QUARTERSQ(type, q, TV_QUARTERQ(a, (imm >> 2 * q) & 3));        \
  }                                                                          \
  TV_NEON512_BOTH(type, _mm512_mask_permute4f128_##sfx, (type src, __mmask16 k, type a, int imm)) { \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, 32, q, TV_QUARTERQ(a, (imm >> 2 * q) & 3))); \
  }
TV_PERMUTE4F128_(epi32, __m512i)
TV_PERMUTE4F128_(ps, __m512)
