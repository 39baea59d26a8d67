/* Shapes shared by the half-precision family test sources. */
#ifndef TV_HALF_CASES_H
#define TV_HALF_CASES_H

#include "vec128_cases.h"

/* Folds n result bytes into an FNV-1a digest, lane by lane; nan names
 * the lane width (16, 32 or 64 bits) whose NaNs all count as one value
 * (which NaN is no part of the contract), 0 for integer lanes. */
static inline uint64_t tv_half_digest(uint64_t h, const void *bytes, size_t n, int nan) {
  const unsigned char *p = bytes;
  unsigned w = nan == 32 ? 4 : nan == 64 ? 8 : 2;
  for (size_t i = 0; i + w <= n; i += w) {
    uint64_t v = 0;
    memcpy(&v, p + i, w);
    if (nan == 16 && (v & 0x7C00) == 0x7C00 && (v & 0x3FF)) v = 0x7E00;
    if (nan == 32 && (v & 0x7F800000) == 0x7F800000 && (v & 0x7FFFFF)) v = 0x7FC00000;
    if (nan == 64 && (v & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL && (v & 0xFFFFFFFFFFFFFULL))
      v = 0x7FF8000000000000ULL;
    h = (h ^ v) * 0x100000001B3ULL;
  }
  return h;
}

/* Runs `call`, an expression of the __m128h v, over all 65,536 half
 * patterns (eight consecutive ones per v) and emits one digest per block
 * of 1,024 patterns: 512 bytes instead of 128 KB of results. nan as for
 * tv_half_digest (1 means 16). */
#define TV_HALF_SWEEP(t, what, nan16, call)                                  \
  do {                                                                       \
    uint64_t dig_[64];                                                       \
    for (unsigned blk_ = 0; blk_ < 64; blk_++) {                             \
      uint64_t h_ = 0xCBF29CE484222325ULL;                                   \
      for (unsigned j_ = 0; j_ < 1024; j_ += 8) {                            \
        uint16_t in_[8];                                                     \
        for (unsigned k_ = 0; k_ < 8; k_++) in_[k_] = (uint16_t)(blk_ * 1024 + j_ + k_); \
        __m128h v;                                                           \
        memcpy(&v, in_, 16);                                                 \
        __typeof__(call) r_ = (call);                                        \
        h_ = tv_half_digest(h_, &r_, sizeof r_, (nan16) == 1 ? 16 : (nan16));                    \
      }                                                                      \
      dig_[blk_] = h_;                                                       \
    }                                                                        \
    TV_OUT(t, what, dig_);                                                   \
  } while (0)

static inline __m128h tv_hvec(const uint16_t *x) {
  __m128h v;
  memcpy(&v, x, 16);
  return v;
}

/* Lanes 4-7 of v in lanes 0-3 (for forms that read the low lanes). */
static inline __m128h tv_high4(__m128h v) {
  unsigned char b[16] = {0};
  memcpy(b, (unsigned char *)&v + 8, 8);
  memcpy(&v, b, 16);
  return v;
}

#endif
