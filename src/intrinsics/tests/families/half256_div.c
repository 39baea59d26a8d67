/* 256-bit half-precision absolute value, division (unmasked and masked, in
 * every rounding direction), loads and stores. These exist only as SVE,
 * so the family runs on both libraries. The host has no half-precision
 * arithmetic: the x86 side is the reference model of tv_half_ref.h
 * (each quotient exact in double, rounded once to half). */
#include "int256_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half256_div";

#if TV_REFERENCE_SIDE
#define _mm256_div_ph tv_ref_mm256_div_ph
#define _mm256_mask_div_ph tv_ref_mm256_mask_div_ph
#define _mm256_maskz_div_ph tv_ref_mm256_maskz_div_ph
#define _mm256_abs_ph tv_ref_mm256_abs_ph
#define _mm256_load_ph tv_ref_mm256_load_ph
#define _mm256_loadu_ph tv_ref_mm256_loadu_ph
#define _mm256_store_ph tv_ref_mm256_store_ph
#define _mm256_storeu_ph tv_ref_mm256_storeu_ph
/* Each lane whose bit in k is set becomes a's half over b's half. Both are widened to double,
   divided there and rounded once to half in tv_ref_direction(). Lanes whose bit is clear keep
   src's bits, so k = 0x0005 writes only lanes 0 and 2. */
static __m256h _mm256_mask_div_ph(__m256h src, __mmask16 k, __m256h a, __m256h b) {
  uint16_t s[16], x[16], y[16];
  memcpy(s, &src, 32);
  memcpy(x, &a, 32);
  memcpy(y, &b, 32);
  for (int i = 0; i < 16; i++)
    if (k >> i & 1)
      s[i] = tv_ref_double_to_half(tv_ref_half_to_double(x[i]) / tv_ref_half_to_double(y[i]),
                                   tv_ref_direction());
  memcpy(&src, s, 32);
  return src;
}
/* Passing a as src with all 16 mask bits set overwrites every lane, so src's value never shows. */
static __m256h _mm256_div_ph(__m256h a, __m256h b) { return _mm256_mask_div_ph(a, 0xFFFF, a, b); }
static __m256h _mm256_maskz_div_ph(__mmask16 k, __m256h a, __m256h b) {
  __m256h z;
  /* An all-zero src makes each unselected lane +0. */
  memset(&z, 0, 32);
  return _mm256_mask_div_ph(z, k, a, b);
}
static __m256h _mm256_abs_ph(__m256h a) {
  uint16_t x[16];
  memcpy(x, &a, 32);
  /* Only the sign bit is cleared, so NaN payloads, signalling ones included, pass through
     unchanged. */
  for (int i = 0; i < 16; i++) x[i] &= 0x7FFF;
  memcpy(&a, x, 32);
  return a;
}
/* The aligned and unaligned forms are the same byte copy here; alignment only matters to the other
   side. */
static __m256h _mm256_load_ph(void const *p) { __m256h r; memcpy(&r, p, 32); return r; }
static __m256h _mm256_loadu_ph(void const *p) { __m256h r; memcpy(&r, p, 32); return r; }
static void _mm256_store_ph(void *p, __m256h a) { memcpy(p, &a, 32); }
static void _mm256_storeu_ph(void *p, __m256h a) { memcpy(p, &a, 32); }
#endif

/* The buffer is 96 bytes, which covers a 32-byte access at offset 37 (up to byte 69) and at the
   aligned offset 32. */
static unsigned char g_buf[96] __attribute__((aligned(32)));

static void unmasked(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS / 2; i++) {
    TV_RAND(__m256h, a, TV_LF16);
    TV_RAND(__m256h, b, TV_LF16);
    __m256h r = _mm256_div_ph(a, b);
    TV_OUTK(t, "_mm256_div_ph", r, TV_F16);
  }
}

void tv_family_run(tv_ctx *t) {
  /* Division depends on the rounding direction, so the random quotients run once under each
     direction. */
  TV_EACH_DIRECTION(t, unmasked(t));
  { /* 1/3 rounds to 0x3555 */
    /* Every lane holds 1.0 over 3.0, a quotient that is never exact. */
    uint16_t one_third[2] = {0x3C00, 0x4200};
    __m256h a, b;
    for (int i = 0; i < 16; i++) {
      memcpy((char *)&a + 2 * i, &one_third[0], 2);
      memcpy((char *)&b + 2 * i, &one_third[1], 2);
    }
    __m256h r = _mm256_div_ph(a, b);
    TV_OUT(t, "_mm256_div_ph", r);
  }
  /* The masked and zero-masked forms share src, a and b, so their results differ only in
     unselected lanes. */
  TV_MASK256_LOOP(16, {
    TV_RAND(__m256h, src, TV_LF16);
    TV_RAND(__m256h, a, TV_LF16);
    TV_RAND(__m256h, b, TV_LF16);
    __m256h r = _mm256_mask_div_ph(src, (__mmask16)k, a, b);
    TV_OUTK(t, "_mm256_mask_div_ph", r, TV_F16);
    r = _mm256_maskz_div_ph((__mmask16)k, a, b);
    TV_OUTK(t, "_mm256_maskz_div_ph", r, TV_F16);
  })
  for (int i = 0; i < TV_ROUNDS; i++) { /* bit for bit, signalling NaNs too */
    TV_RAND(__m256h, a, TV_LF16);
    __m256h r = _mm256_abs_ph(a);
    TV_OUT(t, "_mm256_abs_ph", r);
  }
  /* off takes only 0 and 37, since 74 is past 64. For 37, 37 % 32 is 5, so al is 32 and the
     aligned forms still get an aligned address. */
  for (int off = 0; off < 64; off += 32 + 5) {
    int al = off % 32 ? 32 : off;
    tv_fill(t, g_buf, sizeof g_buf, TV_BYTES);
    __m256h r = _mm256_load_ph(g_buf + al);
    TV_OUT(t, "_mm256_load_ph", r);
    r = _mm256_loadu_ph(g_buf + off);
    TV_OUT(t, "_mm256_loadu_ph", r);
    _mm256_store_ph(g_buf + al, r);
    TV_OUT(t, "_mm256_store_ph", g_buf);
    TV_RAND(__m256h, a, TV_LF16);
    _mm256_storeu_ph(g_buf + off, a);
    TV_OUT(t, "_mm256_storeu_ph", g_buf);
  }
}
