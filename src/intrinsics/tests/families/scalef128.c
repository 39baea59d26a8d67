/* 128-bit scale by a power of two against x86 silicon (AVX-512F/VL):
 * packed, scalar and rounded-scalar forms with their masked forms, over
 * every pairing of special a and b values (NaNs, signed zeros,
 * infinities, denormals, exponents of +-1100 and results in the denormal
 * range) and random operands, under each of the four MXCSR directions and
 * the rounding arguments 4 and 8 to 11.
 *
 * _mm_scalef_sh and _mm_scalef_round_sh have no silicon on this host:
 * their x86 side is the half-precision reference model (tv_half_ref.h). */
#include <math.h>

#include "vec128_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "scalef128";

#if TV_REFERENCE_SIDE
/* On the reference side both names are redirected to tv_ref_ names, so the definitions below take
   the place of the intrinsics while the test code keeps calling _mm_scalef_sh and
   _mm_scalef_round_sh. */
#define _mm_scalef_sh tv_ref_mm_scalef_sh
#define _mm_scalef_round_sh tv_ref_mm_scalef_round_sh
/* Only half lane 0 is replaced by the model result; lanes 1-7 pass through from a. */
static __m128h _mm_scalef_sh(__m128h a, __m128h b) {
  uint16_t x[8], y[8];
  memcpy(x, &a, 16);
  memcpy(y, &b, 16);
  x[0] = tv_ref_scalef_half(x[0], y[0], tv_ref_direction());
  memcpy(&a, x, 16);
  return a;
}
static __m128h _mm_scalef_round_sh(__m128h a, __m128h b, int rounding) {
  uint16_t x[8], y[8];
  memcpy(x, &a, 16);
  memcpy(y, &b, 16);
  /* With bit 2 set (argument 4) the direction comes from tv_ref_direction(); otherwise the low two
     bits choose it, so 8 to 11 map to 0 to 3. */
  int dir = rounding & 4 ? tv_ref_direction() : rounding & 3;
  x[0] = tv_ref_scalef_half(x[0], y[0], dir);
  memcpy(&a, x, 16);
  return a;
}
#endif

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Every a table has 12 entries and every b table 14, giving 168 pairs each; grid uses one pair
   index for the float, double and half tables, which only lines up while these counts stay equal. */
static const uint32_t k_ps_a[] = {0x00000000, 0x80000000, 0x7F800000, 0xFF800000, 0x7FC00000,
                                  0xFFA00000, 0x3F800000, 0xC0400000, 0x00000001, 0x807FFFFF,
                                  0x7F7FFFFF, 0xBFE00000};
/* The fractional b values test that the scale uses the floor of b, and values such as 1100 and 3e9
   push results past overflow. */
static const float k_ps_b[] = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, 2.7f, -0.5f, 1100.0f,
                               -1100.0f, -130.0f, -149.5f, 127.9f, -1.0f, 3e9f};
static const uint64_t k_pd_a[] = {0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                  0xFFF0000000000000, 0x7FF8000000000000, 0xFFF4000000000000,
                                  0x3FF0000000000000, 0xC008000000000000, 0x0000000000000001,
                                  0x800FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF, 0xBFFC000000000000};
static const double k_pd_b[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, 2.7, -0.5, 1100.0,
                                -1100.0, -1030.0, -1074.5, 1023.9, -1.0, 1024.0};
static const uint16_t k_ph_a[] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0xFD00,
                                  0x3C00, 0xC200, 0x0001, 0x83FF, 0x7BFF, 0xBF00};
static const uint16_t k_ph_b[] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0x4166, 0xB800,
                                  0x644C, 0xE44C, 0xCC80, 0x4C00, 0xCEA0, 0xBC00, 0xCB1A};

/* Pair p of a grid: a[p / nb] against b[p % nb]. */
#define PAIR(as, bs, p, lt, x, y)                                            \
  lt x, y;                                                                   \
  memcpy(&x, &as[(p) / COUNT(bs)], sizeof x);                                \
  {                                                                          \
    lt bv_ = (lt)bs[(p) % COUNT(bs)];                                        \
    memcpy(&y, &bv_, sizeof y);                                              \
  }

/* Writes slot n of all three result arrays and advances n; its five uses fill slots 0-4. */
#define SCALAR_ROUND(r)                                                      \
  fs[n] = _mm_scalef_round_ss(fa, fb, r), ds[n] = _mm_scalef_round_sd(da, db, r), \
  hs[n] = _mm_scalef_round_sh(ha, hb, r), n++;

static void grid(tv_ctx *t) {
  enum { PAIRS = COUNT(k_ps_a) * COUNT(k_ps_b) };
  /* 168 pairs in steps of 4 make 42 groups with no remainder, so the % PAIRS wrap never triggers
     with the current table sizes. */
  for (unsigned g = 0; g < PAIRS; g += 4) {
    __m128 a, b;
    __m128d ad[2], bd[2];
    for (unsigned j = 0; j < 4; j++) {
      PAIR(k_ps_a, k_ps_b, (g + j) % PAIRS, float, x, y)
      PAIR(k_pd_a, k_pd_b, (g + j) % PAIRS, double, xd, yd)
      memcpy((float *)&a + j, &x, 4), memcpy((float *)&b + j, &y, 4);
      /* The four doubles span both elements of ad and bd: pairs 0 and 1 go to element 0, and pairs
         2 and 3 to element 1. */
      memcpy((double *)ad + j, &xd, 8), memcpy((double *)bd + j, &yd, 8);
    }
    /* Mask 0x5 computes lanes 0 and 2 and takes b in lanes 1 and 3; 0xA computes lanes 1 and 3 and
       zeroes the rest. */
    __m128 f[3] = {_mm_scalef_ps(a, b), _mm_mask_scalef_ps(b, 0x5, a, b), _mm_maskz_scalef_ps(0xA, a, b)};
    __m128d d[4] = {_mm_scalef_pd(ad[0], bd[0]), _mm_scalef_pd(ad[1], bd[1]),
                    _mm_mask_scalef_pd(bd[0], 0x1, ad[0], bd[0]), _mm_maskz_scalef_pd(0x2, ad[1], bd[1])};
    TV_OUTK(t, "_mm_scalef_ps grid", f, TV_F32);
    TV_OUTK(t, "_mm_scalef_pd grid", d, TV_F64);
    for (unsigned j = 0; j < 4; j++) { /* scalar forms on pair g + j in lane 0 */
      PAIR(k_ps_a, k_ps_b, (g + j) % PAIRS, float, x, y)
      PAIR(k_pd_a, k_pd_b, (g + j) % PAIRS, double, xd, yd)
      PAIR(k_ph_a, k_ph_b, (g + j) % PAIRS, uint16_t, xh, yh)
      __m128 fa = _mm_setr_ps(x, 1, 2, 3), fb = _mm_setr_ps(y, 5, 6, 7);
      __m128d da = _mm_setr_pd(xd, 9), db = _mm_setr_pd(yd, 11);
      __m128h ha, hb;
      uint16_t hx[8] = {xh, 1, 2, 3, 4, 5, 6, 7}, hy[8] = {yh, 0x3C00};
      memcpy(&ha, hx, 16), memcpy(&hb, hy, 16);
      __m128 fs[8];
      __m128d ds[8];
      __m128h hs[6];
      int n = 0;
      SCALAR_ROUND(4) SCALAR_ROUND(8) SCALAR_ROUND(9) SCALAR_ROUND(10) SCALAR_ROUND(11)
      fs[5] = _mm_scalef_ss(fa, fb), ds[5] = _mm_scalef_sd(da, db), hs[5] = _mm_scalef_sh(ha, hb);
      /* Only mask bit 0 matters here: j + 1 is 1 or 3 for j = 0 and 2, which computes lane 0,
         while 2 and 4 keep fb's lane 0; maskz with j computes for odd j. */
      fs[6] = _mm_mask_scalef_ss(fb, (__mmask8)(j + 1), fa, fb);
      fs[7] = _mm_maskz_scalef_round_ss((__mmask8)j, fa, fb, 9);
      ds[6] = _mm_mask_scalef_round_sd(db, (__mmask8)(j + 1), da, db, 10);
      ds[7] = _mm_maskz_scalef_sd((__mmask8)j, da, db);
      TV_OUTK(t, "scalar scalef ss", fs, TV_F32);
      TV_OUTK(t, "scalar scalef sd", ds, TV_F64);
      TV_OUTK(t, "scalar scalef sh", hs, TV_F16);
    }
  }
}

/* Random a; b exponents with fractions, mostly within range. */
static void random_operands(tv_ctx *t) {
  for (int i = 0; i < 6; i++) {
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128d, ad, TV_LF64);
    TV_RAND(__m128, src, TV_LF32);
    float y[4];
    double yd[2];
    /* b runs from -160 to 159.875 in steps of 1/8, and bd from -1100 to 1099.875, so some scales
       still overflow or underflow. */
    for (int j = 0; j < 4; j++) y[j] = (float)((int)(tv_rand(t) % 2560) - 1280) / 8.0f;
    for (int j = 0; j < 2; j++) yd[j] = (double)((int)(tv_rand(t) % 17600) - 8800) / 8.0;
    __m128 b;
    __m128d bd;
    memcpy(&b, y, 16), memcpy(&bd, yd, 16);
    __mmask8 k = (__mmask8)tv_rand(t);
    __m128 f[4] = {_mm_scalef_ps(a, b), _mm_mask_scalef_ps(src, k, a, b), _mm_maskz_scalef_ps(k, a, b),
                   _mm_mask_scalef_round_ss(src, k, a, b, 8)};
    /* The masked pd form uses ad as its source, so masked-off lanes keep a. */
    __m128d d[3] = {_mm_scalef_pd(ad, bd), _mm_mask_scalef_pd(ad, k, ad, bd), _mm_maskz_scalef_round_sd(k, ad, bd, 11)};
    TV_OUTK(t, "scalef ps random", f, TV_F32);
    TV_OUTK(t, "scalef pd random", d, TV_F64);
  }
}

/* Argument 4 in grid and the unrounded forms follow the direction set here, while arguments 8 to
   11 fix their own direction each time. */
void tv_family_run(tv_ctx *t) { TV_EACH_DIRECTION(t, grid(t); random_operands(t)); }
