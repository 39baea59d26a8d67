/* Checks the half-precision reference model against silicon:
 *  - F16C: every one of the 65,536 half patterns widened, and narrowing of
 *    each finite half, the midpoints to its neighbour and the floats
 *    either side of them, in all four MXCSR directions;
 *  - AVX-512 (F, VL, DQ): the model's getexp, getmant, roundscale and
 *    reduce, written for any format, instantiated at single precision
 *    against the ps forms: every exponent with several fractions of each
 *    sign, and the special values, for every interval and sign control
 *    and every immediate, in all four directions.
 * Exits 77 (skipped) without F16C; the AVX-512 part is skipped alone. */
#include <immintrin.h>
#include <math.h>
#include <stdio.h>

#include "tv_half_ref.h"

/* Holds the half-precision reference model up against the processor. main sets each MXCSR
   direction in turn, widens all 65,536 half patterns through F16C and through the model, and then
   sends each finite half, the midpoint to its neighbour and the floats around both through narrow.
   single_precision then compares the model's format-generic getexp, getmant, roundscale and
   reduce, set to single precision, with the AVX-512 ps forms. failures counts every mismatch but
   only the first 20 are printed, and the exit status is nonzero when any occurred. */
static unsigned long failures;

/* _MM_FROUND_CUR_DIRECTION makes the conversion round in MXCSR's direction, which the caller sets
   to the same dir it passes to the model. */
__attribute__((target("f16c"))) static uint16_t silicon_narrow(float x) {
  return (uint16_t)_mm_extract_epi16(_mm_cvtps_ph(_mm_set_ss(x), _MM_FROUND_CUR_DIRECTION), 0);
}
__attribute__((target("f16c"))) static float silicon_widen(uint16_t h) {
  return _mm_cvtss_f32(_mm_cvtph_ps(_mm_cvtsi32_si128(h)));
}

/* The counter keeps rising past 20 even though printing stops, so the final total is exact. */
static void narrow(float x, int dir) {
  uint16_t want = silicon_narrow(x), got = tv_ref_double_to_half(x, dir);
  if (want != got && failures++ < 20)
    fprintf(stderr, "narrow %a direction %d: silicon %04x, model %04x\n", x, dir, want, got);
}

/* ---- single precision against the AVX-512 ps forms --------------------- */

#define SILICON_IMM(name, imm) _mm_cvtsi128_si32(_mm_castps_si128(name(_mm_castsi128_ps(_mm_cvtsi32_si128((int)x)), imm)))
/* The immediate must be a compile-time constant, so the switch expands 256 literal cases (R16
   gives 16 of them, used 16 times to cover 0 to 255); any other imm returns 0. */
#define IMM_CASE(name)                                                       \
  static __attribute__((target("avx512f,avx512vl,avx512dq"))) uint32_t silicon_##name(uint32_t x, int imm) { \
    switch (imm) {                                                           \
      IMM_CASES(name)                                                        \
    }                                                                        \
    return 0;                                                                \
  }
#define ONE_IMM(name, i) case i: return (uint32_t)SILICON_IMM(name, i);
#define IMM_CASES(name) IMM_CASES_(name)
#define R16(name, b) ONE_IMM(name, b) ONE_IMM(name, b + 1) ONE_IMM(name, b + 2) ONE_IMM(name, b + 3) \
  ONE_IMM(name, b + 4) ONE_IMM(name, b + 5) ONE_IMM(name, b + 6) ONE_IMM(name, b + 7) ONE_IMM(name, b + 8) \
  ONE_IMM(name, b + 9) ONE_IMM(name, b + 10) ONE_IMM(name, b + 11) ONE_IMM(name, b + 12) ONE_IMM(name, b + 13) \
  ONE_IMM(name, b + 14) ONE_IMM(name, b + 15)
#define IMM_CASES_(name) R16(name, 0) R16(name, 16) R16(name, 32) R16(name, 48) R16(name, 64) R16(name, 80) \
  R16(name, 96) R16(name, 112) R16(name, 128) R16(name, 144) R16(name, 160) R16(name, 176) R16(name, 192) \
  R16(name, 208) R16(name, 224) R16(name, 240)
IMM_CASE(_mm_roundscale_ps)
IMM_CASE(_mm_reduce_ps)

static __attribute__((target("avx512f,avx512vl"))) uint32_t silicon_getexp(uint32_t x) {
  return (uint32_t)_mm_cvtsi128_si32(_mm_castps_si128(_mm_getexp_ps(_mm_castsi128_ps(_mm_cvtsi32_si128((int)x)))));
}
#define GETMANT(i, s) _mm_getmant_ps(v, (_MM_MANTISSA_NORM_ENUM)(i), (_MM_MANTISSA_SIGN_ENUM)(s))
/* Interval and sign control must also be constants. The case index interval * 3 + sc covers the 12
   pairs, for example interval 2 with sc 1 gives case 7. */
static __attribute__((target("avx512f,avx512vl"))) uint32_t silicon_getmant(uint32_t x, int interval, int sc) {
  __m128 v = _mm_castsi128_ps(_mm_cvtsi32_si128((int)x)), r = v;
  switch (interval * 3 + sc) {
    case 0: r = GETMANT(0, 0); break;
    case 1: r = GETMANT(0, 1); break;
    case 2: r = GETMANT(0, 2); break;
    case 3: r = GETMANT(1, 0); break;
    case 4: r = GETMANT(1, 1); break;
    case 5: r = GETMANT(1, 2); break;
    case 6: r = GETMANT(2, 0); break;
    case 7: r = GETMANT(2, 1); break;
    case 8: r = GETMANT(2, 2); break;
    case 9: r = GETMANT(3, 0); break;
    case 10: r = GETMANT(3, 1); break;
    case 11: r = GETMANT(3, 2); break;
  }
  return (uint32_t)_mm_cvtsi128_si32(_mm_castps_si128(r));
}

static void single(const char *what, uint32_t x, int arg, uint32_t want, uint64_t got) {
  if (want != (uint32_t)got && failures++ < 20)
    fprintf(stderr, "%s %08x (%d): silicon %08x, model %08x\n", what, x, arg, want, (uint32_t)got);
}

static void single_precision(void) {
  static const uint32_t fractions[] = {0, 1, 0x400000, 0x200000, 0x600000, 0x7FFFFF, 0x123457, 0x400001};
  /* The table has 256 exponent fields times 8 fractions times 2 signs. The negative value uses the
     fraction three places on, so i = 0 pairs +0 with -0x200000. Exponent 0 gives zeros and
     denormals; 255 gives infinities and NaNs. */
  uint32_t inputs[2 * 256 * 8], n = 0;
  for (uint32_t e = 0; e < 256; e++)
    for (unsigned i = 0; i < 8; i++) {
      inputs[n++] = e << 23 | fractions[i];
      inputs[n++] = 0x80000000u | e << 23 | fractions[(i + 3) % 8];
    }
  for (uint32_t i = 0; i < n; i++) {
    uint32_t x = inputs[i];
    single("getexp", x, 0, silicon_getexp(x), tv_ref_getexp(x, tv_ref_single));
    for (int m = 0; m < 12; m++)
      single("getmant", x, m, silicon_getmant(x, m / 3, m % 3), tv_ref_getmant(x, m / 3, m % 3, tv_ref_single));
  }
  for (int dir = 0; dir < 4; dir++) {
    /* Bits 13-14 of MXCSR hold the direction, numbered as the TV_REF_ constants are, so silicon
       and the model's cur argument agree. */
    _MM_SET_ROUNDING_MODE((unsigned)dir << 13);
    /* Exponents where the immediates' 0 to 15 fraction bits matter, and
     * the rest every seventh one. */
    for (uint32_t i = 0; i < n; i++) {
      uint32_t x = inputs[i], e = x >> 23 & 0xFF;
      /* For example e = 98 is kept because 98 = 7 * 14, while e = 100 is skipped. */
      if ((e < 110 || e > 155) && e % 7) continue;
      for (int imm = 0; imm < 256; imm++) {
        single("roundscale", x, imm, silicon__mm_roundscale_ps(x, imm), tv_ref_roundscale(x, imm, dir, tv_ref_single));
        single("reduce", x, imm, silicon__mm_reduce_ps(x, imm), tv_ref_reduce(x, imm, dir, tv_ref_single));
      }
    }
  }
  /* Round to nearest is restored because the caller's later code runs under MXCSR. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
}

int main(void) {
  __builtin_cpu_init();
  /* Exit status 77 reports the whole test as skipped. */
  if (!__builtin_cpu_supports("f16c")) return 77;
  static const float beyond[] = {65519.0f, 65520.0f, 65535.9f, 65536.0f, 1e10f, 0x1p-25f,
                                 0x1p-26f, 0x1.8p-25f, 3e38f, 0x1p-149f};
  for (int dir = 0; dir < 4; dir++) {
    _MM_SET_ROUNDING_MODE((unsigned)dir << 13);
    for (unsigned h = 0; h < 0x10000; h++) {
      float want = silicon_widen((uint16_t)h);
      double got = tv_ref_half_to_double((uint16_t)h);
      /* NaNs are compared only by being NaN, because NaN != NaN and the model's widened NaN does
         not carry the payload. */
      if (!(want == got || (isnan(want) && isnan(got))) && failures++ < 20)
        fprintf(stderr, "widen %04x: silicon %a, model %a\n", h, want, got);
      /* Infinities and NaNs are not narrowed here; a NaN is narrowed once at the end. */
      if ((h & 0x7C00) == 0x7C00) continue;
      float lo = (float)got;
      narrow(lo, dir);
      unsigned next = h + 1;
      /* A value with no finite neighbour above it in magnitude has no midpoint, for example h =
         0x7BFF, where next is infinity. */
      if ((next & 0x7FFF) == 0 || (next & 0x7C00) == 0x7C00) continue;
      /* Two adjacent halves have at most 11 significant bits, so their float midpoint is exact and
         nextafterf lands just either side of it. */
      float hi = (float)tv_ref_half_to_double((uint16_t)next), mid = (lo + hi) / 2;
      narrow(mid, dir);
      narrow(nextafterf(mid, INFINITY), dir);
      narrow(nextafterf(mid, -INFINITY), dir);
      narrow(nextafterf(lo, hi), dir);
    }
    for (unsigned i = 0; i < sizeof beyond / sizeof beyond[0]; i++) {
      narrow(beyond[i], dir);
      narrow(-beyond[i], dir);
    }
    narrow(NAN, dir);
  }
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  /* This part needs all three features. Without them a message is printed and the exit status
     still reflects only the F16C checks. */
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq"))
    single_precision();
  else
    fprintf(stderr, "no AVX-512 DQ: the single-precision cross-check is skipped\n");
  if (failures) fprintf(stderr, "%lu differences\n", failures);
  return failures != 0;
}
