/* 512-bit loads, stores, masked loads, zero-masked expanding loads,
 * compressing stores, extended stores and 32-bit-index gathers against x86
 * silicon (AVX-512F/BW/VBMI2): each at an aligned and an odd address,
 * masked forms over the edge masks and random ones; results are the loaded value, or the whole buffer after a store.
 * Gathers read a 1 KB table at random in-range indices (negative ones
 * too) under every scale x86 takes. Footprints next to guard pages and
 * scales other than 1, 2, 4, 8 are unit tests.
 *
 * The half-precision loads move bytes; the host has no half-precision
 * silicon, so their x86 side is the integer load. The extended stores are
 * not in the compiler's headers: their x86 side is the model below of the
 * conversion codes (32-bit element, its low 8 or 16 bits, half precision
 * under the current rounding direction, float truncated to an unsigned or
 * signed 32-bit integer whose low 8 or 16 bits are stored). */
#include "move512_cases.h"

const char tv_family_name[] = "mem512";

#if TV_REFERENCE_SIDE
#define _mm512_load_ph(p) _mm512_load_si512(p)
#define _mm512_loadu_ph(p) _mm512_loadu_si512(p)
#define __m512h __m512i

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
/* Element i converted by the code, its size returned (0: no store). */
static int tv_downconv(int is_ps, int conv, const void *v, int i, unsigned char out[4]) {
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
  memcpy(out, &x, 4);
  return size;
}
static void tv_extstore(int is_ps, void *mt, uint32_t k, const void *v, int conv) {
  unsigned char c[4];
  for (int i = 0; i < 16; i++) {
    int size = tv_downconv(is_ps, conv, v, i, c);
    if (size && (k >> i & 1)) memcpy((char *)mt + i * size, c, (size_t)size);
  }
}
#define _mm512_extstore_epi32(mt, v, conv, hint) ({ __m512i v_ = (v); tv_extstore(0, mt, 0xFFFF, &v_, conv); })
#define _mm512_mask_extstore_epi32(mt, k, v, conv, hint) ({ __m512i v_ = (v); tv_extstore(0, mt, k, &v_, conv); })
#define _mm512_extstore_ps(mt, v, conv, hint) ({ __m512 v_ = (v); tv_extstore(1, mt, 0xFFFF, &v_, conv); })
#define _mm512_mask_extstore_ps(mt, k, v, conv, hint) ({ __m512 v_ = (v); tv_extstore(1, mt, k, &v_, conv); })
#define _mm512_extstore_epi64(mt, v, conv, hint) _mm512_storeu_si512(mt, v)
#define _mm512_extstore_pd(mt, v, conv, hint) _mm512_storeu_pd(mt, v)
#define _mm512_mask_extstore_epi64(mt, k, v, conv, hint) _mm512_mask_storeu_epi64(mt, k, v)
#define _mm512_mask_extstore_pd(mt, k, v, conv, hint) _mm512_mask_storeu_pd(mt, k, v)
#endif

static unsigned char g_buf[192] __attribute__((aligned(64)));
static void refill(tv_ctx *t) { tv_fill(t, g_buf, sizeof g_buf, TV_BYTES); }

#define LOADS(fn, type, off)                                                 \
  {                                                                          \
    refill(t);                                                               \
    type r = fn((void *)(g_buf + (off)));                                    \
    TV_OUT(t, #fn, r);                                                       \
  }
#define STORES(fn, type, off, lanes)                                         \
  {                                                                          \
    refill(t);                                                               \
    TV_RAND(type, a, lanes);                                                 \
    fn((void *)(g_buf + (off)), a);                                          \
    TV_OUT(t, #fn, g_buf);                                                   \
  }
#define KLOAD(sfx, type, kt, lanes, off)                                     \
  TV_MOVE512_LOOP(lanes, {                                                   \
    refill(t);                                                               \
    TV_RAND(type, src, TV_BYTES);                                            \
    type r[2] = {_mm512_mask_##sfx(src, (kt)k, (void *)(g_buf + (off))),     \
                 _mm512_maskz_##sfx((kt)k, (void *)(g_buf + (off)))};        \
    TV_OUT(t, "_mm512_mask(z)_" #sfx, r);                                    \
  })
#define KEXPAND(sfx, type, kt, lanes, off)                                   \
  TV_MOVE512_LOOP(lanes, {                                                   \
    refill(t);                                                               \
    type r = _mm512_maskz_expandloadu_##sfx((kt)k, (void *)(g_buf + (off))); \
    TV_OUT(t, "_mm512_maskz_expandloadu_" #sfx, r);                          \
  })
#define KSTORE(fn, type, kt, lanes, off, vlanes)                             \
  TV_MOVE512_LOOP(lanes, {                                                   \
    refill(t);                                                               \
    TV_RAND(type, a, vlanes);                                                \
    fn((void *)(g_buf + (off)), (kt)k, a);                                   \
    TV_OUT(t, #fn, g_buf);                                                   \
  })

static void contiguous(tv_ctx *t) {
  for (int off = 0; off < 64; off += 32 + 7) { /* 0, then 39 for the unaligned names */
    int al = off % 64 ? 64 : off;               /* aligned names stay aligned on x86 */
    LOADS(_mm512_load_epi32, __m512i, al)
    LOADS(_mm512_load_epi64, __m512i, al)
    LOADS(_mm512_load_ps, __m512, al)
    LOADS(_mm512_load_pd, __m512d, al)
    LOADS(_mm512_load_ph, __m512h, al)
    LOADS(_mm512_load_si512, __m512i, al)
    LOADS(_mm512_loadu_epi8, __m512i, off)
    LOADS(_mm512_loadu_epi16, __m512i, off)
    LOADS(_mm512_loadu_epi32, __m512i, off)
    LOADS(_mm512_loadu_epi64, __m512i, off)
    LOADS(_mm512_loadu_ps, __m512, off)
    LOADS(_mm512_loadu_pd, __m512d, off)
    LOADS(_mm512_loadu_ph, __m512h, off)
    LOADS(_mm512_loadu_si512, __m512i, off)
    STORES(_mm512_storeu_epi8, __m512i, off, TV_BYTES)
    STORES(_mm512_storeu_epi16, __m512i, off, TV_BYTES)
    STORES(_mm512_storeu_epi32, __m512i, off, TV_BYTES)
    STORES(_mm512_storeu_epi64, __m512i, off, TV_BYTES)
    STORES(_mm512_storeu_ps, __m512, off, TV_LF32)
    STORES(_mm512_storeu_pd, __m512d, off, TV_LF64)
    STORES(_mm512_storeu_si512, __m512i, off, TV_BYTES)
    STORES(_mm512_stream_ps, __m512, al, TV_LF32)
    STORES(_mm512_stream_pd, __m512d, al, TV_LF64)
    STORES(_mm512_stream_si512, __m512i, al, TV_BYTES)
    KLOAD(load_epi32, __m512i, __mmask16, 16, al)
    KLOAD(load_ps, __m512, __mmask16, 16, al)
    KLOAD(load_epi64, __m512i, __mmask8, 8, al)
    KLOAD(load_pd, __m512d, __mmask8, 8, al)
    KLOAD(loadu_epi8, __m512i, __mmask64, 64, off)
    KLOAD(loadu_epi16, __m512i, __mmask32, 32, off)
    KLOAD(loadu_epi32, __m512i, __mmask16, 16, off)
    KLOAD(loadu_epi64, __m512i, __mmask8, 8, off)
    KLOAD(loadu_ps, __m512, __mmask16, 16, off)
    KLOAD(loadu_pd, __m512d, __mmask8, 8, off)
    KEXPAND(epi8, __m512i, __mmask64, 64, off)
    KEXPAND(epi16, __m512i, __mmask32, 32, off)
    KEXPAND(epi32, __m512i, __mmask16, 16, off)
    KEXPAND(epi64, __m512i, __mmask8, 8, off)
    KEXPAND(ps, __m512, __mmask16, 16, off)
    KEXPAND(pd, __m512d, __mmask8, 8, off)
    KSTORE(_mm512_mask_compressstoreu_epi32, __m512i, __mmask16, 16, off, TV_I32)
    KSTORE(_mm512_mask_compressstoreu_ps, __m512, __mmask16, 16, off, TV_LF32)
    KSTORE(_mm512_mask_compressstoreu_epi64, __m512i, __mmask8, 8, off, TV_I64)
    KSTORE(_mm512_mask_compressstoreu_pd, __m512d, __mmask8, 8, off, TV_LF64)
  }
}

/* Every code of the tables (0-4 for integers, 0-5 for floats; others are
 * unit tests), floats with the special values and conversion limits mixed
 * in; the 64-bit forms ignore the code. */
static void extended_stores(tv_ctx *t) {
  for (int conv = 0; conv < 6; conv++)
    for (int i = 0; i < 6; i++) {
      uint64_t k = tv_mask512_move_case(t, i == 5 ? 9 : i * 2, 16);
      TV_RAND(__m512i, vi, TV_I32);
      TV_RAND(__m512, vf, TV_LF32);
      TV_RAND(__m512d, vd, TV_LF64);
      if (conv < 5) {
        refill(t);
        _mm512_extstore_epi32(g_buf + 1, vi, conv, 0);
        TV_OUT(t, "_mm512_extstore_epi32", g_buf);
        refill(t);
        _mm512_mask_extstore_epi32(g_buf + 3, (__mmask16)k, vi, conv, 0);
        TV_OUT(t, "_mm512_mask_extstore_epi32", g_buf);
      }
      refill(t);
      _mm512_extstore_ps(g_buf + 5, vf, conv, 0);
      TV_OUT(t, "_mm512_extstore_ps", g_buf);
      refill(t);
      _mm512_mask_extstore_ps(g_buf + 2, (__mmask16)k, vf, conv, 0);
      TV_OUT(t, "_mm512_mask_extstore_ps", g_buf);
      refill(t);
      _mm512_extstore_epi64(g_buf + 7, vi, conv, 0);
      _mm512_mask_extstore_epi64(g_buf + 100, (__mmask8)k, vi, conv, 0);
      TV_OUT(t, "_mm512_(mask_)extstore_epi64", g_buf);
      refill(t);
      _mm512_extstore_pd(g_buf + 9, vd, conv, 0);
      _mm512_mask_extstore_pd(g_buf + 120, (__mmask8)k, vd, conv, 0);
      TV_OUT(t, "_mm512_(mask_)extstore_pd", g_buf);
    }
}

/* A 1 KB table; indices keep element i x scale inside it around its
 * middle (negative indices read below base). */
static unsigned char g_table[1024 + 64] __attribute__((aligned(64)));
static __m512i tv_indices(tv_ctx *t, int width, int scale, int esize) {
  uint64_t lanes[8];
  int32_t *l32 = (int32_t *)lanes;
  int n = 64 / width, span = (480 - esize) / scale;
  for (int i = 0; i < n; i++) {
    int64_t v = (int64_t)(tv_rand(t) % (uint64_t)(2 * span + 1)) - span;
    if (width == 4) l32[i] = (int32_t)v; else lanes[i] = (uint64_t)v;
  }
  __m512i r;
  memcpy(&r, lanes, 64);
  return r;
}
#define GATHER(fn, T, IT, width, esize, scale)                               \
  for (int i = 0; i < 8; i++) {                                              \
    __m512i ix = tv_indices(t, width, scale, esize);                         \
    IT idx;                                                                  \
    memcpy(&idx, &ix, sizeof idx);                                           \
    T r = fn(idx, g_table + 512, scale);                                     \
    TV_OUT(t, #fn, r);                                                       \
  }
#define GATHERS(scale)                                                       \
  GATHER(_mm512_i32gather_epi32, __m512i, __m512i, 4, 4, scale)              \
  GATHER(_mm512_i32gather_ps, __m512, __m512i, 4, 4, scale)                  \
  GATHER(_mm512_i32gather_epi64, __m512i, __m256i, 4, 8, scale)              \
  GATHER(_mm512_i32gather_pd, __m512d, __m256i, 4, 8, scale)
static void gathers(tv_ctx *t) {
  tv_fill(t, g_table, sizeof g_table, TV_BYTES);
  GATHERS(1) GATHERS(2) GATHERS(4) GATHERS(8)
}

void tv_family_run(tv_ctx *t) {
  contiguous(t);
  extended_stores(t);
  gathers(t);
}
