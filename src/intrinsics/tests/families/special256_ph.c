/* 256-bit half-precision roundscale, reduce, getexp, getmant, masked
 * scalef and fpclass: forms libtrovec512 also builds. The host has no
 * half-precision silicon, so the x86 side is the half model
 * (half256_model.h), written from the x86 definitions with exact double
 * arithmetic: roundscale and reduce for all 256 immediates under each
 * direction, getexp on every exponent, getmant for intervals 0-3 and sign
 * controls 0-2, fpclass for all 256 class sets. */
#include "vec256_cases.h"
#include "half256_model.h"

const char tv_family_name[] = "special256_ph";

#if TV_REFERENCE_SIDE
/* On the reference side the half-precision intrinsic names become macros over these models.
   model_imm applies a scalar half function, with the immediate, to each of the 16 lanes. */
static __m256h model_imm(__m256h a, int imm, uint16_t (*f)(uint16_t, int)) {
  uint16_t x[16];
  memcpy(x, &a, 32);
  for (int i = 0; i < 16; i++) x[i] = f(x[i], imm);
  memcpy(&a, x, 32);
  return a;
}
static __m256h model_getmant(__m256h a, int interv, int sc) {
  uint16_t x[16];
  memcpy(x, &a, 32);
  for (int i = 0; i < 16; i++) x[i] = tv_h_getmant(x[i], interv, sc);
  memcpy(&a, x, 32);
  return a;
}
/* & binds tighter than ?:, so lane i's bit is set when its class bits overlap imm8 at all. With
   imm8 = 0 the mask is 0. */
static __mmask16 model_fpclass(__m256h a, int imm8) {
  uint16_t x[16];
  memcpy(x, &a, 32);
  unsigned m = 0;
  for (int i = 0; i < 16; i++) m |= (tv_h_classes(x[i]) & (unsigned)imm8 ? 1u : 0u) << i;
  return (__mmask16)m;
}
#define Z tv_h256_zero()
#define _mm256_roundscale_ph(a, i) model_imm(a, i, tv_h_roundscale)
/* Each masked form computes the full unmasked result and merges it by k through tv_h256_select.
   The mask form merges against s and the maskz form against the zero vector Z. */
#define _mm256_mask_roundscale_ph(s, k, a, i) tv_h256_select(s, k, _mm256_roundscale_ph(a, i), 2)
#define _mm256_maskz_roundscale_ph(k, a, i) tv_h256_select(Z, k, _mm256_roundscale_ph(a, i), 2)
#define _mm256_reduce_ph(a, i) model_imm(a, i, tv_h_reduce)
#define _mm256_mask_reduce_ph(s, k, a, i) tv_h256_select(s, k, _mm256_reduce_ph(a, i), 2)
#define _mm256_maskz_reduce_ph(k, a, i) tv_h256_select(Z, k, _mm256_reduce_ph(a, i), 2)
#define _mm256_getexp_ph(a) tv_h256_map1(a, tv_h_getexp)
#define _mm256_mask_getexp_ph(s, k, a) tv_h256_select(s, k, _mm256_getexp_ph(a), 2)
#define _mm256_maskz_getexp_ph(k, a) tv_h256_select(Z, k, _mm256_getexp_ph(a), 2)
#define _mm256_getmant_ph(a, i, s) model_getmant(a, i, s)
#define _mm256_mask_getmant_ph(src, k, a, i, s) tv_h256_select(src, k, model_getmant(a, i, s), 2)
#define _mm256_maskz_getmant_ph(k, a, i, s) tv_h256_select(Z, k, model_getmant(a, i, s), 2)
/* The define comes before the function, so the static function below compiles as
   tv_ref_mm256_scalef_ph and every _mm256_scalef_ph call reaches it. It reads the direction with
   tv_ref_direction on each call. */
#define _mm256_scalef_ph tv_ref_mm256_scalef_ph
static __m256h _mm256_scalef_ph(__m256h a, __m256h b) {
  uint16_t x[16], y[16];
  memcpy(x, &a, 32);
  memcpy(y, &b, 32);
  for (int i = 0; i < 16; i++) x[i] = tv_ref_scalef_half(x[i], y[i], tv_ref_direction());
  memcpy(&a, x, 32);
  return a;
}
#define _mm256_mask_scalef_ph(s, k, a, b) tv_h256_select(s, k, _mm256_scalef_ph(a, b), 2)
#define _mm256_maskz_scalef_ph(k, a, b) tv_h256_select(Z, k, _mm256_scalef_ph(a, b), 2)
#define _mm256_fpclass_ph_mask(a, i) model_fpclass(a, i)
/* The masked class test ANDs k into the unmasked lane mask. */
#define _mm256_mask_fpclass_ph_mask(k, a, i) ((__mmask16)((k) & model_fpclass(a, i)))
#endif

/* Random lanes with huge, tiny, infinite, zero and NaN lanes placed. */
static const uint16_t k_edge[] = {0x7BFF, 0xFBF0, 0x6401, 0xE7FF, 0x63FF, 0x7C00, 0xFC00, 0x0000,
                                  0x8000, 0x0001, 0x83FF, 0x3BFF, 0x7E00, 0xFC01, 0x4180, 0x3600};
/* Offsets 0, 5 and 11 mod 16 place three distinct lanes. For i = 7, lane 7 gets entry 7, lane 12
   gets entry 52 % 16 = 4 and lane 2 gets entry 22 % 16 = 6. */
static __m256h edge_ph(tv_ctx *t, int i) {
  TV_RAND(__m256h, a, TV_LF16);
  uint16_t x[16];
  memcpy(x, &a, 32);
  x[i % 16] = k_edge[i % 16];
  x[(i + 5) % 16] = k_edge[(i * 7 + 3) % 16];
  x[(i + 11) % 16] = k_edge[(i * 3 + 1) % 16];
  memcpy(&a, x, 32);
  return a;
}

static void roundscale_all(tv_ctx *t) {
  for (int imm = 0; imm < 256; imm++) {
    __m256h a = edge_ph(t, imm);
    __m256h r[2] = {_mm256_roundscale_ph(a, imm), _mm256_reduce_ph(a, imm)};
    TV_OUTK(t, "_mm256_roundscale_ph/_mm256_reduce_ph", r, TV_F16);
  }
}

static void masked(tv_ctx *t) {
  /* Round i_ uses imms[i_ & 3] and edge_ph(t, i_), so the immediate and the placed lanes change
     together with the mask case. */
  static const int imms[4] = {0x31, 0x0C, 0xA2, 0xF4};
  TV256_MLOOP(16, {
    TV_RAND(__m256h, src, TV_LF16);
    __m256h a = edge_ph(t, i_);
    int imm = imms[i_ & 3];
    __m256h r[4] = {_mm256_mask_roundscale_ph(src, (__mmask16)k, a, imm),
                    _mm256_maskz_roundscale_ph((__mmask16)k, a, imm),
                    _mm256_mask_reduce_ph(src, (__mmask16)k, a, imm),
                    _mm256_maskz_reduce_ph((__mmask16)k, a, imm)};
    TV_OUTK(t, "_mm256_mask(z)_roundscale_ph/_mm256_mask(z)_reduce_ph", r, TV_F16);
  })
  C256_BINARY(scalef, ph, __m256h, __mmask16, 16, TV_LF16, TV_F16)
}

/* Every exponent (2^k and the half below it), denormals; then the masks. */
static void getexp(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    uint16_t x[16];
    for (int j = 0; j < 16; j++) {
      /* e = (i*16 + j) % 31 walks 0..30 across the 128 lanes. A nonzero e gives 2^(e-15), minus 1
         in odd lanes (e = 3, j = 3 gives 0x0C00 - 1). e = 0 gives a random denormal or zero of
         either sign. */
      int e = (i * 16 + j) % 31;
      x[j] = e ? (uint16_t)(e << 10) - (uint16_t)(j & 1) : (uint16_t)(tv_rand(t) & 0x83FF);
    }
    __m256h a;
    memcpy(&a, x, 32);
    __m256h r = _mm256_getexp_ph(a);
    TV_OUTK(t, "_mm256_getexp_ph", r, TV_F16);
  }
  /* The getmant loops cover 4 intervals, 3 sign controls and 3 rounds with mask cases 1, 4 and 7.
     The edge index interv*5 + sc*2 + i shifts the placed lanes for each combination. */
  C256_UNARY_MASKED(getexp, ph, __m256h, __mmask16, 16, TV_LF16, TV_F16)
  for (int interv = 0; interv < 4; interv++)
    for (int sc = 0; sc < 3; sc++)
      for (int i = 0; i < 3; i++) {
        unsigned k = tv_mask_case(t, i * 3 + 1, 16);
        TV_RAND(__m256h, src, TV_LF16);
        __m256h a = edge_ph(t, interv * 5 + sc * 2 + i);
        __m256h r[3] = {_mm256_getmant_ph(a, interv, sc),
                        _mm256_mask_getmant_ph(src, (__mmask16)k, a, interv, sc),
                        _mm256_maskz_getmant_ph((__mmask16)k, a, interv, sc)};
        TV_OUTK(t, "_mm256_(mask(z)_)getmant_ph", r, TV_F16);
      }
}

static void fpclass(tv_ctx *t) {
  static const uint16_t grid[32] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E01, 0xFE02, 0x7C03, 0xFC04,
                                    0x0005, 0x8005, 0x4000, 0xC000, 0x3C00, 0xBC00, 0x7BFF, 0x03FF,
                                    0x8400, 0x0400, 0xFBFF, 0x7D00, 0xFD00, 0x83FF, 0x3555, 0xB555,
                                    0x0001, 0x8001, 0x7FFF, 0xFFFF, 0x7C01, 0xFC01, 0x1234, 0x9234};
  __m256h a, b;
  memcpy(&a, grid, 32), memcpy(&b, grid + 16, 32);
  for (int imm = 0; imm < 256; imm++) {
    /* The mask form gets k = (imm * 0x0101) ^ 0x00FF. For imm = 0x0F that is 0x0F0F ^ 0x00FF =
       0x0FF0, and every imm below 256 keeps the product within 16 bits. */
    __mmask16 m[3] = {_mm256_fpclass_ph_mask(a, imm), _mm256_fpclass_ph_mask(b, imm),
                      _mm256_mask_fpclass_ph_mask((__mmask16)(0x00FF ^ imm * 0x0101), a, imm)};
    TV_OUT(t, "_mm256_(mask_)fpclass_ph_mask", m);
  }
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, roundscale_all(t));
  /* tv256_rounds stays 8 from here on, through masked, getexp and its C256 cases. */
  tv256_rounds = 8;
  TV_EACH_DIRECTION(t, masked(t));
  getexp(t);
  fpclass(t);
}
