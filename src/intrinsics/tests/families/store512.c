/* 512-bit stores, casts and ceiling against x86 silicon (AVX-512F; the
 * half-precision casts and stores need only the compiler's FP16 types,
 * no FP16 instruction): each store writes its 64 bytes into a buffer
 * whose surrounding bytes must stay as they were (the aligned names at an
 * aligned address, storeu_ph at every offset 0-15); the 512-bit casts
 * return their bits; the narrowing half-precision casts return the low
 * bytes, the widening ones are compared on the bytes x86 defines (the
 * rest are zero here, a unit-test property). Ceiling runs in all four
 * MXCSR directions, which must not change it, over random and special
 * lanes.
 *
 * The masked stores run over the edge masks of move512_cases.h into the
 * same guarded buffer; the loads, masked loads and stores beside them are
 * the NEON twins' cases (TV_NEON), at an aligned address for the aligned
 * names and at every offset 0-15 for the others. The widening casts are
 * compared on the bytes x86 defines (the rest are zero here, a unit-test
 * property); castpd_si512_neon, the library's own name, is castpd_si512
 * on the x86 side. */
#include "move512_cases.h"
#include "vec128_cases.h"

const char tv_family_name[] = "store512";

#if TV_REFERENCE_SIDE
#define _mm512_castpd_si512_neon _mm512_castpd_si512
#endif
TV_NEON_DECL(_mm512_castps_si512)
TV_NEON_DECL(_mm512_castsi512_pd)
TV_NEON_DECL(_mm512_castsi512_ps)
#define DECL_LS(x) TV_NEON_DECL(x)
DECL_LS(_mm512_load_epi32) DECL_LS(_mm512_load_epi64) DECL_LS(_mm512_load_pd) DECL_LS(_mm512_load_ps)
DECL_LS(_mm512_load_si512) DECL_LS(_mm512_loadu_epi8) DECL_LS(_mm512_loadu_epi16)
DECL_LS(_mm512_loadu_epi32) DECL_LS(_mm512_loadu_epi64) DECL_LS(_mm512_loadu_ps)
DECL_LS(_mm512_mask_load_epi32) DECL_LS(_mm512_mask_load_epi64) DECL_LS(_mm512_mask_load_pd)
DECL_LS(_mm512_mask_load_ps) DECL_LS(_mm512_mask_loadu_epi16) DECL_LS(_mm512_mask_loadu_epi32)
DECL_LS(_mm512_mask_loadu_epi64) DECL_LS(_mm512_mask_loadu_pd) DECL_LS(_mm512_mask_loadu_ps)
DECL_LS(_mm512_maskz_load_epi32) DECL_LS(_mm512_maskz_load_epi64) DECL_LS(_mm512_maskz_load_pd)
DECL_LS(_mm512_maskz_load_ps) DECL_LS(_mm512_maskz_loadu_epi16) DECL_LS(_mm512_maskz_loadu_epi32)
DECL_LS(_mm512_maskz_loadu_epi64) DECL_LS(_mm512_maskz_loadu_pd) DECL_LS(_mm512_maskz_loadu_ps)
DECL_LS(_mm512_store_epi32) DECL_LS(_mm512_store_epi64) DECL_LS(_mm512_store_pd) DECL_LS(_mm512_store_ps)
DECL_LS(_mm512_storeu_epi8) DECL_LS(_mm512_storeu_epi16) DECL_LS(_mm512_storeu_epi32)
DECL_LS(_mm512_storeu_epi64) DECL_LS(_mm512_storeu_pd) DECL_LS(_mm512_storeu_ps)
DECL_LS(_mm512_store_si512) DECL_LS(_mm512_storeu_si512) DECL_LS(_mm512_stream_si512)
DECL_LS(_mm512_stream_pd) DECL_LS(_mm512_stream_ps)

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
    STORE(_mm512_store_ps(p, TV_AS(__m512, a)))
    STORE(_mm512_store_pd(p, TV_AS(__m512d, a)))
    STORE(_mm512_store_ph(p, TV_AS(__m512h, a)))
  }
  for (unsigned at = 0; at < 16; at++) {
    TV_RAND(__m512i, a, TV_BYTES);
    STORE(_mm512_storeu_ph(p, TV_AS(__m512h, a)))
  }
}

static void casts(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m512i, a, i & 1 ? TV_LF32 : TV_LF16);
    __m512 ps = TV_AS(__m512, a);
    __m512d pd = TV_AS(__m512d, a);
    __m512h ph = TV_AS(__m512h, a);
    __m512i r[10] = {TV_NEON(_mm512_castps_si512)(ps), _mm512_castpd_si512(pd),
                     TV_AS(__m512i, TV_NEON(_mm512_castsi512_ps)(a)), TV_AS(__m512i, TV_NEON(_mm512_castsi512_pd)(a)),
                     TV_AS(__m512i, _mm512_castps_ph(ps)), TV_AS(__m512i, _mm512_castpd_ph(pd)),
                     TV_AS(__m512i, _mm512_castph_ps(ph)), TV_AS(__m512i, _mm512_castph_pd(ph)),
                     _mm512_castph_si512(ph), TV_AS(__m512i, _mm512_castsi512_ph(a))};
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
    __m512i c[3] = {TV_AS(__m512i, _mm512_castpd_ps(pd)), TV_AS(__m512i, _mm512_castps_pd(ps)),
                    _mm512_castpd_si512_neon(pd)};
    TV_OUT(t, "_mm512_castpd_ps, castps_pd, castpd_si512_neon", c);
    __m128i i128 = _mm512_castsi512_si128(a);
    __m256i i256 = _mm512_castsi512_si256(a);
    __m512i wi[2] = {_mm512_castsi128_si512(i128), _mm512_castsi256_si512(i256)};
    __m512 wf = _mm512_castps256_ps512(_mm512_castps512_ps256(ps));
    __m512d wd = _mm512_castpd256_pd512(_mm512_castpd512_pd256(pd));
    unsigned char wide[16 + 3 * 32];
    memcpy(wide, &wi[0], 16);
    memcpy(wide + 16, &wi[1], 32);
    memcpy(wide + 48, &wf, 32);
    memcpy(wide + 80, &wd, 32);
    TV_OUT(t, "_mm512_castsi128_si512, castsi256_si512, castps256_ps512, castpd256_pd512 (defined bytes)", wide);
  }
  /* Signalling NaNs keep their bits through the casts between types. */
  uint64_t nan64[8] = {0x7FF0000000000001ull, 0xFFF0000000000001ull, 0x7FF4000000000000ull, 0x7F8000017F800001ull,
                       0xFF800001FFA00000ull, 0x7FF7FFFFFFFFFFFFull, 0x0000000100000001ull, 0x8000000000000000ull};
  __m512d pn;
  memcpy(&pn, nan64, 64);
  __m512 pf = _mm512_castpd_ps(pn);
  __m512d pd2 = _mm512_castps_pd(pf);
  __m512i sn[2] = {TV_AS(__m512i, pf), TV_AS(__m512i, pd2)};
  TV_OUT(t, "signalling NaNs through castpd_ps, castps_pd", sn);
}

/* The buffer after a masked store at byte `at` of 128 bytes of 0xA5, over
 * the edge masks. */
#define KSTORE(sfx, T, kt, n, lanes, al)                                     \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, a, lanes);                                                    \
    unsigned at = al ? (i_ & 1) * 64 : (unsigned)i_;                         \
    STORE(_mm512_mask_##sfx(p, (kt)k, a))                                    \
  })
static void masked_stores(tv_ctx *t) {
  KSTORE(store_epi32, __m512i, __mmask16, 16, TV_I32, 1)
  KSTORE(store_epi64, __m512i, __mmask8, 8, TV_I64, 1)
  KSTORE(store_pd, __m512d, __mmask8, 8, TV_LF64, 1)
  KSTORE(store_ps, __m512, __mmask16, 16, TV_LF32, 1)
  KSTORE(storeu_epi8, __m512i, __mmask64, 64, TV_I8, 0)
  KSTORE(storeu_epi16, __m512i, __mmask32, 32, TV_I16, 0)
  KSTORE(storeu_epi32, __m512i, __mmask16, 16, TV_I32, 0)
  KSTORE(storeu_epi64, __m512i, __mmask8, 8, TV_I64, 0)
  KSTORE(storeu_pd, __m512d, __mmask8, 8, TV_LF64, 0)
  KSTORE(storeu_ps, __m512, __mmask16, 16, TV_LF32, 0)
}

/* Loads of 128 random bytes, 64-byte aligned, at `at`; plain, merge- and
 * zero-masked. */
#define LOAD(name, T, al)                                                    \
  for (int i = 0; i < 4; i++) {                                              \
    unsigned char src_[128] __attribute__((aligned(64)));                    \
    TV_FILL(t, src_, TV_BYTES);                                              \
    unsigned at = al ? (i & 1) * 64 : (unsigned)(tv_rand(t) % 16);           \
    T r = TV_NEON(name)(src_ + at);                                          \
    TV_OUT(t, #name, r);                                                     \
  }
#define KLOAD(op, T, kt, n, al)                                              \
  TV_MOVE512_LOOP(n, {                                                       \
    unsigned char src_[128] __attribute__((aligned(64)));                    \
    TV_FILL(t, src_, TV_BYTES);                                              \
    TV_RAND(T, s, TV_BYTES);                                                 \
    unsigned at = al ? (i_ & 1) * 64 : (unsigned)i_;                         \
    T r[2] = {TV_NEON(_mm512_mask_##op)(s, (kt)k, src_ + at), TV_NEON(_mm512_maskz_##op)((kt)k, src_ + at)}; \
    TV_OUT(t, "_mm512_mask(z)_" #op, r);                                     \
  })
static void loads(tv_ctx *t) {
  LOAD(_mm512_load_epi32, __m512i, 1)
  LOAD(_mm512_load_epi64, __m512i, 1)
  LOAD(_mm512_load_pd, __m512d, 1)
  LOAD(_mm512_load_ps, __m512, 1)
  LOAD(_mm512_load_si512, __m512i, 1)
  LOAD(_mm512_loadu_epi8, __m512i, 0)
  LOAD(_mm512_loadu_epi16, __m512i, 0)
  LOAD(_mm512_loadu_epi32, __m512i, 0)
  LOAD(_mm512_loadu_epi64, __m512i, 0)
  LOAD(_mm512_loadu_ps, __m512, 0)
  KLOAD(load_epi32, __m512i, __mmask16, 16, 1)
  KLOAD(load_epi64, __m512i, __mmask8, 8, 1)
  KLOAD(load_pd, __m512d, __mmask8, 8, 1)
  KLOAD(load_ps, __m512, __mmask16, 16, 1)
  KLOAD(loadu_epi16, __m512i, __mmask32, 32, 0)
  KLOAD(loadu_epi32, __m512i, __mmask16, 16, 0)
  KLOAD(loadu_epi64, __m512i, __mmask8, 8, 0)
  KLOAD(loadu_pd, __m512d, __mmask8, 8, 0)
  KLOAD(loadu_ps, __m512, __mmask16, 16, 0)
}

/* The plain stores' NEON twins, into the guarded buffer. */
static void twin_stores(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m512i, a, TV_BYTES);
    unsigned at = (i & 1) * 64;
    STORE(TV_NEON(_mm512_store_epi32)(p, a))
    STORE(TV_NEON(_mm512_store_epi64)(p, a))
    STORE(TV_NEON(_mm512_store_si512)(p, a))
    STORE(TV_NEON(_mm512_stream_si512)(p, a))
    STORE(TV_NEON(_mm512_store_ps)(p, TV_AS(__m512, a)))
    STORE(TV_NEON(_mm512_store_pd)(p, TV_AS(__m512d, a)))
    STORE(TV_NEON(_mm512_stream_ps)(p, TV_AS(__m512, a)))
    STORE(TV_NEON(_mm512_stream_pd)(p, TV_AS(__m512d, a)))
    at = (unsigned)(tv_rand(t) % 16);
    STORE(TV_NEON(_mm512_storeu_epi8)(p, a))
    STORE(TV_NEON(_mm512_storeu_epi16)(p, a))
    STORE(TV_NEON(_mm512_storeu_epi32)(p, a))
    STORE(TV_NEON(_mm512_storeu_epi64)(p, a))
    STORE(TV_NEON(_mm512_storeu_si512)(p, a))
    STORE(TV_NEON(_mm512_storeu_ps)(p, TV_AS(__m512, a)))
    STORE(TV_NEON(_mm512_storeu_pd)(p, TV_AS(__m512d, a)))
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
  masked_stores(t);
  loads(t);
  twin_stores(t);
  TV_EACH_DIRECTION(t, ceiling(t));
}
