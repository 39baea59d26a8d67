/* 512-bit range and minimum reductions against x86 silicon (AVX-512F and
 * DQ). Range runs every immediate 0 to 15 (operation and sign control) on
 * a grid pairing each special value with every other (zeros of both signs,
 * infinities, quiet and signalling NaNs, denormals, equal magnitudes of
 * opposite sign) and on random lanes. The minimum reductions run random
 * lanes, one NaN or one zero of the other sign at each lane position, and
 * zeros of alternating signs: which NaN or zero x86's tree keeps shows. */
#include "arith512_cases.h"

const char tv_family_name[] = "early512";

static const uint32_t k_grid_f32[16] = {
    0x00000000, 0x80000000, 0x3f800000, 0xbf800000, 0x40000000, 0xc0000000,
    0x7f800000, 0xff800000, 0x7fc00000, 0xffc00001, 0x7f800001, 0xffa00000,
    0x00000001, 0x807fffff, 0x7f7fffff, 0x00800000};
static const uint64_t k_grid_f64[16] = {
    0x0000000000000000, 0x8000000000000000, 0x3ff0000000000000, 0xbff0000000000000,
    0x4000000000000000, 0xc000000000000000, 0x7ff0000000000000, 0xfff0000000000000,
    0x7ff8000000000000, 0xfff8000000000001, 0x7ff0000000000001, 0xfff4000000000000,
    0x0000000000000001, 0x800fffffffffffff, 0x7fefffffffffffff, 0x0010000000000000};

/* Grid pair s: lane j of a is value j (doubles: value j + 8h), of b value
 * j + s, so the 16 shifts pair every value with every value. */
#define RANGE_GRID(imm)                                                      \
  {                                                                          \
    __m512 r = _mm512_range_ps(a, b, imm);                                   \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_range_ps grid ", imm), r, TV_F32);        \
    __m512d q[2] = {_mm512_range_round_pd(c[0], d[0], imm, _MM_FROUND_NO_EXC), \
                    _mm512_range_round_pd(c[1], d[1], imm, _MM_FROUND_NO_EXC)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_range_round_pd grid ", imm), q, TV_F64);  \
  }
static void range_grid(tv_ctx *t) {
  for (int s = 0; s < 16; s++) {
    uint32_t x[16], y[16];
    uint64_t u[2][8], v[2][8];
    for (int j = 0; j < 16; j++) {
      x[j] = k_grid_f32[j], y[j] = k_grid_f32[(j + s) % 16];
      u[j / 8][j % 8] = k_grid_f64[j], v[j / 8][j % 8] = k_grid_f64[(j + s) % 16];
    }
    __m512 a = ld_ps(x), b = ld_ps(y);
    __m512d c[2] = {ld_pd(u[0]), ld_pd(u[1])}, d[2] = {ld_pd(v[0]), ld_pd(v[1])};
    TV_REP16(RANGE_GRID, 0)
  }
}

/* Random lanes (special values mixed in), and b as a with signs flipped,
 * so equal magnitudes meet. */
#define RANGE_RANDOM(imm)                                                    \
  {                                                                          \
    __m512 r[3] = {_mm512_range_ps(a, b, imm), _mm512_range_round_ps(a, b, imm, _MM_FROUND_CUR_DIRECTION), \
                   _mm512_range_round_ps(a, n, imm, _MM_FROUND_NO_EXC)};     \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_range(_round)_ps ", imm), r, TV_F32);    \
    __m512d q[2] = {_mm512_range_round_pd(c, d, imm, _MM_FROUND_CUR_DIRECTION), \
                    _mm512_range_round_pd(c, m, imm, _MM_FROUND_NO_EXC)};    \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_range_round_pd ", imm), q, TV_F64);       \
  }
static void range_random(tv_ctx *t) {
  TV512_LOOP({
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512, b, TV_LF32);
    TV_RAND(__m512d, c, TV_LF64);
    TV_RAND(__m512d, d, TV_LF64);
    uint8_t x[64], y[64];
    memcpy(x, &a, 64), memcpy(y, &c, 64);
    for (int j = 0; j < 8; j++) x[8 * j + 3] ^= 0x80, y[8 * j + 7] ^= 0x80;
    __m512 n = ld_ps(x);
    __m512d m = ld_pd(y);
    TV_REP16(RANGE_RANDOM, 0)
  })
}

static void reduce_random(tv_ctx *t) {
  TV512_LOOP({
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512d, b, TV_LF64);
    float r = _mm512_reduce_min_ps(a);
    double q = _mm512_reduce_min_pd(b);
    TV_OUT(t, "_mm512_reduce_min_ps", r);
    TV_OUT(t, "_mm512_reduce_min_pd", q);
  })
}

/* Variant v: 0, 1 a NaN (quiet, signalling negative) among ordinary lanes;
 * 2, 3 zeros of alternating signs with one lane's sign flipped. */
static void reduce_single_lanes(tv_ctx *t) {
  static const uint32_t nan_f32[2] = {0x7fc00000, 0xffa00001};
  static const uint64_t nan_f64[2] = {0x7ff8000000000000ull, 0xfff4000000000001ull};
  for (int v = 0; v < 4; v++) {
    float r[16];
    for (int i = 0; i < 16; i++) {
      uint32_t x[16];
      for (int j = 0; j < 16; j++)
        x[j] = v < 2 ? 0x3f800000u + (uint32_t)((j * 5) % 16) * 0x10000u : (uint32_t)((j ^ v) & 1) << 31;
      x[i] = v < 2 ? nan_f32[v] : x[i] ^ 0x80000000u;
      r[i] = _mm512_reduce_min_ps(ld_ps(x));
    }
    TV_OUT(t, "_mm512_reduce_min_ps single lanes", r);
    double q[8];
    for (int i = 0; i < 8; i++) {
      uint64_t x[8];
      for (int j = 0; j < 8; j++)
        x[j] = v < 2 ? 0x3ff0000000000000ull + ((uint64_t)((j * 3) % 8) << 44) : (uint64_t)((j ^ v) & 1) << 63;
      x[i] = v < 2 ? nan_f64[v] : x[i] ^ 0x8000000000000000ull;
      q[i] = _mm512_reduce_min_pd(ld_pd(x));
    }
    TV_OUT(t, "_mm512_reduce_min_pd single lanes", q);
  }
}

void tv_family_run(tv_ctx *t) {
  range_grid(t);
  tv512_rounds = 6;
  range_random(t);
  tv512_rounds = 24;
  reduce_random(t);
  reduce_single_lanes(t);
}
