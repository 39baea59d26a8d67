/* Reads x86's 14-bit reciprocal estimate off this host's silicon and
 * writes kernels/rcp14_segments.c, the table the library computes it
 * from (see tv_recip14.h for the kernel).
 *
 *   trovec_rcp14_segments write <file>   probe, check, write the table
 *   trovec_rcp14_segments check <file>   probe, check, compare with <file>
 *
 * Exit status 77: the CPU lacks AVX-512F, so there is no silicon to read.
 *
 * What silicon shows, and what this program checks before it writes:
 * for a significand 1.f the estimate depends on the top 16 bits of f only
 * (f = 0 excepted: a power of two gets its exact reciprocal), and has 16
 * fraction bits. Cut [1, 2) into 64 segments of 1024 steps of 2^-16;
 * on segment k the 17-bit significand Y of the estimate (result =
 * Y * 2^-17 in [1/2, 1)) is
 *
 *     Y = (C_k - S_k * 4u) >> 11      u = the top 16 fraction bits
 *
 * with C_k a multiple of 1024 below 2^30 and S_k < 1024, both integers,
 * so one 32-bit multiply-subtract gives it exactly (4u, not u, keeps C_k
 * a multiple of 1024 so that row k of the table can be C_k | S_k). The
 * program finds, per segment, the smallest slope for which some
 * intercept meets every step, then holds the whole kernel (the
 * scalar model below, which the NEON and SVE forms compute lane-wise)
 * against silicon: every float bit pattern, and for doubles every one of
 * the 2^23 top-fraction patterns at several exponents with random low
 * bits, every exponent, denormals, zeros, infinities and NaNs; then again
 * under FTZ with DAZ (the library's FPCR.FZ) for the floats of the
 * binades with denormal inputs or results and for the same doubles. */
#include <immintrin.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define SEGMENTS 64
#define STEPS 1024

static uint32_t g_table[SEGMENTS];

static uint32_t silicon_f32(uint32_t bits) {
  __m512 r = _mm512_rcp14_ps(_mm512_castsi512_ps(_mm512_set1_epi32((int)bits)));
  return (uint32_t)_mm_cvtsi128_si32(_mm512_castsi512_si128(_mm512_castps_si512(r)));
}

/* 16 consecutive float patterns from `first`. */
static void silicon_f32x16(uint32_t first, uint32_t out[16]) {
  __m512i v = _mm512_add_epi32(_mm512_set1_epi32((int)first),
                               _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
  _mm512_storeu_si512(out, _mm512_castps_si512(_mm512_rcp14_ps(_mm512_castsi512_ps(v))));
}

static void silicon_f64x8(const uint64_t in[8], uint64_t out[8]) {
  __m512d r = _mm512_rcp14_pd(_mm512_castsi512_pd(_mm512_loadu_si512(in)));
  _mm512_storeu_si512(out, _mm512_castpd_si512(r));
}

/* The model, written as the lane-wise kernels compute it: a denormal is
 * normalised (here through its integer's conversion, exact below 2^24 or
 * 2^53), |a| <= 2^-bias gives infinity before the exponent sum can wrap,
 * and a result exponent below 1 shifts the significand right into the
 * denormal range (exact: the 17 significant bits fit there down to the
 * smallest result). */
static uint32_t model_f32(uint32_t b, int fz) {
  uint32_t mag = b & 0x7FFFFFFFu, sign = b & 0x80000000u;
  if (mag > 0x7F800000u) return b | 0x00400000u;
  if (mag == 0x7F800000u) return sign;
  int32_t n = (int32_t)mag;
  if (mag < 0x00800000u) {
    float c = (float)mag;
    memcpy(&n, &c, 4);
    n -= 149 << 23;
  }
  if (mag <= (fz ? 0x007FFFFFu : 0x00200000u)) return 0x7F800000u | sign;
  uint32_t f = (uint32_t)n & 0x7FFFFFu;
  uint32_t row = g_table[f >> 17];
  uint32_t y = ((row & ~1023u) - (row & 1023u) * ((f >> 5) & ~3u)) >> 11;
  uint32_t y7 = f ? y << 7 : 1u << 24;
  int32_t q = 252 - (n >> 23);
  uint32_t r = q >= 0 ? ((uint32_t)q << 23) + y7 : y7 >> -q;
  if (r > 0x7F800000u) r = 0x7F800000u;
  if (fz && r < 0x00800000u) r = 0;
  return r | sign;
}

static uint64_t model_f64(uint64_t b, int fz) {
  const uint64_t inf = 0x7FF0000000000000ull, frac = (1ull << 52) - 1;
  uint64_t mag = b & ~(1ull << 63), sign = b & (1ull << 63);
  if (mag > inf) return b | 1ull << 51;
  if (mag == inf) return sign;
  int64_t n = (int64_t)mag;
  if (mag <= frac) {
    double c = (double)mag;
    memcpy(&n, &c, 8);
    n -= (int64_t)1074 << 52;
  }
  if (mag <= (fz ? frac : 0x0004000000000000ull)) return inf | sign;
  uint32_t hi = (uint32_t)((uint64_t)n >> 32);
  uint32_t row = g_table[(hi >> 14) & 63];
  uint32_t y = (row & ~1023u) - (row & 1023u) * ((hi << 12 >> 14) & ~3u);
  uint64_t y36 = ((uint64_t)n & frac) ? (uint64_t)(y & ~0x7FFu) << 25 : 1ull << 53;
  int64_t q = 2044 - (n >> 52);
  uint64_t r = q >= 0 ? ((uint64_t)q << 52) + y36 : y36 >> -q;
  if (r > inf) r = inf;
  if (fz && r <= frac) r = 0;
  return r | sign;
}

/* Significand of the estimate of 1 + x * 2^-16 (x < 2^16) as Y, result
 * Y * 2^-17; the lowest fraction bit is set so that x = 0 is no power of
 * two. */
static uint32_t step_value(uint32_t x) {
  uint32_t r = silicon_f32(0x3F800000u | x << 7 | 1u);
  if ((r >> 23) != 0x7E || (r & 0x7F)) {
    fprintf(stderr, "estimate of step %u is %08x: not 16 fraction bits in [1/2, 1)\n", x, r);
    exit(1);
  }
  return (r & 0x7FFFFFu) >> 7 | 1u << 16;
}

static void derive(void) {
  static uint32_t y[SEGMENTS * STEPS];
  for (uint32_t x = 0; x < SEGMENTS * STEPS; x++) y[x] = step_value(x);
  for (int k = 0; k < SEGMENTS; k++) {
    const uint32_t *yk = y + k * STEPS;
    int found = 0;
    /* (C - S * 4u) >> 11 = Y(u) for every u of the segment: C in
     * [max 2048 Y + 4Su, min 2048 (Y + 1) + 4Su - 1], a multiple of
     * 1024. */
    for (uint32_t s = 1; s < 1024 && !found; s++) {
      uint64_t lo = 0, hi = UINT64_MAX;
      for (uint32_t t = 0; t < STEPS; t++) {
        uint64_t base = (uint64_t)s * 4 * (k * STEPS + t);
        if (2048ull * yk[t] + base > lo) lo = 2048ull * yk[t] + base;
        if (2048ull * (yk[t] + 1) + base - 1 < hi) hi = 2048ull * (yk[t] + 1) + base - 1;
      }
      uint64_t v = (lo + 1023) & ~1023ull;
      if (v <= hi && v < (1ull << 30)) {
        g_table[k] = (uint32_t)v | s;
        found = 1;
      }
    }
    if (!found) {
      fprintf(stderr, "segment %d: no line meets silicon's steps\n", k);
      exit(1);
    }
  }
}

/* count float patterns from first, under FTZ and DAZ if fz */
static long check_f32(uint64_t first, uint64_t count, int fz) {
  long bad = 0;
  uint32_t got[16];
  for (uint64_t b = first; b < first + count; b += 16) {
    silicon_f32x16((uint32_t)b, got);
    for (uint32_t i = 0; i < 16; i++) {
      uint32_t in = (uint32_t)b + i, want = model_f32(in, fz);
      int nan = (got[i] & 0x7FFFFFFFu) > 0x7F800000u && (want & 0x7FFFFFFFu) > 0x7F800000u;
      if (got[i] != want && !nan && bad++ < 8)
        fprintf(stderr, "float %08x: silicon %08x, model %08x\n", in, got[i], want);
    }
  }
  return bad;
}

static uint64_t g_rand = 0x9E3779B97F4A7C15ull;
static uint64_t next_rand(void) {
  g_rand ^= g_rand << 13;
  g_rand ^= g_rand >> 7;
  g_rand ^= g_rand << 17;
  return g_rand;
}

static long check_f64_batch(const uint64_t in[8], int fz) {
  uint64_t got[8];
  long bad = 0;
  silicon_f64x8(in, got);
  for (int i = 0; i < 8; i++) {
    uint64_t want = model_f64(in[i], fz);
    const uint64_t mag = ~(1ull << 63), inf = 0x7FF0000000000000ull;
    int nan = (got[i] & mag) > inf && (want & mag) > inf;
    if (got[i] != want && !nan && bad++ < 8)
      fprintf(stderr, "double %016llx: silicon %016llx, model %016llx\n", (unsigned long long)in[i],
              (unsigned long long)got[i], (unsigned long long)want);
  }
  return bad;
}

static long check_f64(int fz) {
  long bad = 0;
  uint64_t in[8];
  int n = 0;
#define PUSH(v)                                  \
  do {                                           \
    in[n++] = (v);                               \
    if (n == 8) bad += check_f64_batch(in, fz), n = 0; \
  } while (0)
  /* every top-23 fraction pattern at exponents from the denormal to the
   * overflow edge, low bits zero, all ones and random, either sign */
  static const uint64_t exps[] = {1, 2, 1022, 1023, 1024, 2044, 2045, 2046};
  for (size_t e = 0; e < sizeof exps / sizeof exps[0]; e++)
    for (uint64_t f = 0; f < (1ull << 23); f++) {
      uint64_t top = exps[e] << 52 | f << 29, r = next_rand();
      PUSH(top);
      PUSH(top | ((1ull << 29) - 1) | (r & 1ull << 63));
      PUSH(top | (r & ((1ull << 29) - 1)) | (r & 1ull << 62) << 1);
    }
  /* every exponent with random fractions; denormals at every length */
  for (uint64_t e = 0; e < 2048; e++)
    for (int i = 0; i < 64; i++) PUSH(e << 52 | (next_rand() & 0x800FFFFFFFFFFFFFull));
  for (int len = 0; len <= 52; len++)
    for (int i = 0; i < 64; i++) {
      uint64_t r = next_rand();
      PUSH((r & 1ull << 63) | (len ? 1ull << (len - 1) | (r & ((1ull << (len - 1)) - 1)) : 0));
    }
  while (n) PUSH(0);
#undef PUSH
  return bad;
}

static void print_table(FILE *out) {
  fprintf(out,
          "/* Written by tools/rcp14_segments.c from x86 silicon; regenerate, do\n"
          " * not edit. Row k, for significands in [1 + k/64, 1 + (k+1)/64): C | S,\n"
          " * C a multiple of 1024; the estimate's 17-bit significand for the top\n"
          " * 16 fraction bits u is (C - S * 4u) >> 11 (tv_recip14.h). */\n"
          "#include \"tv_recip14.h\"\n\n"
          "TV_HIDDEN const uint32_t g_rcp14_segments[64] = {\n");
  for (int k = 0; k < SEGMENTS; k++)
    fprintf(out, "%s0x%08x,%s", k % 6 ? " " : "    ", g_table[k], k % 6 == 5 || k == SEGMENTS - 1 ? "\n" : "");
  fprintf(out, "};\n");
}

int main(int argc, char **argv) {
  if (argc != 3 || (strcmp(argv[1], "write") && strcmp(argv[1], "check"))) {
    fprintf(stderr, "usage: %s write|check <file>\n", argv[0]);
    return 2;
  }
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx512f")) {
    fprintf(stderr, "no AVX-512F: no silicon to read\n");
    return 77;
  }
  derive();
  long bad32 = check_f32(0, 1ull << 32, 0), bad64 = check_f64(0);
  _mm_setcsr(_mm_getcsr() | 0x8040u);
  static const uint32_t flushed[] = {0, 1, 253, 254};
  for (int i = 0; i < 8; i++) bad32 += check_f32((uint64_t)(i & 1) << 31 | flushed[i / 2] << 23, 1u << 23, 1);
  bad64 += check_f64(1);
  _mm_setcsr(_mm_getcsr() & ~0x8040u);
  if (bad32 || bad64) {
    fprintf(stderr, "model differs from silicon: %ld floats, %ld doubles\n", bad32, bad64);
    return 1;
  }
  char text[8192];
  FILE *mem = fmemopen(text, sizeof text, "w");
  print_table(mem);
  long len = ftell(mem);
  fclose(mem);
  if (!strcmp(argv[1], "write")) {
    FILE *f = fopen(argv[2], "w");
    if (!f || fwrite(text, 1, (size_t)len, f) != (size_t)len || fclose(f)) {
      perror(argv[2]);
      return 1;
    }
    return 0;
  }
  char old[8192];
  FILE *f = fopen(argv[2], "r");
  size_t got = f ? fread(old, 1, sizeof old, f) : 0;
  if (f) fclose(f);
  if (got != (size_t)len || memcmp(old, text, got)) {
    fprintf(stderr, "%s differs from the table silicon gives\n", argv[2]);
    return 1;
  }
  return 0;
}
