/* Dot-product accumulation kernels shared by the 256-bit and 512-bit
 * forms: each works one SVE vector of 32-bit lanes under pg. */
#ifndef TV_INT_DOT_KERNELS_H
#define TV_INT_DOT_KERNELS_H

#include <arm_sve.h>
#include <stdint.h>

/* src + the four unsigned-by-signed byte products of each 32-bit lane,
 * modulo 2^32 or saturated (the four-product sum itself is exact). */
static inline svint32_t dpbusd(svint32_t src, svuint8_t a, svint8_t b, int saturate) {
  if (!saturate) return svusdot_s32(src, a, b);
  return svqadd_s32(src, svusdot_s32(svdup_n_s32(0), a, b));
}
/* src + a0 * b0 + a1 * b1 modulo 2^32 (a and b as 16-bit pairs in 32-bit
 * lanes). */
static inline svint32_t dpwssd(svbool_t pg, svint32_t src, svint32_t va, svint32_t vb) {
  svint32_t r = svmla_s32_x(pg, src, svexth_s32_x(pg, va), svexth_s32_x(pg, vb));
  return svmla_s32_x(pg, r, svasr_n_s32_x(pg, va, 16), svasr_n_s32_x(pg, vb, 16));
}
/* The same with the exact sum clamped to 32 bits, lane by lane; a and b
 * point at the vector's 16-bit elements. */
static inline svint32_t dpwssds(svbool_t pg, svint32_t src, const int16_t *a, const int16_t *b) {
  int32_t s[16];
  svst1_s32(pg, s, src);
  for (int i = 0, n = (int)svcntp_b32(pg, pg); i < n; i++) {
    int64_t sum = (int64_t)s[i] + (int64_t)a[2 * i] * b[2 * i] + (int64_t)a[2 * i + 1] * b[2 * i + 1];
    s[i] = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : (int32_t)sum;
  }
  return svld1_s32(pg, s);
}

#endif
