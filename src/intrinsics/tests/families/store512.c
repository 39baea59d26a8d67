/* 512-bit stores, casts and ceiling against x86 silicon (AVX-512F; the
 * half-precision casts and stores need only the compiler's FP16 types,
 * no FP16 instruction): each store writes its 64 bytes into a buffer
 * whose surrounding bytes must stay as they were (the aligned names at an
 * aligned address, storeu_ph at every offset 0-15); the 512-bit casts
 * return their bits; the narrowing half-precision casts return the low
 * bytes, the widening ones are compared on the bytes x86 defines (the
 * rest are zero here, a unit-test property). Ceiling runs in all four
 * MXCSR directions, which must not change it, over random and special
 * lanes. */
#include "vec128_cases.h"

const char tv_family_name[] = "store512";

#define AS(type, v)                                                          \
  ({                                                                         \
    __typeof__(v) from_ = (v);                                               \
    type as_;                                                                \
    memcpy(&as_, &from_, sizeof as_);                                        \
    as_;                                                                     \
  })

/* The buffer after one store at byte `at` of 64-byte-aligned 128 bytes of
 * 0xA5. */
#define STORE(call)                                                          \
  {                                                                          \
    unsigned char buf_[128] __attribute__((aligned(64)));                    \
    memset(buf_, 0xA5, sizeof buf_);                                         \
    void *p = buf_ + at;                                                     \
    call;                                                                    \
    TV_OUT(t, #call, buf_);                                                  \
  }
static void stores(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    TV_RAND(__m512i, a, TV_BYTES);
    unsigned at = (i & 1) * 64;
    STORE(_mm512_store_epi32(p, a))
    STORE(_mm512_store_epi64(p, a))
    STORE(_mm512_store_si512(p, a))
    STORE(_mm512_store_ps(p, AS(__m512, a)))
    STORE(_mm512_store_pd(p, AS(__m512d, a)))
    STORE(_mm512_store_ph(p, AS(__m512h, a)))
  }
  for (unsigned at = 0; at < 16; at++) {
    TV_RAND(__m512i, a, TV_BYTES);
    STORE(_mm512_storeu_ph(p, AS(__m512h, a)))
  }
}

static void casts(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m512i, a, i & 1 ? TV_LF32 : TV_LF16);
    __m512 ps = AS(__m512, a);
    __m512d pd = AS(__m512d, a);
    __m512h ph = AS(__m512h, a);
    __m512i r[10] = {_mm512_castps_si512(ps), _mm512_castpd_si512(pd),
                     AS(__m512i, _mm512_castsi512_ps(a)), AS(__m512i, _mm512_castsi512_pd(a)),
                     AS(__m512i, _mm512_castps_ph(ps)), AS(__m512i, _mm512_castpd_ph(pd)),
                     AS(__m512i, _mm512_castph_ps(ph)), AS(__m512i, _mm512_castph_pd(ph)),
                     _mm512_castph_si512(ph), AS(__m512i, _mm512_castsi512_ph(a))};
    TV_OUT(t, "512-bit casts", r);
    __m128h lo128 = _mm512_castph512_ph128(ph);
    __m256h lo256 = _mm512_castph512_ph256(ph);
    TV_OUT(t, "_mm512_castph512_ph128", lo128);
    TV_OUT(t, "_mm512_castph512_ph256", lo256);
    __m512h w1 = _mm512_castph128_ph512(lo128), w2 = _mm512_castph256_ph512(lo256);
    unsigned char defined[48];
    memcpy(defined, &w1, 16);
    memcpy(defined + 16, &w2, 32);
    TV_OUT(t, "_mm512_castph128_ph512, _mm512_castph256_ph512 (defined bytes)", defined);
  }
}

static void ceiling(tv_ctx *t) {
  static const float fs[] = {1.0000001f, -0.5f, -1.5f, 0.5f, 2.5f, -0.0f, 0x1p23f, -0x1.fffffep22f,
                             0x1p-149f, -0x1p-149f, 8388607.5f};
  for (int i = 0; i < 12; i++) {
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512d, b, TV_LF64);
    if (i == 0) {
      float x[16];
      double y[8];
      for (int j = 0; j < 16; j++) x[j] = fs[j % 11];
      for (int j = 0; j < 8; j++) y[j] = fs[(j + 3) % 11];
      memcpy(&a, x, 64);
      memcpy(&b, y, 64);
    }
    __m512 r = _mm512_ceil_ps(a);
    __m512d d = _mm512_ceil_pd(b);
    TV_OUTK(t, "_mm512_ceil_ps", r, TV_F32);
    TV_OUTK(t, "_mm512_ceil_pd", d, TV_F64);
  }
}

void tv_family_run(tv_ctx *t) {
  stores(t);
  casts(t);
  TV_EACH_DIRECTION(t, ceiling(t));
}
