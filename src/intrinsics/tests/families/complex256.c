/* 256-bit half-precision complex products, fused complex multiply-add
 * and conjugates in all their masked forms, under each rounding
 * direction. The host has no half-precision silicon: the x86 side is the
 * half model (half256_model.h), stepping each component as x86 does
 * (first partial product rounded or fused into c, then the second fused
 * in). Signed-zero products are mixed into the random lanes. */
#include "vec256_cases.h"
#include "half256_model.h"

const char tv_family_name[] = "complex256";

#if TV_REFERENCE_SIDE
#define Z tv_h256_zero()
#define SEL(s, k, r) tv_h256_select(s, k, r, 4)
#define _mm256_mul_pch(a, b) tv_h256_complex(a, b, NULL, 0)
#define _mm256_mask_mul_pch(s, k, a, b) SEL(s, k, _mm256_mul_pch(a, b))
#define _mm256_maskz_mul_pch(k, a, b) SEL(Z, k, _mm256_mul_pch(a, b))
#define _mm256_fmul_pch _mm256_mul_pch
#define _mm256_mask_fmul_pch _mm256_mask_mul_pch
#define _mm256_maskz_fmul_pch _mm256_maskz_mul_pch
#define _mm256_cmul_pch(a, b) tv_h256_complex(a, b, NULL, 1)
#define _mm256_mask_cmul_pch(s, k, a, b) SEL(s, k, _mm256_cmul_pch(a, b))
#define _mm256_maskz_cmul_pch(k, a, b) SEL(Z, k, _mm256_cmul_pch(a, b))
#define _mm256_fcmul_pch _mm256_cmul_pch
#define _mm256_mask_fcmul_pch _mm256_mask_cmul_pch
#define _mm256_maskz_fcmul_pch _mm256_maskz_cmul_pch
static __m256h model_fmadd(__m256h a, __m256h b, __m256h c, int conj_b) {
  return tv_h256_complex(a, b, &c, conj_b);
}
#define _mm256_fmadd_pch(a, b, c) model_fmadd(a, b, c, 0)
#define _mm256_mask_fmadd_pch(a, k, b, c) SEL(a, k, model_fmadd(a, b, c, 0))
#define _mm256_mask3_fmadd_pch(a, b, c, k) SEL(c, k, model_fmadd(a, b, c, 0))
#define _mm256_maskz_fmadd_pch(k, a, b, c) SEL(Z, k, model_fmadd(a, b, c, 0))
#define _mm256_fcmadd_pch(a, b, c) model_fmadd(a, b, c, 1)
#define _mm256_mask_fcmadd_pch(a, k, b, c) SEL(a, k, model_fmadd(a, b, c, 1))
#define _mm256_mask3_fcmadd_pch(a, b, c, k) SEL(c, k, model_fmadd(a, b, c, 1))
#define _mm256_maskz_fcmadd_pch(k, a, b, c) SEL(Z, k, model_fmadd(a, b, c, 1))
#define _mm256_conj_pch(a) tv_h256_conj(a)
#define _mm256_mask_conj_pch(s, k, a) SEL(s, k, tv_h256_conj(a))
#define _mm256_maskz_conj_pch(k, a) SEL(Z, k, tv_h256_conj(a))
#endif

/* Random halves, some lanes made signed zeros so that zero partial
 * products meet. */
static __m256h operand(tv_ctx *t) {
  TV_RAND(__m256h, a, TV_LF16);
  uint16_t x[16];
  memcpy(x, &a, 32);
  uint64_t z = tv_rand(t);
  for (int i = 0; i < 16; i++)
    if ((z >> (2 * i) & 3) == 0) x[i] = (uint16_t)(z >> (32 + i) << 15);
  memcpy(&a, x, 32);
  return a;
}

#define PCH2(op)                                                             \
  TV256_MLOOP(8, {                                                           \
    __m256h src = operand(t), a = operand(t), b = operand(t);                \
    __m256h r[3] = {_mm256_##op##_pch(a, b), _mm256_mask_##op##_pch(src, (__mmask8)k, a, b), \
                    _mm256_maskz_##op##_pch((__mmask8)k, a, b)};             \
    TV_OUTK(t, "_mm256_(mask(z)_)" #op "_pch", r, TV_F16);                   \
  })
#define PCH3(op)                                                             \
  TV256_MLOOP(8, {                                                           \
    __m256h a = operand(t), b = operand(t), c = operand(t);                  \
    __m256h r[4] = {_mm256_##op##_pch(a, b, c), _mm256_mask_##op##_pch(a, (__mmask8)k, b, c), \
                    _mm256_mask3_##op##_pch(a, b, c, (__mmask8)k),           \
                    _mm256_maskz_##op##_pch((__mmask8)k, a, b, c)};          \
    TV_OUTK(t, "_mm256_(mask(3|z)_)" #op "_pch", r, TV_F16);                 \
  })

static void complex_ops(tv_ctx *t) {
  PCH2(mul) PCH2(fmul) PCH2(cmul) PCH2(fcmul)
  PCH3(fmadd) PCH3(fcmadd)
  TV256_MLOOP(8, {
    __m256h src = operand(t), a = operand(t);
    __m256h r[3] = {_mm256_conj_pch(a), _mm256_mask_conj_pch(src, (__mmask8)k, a),
                    _mm256_maskz_conj_pch((__mmask8)k, a)};
    TV_OUTK(t, "_mm256_(mask(z)_)conj_pch", r, TV_F16);
  })
}

void tv_family_run(tv_ctx *t) {
  tv256_rounds = 12;
  TV_EACH_DIRECTION(t, complex_ops(t));
}
