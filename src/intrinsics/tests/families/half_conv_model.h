/* The x86 half-precision conversions lane by lane, for the reference side
 * of the half-precision conversion families (this host has no FP16
 * silicon): exact value, one rounding in the MXCSR direction
 * (tv_half_ref.h); to integers, NaN, infinities and values whose rounded
 * or truncated value is out of range give the integer indefinite, all ones
 * for unsigned results, where -0.4 rounds to a valid 0. ref_apply and
 * ref_keep make whole vectors of the lane functions. */
#ifndef TV_HALF_CONV_MODEL_H
#define TV_HALF_CONV_MODEL_H

#include <math.h>

#include "tv_half_ref.h"

/* v rounded to an integral value in the MXCSR direction. */
static double ref_rint(double v) {
  double f = floor(v), d = v - f;
  switch (tv_ref_direction()) {
    case TV_REF_DOWN: return f;
    case TV_REF_UP: return d > 0 ? f + 1 : f;
    case TV_REF_ZERO: return trunc(v);
    default: return d > 0.5 || (d == 0.5 && fmod(f, 2) != 0) ? f + 1 : f;
  }
}
/* One half lane to a bits-wide integer, x86's way. */
static uint64_t ref_half_to_int(uint64_t h, int truncate, int bits, int is_unsigned) {
  uint64_t indefinite = is_unsigned ? ~0ull >> (64 - bits) : 1ull << (bits - 1);
  double v = tv_ref_half_to_double((uint16_t)h);
  if (isnan(v) || isinf(v)) return indefinite;
  double r = truncate ? trunc(v) : ref_rint(v);
  double lo = is_unsigned ? 0 : -ldexp(1, bits - 1), hi = ldexp(1, bits - !is_unsigned);
  if (!(r >= lo && r < hi)) return indefinite;
  return is_unsigned ? (uint64_t)r : (uint64_t)(int64_t)r & (~0ull >> (64 - bits));
}
static uint64_t ref_to_half(double v) { return tv_ref_double_to_half(v, tv_ref_direction()); }
static uint64_t ref_half_to_single(uint64_t h) {
  float f = (float)tv_ref_half_to_double((uint16_t)h);
  uint32_t b;
  memcpy(&b, &f, 4);
  return b;
}
static uint64_t ref_half_to_double(uint64_t h) {
  double d = tv_ref_half_to_double((uint16_t)h);
  uint64_t b;
  memcpy(&b, &d, 8);
  return b;
}
static uint64_t ref_single_to_half(uint64_t x) {
  float f;
  uint32_t b = (uint32_t)x;
  memcpy(&f, &b, 4);
  return ref_to_half(f);
}
static uint64_t ref_double_to_half(uint64_t x) {
  double d;
  memcpy(&d, &x, 8);
  return ref_to_half(d);
}
/* Integers to half: exact in double below 2^53; above, the half overflows
 * whatever the double rounding did. */
static uint64_t ref_i16_to_half(uint64_t x) { return ref_to_half((int16_t)x); }
static uint64_t ref_u16_to_half(uint64_t x) { return ref_to_half((uint16_t)x); }
static uint64_t ref_i32_to_half(uint64_t x) { return ref_to_half((int32_t)x); }
static uint64_t ref_u32_to_half(uint64_t x) { return ref_to_half((uint32_t)x); }
static uint64_t ref_i64_to_half(uint64_t x) { return ref_to_half((double)(int64_t)x); }
static uint64_t ref_u64_to_half(uint64_t x) { return ref_to_half((double)x); }

/* L lanes of iw bytes to lanes of ow bytes, bytes above them zero; then
 * the lanes whose mask bit is clear taken from src, or zero. */
static void ref_apply(void *out, size_t size, const void *in, unsigned L, unsigned iw,
                      unsigned ow, uint64_t (*lane)(uint64_t)) {
  memset(out, 0, size);
  for (unsigned i = 0; i < L; i++) {
    uint64_t x = 0, y;
    memcpy(&x, (const char *)in + i * iw, iw);
    y = lane(x);
    memcpy((char *)out + i * ow, &y, ow);
  }
}
static void ref_keep(void *out, const void *src, unsigned k, unsigned L, unsigned ow) {
  for (unsigned i = 0; i < L; i++)
    if (!(k >> i & 1)) {
      if (src) memcpy((char *)out + i * ow, (const char *)src + i * ow, ow);
      else memset((char *)out + i * ow, 0, ow);
    }
}

#endif
