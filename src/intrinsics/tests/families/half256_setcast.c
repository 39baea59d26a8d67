/* 256-bit half-precision setters, zero value, casts, the 128-bit widening
 * and narrowing casts and the mask blend, on random 16-bit patterns
 * (signalling NaNs included: they move unchanged).
 *
 * The host cannot run the half-precision instructions the compiler would
 * emit for these names, so the x86 side is a model of their x86
 * definitions (plain byte moves), except the mask blend, whose x86
 * definition is that of the 16-bit integer mask blend, run on silicon.
 * The widening cast leaves the upper half undefined on x86: only its low
 * 16 bytes are compared (the bytes above are the unit tests' business). */
#include "masked_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half256_setcast";

typedef _Float16 f16;

#if TV_REFERENCE_SIDE
#define TV_H(name) tv_ref##name
#define REF_V256(type, x) ({ type v_; memcpy(&v_, x, 32); v_; })
static __m256h tv_ref_mm256_setr_ph(f16 e0, f16 e1, f16 e2, f16 e3, f16 e4, f16 e5, f16 e6, f16 e7, f16 e8,
                                    f16 e9, f16 e10, f16 e11, f16 e12, f16 e13, f16 e14, f16 e15) {
  f16 x[16] = {e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15};
  return REF_V256(__m256h, x);
}
static __m256h tv_ref_mm256_set_ph(f16 e15, f16 e14, f16 e13, f16 e12, f16 e11, f16 e10, f16 e9, f16 e8,
                                   f16 e7, f16 e6, f16 e5, f16 e4, f16 e3, f16 e2, f16 e1, f16 e0) {
  return tv_ref_mm256_setr_ph(e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15);
}
static __m256h tv_ref_mm256_set1_ph(f16 a) {
  f16 x[16];
  for (int i = 0; i < 16; i++) x[i] = a;
  return REF_V256(__m256h, x);
}
static __m256h tv_ref_mm256_set1_pch(_Complex _Float16 a) {
  f16 x[16];
  for (int i = 0; i < 16; i += 2) x[i] = __real__ a, x[i + 1] = __imag__ a;
  return REF_V256(__m256h, x);
}
static __m256h tv_ref_mm256_setzero_ph(void) {
  uint16_t x[16] = {0};
  return REF_V256(__m256h, x);
}
#define REF_CAST(name, to, from) static to tv_ref##name(from a) { return REF_V256(to, &a); }
REF_CAST(_mm256_castph_ps, __m256, __m256h)
REF_CAST(_mm256_castph_pd, __m256d, __m256h)
REF_CAST(_mm256_castph_si256, __m256i, __m256h)
REF_CAST(_mm256_castps_ph, __m256h, __m256)
REF_CAST(_mm256_castpd_ph, __m256h, __m256d)
REF_CAST(_mm256_castsi256_ph, __m256h, __m256i)
static __m128h tv_ref_mm256_castph256_ph128(__m256h a) { return TV_REF_VECTOR(__m128h, &a); }
static __m256h tv_ref_mm256_castph128_ph256(__m128h a) {
  unsigned char x[32] = {0};
  memcpy(x, &a, 16);
  return REF_V256(__m256h, x);
}
#define tv_ref_mm256_zextph128_ph256 tv_ref_mm256_castph128_ph256
static __m256h tv_ref_mm256_mask_blend_ph(__mmask16 k, __m256h a, __m256h b) {
  __m256i r = _mm256_mask_blend_epi16(k, REF_V256(__m256i, &a), REF_V256(__m256i, &b));
  return REF_V256(__m256h, &r);
}
#else
#define TV_H(name) name
#endif

static void setters(tv_ctx *t) {
  for (int i = 0; i < 12; i++) {
    f16 e[16];
    TV_FILL(t, e, TV_LF16);
    _Complex _Float16 z;
    __real__ z = e[3], __imag__ z = e[12];
    __m256h set[] = {TV_H(_mm256_set_ph)(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10],
                                         e[11], e[12], e[13], e[14], e[15]),
                     TV_H(_mm256_setr_ph)(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10],
                                          e[11], e[12], e[13], e[14], e[15]),
                     TV_H(_mm256_set1_ph)(e[i]), TV_H(_mm256_set1_pch)(z), TV_H(_mm256_setzero_ph)()};
    TV_OUT(t, "half set, setr, set1, set1_pch, setzero", set);
  }
}

static void casts(tv_ctx *t) {
  for (int i = 0; i < 12; i++) {
    TV_RAND(__m256h, a, TV_LF16);
    TV_RAND(__m128h, h, TV_LF16);
    __m256 ps = TV_H(_mm256_castph_ps)(a);
    __m256d pd = TV_H(_mm256_castph_pd)(a);
    __m256i si = TV_H(_mm256_castph_si256)(a);
    TV_OUT(t, "_mm256_castph_ps", ps);
    TV_OUT(t, "_mm256_castph_pd", pd);
    TV_OUT(t, "_mm256_castph_si256", si);
    __m256h back[] = {TV_H(_mm256_castps_ph)(ps), TV_H(_mm256_castpd_ph)(pd), TV_H(_mm256_castsi256_ph)(si)};
    TV_OUT(t, "half casts back", back);
    __m128h lo = TV_H(_mm256_castph256_ph128)(a);
    TV_OUT(t, "_mm256_castph256_ph128", lo);
    __m256h wide = TV_H(_mm256_castph128_ph256)(h), zext = TV_H(_mm256_zextph128_ph256)(h);
    unsigned char low[16];
    memcpy(low, &wide, 16);
    TV_OUT(t, "_mm256_castph128_ph256 low half", low);
    TV_OUT(t, "_mm256_zextph128_ph256", zext);
  }
}

static void blend(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    unsigned k = tv_mask_case(t, i, 16);
    TV_RAND(__m256h, a, TV_LF16);
    TV_RAND(__m256h, b, TV_LF16);
    __m256h r = TV_H(_mm256_mask_blend_ph)((__mmask16)k, a, b);
    TV_OUT(t, "_mm256_mask_blend_ph", r);
  }
}

void tv_family_run(tv_ctx *t) {
  setters(t);
  casts(t);
  blend(t);
}
