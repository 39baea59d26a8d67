/* 256-bit square roots and reciprocal estimates against x86 silicon
 * (AVX, AVX-512VL), and the 512-bit rcp14:
 *   - sqrt in all its forms under each of the four MXCSR directions;
 *   - rcp14 and rsqrt14 bit for bit (the library's estimates are x86's)
 *     over the whole range, denormal operands and results included, with
 *     flush-to-zero clear and set;
 *   - the legacy rcp and rsqrt, which have no bit-exact reference: for
 *     finite operands the x86 side records the exact value rounded to
 *     float and the library's lanes are compared within x86's bound of
 *     1.5 * 2^-12; zeros, infinities, NaNs, denormal operands and the
 *     range where rcp flushes tiny results are silicon's and exact.
 * The masked double rcp14 and rsqrt14 go through TV_NEON: the family's
 * `neon` run checks the NEON forms no library exports against the same
 * records. */
#include "vec256_cases.h"
#include "flush_mode.h"
#include "legacy_estimate_model.h"

const char tv_family_name[] = "fp256_recip";

TV_NEON_DECL(_mm256_mask_rcp14_pd)
TV_NEON_DECL(_mm256_maskz_rcp14_pd)
TV_NEON_DECL(_mm256_mask_rsqrt14_pd)
TV_NEON_DECL(_mm256_maskz_rsqrt14_pd)

static void sqrt_forms(tv_ctx *t) {
  C256_UNARY(sqrt, ps, __m256, __mmask8, 8, TV_LF32, TV_F32)
  C256_UNARY(sqrt, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
}

/* Random bits without infinities or NaNs: every magnitude, denormal
 * operands and results among them; a denormal placed every fourth
 * round. */
static void finite_f32(tv_ctx *t, int i, uint32_t bits[8]) {
  for (int j = 0; j < 8; j++) bits[j] = (uint32_t)tv_rand(t) & 0xFF7FFFFFu;
  if (i % 4 == 0) bits[i % 8] &= 0x807FFFFFu;
}
static void finite_f64(tv_ctx *t, int i, uint64_t bits[4]) {
  for (int j = 0; j < 4; j++) {
    uint64_t r = tv_rand(t);
    uint64_t e = r >> 52 & 0x7FF;
    bits[j] = (r & 0x800FFFFFFFFFFFFFull) | (e == 0x7FF ? 0x7FEull : e) << 52;
  }
  if (i % 4 == 0) bits[i % 4] = 0x0000180000000000ull | (uint64_t)i << 63;
}

static void estimates14(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    unsigned k = tv_mask_case(t, i, 8);
    uint32_t bits[16];
    finite_f32(t, i, bits);
    finite_f32(t, i + 1, bits + 8);
    __m256 a, src;
    __m512 w;
    memcpy(&a, bits, 32);
    memcpy(&w, bits, 64);
    TV_FILL(t, src, TV_LF32);
    __m256 r[5] = {_mm256_rcp14_ps(a), _mm256_mask_rcp14_ps(src, (__mmask8)k, a),
                   _mm256_maskz_rcp14_ps((__mmask8)k, a), _mm256_mask_rsqrt14_ps(src, (__mmask8)k, a),
                   _mm256_maskz_rsqrt14_ps((__mmask8)k, a)};
    TV_OUTK(t, "_mm256_(mask(z)_)rcp14_ps/_mm256_mask(z)_rsqrt14_ps", r, TV_F32);
    __m512 q = _mm512_rcp14_ps(w);
    TV_OUTK(t, "_mm512_rcp14_ps", q, TV_F32);
    uint64_t dbits[4];
    finite_f64(t, i, dbits);
    __m256d d, dsrc;
    memcpy(&d, dbits, 32);
    TV_FILL(t, dsrc, TV_LF64);
    __m256d e[5] = {_mm256_rcp14_pd(d), TV_NEON(_mm256_mask_rcp14_pd)(dsrc, (__mmask8)k, d),
                    TV_NEON(_mm256_maskz_rcp14_pd)((__mmask8)k, d),
                    TV_NEON(_mm256_mask_rsqrt14_pd)(dsrc, (__mmask8)k, d),
                    TV_NEON(_mm256_maskz_rsqrt14_pd)((__mmask8)k, d)};
    TV_OUTK(t, "_mm256_(mask(z)_)rcp14_pd/_mm256_mask(z)_rsqrt14_pd", e, TV_F64);
  }
}

/* Operands whose results are exact on silicon: signed zeros, infinities,
 * NaNs, denormals (the legacy forms read them as zero, rcp14 overflows
 * the tiny ones: the first ten), and for rcp and the 14-bit forms the
 * magnitudes from 1.0000000000011b * 2^126 up, whose reciprocals rcp
 * flushes to zero (rsqrt only approximates those). */
static const uint32_t k_exact_f32[16] = {0x00000000, 0x80000000, 0x7f800000, 0xff800000,
                                         0x7fc00000, 0xffc00001, 0x00000001, 0x807fffff,
                                         0x00400000, 0x80000010, 0x7e800c01, 0xfe800c01,
                                         0x7ef00000, 0x7f000000, 0xff7fffff, 0x7f7fffff};
static const uint64_t k_exact_f64[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000,
                                        0xfff0000000000000, 0x7ff8000000000000, 0x0000000000000010,
                                        0x8000000000000010, 0xfff8000000000001};
static void exact_values(tv_ctx *t) {
  __m256 a[2];
  __m256d d[2];
  memcpy(a, k_exact_f32, 64);
  memcpy(d, k_exact_f64, 64);
  __m256 s = _mm256_rsqrt_ps(a[0]);
  TV_OUTK(t, "_mm256_rsqrt_ps exact", s, TV_F32);
  for (int h = 0; h < 2; h++) {
    __m256 r[3] = {_mm256_rcp_ps(a[h]), _mm256_rcp14_ps(a[h]), _mm256_maskz_rsqrt14_ps(0xFF, a[h])};
    TV_OUTK(t, "_mm256_rcp_ps/_mm256_rcp14_ps/_mm256_rsqrt14_ps exact", r, TV_F32);
    __m256d e[3] = {_mm256_rcp14_pd(d[h]), TV_NEON(_mm256_maskz_rcp14_pd)(0xF, d[h]),
                    TV_NEON(_mm256_maskz_rsqrt14_pd)(0xF, d[h])};
    TV_OUTK(t, "_mm256_rcp14_pd/_mm256_maskz_rcp14_pd/_mm256_maskz_rsqrt14_pd exact", e, TV_F64);
  }
  __m512 w;
  memcpy(&w, k_exact_f32, 64);
  __m512 q = _mm512_rcp14_ps(w);
  TV_OUTK(t, "_mm512_rcp14_ps exact", q, TV_F32);
}

/* Normal operands with normal results: random significands, exponents
 * in [-125, 125], either sign for rcp, positive for rsqrt. */
static void legacy(tv_ctx *t) {
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    uint32_t x[8], y[8];
    for (int j = 0; j < 8; j++) {
      uint64_t r = tv_rand(t);
      uint32_t e = (uint32_t)(2 + (r >> 23) % 251);
      x[j] = (uint32_t)(r & 0x7FFFFF) | e << 23 | (uint32_t)(r >> 40 & 1) << 31;
      y[j] = (uint32_t)(r >> 8 & 0x7FFFFF) | (uint32_t)(1 + (r >> 48) % 253) << 23;
    }
    __m256 a, b;
    memcpy(&a, x, 32);
    memcpy(&b, y, 32);
    __m256 r[2] = {_mm256_rcp_ps(a), _mm256_rsqrt_ps(b)};
    TV_LEGACY_RCP(r[0], a);
    TV_LEGACY_RSQRT(r[1], b);
    tv_emit(t, "_mm256_rcp_ps/_mm256_rsqrt_ps", r, sizeof r, TV_APPROX_F32, 12);
  }
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, sqrt_forms(t));
  estimates14(t);
  exact_values(t);
  tv_set_flush(t, 1);
  estimates14(t);
  exact_values(t);
  tv_set_flush(t, 0);
  legacy(t);
}
