/* The ten aggregation kernels of the string compares and their table.
 * Each is written once over the lane type with GCC vector extensions and
 * instantiated for unsigned and signed bytes and words; equality does not
 * depend on signedness, so only the ranges kernels exist in both. */
#include "tv_string128.h"

/* tag: name prefix; T: lane type; M: signed lane type of the same width
 * (what a vector comparison yields: all ones or 0 per lane). */
#define TV_STR_LANES(tag, T, M)                                              \
  typedef T tag##_v __attribute__((vector_size(16)));                        \
  typedef M tag##_m __attribute__((vector_size(16)));                        \
  typedef M tag##_s;                                                         \
  enum { tag##_n = 16 / sizeof(T) };                                         \
  static inline tag##_m tag##_iota(void) {                                   \
    tag##_m v;                                                               \
    for (int i = 0; i < tag##_n; i++) v[i] = (M)i;                           \
    return v;                                                                \
  }                                                                          \
  /* Lanes below len. */                                                     \
  static inline tag##_m tag##_below(int len) {                               \
    return tag##_iota() < (tag##_m){} + (M)len;                              \
  }                                                                          \
  static inline tag##_v tag##_broadcast(tag##_v v, int j) {                  \
    return (tag##_v){} + v[j];                                               \
  }                                                                          \
  static inline int tag##_any(tag##_m m) {                                   \
    return vmaxvq_u32(TV_BITCAST(uint32x4_t, m)) != 0;                       \
  }                                                                          \
  static inline int tag##_all(tag##_m m) {                                   \
    return vminvq_u32(TV_BITCAST(uint32x4_t, m)) == 0xFFFFFFFFu;             \
  }

/* Lane mask -> one bit per lane through the lane-bit tables. */
static inline uint32_t bits_of_bytes(uint8x16_t m) {
  uint8x16_t b = vandq_u8(m, vld1q_u8(g_mask_epi8));
  return vaddv_u8(vget_low_u8(b)) | (uint32_t)vaddv_u8(vget_high_u8(b)) << 8;
}
static inline uint32_t bits_of_words(uint16x8_t m) {
  return vaddvq_u16(vandq_u16(m, vld1q_u16(g_mask_epi16)));
}
#define TV_BITS(tag, m)                                                      \
  (tag##_n == 16 ? bits_of_bytes(TV_BITCAST(uint8x16_t, m))                  \
                 : bits_of_words(TV_BITCAST(uint16x8_t, m)))

/* Kernels of one lane type. Ranges: b[j] lies in some pair
 * a[2k] <= b[j] <= a[2k+1] whose two bounds are both valid. */
#define TV_STR_RANGES(tag)                                                   \
  static uint32_t tag##_ranges(uint8x16_t va, int la, uint8x16_t vb, int lb) { \
    tag##_v a = TV_BITCAST(tag##_v, va), b = TV_BITCAST(tag##_v, vb);        \
    tag##_m iota = tag##_iota(), valid_a = tag##_below(la);                  \
    tag##_m even = (iota & 1) == 0;                                          \
    uint32_t r = 0;                                                          \
    for (int j = 0; j < lb; j++) {                                           \
      tag##_v bj = tag##_broadcast(b, j);                                    \
      tag##_m in = ((a <= bj) & even) | ((a >= bj) & ~even);                 \
      in &= valid_a;                                                         \
      in &= __builtin_shuffle(in, iota ^ 1); /* both bounds of the pair */   \
      r |= (uint32_t)tag##_any(in) << j;                                     \
    }                                                                        \
    return r;                                                                \
  }

#define TV_STR_EQUALITY(tag)                                                 \
  /* Equal any: b[j] equals some valid a[i]. */                              \
  static uint32_t tag##_equal_any(uint8x16_t va, int la, uint8x16_t vb, int lb) { \
    tag##_v a = TV_BITCAST(tag##_v, va), b = TV_BITCAST(tag##_v, vb);        \
    tag##_m valid_a = tag##_below(la);                                       \
    uint32_t r = 0;                                                          \
    for (int j = 0; j < lb; j++)                                             \
      r |= (uint32_t)tag##_any((a == tag##_broadcast(b, j)) & valid_a) << j; \
    return r;                                                                \
  }                                                                          \
  /* Equal each: equal where both are valid, true where neither is. */       \
  static uint32_t tag##_equal_each(uint8x16_t va, int la, uint8x16_t vb, int lb) { \
    tag##_v a = TV_BITCAST(tag##_v, va), b = TV_BITCAST(tag##_v, vb);        \
    tag##_m valid_a = tag##_below(la), valid_b = tag##_below(lb);            \
    tag##_m m = (valid_a & valid_b & (a == b)) | ~(valid_a | valid_b);       \
    return TV_BITS(tag, m);                                                  \
  }                                                                          \
  /* Equal ordered: bit j when a occurs in b at j: for every k with          \
   * j + k < n, a[k] is invalid or (b[j + k] is valid and equals it). */     \
  static uint32_t tag##_equal_ordered(uint8x16_t va, int la, uint8x16_t vb, int lb) { \
    tag##_v a = TV_BITCAST(tag##_v, va), b = TV_BITCAST(tag##_v, vb);        \
    tag##_m iota = tag##_iota(), done = ~tag##_below(la);                    \
    uint32_t r = 0;                                                          \
    for (int j = 0; j < tag##_n; j++) {                                      \
      tag##_m at = iota + (tag##_s)j; /* positions j + k in b */             \
      tag##_v shifted = __builtin_shuffle(b, (tag##_v){}, at);               \
      tag##_m ok = done | (at >= (tag##_m){} + (tag##_s)tag##_n) |           \
                   ((at < (tag##_m){} + (tag##_s)lb) & (a == shifted));      \
      r |= (uint32_t)tag##_all(ok) << j;                                     \
    }                                                                        \
    return r;                                                                \
  }

TV_STR_LANES(ub, uint8_t, int8_t)
TV_STR_LANES(uw, uint16_t, int16_t)
TV_STR_LANES(sb, int8_t, int8_t)
TV_STR_LANES(sw, int16_t, int16_t)
TV_STR_EQUALITY(ub)
TV_STR_EQUALITY(uw)
TV_STR_RANGES(ub)
TV_STR_RANGES(uw)
TV_STR_RANGES(sb)
TV_STR_RANGES(sw)

TV_HIDDEN const FunListEntry g_FunListCmpStr[16] = {
    {0, ub_equal_any},      {1, uw_equal_any},      {2, ub_equal_any},
    {3, uw_equal_any},      {4, ub_ranges},         {5, uw_ranges},
    {6, sb_ranges},         {7, sw_ranges},         {8, ub_equal_each},
    {9, uw_equal_each},     {10, ub_equal_each},    {11, uw_equal_each},
    {12, ub_equal_ordered}, {13, uw_equal_ordered}, {14, ub_equal_ordered},
    {15, uw_equal_ordered},
};
