/* bfloat16 against x86 silicon (AVX512_BF16): narrowing (ties, denormals,
 * NaNs, overflow), widening, and the dot product, including sums just
 * below the smallest normal, where x86's flush-to-zero (of results tiny
 * after rounding) and AArch64's (tiny before rounding) part ways. Every
 * case runs under each MXCSR direction with flush-to-zero off and on: the
 * results never depend on them. */
#include "vec128_cases.h"

const char tv_family_name[] = "bf16";

/* A scalar bfloat16 argument: x86's header takes its bits. */
#if TV_REFERENCE_SIDE
#define BF16_SCALAR(bits) (bits)
#else
static __bf16 bf16_scalar(uint16_t bits) {
  __bf16 v;
  memcpy(&v, &bits, 2);
  return v;
}
#define BF16_SCALAR(bits) bf16_scalar(bits)
#endif

/* Floats near bfloat16 rounding boundaries: a bfloat16 pattern with the
 * low half at the tie, either side of it, or random. */
static __m128 near_ties(tv_ctx *t) {
  uint32_t x[4];
  static const uint32_t low[] = {0x8000, 0x7FFF, 0x8001, 0x0000};
  for (int i = 0; i < 4; i++) {
    uint64_t r = tv_rand(t);
    x[i] = (uint32_t)(r & 0xFFFF) << 16 | (r >> 16 & 3 ? low[r >> 18 & 3] : (uint32_t)(r >> 20 & 0xFFFF));
  }
  __m128 v;
  memcpy(&v, x, 16);
  return v;
}

/* bfloat16 with exponent field e0 + (0 .. span - 1), random sign and
 * fraction. */
static uint16_t bf16_near(tv_ctx *t, unsigned e0, unsigned span) {
  uint64_t r = tv_rand(t);
  return (uint16_t)((r & 1) << 15 | (e0 + (unsigned)(r >> 1) % span) << 7 | (r >> 8 & 0x7F));
}

static void dot_cases(tv_ctx *t, __m128 src, __m128bh a, __m128bh b) {
  __m128 r = _mm_dpbf16_ps(src, a, b);
  TV_OUTK(t, "_mm_dpbf16_ps", r, TV_F32);
}

static void cases(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    TV_RAND(__m128, a, TV_LF32);
    __m128 b = i & 1 ? near_ties(t) : a;
    if (!(i & 1)) TV_FILL(t, b, TV_LF32);
    __m128bh n[2] = {_mm_cvtneps_pbh(a), _mm_cvtne2ps_pbh(a, b)};
    TV_OUTK(t, "bf16 narrowing", n, TV_F32);
    __m128bh h;
    TV_FILL(t, h, TV_I16);
    uint16_t lanes[8];
    memcpy(lanes, &h, 16);
    __m128 w = _mm_cvtpbh_ps(h);
    float s[2] = {_mm_cvtsbh_ss(BF16_SCALAR(lanes[0])), _mm_cvtsbh_ss(BF16_SCALAR(lanes[5]))};
    TV_OUT(t, "_mm_cvtpbh_ps", w);
    TV_OUT(t, "_mm_cvtsbh_ss", s);
    /* The dot product on random lanes (float specials' upper halves
     * included) ... */
    __m128bh x = _mm_cvtne2ps_pbh(a, b), y;
    TV_FILL(t, y, TV_I16);
    TV_RAND(__m128, src, TV_LF32);
    dot_cases(t, src, x, y);
    dot_cases(t, src, h, x);
    /* ... and with sums near the smallest normal: src of exponent 1 or 2
     * against an odd product of 2^-125 .. 2^-152 and a tiny even one. */
    uint16_t pa[8], pb[8];
    float sv[4];
    for (int k = 0; k < 4; k++) {
      uint32_t bits = (uint32_t)bf16_near(t, 1, 2) << 16 | (uint32_t)(tv_rand(t) & 0xFFFF);
      memcpy(&sv[k], &bits, 4);
      pa[2 * k + 1] = bf16_near(t, 127 - 75, 3), pb[2 * k + 1] = bf16_near(t, 127 - 77, 26);
      pa[2 * k] = bf16_near(t, 127 - 80, 6), pb[2 * k] = bf16_near(t, 127 - 70, 8);
    }
    __m128 ts;
    __m128bh ta, tb;
    memcpy(&ts, sv, 16), memcpy(&ta, pa, 16), memcpy(&tb, pb, 16);
    dot_cases(t, ts, ta, tb);
  }
}

void tv_family_run(tv_ctx *t) {
  for (int fz = 0; fz < 2; fz++) {
    _MM_SET_FLUSH_ZERO_MODE(fz ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
    TV_EACH_DIRECTION(t, cases(t));
  }
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_OFF);
  tv_fpcr_resync(t);
}
