/* rcp14 bit for bit against x86 silicon, densely: every fraction pattern
 * of the float binade [1, 2) through _mm_rcp14_ps (the estimate reads
 * only the significand, so one binade holds every table step), the top
 * 16 fraction bits of doubles (the bits the estimate reads) with the low
 * bits zero, all ones and random through _mm_rcp14_pd and _mm512_rcp14_pd
 * (the NEON and the SVE kernel), each sweep kept as one digest per block;
 * then the edges of both types in every kernel: signed zeros, infinities,
 * NaNs, the largest and smallest normals and denormals, powers of two and
 * the magnitudes where the result overflows or becomes denormal, with
 * flush-to-zero clear and set (x86: FTZ and DAZ, the library: FPCR.FZ). */
#include "half_cases.h"
#include "flush_mode.h"

const char tv_family_name[] = "rcp14_sweep";

/* 128 blocks of 65,536 floats: 1 KB of digests. */
static void float_binade(tv_ctx *t) {
  uint64_t dig[128];
  for (uint32_t blk = 0; blk < 128; blk++) {
    uint64_t h = 0xCBF29CE484222325ULL;
    for (uint32_t j = 0; j < 65536; j += 4) {
      uint32_t f = 0x3F800000u | blk << 16 | j;
      __m128 r = _mm_rcp14_ps(_mm_castsi128_ps(_mm_setr_epi32((int)f, (int)f + 1, (int)f + 2, (int)f + 3)));
      h = tv_half_digest(h, &r, sizeof r, 32);
    }
    dig[blk] = h;
  }
  TV_OUT(t, "_mm_rcp14_ps over [1, 2)", dig);
}

/* Input i of the double grid: top fraction bits i >> 2, the low 36 bits
 * chosen by i & 3; exponent and sign vary with the fraction, so denormal
 * inputs and results and overflow appear along the way. */
static uint64_t grid_f64(tv_ctx *t, uint32_t i) {
  static const uint64_t low[4] = {0, (1ull << 36) - 1, 1, 0};
  static const uint64_t exps[8] = {1023, 1022, 0x3FF + 300, 0x3FF - 700, 1, 2045, 2046, 0};
  uint64_t lo = (i & 3) == 3 ? tv_rand(t) & ((1ull << 36) - 1) : low[i & 3];
  return (uint64_t)(i >> 5 & 1) << 63 | exps[i >> 2 & 7] << 52 | (uint64_t)(i >> 2) << 36 | lo;
}

/* 2^18 doubles, 64 blocks of 4,096 per form: 1 KB of digests. */
static void double_grid(tv_ctx *t) {
  uint64_t dig[2][64];
  for (uint32_t blk = 0; blk < 64; blk++) {
    uint64_t h[2] = {0xCBF29CE484222325ULL, 0xCBF29CE484222325ULL};
    for (uint32_t j = 0; j < 4096; j += 8) {
      uint64_t in[8];
      for (uint32_t k = 0; k < 8; k++) in[k] = grid_f64(t, blk * 4096 + j + k);
      __m512d a;
      memcpy(&a, in, 64);
      __m512d wide = _mm512_rcp14_pd(a);
      h[1] = tv_half_digest(h[1], &wide, sizeof wide, 64);
      for (int k = 0; k < 8; k += 2) {
        __m128d r = _mm_rcp14_pd(_mm_castsi128_pd(_mm_loadu_si128((const __m128i *)(in + k))));
        h[0] = tv_half_digest(h[0], &r, sizeof r, 64);
      }
    }
    dig[0][blk] = h[0];
    dig[1][blk] = h[1];
  }
  TV_OUT(t, "_mm_rcp14_pd, _mm512_rcp14_pd over the top fraction bits", dig);
}

static const uint32_t k_edges_f32[] = {
    0x00000000, 0x80000000, 0x7F800000, 0xFF800000, 0x7FC00000, 0xFFC00001, 0x7F800001, 0xFFA00000,
    0x00000001, 0x80000001, 0x00200000, 0x00200001, 0x00400000, 0x803FFFFF, 0x00400001, 0x007FFFFF,
    0x00800000, 0x80800001, 0x3F800000, 0xBF800000, 0x3F800001, 0x3F80007F, 0x3F800080, 0x3FFFFFFF,
    0x7E800000, 0x7E800001, 0xFEFFFFFF, 0x7F000000, 0x7F000001, 0x7F7FFFFF, 0xFF7FFFFF, 0x7F400000};
static const uint64_t k_edges_f64[] = {
    0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000, 0xFFF0000000000000,
    0x7FF8000000000000, 0xFFF8000000000001, 0x7FF0000000000001, 0xFFF4000000000000,
    0x0000000000000001, 0x8000000000000001, 0x0004000000000000, 0x0004000000000001,
    0x0008000000000000, 0x8007FFFFFFFFFFFF, 0x0008000000000001, 0x000FFFFFFFFFFFFF,
    0x0010000000000000, 0x8010000000000001, 0x3FF0000000000000, 0xBFF0000000000000,
    0x3FF0000000000001, 0x3FF0000FFFFFFFFF, 0x3FF0001000000000, 0x3FFFFFFFFFFFFFFF,
    0x7FD0000000000000, 0x7FD0000000000001, 0xFFDFFFFFFFFFFFFF, 0x7FE0000000000000,
    0x7FE0000000000001, 0x7FEFFFFFFFFFFFFF, 0xFFEFFFFFFFFFFFFF, 0x7FE8000000000000};

/* Edges through every kernel: NEON (_mm_rcp14_ps/_pd) and SVE
 * (_mm256_maskz_rcp14_pd, _mm512_rcp14_pd); the forms both libraries
 * export. */
static void edges(tv_ctx *t) {
  for (unsigned i = 0; i < 32; i += 8) {
    __m128 r[2] = {_mm_rcp14_ps(_mm_loadu_ps((const float *)(k_edges_f32 + i))),
                   _mm_rcp14_ps(_mm_loadu_ps((const float *)(k_edges_f32 + i + 4)))};
    TV_OUTK(t, "_mm_rcp14_ps edges", r, TV_F32);
    __m512d a;
    memcpy(&a, k_edges_f64 + i, 64);
    __m512d wide = _mm512_rcp14_pd(a);
    __m256d half[2] = {_mm256_maskz_rcp14_pd(0xF, _mm512_castpd512_pd256(a)),
                       _mm256_maskz_rcp14_pd(0xF, _mm512_extractf64x4_pd(a, 1))};
    __m128d n[4];
    for (int k = 0; k < 4; k++) n[k] = _mm_rcp14_pd(_mm_loadu_pd((const double *)(k_edges_f64 + i + 2 * k)));
    TV_OUTK(t, "_mm512_rcp14_pd edges", wide, TV_F64);
    TV_OUTK(t, "_mm256_maskz_rcp14_pd edges", half, TV_F64);
    TV_OUTK(t, "_mm_rcp14_pd edges", n, TV_F64);
  }
}

void tv_family_run(tv_ctx *t) {
  float_binade(t);
  double_grid(t);
  edges(t);
  tv_set_flush(t, 1);
  edges(t);
  tv_set_flush(t, 0);
}
