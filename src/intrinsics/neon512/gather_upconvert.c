/* 512-bit up-converting gathers and loads, and the extended scatters, on
 * NEON.
 *
 * Gathers and loads on 32-bit lanes take their elements by the conversion
 * code (integers: 0 32-bit, 1/2 unsigned/signed byte, 3/4 unsigned/signed
 * 16-bit, widened; floats: 0 the pattern, 1 half precision, 2/3
 * unsigned/signed byte, 4/5 unsigned/signed 16-bit, converted exactly).
 * Every lane's address is computed first; then only the selected lanes
 * read and convert their element, so a masked-off lane may point
 * anywhere. A code outside the table reads nothing and gives 0 in the
 * lanes it would load. The 64-bit forms ignore the code.
 *
 * The loads place element e(i) in lane i by the broadcast code: 0 e = i,
 * 1 e = 0, 2 e = i mod 4; a masked load reads only the elements its
 * selected lanes take; any other broadcast code reads nothing and gives
 * 0 in those lanes.
 *
 * The extended scatters of 32-bit elements store each selected element as
 * the extended stores convert it for the same code (packed by the
 * exported _mm512_extstore_*, then scattered with its converted size), in
 * ascending lane order; a code outside the table writes nothing. The hint
 * of every form is accepted and ignored. */
#include <arm_neon.h>

#include "gather_scatter.h"
#include "tv_neon512.h"

/* How an element becomes a 32-bit lane. */
enum { TV_UP_RAW32, TV_UP_U8, TV_UP_S8, TV_UP_U16, TV_UP_S16, TV_UP_F16, TV_UP_U8F, TV_UP_S8F, TV_UP_U16F, TV_UP_S16F, TV_UP_NONE };
static const signed char tv_up_epi32[5] = {TV_UP_RAW32, TV_UP_U8, TV_UP_S8, TV_UP_U16, TV_UP_S16};
static const signed char tv_up_ps[6] = {TV_UP_RAW32, TV_UP_F16, TV_UP_U8F, TV_UP_S8F, TV_UP_U16F, TV_UP_S16F};
static const unsigned char tv_up_size[TV_UP_NONE] = {4, 1, 1, 2, 2, 2, 1, 1, 2, 2};
static inline int tv_up_kind(int conv, int is_ps) {
  if (is_ps) return (unsigned)conv < 6 ? tv_up_ps[conv] : TV_UP_NONE;
  return (unsigned)conv < 5 ? tv_up_epi32[conv] : TV_UP_NONE;
}

/* One element type read at each selected lane's address and converted;
 * the code is decoded once, each case a loop of its own. */
#define TV_UP_CASE(kind, T, x, expr)                                          \
  case kind:                                                                  \
    for (int i = 0; i < n; i++)                                               \
      if (k >> i & 1) {                                                       \
        T x;                                                                  \
        memcpy(&x, addr[i], sizeof x);                                        \
        out[i] = (expr);                                                      \
      }                                                                       \
    break;
static inline uint32_t tv_f32_bits(float f) {
  uint32_t u;
  memcpy(&u, &f, 4);
  return u;
}
static inline uint32_t tv_f16_to_f32_bits(uint16_t h) {
  return vgetq_lane_u32(vreinterpretq_u32_f32(vcvt_f32_f16(vreinterpret_f16_u16(vdup_n_u16(h)))), 0);
}
/* Selected lanes of out (n 32-bit lanes): 0 where the kind is none. */
static inline void tv_upconvert(uint32_t *out, uint64_t k, const char *const *addr, int n, int kind) {
  switch (kind) {
    TV_UP_CASE(TV_UP_RAW32, uint32_t, x, x)
    TV_UP_CASE(TV_UP_U8, uint8_t, x, (uint32_t)x)
    TV_UP_CASE(TV_UP_S8, int8_t, x, (uint32_t)(int32_t)x)
    TV_UP_CASE(TV_UP_U16, uint16_t, x, (uint32_t)x)
    TV_UP_CASE(TV_UP_S16, int16_t, x, (uint32_t)(int32_t)x)
    TV_UP_CASE(TV_UP_F16, uint16_t, x, tv_f16_to_f32_bits(x))
    TV_UP_CASE(TV_UP_U8F, uint8_t, x, tv_f32_bits((float)x))
    TV_UP_CASE(TV_UP_S8F, int8_t, x, tv_f32_bits((float)x))
    TV_UP_CASE(TV_UP_U16F, uint16_t, x, tv_f32_bits((float)x))
    TV_UP_CASE(TV_UP_S16F, int16_t, x, tv_f32_bits((float)x))
    default:
      for (int i = 0; i < n; i++)
        if (k >> i & 1) out[i] = 0;
      break;
  }
}
/* The lane addresses of n lanes. */
static inline void tv_lane_addrs(const char **addr, const int32_t *i32, const int64_t *i64, const void *base,
                                 int scale, int n) {
  for (int i = 0; i < n; i++) addr[i] = tv_lane_addr(base, tv_lane_index(i32, i64, i), scale);
}

#define TV_I32(v) (v).__i32, NULL
#define TV_I64(v) NULL, (v).__i64

/* 32-bit lanes gathered with conversion: n lanes (8 for the lower-half
 * forms, whose lanes 8-15 are 0), r starting as src or zero. */
static inline void tv_extgather(void *r, uint64_t k, const int32_t *i32, const int64_t *i64, const void *base,
                                int conv, int scale, int is_ps, int n) {
  const char *addr[16];
  tv_lane_addrs(addr, i32, i64, base, scale, n);
  tv_upconvert((uint32_t *)r, k, addr, n, tv_up_kind(conv, is_ps));
}
#define TV_EXTGATHER(F, F_MASK, name, type, ctype, IDXSEL, is_ps, n, kt)      \
  F(type, _mm512_##name, (__m512i vindex, void const *base_addr, ctype conv, int scale, int hint)) { \
    (void)hint;                                                               \
    type r;                                                                   \
    if (n < 16) memset(&r, 0, sizeof r);                                      \
    tv_extgather(&r, 0xFFFF, IDXSEL(vindex), base_addr, (int)conv, scale, is_ps, n); \
    return r;                                                                 \
  }                                                                           \
  F_MASK(type, _mm512_mask_##name,                                            \
         (type src, kt k, __m512i vindex, void const *base_addr, ctype conv, int scale, int hint)) { \
    (void)hint;                                                               \
    type r = src;                                                             \
    if (n < 16) memset(r.__u8 + 32, 0, 32);                                   \
    tv_extgather(&r, k, IDXSEL(vindex), base_addr, (int)conv, scale, is_ps, n); \
    return r;                                                                 \
  }
TV_EXTGATHER(TV_NEON512, TV_NEON512_BOTH, i32extgather_epi32, __m512i, _MM_UPCONV_EPI32_ENUM, TV_I32, 0, 16, __mmask16)
TV_EXTGATHER(TV_NEON512, TV_NEON512_BOTH, i32extgather_ps, __m512, _MM_UPCONV_PS_ENUM, TV_I32, 1, 16, __mmask16)
TV_EXTGATHER(TV_NEON512_BOTH, TV_NEON512_BOTH, i64extgather_epi32lo, __m512i, _MM_UPCONV_EPI32_ENUM, TV_I64, 0, 8,
             __mmask8)
TV_EXTGATHER(TV_NEON512_BOTH, TV_NEON512_BOTH, i64extgather_pslo, __m512, _MM_UPCONV_PS_ENUM, TV_I64, 1, 8,
             __mmask8)

/* 64-bit lanes: the plain gathers; the code is ignored. */
#define TV_EXTGATHER64(F, name, type, ctype, IDXSEL)                          \
  F(type, _mm512_##name, (__m512i vindex, void const *base_addr, ctype conv, int scale, int hint)) { \
    (void)conv, (void)hint;                                                   \
    type r;                                                                   \
    tv_gather_lanes(&r, 0xFF, IDXSEL(vindex), base_addr, scale, 8, 8);        \
    return r;                                                                 \
  }                                                                           \
  TV_NEON512_BOTH(type, _mm512_mask_##name,                                   \
                  (type src, __mmask8 k, __m512i vindex, void const *base_addr, ctype conv, int scale, int hint)) { \
    (void)conv, (void)hint;                                                   \
    tv_gather_lanes(&src, k, IDXSEL(vindex), base_addr, scale, 8, 8);         \
    return src;                                                               \
  }
TV_EXTGATHER64(TV_NEON512_BOTH, i64extgather_epi64, __m512i, _MM_UPCONV_EPI64_ENUM, TV_I64)
TV_EXTGATHER64(TV_NEON512_BOTH, i64extgather_pd, __m512d, _MM_UPCONV_PD_ENUM, TV_I64)
TV_EXTGATHER64(TV_NEON512, i32loextgather_epi64, __m512i, _MM_UPCONV_EPI64_ENUM, TV_I32)
TV_EXTGATHER64(TV_NEON512, i32loextgather_pd, __m512d, _MM_UPCONV_PD_ENUM, TV_I32)

/* Extended scatters of 32-bit elements: each element converted as the
 * extended store of the same code converts it. */
static inline int tv_downconv_size(int conv, int is_ps) {
  if (is_ps) return conv == 0 ? 4 : conv == 1 || conv == 4 || conv == 5 ? 2 : conv == 2 || conv == 3 ? 1 : 0;
  return conv == 0 ? 4 : conv == 1 || conv == 2 ? 1 : conv == 3 || conv == 4 ? 2 : 0;
}
#define TV_EXTSCATTER(F, F_MASK, name, type, ctype, store, IDXSEL, is_ps, n, kt) \
  static inline void tv_##name(void *base, uint64_t k, __m512i vindex, type a, int conv, int scale) { \
    int size = tv_downconv_size(conv, is_ps);                                 \
    if (!size || !(k & ((1u << (n)) - 1))) return;                            \
    unsigned char packed[64] __attribute__((aligned(16)));                    \
    store(packed, a, (ctype)conv, 0);                                         \
    switch (size) {                                                           \
      case 4: tv_scatter_lanes(base, k, IDXSEL(vindex), packed, scale, 4, n); break; \
      case 2: tv_scatter_lanes(base, k, IDXSEL(vindex), packed, scale, 2, n); break; \
      default: tv_scatter_lanes(base, k, IDXSEL(vindex), packed, scale, 1, n); break; \
    }                                                                         \
  }                                                                           \
  F(void, _mm512_##name, (void *base_addr, __m512i vindex, type a, ctype conv, int scale, int hint)) { \
    (void)hint;                                                               \
    tv_##name(base_addr, 0xFFFF, vindex, a, (int)conv, scale);                \
  }                                                                           \
  F_MASK(void, _mm512_mask_##name,                                            \
         (void *base_addr, kt k, __m512i vindex, type a, ctype conv, int scale, int hint)) { \
    (void)hint;                                                               \
    tv_##name(base_addr, k, vindex, a, (int)conv, scale);                     \
  }
TV_EXTSCATTER(TV_NEON512, TV_NEON512_BOTH, i32extscatter_epi32, __m512i, _MM_DOWNCONV_EPI32_ENUM,
              _mm512_extstore_epi32, TV_I32, 0, 16, __mmask16)
TV_EXTSCATTER(TV_NEON512, TV_NEON512_BOTH, i32extscatter_ps, __m512, _MM_DOWNCONV_PS_ENUM, _mm512_extstore_ps,
              TV_I32, 1, 16, __mmask16)
TV_EXTSCATTER(TV_NEON512_BOTH, TV_NEON512_BOTH, i64extscatter_epi32lo, __m512i, _MM_DOWNCONV_EPI32_ENUM,
              _mm512_extstore_epi32, TV_I64, 0, 8, __mmask8)
TV_EXTSCATTER(TV_NEON512_BOTH, TV_NEON512_BOTH, i64extscatter_pslo, __m512, _MM_DOWNCONV_PS_ENUM,
              _mm512_extstore_ps, TV_I64, 1, 8, __mmask8)

/* 64-bit elements: the plain scatters; the code is ignored. */
#define TV_EXTSCATTER64(F, name, type, ctype, IDXSEL)                         \
  F(void, _mm512_##name, (void *base_addr, __m512i vindex, type a, ctype conv, int scale, int hint)) { \
    (void)conv, (void)hint;                                                   \
    tv_scatter_lanes(base_addr, 0xFF, IDXSEL(vindex), &a, scale, 8, 8);       \
  }                                                                           \
  TV_NEON512_BOTH(void, _mm512_mask_##name,                                   \
                  (void *base_addr, __mmask8 k, __m512i vindex, type a, ctype conv, int scale, int hint)) { \
    (void)conv, (void)hint;                                                   \
    tv_scatter_lanes(base_addr, k, IDXSEL(vindex), &a, scale, 8, 8);          \
  }
TV_EXTSCATTER64(TV_NEON512_BOTH, i64extscatter_epi64, __m512i, _MM_DOWNCONV_EPI64_ENUM, TV_I64)
TV_EXTSCATTER64(TV_NEON512_BOTH, i64extscatter_pd, __m512d, _MM_DOWNCONV_PD_ENUM, TV_I64)
TV_EXTSCATTER64(TV_NEON512, i32loextscatter_epi64, __m512i, _MM_DOWNCONV_EPI64_ENUM, TV_I32)
TV_EXTSCATTER64(TV_NEON512, i32loextscatter_pd, __m512d, _MM_DOWNCONV_PD_ENUM, TV_I32)

/* Extended loads: element e(i) of `size` bytes at p for each selected
 * lane i, by the broadcast code (0 e = i, 1 e = 0, 2 e = i mod 4). */
static inline int tv_bc_addrs(const char **addr, const void *p, int bc, int size, int n) {
  if ((unsigned)bc > 2) return 0;
  for (int i = 0; i < n; i++) addr[i] = (const char *)p + (bc == 0 ? i : bc == 1 ? 0 : i & 3) * size;
  return 1;
}
static inline void tv_extload32(void *r, uint64_t k, const void *p, int conv, int bc, int is_ps) {
  const char *addr[16];
  int kind = tv_up_kind(conv, is_ps);
  if (kind == TV_UP_NONE || !tv_bc_addrs(addr, p, bc, tv_up_size[kind], 16)) kind = TV_UP_NONE;
  tv_upconvert((uint32_t *)r, k, addr, 16, kind);
}
static inline void tv_extload64(void *r, uint64_t k, const void *p, int bc) {
  const char *addr[8];
  if (!tv_bc_addrs(addr, p, bc, 8, 8)) {
    for (int i = 0; i < 8; i++)
      if (k >> i & 1) memset((char *)r + 8 * i, 0, 8);
    return;
  }
  for (int i = 0; i < 8; i++)
    if (k >> i & 1) memcpy((char *)r + 8 * i, addr[i], 8);
}
#define TV_EXTLOAD(name, type, ctype, kt, call)                               \
  TV_NEON512_BOTH(type, _mm512_##name, (void const *mt, ctype conv, int bc, int hint)) { \
    (void)conv, (void)hint;                                                   \
    type r;                                                                   \
    call(&r, 0xFFFF, mt, (int)conv, bc);                                      \
    return r;                                                                 \
  }                                                                           \
  TV_NEON512_BOTH(type, _mm512_mask_##name, (type src, kt k, void const *mt, ctype conv, int bc, int hint)) { \
    (void)conv, (void)hint;                                                   \
    call(&src, k, mt, (int)conv, bc);                                         \
    return src;                                                               \
  }
#define TV_LOAD_EPI32(r, k, p, conv, bc) tv_extload32(r, k, p, conv, bc, 0)
#define TV_LOAD_PS(r, k, p, conv, bc) tv_extload32(r, k, p, conv, bc, 1)
#define TV_LOAD_64(r, k, p, conv, bc) tv_extload64(r, (uint8_t)(k), p, bc)
TV_EXTLOAD(extload_epi32, __m512i, _MM_UPCONV_EPI32_ENUM, __mmask16, TV_LOAD_EPI32)
TV_EXTLOAD(extload_ps, __m512, _MM_UPCONV_PS_ENUM, __mmask16, TV_LOAD_PS)
TV_EXTLOAD(extload_epi64, __m512i, _MM_UPCONV_EPI64_ENUM, __mmask8, TV_LOAD_64)
TV_EXTLOAD(extload_pd, __m512d, _MM_UPCONV_PD_ENUM, __mmask8, TV_LOAD_64)

/* The 64-bit extended store's twin: the 64 bytes of v at mt. */
TV_NEON512_NEITHER(void, _mm512_extstore_epi64, (void *mt, __m512i v, _MM_DOWNCONV_EPI64_ENUM conv, int hint)) {
  (void)conv, (void)hint;
  for (int q = 0; q < 4; q++) vst1q_u8((uint8_t *)mt + 16 * q, TV_QUARTERQ(v, q));
}
