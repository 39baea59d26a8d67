/* Range, getexp, getmant and fixupimm of single and double lanes against
 * x86 silicon (AVX-512F/DQ/VL), unmasked, masked and scalar:
 *   - range for every operation and sign control (imm 0 to 15, all that
 *     x86's 4-bit field holds) over every pair of a grid of special
 *     values (signed zeros, infinities, quiet and signalling NaNs, equal
 *     magnitudes of opposite sign, denormals, the largest finite value);
 *   - getexp of every power of two, the value just below it and random
 *     denormals, of both precisions;
 *   - getmant for intervals 0 to 3 and sign controls 0 to 2 over special
 *     and random values;
 *   - fixupimm for each of the 16 responses against each of the 8 tokens,
 *     and random tables, under the four rounding directions, with
 *     denormals-are-zero clear and set (MXCSR.DAZ on x86, FPCR.FZ here).
 * Masked forms run over the edge masks and random ones. */
#include <math.h>

#include "masked_cases.h"

/* Name of this test family, read by the harness that runs it. */
const char tv_family_name[] = "fpspecial128";

/* Element count of a true array; given a pointer it would yield the pointer's size divided by the
   element size instead. */
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Special single-precision bit patterns used as a grid; the order matters because pair indices
   below select entries by position, and adding an entry changes NF and PAIRS. */
static const uint32_t k_f32[] = {0x00000000, 0x80000000, 0x7F800000, 0xFF800000, 0x7FC00000,
                                 0xFFC00001, 0x7FA00000, 0x3F800000, 0xBF800000, 0x40000000,
                                 0xC0400000, 0x00000001, 0x807FFFFF, 0x7F7FFFFF};
/* Double twins of the grid, kept at the same length (14) as k_f32: PAIRS is built from NF alone
   while pairs_pd divides by ND, so the two tables must stay equal in length. */
static const uint64_t k_f64[] = {0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                 0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000001,
                                 0x7FF4000000000000, 0x3FF0000000000000, 0xBFF0000000000000,
                                 0x4000000000000000, 0xC008000000000000, 0x0000000000000001,
                                 0x800FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF};
/* With 14 entries each, PAIRS is 196, which is a multiple of 4, so the range loop's steps of 4 end
   exactly at the last pair. */
enum { NF = COUNT(k_f32), ND = COUNT(k_f64), PAIRS = NF * NF };

/* Vectors of grid pairs starting at pair p (a = first of the pair). */
static void pairs_ps(unsigned p, __m128 *a, __m128 *b) {
  uint32_t x[4], y[4];
  /* Pair index q = (p + j) % PAIRS gives a = k_f32[q / NF] and b = k_f32[q % NF]; for example p =
     16, j = 0 gives a = k_f32[1], b = k_f32[2]. The modulo wraps indices past 195 back to pair 0. */
  for (unsigned j = 0; j < 4; j++) x[j] = k_f32[(p + j) % PAIRS / NF], y[j] = k_f32[(p + j) % NF];
  /* memcpy moves the raw bits, so signalling NaN patterns and payloads reach the intrinsic
     unchanged. */
  memcpy(a, x, 16), memcpy(b, y, 16);
}
/* Same mapping with two lanes per vector; the range grid calls it at p and p + 2 so four pairs are
   covered per step, as for floats. */
static void pairs_pd(unsigned p, __m128d *a, __m128d *b) {
  uint64_t x[2], y[2];
  /* Same pair mapping as pairs_ps but into k_f64: the first index is q / ND and the second is q %
     ND. */
  for (unsigned j = 0; j < 2; j++) x[j] = k_f64[(p + j) % PAIRS / ND], y[j] = k_f64[(p + j) % ND];
  memcpy(a, x, 16), memcpy(b, y, 16);
}

/* Range: every pair under every immediate, packed and scalar. */
#define RANGE_GRID(imm)                                                      \
  for (unsigned p = 0; p < PAIRS; p += 4) {                                  \
    __m128 a, b;                                                             \
    __m128d c[2], d[2];                                                      \
    pairs_ps(p, &a, &b);                                                     \
    pairs_pd(p, &c[0], &d[0]);                                               \
    pairs_pd(p + 2, &c[1], &d[1]);                                           \
    __m128 f = _mm_range_ps(a, b, imm);                                      \
    __m128d g[2] = {_mm_range_pd(c[0], d[0], imm), _mm_range_pd(c[1], d[1], imm)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm_range_ps grid ", imm), f, TV_F32);           \
    TV_OUTK(t, TV_IMM_WHAT("_mm_range_pd grid ", imm), g, TV_F64);           \
    __mmask8 k = (__mmask8)(p >> 2);                                         \
    __m128 s[2] = {_mm_range_round_ss(a, b, imm, 8), _mm_mask_range_ss(b, k, a, b, imm)}; \
    __m128d sd[2] = {_mm_range_round_sd(c[0], d[0], imm, 8),                 \
                     _mm_mask_range_sd(d[1], k, c[1], d[1], imm)};           \
    TV_OUTK(t, TV_IMM_WHAT("scalar range ss ", imm), s, TV_F32);             \
    TV_OUTK(t, TV_IMM_WHAT("scalar range sd ", imm), sd, TV_F64);            \
  }
/* The extra macro level makes the immediate fully expanded before RANGE_GRID substitutes it.
   Inside RANGE_GRID, k = p >> 2 counts the 49 blocks, and the scalar masked forms use only its bit
   0, so the mask alternates between set and clear. The 8 passed to the round forms is
   _MM_FROUND_NO_EXC. */
#define RANGE_GRID16(i) RANGE_GRID(i)

static void range(tv_ctx *t) {
  /* Immediates 0 to 15, each over all 196 pairs; the masked forms that follow use fixed immediates
     on random lanes. */
  TV_REP16(RANGE_GRID16, 0)

  TV_MASK_LOOP(4, {
    TV_RAND(__m128, src, TV_LF32);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    TV_RAND(__m128d, srcd, TV_LF64);
    TV_RAND(__m128d, c, TV_LF64);
    TV_RAND(__m128d, d, TV_LF64);
    __m128 f[2] = {_mm_mask_range_ps(src, (__mmask8)k, a, b, 0x5), _mm_maskz_range_ps((__mmask8)k, a, b, 0xA)};
    __m128d g[2] = {_mm_mask_range_pd(srcd, (__mmask8)k, c, d, 0xF), _mm_maskz_range_pd((__mmask8)k, c, d, 0x2)};
    __m128 fs[3] = {_mm_maskz_range_ss((__mmask8)k, a, b, 0x9), _mm_mask_range_round_ss(src, (__mmask8)k, a, b, 0x3, 8),
                    _mm_maskz_range_round_ss((__mmask8)k, a, b, 0xC, 4)};
    __m128d gs[3] = {_mm_maskz_range_sd((__mmask8)k, c, d, 0x4), _mm_mask_range_round_sd(srcd, (__mmask8)k, c, d, 0xE, 8),
                     _mm_maskz_range_round_sd((__mmask8)k, c, d, 0x1, 8)};
    TV_OUTK(t, "masked range ss", fs, TV_F32);
    TV_OUTK(t, "masked range sd", gs, TV_F64);
    TV_OUTK(t, "masked range ps", f, TV_F32);
    TV_OUTK(t, "masked range pd", g, TV_F64);
  });
}

/* getexp: 2^k and the value just below it, both signs, every k. */
static void getexp(tv_ctx *t) {
  /* Values collect here four at a time; each full set of four becomes one vector. */
  float fv[4];
  /* Running count of values placed; it also selects the slot and marks when a vector is full. */
  unsigned n = 0;
  /* From the smallest denormal power up to 2^128, where ldexpf overflows to infinity and
     nextafterf then yields the largest finite float; at k = -149 the value below is zero. That is
     278 values of k, two values each, so 556 = 139 * 4 and no partial vector is left. */
  for (int k = -149; k <= 128; k++) {
    float p = ldexpf(1.0f, k), below = nextafterf(p, 0.0f);
    /* Bit 0 of k negates the power and bit 1 negates the value below it, so four consecutive k
       cover all four sign combinations. */
    float both[2] = {k & 1 ? -p : p, k & 2 ? -below : below};
    for (int j = 0; j < 2; j++) {
      fv[n++ % 4] = both[j];
      if (n % 4 == 0) {
        __m128 a, r[2];
        memcpy(&a, fv, 16);
        /* Shuffle 0x39 rotates the lanes to 1, 2, 3, 0, so the scalar form takes the exponent of
           a[1] while lanes 1 to 3 come from a. */
        r[0] = _mm_getexp_ps(a), r[1] = _mm_getexp_ss(a, _mm_shuffle_ps(a, a, 0x39));
        TV_OUTK(t, "_mm_getexp_ps/ss powers of two", r, TV_F32);
      }
    }
  }
  /* Doubles from the smallest denormal power up to 2^1024 (infinity), one vector per k. */
  for (int k = -1074; k <= 1024; k++) {
    double p = ldexp(1.0, k), below = nextafter(p, 0.0);
    __m128d a = _mm_setr_pd(k & 1 ? -p : p, k & 2 ? -below : below);
    __m128d r = _mm_getexp_pd(a);
    TV_OUTK(t, "_mm_getexp_pd powers of two", r, TV_F64);
    /* Every fifth k, including negative multiples of 5 since C's remainder is then zero, also runs
       the scalar forms: one on a[0], and one on a[1] after the swap. */
    if (k % 5 == 0) {
      __m128d s[2] = {_mm_getexp_sd(a, a), _mm_getexp_round_sd(a, _mm_shuffle_pd(a, a, 1), 8)};
      TV_OUTK(t, "_mm_getexp_sd powers of two", s, TV_F64);
    }
  }
  for (int i = 0; i < TV_ROUNDS; i++) { /* denormals and random values */
    uint32_t x[4];
    uint64_t y[2];
    /* Lanes 0 and 1 keep only sign and significand, so their exponent field is zero and they are
       zeros or denormals; lanes 2 and 3 are fully random bits. */
    for (int j = 0; j < 4; j++) x[j] = (uint32_t)tv_rand(t) & (j < 2 ? 0x807FFFFFu : 0xFFFFFFFFu);
    /* Lane 0 is likewise zero or denormal; lane 1 is fully random. */
    for (int j = 0; j < 2; j++) y[j] = tv_rand(t) & (j == 0 ? 0x800FFFFFFFFFFFFFull : ~0ull);
    __m128 a;
    __m128d c;
    memcpy(&a, x, 16), memcpy(&c, y, 16);
    /* The round form mixes types: its upper lanes are the double bits read as floats, and its low
       lane is the exponent of a[0]. */
    __m128 f[3] = {_mm_getexp_ps(a), _mm_getexp_ss(a, a), _mm_getexp_round_ss(_mm_castpd_ps(c), a, 8)};
    /* Low lane from the denormal c[0]; upper lane from a's bits reinterpreted as a double. */
    __m128d g[2] = {_mm_getexp_pd(c), _mm_getexp_sd(_mm_castps_pd(a), c)};
    TV_OUTK(t, "_mm_getexp_ps denormals", f, TV_F32);
    TV_OUTK(t, "_mm_getexp_pd denormals", g, TV_F64);
  }
  for (unsigned i = 0; i < NF; i += 4) {
    __m128 a, b;
    __m128d c, d;
    pairs_ps(i * NF, &a, &b), pairs_pd(i * ND, &c, &d);
    __m128 f = _mm_getexp_ps(b);
    __m128d g[2] = {_mm_getexp_pd(d), _mm_getexp_pd(_mm_shuffle_pd(d, d, 1))};
    TV_OUTK(t, "_mm_getexp_ps specials", f, TV_F32);
    TV_OUTK(t, "_mm_getexp_pd specials", g, TV_F64);
  }
  /* Scalar masked forms use only bit 0 of m; the packed forms use one bit per lane. */
  TV_MASK_LOOP(4, {
    TV_RAND(__m128, src, TV_LF32);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    TV_RAND(__m128d, srcd, TV_LF64);
    TV_RAND(__m128d, c, TV_LF64);
    TV_RAND(__m128d, d, TV_LF64);
    __mmask8 m = (__mmask8)k;
    __m128 f[6] = {_mm_mask_getexp_ps(src, m, a), _mm_maskz_getexp_ps(m, a),
                   _mm_mask_getexp_ss(src, m, a, b), _mm_maskz_getexp_ss(m, a, b),
                   _mm_mask_getexp_round_ss(src, m, a, b, 8), _mm_maskz_getexp_round_ss(m, a, b, 8)};
    __m128d g[6] = {_mm_mask_getexp_pd(srcd, m, c), _mm_maskz_getexp_pd(m, c),
                    _mm_mask_getexp_sd(srcd, m, c, d), _mm_maskz_getexp_sd(m, c, d),
                    _mm_mask_getexp_round_sd(srcd, m, c, d, 8), _mm_maskz_getexp_round_sd(m, c, d, 8)};
    TV_OUTK(t, "masked getexp ps/ss", f, TV_F32);
    TV_OUTK(t, "masked getexp pd/sd", g, TV_F64);
  });
}

/* getmant: every interval and sign control (both are constants on x86). */
#define GETMANT(i, s)                                                        \
  for (unsigned p = 0; p < NF; p += 4) {                                     \
    __m128 a, b;                                                             \
    __m128d c, d;                                                            \
    pairs_ps(p, &a, &b), pairs_pd(p, &c, &d);                                \
    __m128d c2 = _mm_shuffle_pd(d, _mm_castps_pd(b), 1);                     \
    __m128 f[2] = {_mm_getmant_ps(b, i, s), _mm_getmant_ss(a, b, i, s)};     \
    __m128d g[3] = {_mm_getmant_pd(d, i, s), _mm_getmant_pd(c2, i, s),       \
                    _mm_getmant_round_sd(c, d, i, s, 8)};                    \
    TV_OUTK(t, "_mm_getmant_ps specials " #i " " #s, f, TV_F32);             \
    TV_OUTK(t, "_mm_getmant_pd specials " #i " " #s, g, TV_F64);             \
  }                                                                          \
  for (int r = 0; r < 12; r++) {                                             \
    TV_RAND(__m128, a, TV_LF32);                                             \
    TV_RAND(__m128d, c, TV_LF64);                                            \
    uint64_t den = tv_rand(t) & 0x800FFFFFFFFFFFFFull;                       \
    __m128d e = _mm_castsi128_pd(_mm_set1_epi64x((long long)den));           \
    __m128 f = _mm_getmant_ps(a, i, s);                                      \
    __m128d g[2] = {_mm_getmant_pd(c, i, s), _mm_getmant_sd(c, e, i, s)};    \
    TV_OUTK(t, "_mm_getmant_ps random " #i " " #s, f, TV_F32);               \
    TV_OUTK(t, "_mm_getmant_pd random " #i " " #s, g, TV_F64);               \
  }
/* Sign controls 0 to 2 for one interval. In each GETMANT block the specials loop steps p over 0,
   4, 8 and 12, so b takes every k_f32 entry, wrapping to the first two in the last block. */
#define GETMANT_SC(i) GETMANT(i, 0) GETMANT(i, 1) GETMANT(i, 2)

static void getmant(tv_ctx *t) {
  /* Intervals 0 to 3, giving 12 expansions of the specials and random loops, followed by masked
     forms with mixed interval and sign pairs. */
  GETMANT_SC(0) GETMANT_SC(1) GETMANT_SC(2) GETMANT_SC(3)
  TV_MASK_LOOP(4, {
    TV_RAND(__m128, src, TV_LF32);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    TV_RAND(__m128d, srcd, TV_LF64);
    TV_RAND(__m128d, c, TV_LF64);
    TV_RAND(__m128d, d, TV_LF64);
    __mmask8 m = (__mmask8)k;
    __m128 f[6] = {_mm_mask_getmant_ps(src, m, a, 1, 0), _mm_maskz_getmant_ps(m, a, 3, 1),
                   _mm_mask_getmant_ss(src, m, a, b, 2, 2), _mm_maskz_getmant_ss(m, a, b, 0, 0),
                   _mm_mask_getmant_round_ss(src, m, a, b, 3, 0, 8),
                   _mm_maskz_getmant_round_ss(m, a, b, 1, 1, 8)};
    __m128d g[6] = {_mm_mask_getmant_pd(srcd, m, c, 3, 2), _mm_maskz_getmant_pd(m, c, 0, 1),
                    _mm_mask_getmant_sd(srcd, m, c, d, 1, 0), _mm_maskz_getmant_sd(m, c, d, 2, 1),
                    _mm_mask_getmant_round_sd(srcd, m, c, d, 0, 2, 8),
                    _mm_maskz_getmant_round_sd(m, c, d, 3, 0, 8)};
    TV_OUTK(t, "masked getmant ps/ss", f, TV_F32);
    TV_OUTK(t, "masked getmant pd/sd", g, TV_F64);
  });
}

/* fixupimm: b walks the tokens (with denormals, which are the zero token
 * only when denormals are zero); the table answers every token with one
 * response, or is random. */
static const uint32_t k_tokens_f32[] = {0x7FC00000, 0xFFA00001, 0x00000000, 0x80000000,
                                        0x3F800000, 0xFF800000, 0x7F800000, 0xC0000000,
                                        0x40000000, 0x00000001, 0x807FFFFF, 0xBF800000};
/* Same 12 tokens as the float list; the float loop takes them in 3 vectors of 4 and the double
   loop in 6 vectors of 2. */
static const uint64_t k_tokens_f64[] = {
    0x7FF8000000000000, 0xFFF4000000000001, 0x0000000000000000, 0x8000000000000000,
    0x3FF0000000000000, 0xFFF0000000000000, 0x7FF0000000000000, 0xC000000000000000,
    0x4000000000000000, 0x0000000000000001, 0x800FFFFFFFFFFFFF, 0xBFF0000000000000};

static void set_denormals_zero(tv_ctx *t, int on) {
#if TV_REFERENCE_SIDE
  (void)t;
  /* 0x8040 covers MXCSR's flush-to-zero (bit 15) and denormals-are-zero (bit 6); both are set or
     cleared together, leaving the other MXCSR bits as they were. */
  _mm_setcsr(on ? _mm_getcsr() | 0x8040 : _mm_getcsr() & ~0x8040u);
#else
  /* This side changes only the flush-to-zero mode and then resyncs the context. */
  _MM_SET_FLUSH_ZERO_MODE(on ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
  tv_fpcr_resync(t);
#endif
}

static void fixup_tokens(tv_ctx *t) {
  for (uint32_t resp = 0; resp < 16; resp++) {
    /* Multiplying by 0x11111111 repeats the 4-bit response in all eight nibbles, so every token
       maps to it; resp = 3 gives 0x33333333. Each 64-bit lane holds the pattern twice, so the same
       vector serves the double form. */
    __m128i c = _mm_set1_epi32((int)(resp * 0x11111111u));
    for (unsigned i = 0; i < COUNT(k_tokens_f32); i += 4) {
      /* Distinct values of both signs, so a response that returns a lane of a shows which lane it
         came from. */
      __m128 a = _mm_setr_ps(5.0f, -6.0f, 7.0f, -8.0f), b;
      memcpy(&b, &k_tokens_f32[i], 16);
      /* The scalar form gets b rotated by 0x39, so its low lane takes the next token b[1], and it
         uses a different immediate from the packed form. */
      __m128 f[2] = {_mm_fixupimm_ps(a, b, c, 0), _mm_fixupimm_ss(a, _mm_shuffle_ps(b, b, 0x39), c, 0xFF)};
      TV_OUTK(t, "_mm_fixupimm_ps tokens", f, TV_F32);
    }
    for (unsigned i = 0; i < COUNT(k_tokens_f64); i += 2) {
      __m128d a = _mm_setr_pd(5.0, -6.0), b;
      memcpy(&b, &k_tokens_f64[i], 16);
      /* The swap puts b[1] in the low lane, so the scalar form sees the token that the packed
         form's lane 1 saw. */
      __m128d g[2] = {_mm_fixupimm_pd(a, b, c, 0), _mm_fixupimm_round_sd(a, _mm_shuffle_pd(b, b, 1), c, 0x55, 8)};
      TV_OUTK(t, "_mm_fixupimm_pd tokens", g, TV_F64);
    }
  }
  /* Random tables: each b lane is drawn from the token list, while a, d and the table are random. */
  for (int r = 0; r < 8; r++) {
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128d, d, TV_LF64);
    __m128i c = tv_rand128(t, TV_I32);
    __m128 b;
    __m128d e;
    uint32_t x[4];
    uint64_t y[2];
    for (int j = 0; j < 4; j++) x[j] = k_tokens_f32[tv_rand(t) % COUNT(k_tokens_f32)];
    for (int j = 0; j < 2; j++) y[j] = k_tokens_f64[tv_rand(t) % COUNT(k_tokens_f64)];
    memcpy(&b, x, 16), memcpy(&e, y, 16);
    __m128 f[2] = {_mm_fixupimm_ps(a, b, c, 0), _mm_fixupimm_round_ss(a, b, c, 0, 8)};
    __m128d g[2] = {_mm_fixupimm_pd(d, e, c, 0), _mm_fixupimm_sd(d, e, c, 0)};
    TV_OUTK(t, "_mm_fixupimm_ps random tables", f, TV_F32);
    TV_OUTK(t, "_mm_fixupimm_pd random tables", g, TV_F64);
  }
}

static void fixupimm(tv_ctx *t) {
  /* First with denormals-zero clear, then with it set. */
  for (int daz = 0; daz < 2; daz++) {
    /* The mode is set inside each direction's body and cleared at its end, so whatever runs next
       starts with it off. */
    TV_EACH_DIRECTION(t, {
      set_denormals_zero(t, daz);
      fixup_tokens(t);
      set_denormals_zero(t, 0);
    });
  }
  /* The masked forms run once after that loop, with denormals-zero clear. */
  TV_MASK_LOOP(4, {
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    TV_RAND(__m128d, c, TV_LF64);
    TV_RAND(__m128d, d, TV_LF64);
    __m128i tab = tv_rand128(t, TV_I32);
    __mmask8 m = (__mmask8)k;
    __m128 f[6] = {_mm_mask_fixupimm_ps(a, m, b, tab, 0), _mm_maskz_fixupimm_ps(m, a, b, tab, 0),
                   _mm_mask_fixupimm_ss(a, m, b, tab, 0), _mm_maskz_fixupimm_ss(m, a, b, tab, 0),
                   _mm_mask_fixupimm_round_ss(a, m, b, tab, 0, 8),
                   _mm_maskz_fixupimm_round_ss(m, a, b, tab, 0, 8)};
    __m128d g[6] = {_mm_mask_fixupimm_pd(c, m, d, tab, 0), _mm_maskz_fixupimm_pd(m, c, d, tab, 0),
                    _mm_mask_fixupimm_sd(c, m, d, tab, 0), _mm_maskz_fixupimm_sd(m, c, d, tab, 0),
                    _mm_mask_fixupimm_round_sd(c, m, d, tab, 0, 8),
                    _mm_maskz_fixupimm_round_sd(m, c, d, tab, 0, 8)};
    TV_OUTK(t, "masked fixupimm ps/ss", f, TV_F32);
    TV_OUTK(t, "masked fixupimm pd/sd", g, TV_F64);
  });
}

/* Only fixupimm changes the denormal mode, and it clears it again before returning. */
void tv_family_run(tv_ctx *t) {
  range(t);
  getexp(t);
  getmant(t);
  fixupimm(t);
}
