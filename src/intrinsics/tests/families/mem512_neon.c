/* The 512-bit gathers and scatters that libtrovec512 takes from its NEON
 * forms (this family runs on libtrovec): 64-bit-index gathers, the
 * lower-half and extended gathers, and every scatter, against x86 silicon
 * (AVX-512F) under every scale x86 takes. Scatter indices repeat often,
 * so overlapping addresses are covered: the highest lane's element stays.
 *
 * Names the compiler's headers lack are composed on the x86 side from the
 * real ones: a lower-half gather or scatter is the 32-bit-index form on
 * the low eight indices (conversion code and hint unused). The extended
 * gathers and scatters of 32-bit elements have no x86 silicon here; their
 * x86 side is the model below of the conversion codes: gathers load 32
 * bits, a byte or 16 bits zero- or sign-extended (floats: the pattern,
 * a half-precision value, or an unsigned or signed byte or 16-bit value,
 * converted exactly), scatters store what the extended stores store for
 * the same code. Codes outside the tables are unit tests. A scatter's
 * result is a digest of the whole table after it. */
#include "move512_cases.h"

const char tv_family_name[] = "mem512_neon";

#if TV_REFERENCE_SIDE
#define _mm512_i32logather_epi64(v, b, s) _mm512_i32gather_epi64(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32logather_pd(v, b, s) _mm512_i32gather_pd(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32loextgather_epi64(v, b, c, s, h) _mm512_i32gather_epi64(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32loextgather_pd(v, b, c, s, h) _mm512_i32gather_pd(_mm512_castsi512_si256(v), b, s)
#define _mm512_i32loextscatter_epi64(b, v, a, c, s, h) _mm512_i32scatter_epi64(b, _mm512_castsi512_si256(v), a, s)
#define _mm512_i32loextscatter_pd(b, v, a, c, s, h) _mm512_i32scatter_pd(b, _mm512_castsi512_si256(v), a, s)

static uint32_t tv_fcvtzu(float f) {
  if (f != f || f <= -1.0f) return 0;
  if (f >= 4294967296.0f) return 0xFFFFFFFFu;
  return (uint32_t)f;
}
static int32_t tv_fcvtzs(float f) {
  if (f != f) return 0;
  if (f >= 2147483648.0f) return INT32_MAX;
  if (f < -2147483648.0f) return INT32_MIN;
  return (int32_t)f;
}
static __m512i tv_extgather(int is_ps, __m512i vindex, const void *base, int conv, int scale) {
  int32_t idx[16];
  uint32_t out[16] = {0};
  memcpy(idx, &vindex, 64);
  static const int size_i[8] = {4, 1, 1, 2, 2, 0, 0, 0}, size_f[8] = {4, 2, 1, 1, 2, 2, 0, 0};
  int size = conv < 0 || conv > 7 ? 0 : is_ps ? size_f[conv] : size_i[conv];
  int sign = is_ps ? conv == 3 || conv == 5 : conv == 2 || conv == 4;
  for (int i = 0; size && i < 16; i++) {
    const unsigned char *p = (const unsigned char *)base + (int64_t)idx[i] * scale;
    uint32_t x = 0;
    memcpy(&x, p, (size_t)size);
    if (sign && size < 4 && (x >> (8 * size - 1) & 1)) x |= ~0u << (8 * size);
    if (is_ps && conv == 1) {
      float f = _cvtsh_ss((unsigned short)x);
      memcpy(&x, &f, 4);
    } else if (is_ps && conv > 1) {
      float f = sign ? (float)(int32_t)x : (float)x;
      memcpy(&x, &f, 4);
    }
    out[i] = x;
  }
  __m512i r;
  memcpy(&r, out, 64);
  return r;
}
#define _mm512_i32extgather_epi32(v, b, c, s, h) tv_extgather(0, v, b, c, s)
#define _mm512_i32extgather_ps(v, b, c, s, h) _mm512_castsi512_ps(tv_extgather(1, v, b, c, s))

static void tv_extscatter(int is_ps, void *base, __m512i vindex, const void *v, int conv, int scale) {
  int32_t idx[16];
  memcpy(idx, &vindex, 64);
  for (int i = 0; i < 16; i++) {
    uint32_t x;
    float f;
    memcpy(&x, (const char *)v + 4 * i, 4);
    memcpy(&f, &x, 4);
    int size;
    if (!is_ps) {
      size = conv == 0 ? 4 : conv == 1 || conv == 2 ? 1 : conv == 3 || conv == 4 ? 2 : 0;
    } else {
      size = conv == 0 ? 4 : conv == 1 || conv == 4 || conv == 5 ? 2 : conv == 2 || conv == 3 ? 1 : 0;
      if (conv == 1) x = (uint16_t)_cvtss_sh(f, _MM_FROUND_CUR_DIRECTION);
      else if (conv == 2 || conv == 4) x = tv_fcvtzu(f);
      else if (conv == 3 || conv == 5) x = (uint32_t)tv_fcvtzs(f);
    }
    if (size) memcpy((char *)base + (int64_t)idx[i] * scale, &x, (size_t)size);
  }
}
#define _mm512_i32extscatter_epi32(b, v, a, c, s, h) ({ __m512i a_ = (a); tv_extscatter(0, b, v, &a_, c, s); })
#define _mm512_i32extscatter_ps(b, v, a, c, s, h) ({ __m512 a_ = (a); tv_extscatter(1, b, v, &a_, c, s); })
#endif

/* A 1 KB table; indices keep element i x scale inside it around its
 * middle (negative ones below base); `few` draws from a handful of
 * indices, so scatters overlap. */
static unsigned char g_table[1024 + 64] __attribute__((aligned(64)));
static __m512i tv_indices(tv_ctx *t, int width, int scale, int esize, int few) {
  uint64_t lanes[8];
  int32_t *l32 = (int32_t *)lanes;
  int n = 64 / width, span = (480 - esize) / scale;
  for (int i = 0; i < n; i++) {
    int64_t v = few ? (int64_t)(tv_rand(t) % 4) * 3 - 4
                    : (int64_t)(tv_rand(t) % (uint64_t)(2 * span + 1)) - span;
    if (width == 4) l32[i] = (int32_t)v; else lanes[i] = (uint64_t)v;
  }
  __m512i r;
  memcpy(&r, lanes, 64);
  return r;
}
#define IDX(IT, width, esize, scale, few)                                    \
  __m512i ix_ = tv_indices(t, width, scale, esize, few);                     \
  IT idx;                                                                    \
  memcpy(&idx, &ix_, sizeof idx);
#define GATHER(fn, T, IT, width, esize, scale, ...)                          \
  for (int i = 0; i < 6; i++) {                                              \
    IDX(IT, width, esize, scale, 0)                                          \
    T r = fn(idx, g_table + 512, __VA_ARGS__);                               \
    TV_OUT(t, #fn, r);                                                       \
  }
#define SCATTER(fn, IT, A, lanes, width, esize, scale, ...)                  \
  for (int i = 0; i < 6; i++) {                                              \
    IDX(IT, width, esize, scale, i & 1)                                      \
    TV_RAND(A, a, lanes);                                                    \
    tv_fill(t, g_table, sizeof g_table, TV_BYTES);                           \
    fn(g_table + 512, idx, a, __VA_ARGS__);                                  \
    uint64_t h_ = tv_digest(TV_DIGEST_SEED, g_table, sizeof g_table);        \
    TV_OUT(t, "digest of the table after " #fn, h_);                         \
  }
#define ALL(scale)                                                           \
  GATHER(_mm512_i64gather_epi32, __m256i, __m512i, 8, 4, scale, scale)       \
  GATHER(_mm512_i64gather_ps, __m256, __m512i, 8, 4, scale, scale)           \
  GATHER(_mm512_i64gather_epi64, __m512i, __m512i, 8, 8, scale, scale)       \
  GATHER(_mm512_i64gather_pd, __m512d, __m512i, 8, 8, scale, scale)          \
  GATHER(_mm512_i32logather_epi64, __m512i, __m512i, 4, 8, scale, scale)     \
  GATHER(_mm512_i32logather_pd, __m512d, __m512i, 4, 8, scale, scale)        \
  GATHER(_mm512_i32loextgather_epi64, __m512i, __m512i, 4, 8, scale, 0, scale, 0) \
  GATHER(_mm512_i32loextgather_pd, __m512d, __m512i, 4, 8, scale, 0, scale, 0) \
  SCATTER(_mm512_i32scatter_epi32, __m512i, __m512i, TV_I32, 4, 4, scale, scale) \
  SCATTER(_mm512_i32scatter_ps, __m512i, __m512, TV_LF32, 4, 4, scale, scale) \
  SCATTER(_mm512_i32scatter_epi64, __m256i, __m512i, TV_I64, 4, 8, scale, scale) \
  SCATTER(_mm512_i32scatter_pd, __m256i, __m512d, TV_LF64, 4, 8, scale, scale) \
  SCATTER(_mm512_i64scatter_epi32, __m512i, __m256i, TV_I32, 8, 4, scale, scale) \
  SCATTER(_mm512_i64scatter_ps, __m512i, __m256, TV_LF32, 8, 4, scale, scale) \
  SCATTER(_mm512_i64scatter_pd, __m512i, __m512d, TV_LF64, 8, 8, scale, scale) \
  SCATTER(_mm512_i32loextscatter_epi64, __m512i, __m512i, TV_I64, 4, 8, scale, 0, scale, 0) \
  SCATTER(_mm512_i32loextscatter_pd, __m512i, __m512d, TV_LF64, 4, 8, scale, 0, scale, 0) \
  for (int conv = 0; conv < 6; conv++) {                                     \
    if (conv < 5) {                                                          \
      GATHER(_mm512_i32extgather_epi32, __m512i, __m512i, 4, 4, scale, conv, scale, 0) \
      SCATTER(_mm512_i32extscatter_epi32, __m512i, __m512i, TV_I32, 4, 4, scale, conv, scale, 0) \
    }                                                                        \
    GATHER(_mm512_i32extgather_ps, __m512, __m512i, 4, 4, scale, conv, scale, 0) \
    SCATTER(_mm512_i32extscatter_ps, __m512i, __m512, TV_LF32, 4, 4, scale, conv, scale, 0) \
  }

void tv_family_run(tv_ctx *t) {
  tv_fill(t, g_table, sizeof g_table, TV_BYTES);
  ALL(1) ALL(2) ALL(4) ALL(8)
}
