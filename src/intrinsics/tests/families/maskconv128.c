/* Masked 128-bit conversions against x86 silicon (AVX-512F/VL/DQ/BW):
 * floating point to and from integers, between single, double and half
 * precision, integer widths and the converting stores, under edge and
 * random masks (bits above the lane count included). Every conversion
 * that rounds runs under all four MXCSR directions on lanes mixing the
 * thresholds (+-2^31, 2^32, +-2^63, 2^64 and neighbours), -0.4, -0.6,
 * signed zeros, NaNs and infinities; the rounding-argument forms under
 * every x86 rounding argument; single to half precision under every
 * control byte 0 to 255; half to single precision over all 65,536 half
 * patterns (as digests). Stores write into areas whose untouched bytes
 * are emitted too. */
#include <math.h>

#include "masked_cases.h"

const char tv_family_name[] = "maskconv128";

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))
#define K __mmask8

/* Doubles on both sides of each integer limit. 2147483647.6 rounds to 2^31 under nearest and
   upward, outside int32, yet truncates to 2147483647. Under nearest, -0.6 rounds to -1, out of
   range for the unsigned targets, while truncation gives 0. */
static const double k_edges64[] = {
    0x1p31, -0x1p31, 2147483647.4, 2147483647.6, -2147483648.6, 0x1p32, 4294967295.0,
    4294967295.6, 0x1p63, -0x1p63, 0x1.fffffffffffffp62, -0x1.0000000000001p63, 0x1p64,
    0x1.fffffffffffffp63, -0.4, -0.6, 2.5, -2.5, 0.0, -0.0, INFINITY, -INFINITY, NAN,
    1.0000000009313226, 65520.0};
/* These are the float counterparts. 0x1.fffffep30f is 2^31 - 128, the largest float below 2^31,
   and -0x1.000002p31f is -(2^31 + 256), the next float below -2^31, since float cannot hold
   2147483647. */
static const float k_edges32[] = {
    0x1p31f, -0x1p31f, 0x1.fffffep30f, -0x1.000002p31f, 0x1p32f, 0x1.fffffep31f, 0x1p63f,
    -0x1p63f, 0x1.fffffep62f, -0x1.000002p63f, 0x1p64f, 0x1.fffffep63f, -0.4f, -0.6f, 2.5f,
    -2.5f, 0.0f, -0.0f, INFINITY, -INFINITY, NAN, 65520.0f, 1.00048828125f, 0x1p-24f};

static __m128 floats(tv_ctx *t) {
  return TV_EDGE_LANES(t, float, TV_LF32, k_edges32, COUNT(k_edges32));
}
/* The edge helper returns an __m128 here too, reinterpreted bitwise as two doubles. */
static __m128d doubles(tv_ctx *t) {
  return _mm_castps_pd(TV_EDGE_LANES(t, double, TV_LF64, k_edges64, COUNT(k_edges64)));
}

/* The array's element type comes from the comma expression of all the arguments, which is the type
   of the last one. Every listed result must therefore have that same vector type. */
#define OUT_ALL(what, kind, ...)                                             \
  {                                                                          \
    __typeof__(__VA_ARGS__) r_[] = {__VA_ARGS__};                            \
    TV_OUTK(t, what, r_, kind);                                              \
  }
#define PAIR(op, src, k, a) _mm_mask_##op(src, k, a), _mm_maskz_##op(k, a)

static void to_integer(tv_ctx *t) {
  /* Within a round, every listed conversion sees the same f, d, src and mask. */
  TV_MASK_LOOP(4, {
    __m128 f = floats(t);
    __m128d d = doubles(t);
    TV_RAND(__m128i, src, TV_BYTES);
    OUT_ALL("from float", TV_EXACT, PAIR(cvtps_epi32, src, (K)k, f),
            PAIR(cvttps_epi32, src, (K)k, f), PAIR(cvtps_epu32, src, (K)k, f),
            PAIR(cvttps_epu32, src, (K)k, f), PAIR(cvtps_epi64, src, (K)k, f),
            PAIR(cvttps_epi64, src, (K)k, f), PAIR(cvtps_epu64, src, (K)k, f),
            PAIR(cvttps_epu64, src, (K)k, f))
    OUT_ALL("from double", TV_EXACT, PAIR(cvtpd_epi32, src, (K)k, d),
            PAIR(cvttpd_epi32, src, (K)k, d), PAIR(cvtpd_epu32, src, (K)k, d),
            PAIR(cvttpd_epu32, src, (K)k, d), PAIR(cvtpd_epi64, src, (K)k, d),
            PAIR(cvttpd_epi64, src, (K)k, d), PAIR(cvtpd_epu64, src, (K)k, d),
            PAIR(cvttpd_epu64, src, (K)k, d))
  })
}

static void from_integer(tv_ctx *t) {
  /* In the first round y = 2^53 + 1, which lies midway between the doubles 2^53 and 2^53 + 2.
     Argument 8 (nearest, ties to even), 9 and 11 give 2^53, and 10 gives 2^53 + 2. Argument 4
     follows whichever MXCSR direction is current. */
  TV_MASK_LOOP(4, {
    TV_RAND(__m128i, w, TV_I32);
    TV_RAND(__m128i, q, TV_I64);
    TV_RAND(__m128, fs, TV_BYTES);
    TV_RAND(__m128d, ds, TV_BYTES);
    OUT_ALL("to float", TV_EXACT, PAIR(cvtepi32_ps, fs, (K)k, w), PAIR(cvtepi64_ps, fs, (K)k, q),
            PAIR(cvtepu64_ps, fs, (K)k, q))
    OUT_ALL("to double", TV_EXACT, PAIR(cvtepi32_pd, ds, (K)k, w), PAIR(cvtepi64_pd, ds, (K)k, q),
            PAIR(cvtepu32_pd, ds, (K)k, w), PAIR(cvtepu64_pd, ds, (K)k, q))
    long long y;
    TV_RANDI(t, y);
    if (i_ == 0) y = (1LL << 53) + 1;
    OUT_ALL("_mm_cvt_roundi64_sd", TV_EXACT, _mm_cvt_roundi64_sd(ds, y, 4),
            _mm_cvt_roundi64_sd(ds, y, 8), _mm_cvt_roundi64_sd(ds, y, 9),
            _mm_cvt_roundi64_sd(ds, y, 10), _mm_cvt_roundi64_sd(ds, y, 11))
  })
}

/* Double-to-float narrowing rounds, so all five rounding arguments can differ; lane 0 comes from d
   and the upper lanes from f. */
#define ROUND_SD_SS(r) _mm_mask_cvt_roundsd_ss(fs, (K)k, f, d, r), _mm_maskz_cvt_roundsd_ss((K)k, f, d, r)
static void between_formats(tv_ctx *t) {
  /* Float-to-double widening is exact, so the rounding-argument widening forms appear only with 4
     and 8. */
  TV_MASK_LOOP(4, {
    __m128 f = floats(t);
    __m128d d = doubles(t);
    TV_RAND(__m128, fs, TV_BYTES);
    TV_RAND(__m128d, ds, TV_BYTES);
    TV_RAND(__m128i, h, TV_LF16);
    OUT_ALL("to single precision", TV_F32, PAIR(cvtpd_ps, fs, (K)k, d),
            _mm_mask_cvtsd_ss(fs, (K)k, f, d), _mm_maskz_cvtsd_ss((K)k, f, d),
            ROUND_SD_SS(4), ROUND_SD_SS(8), ROUND_SD_SS(9), ROUND_SD_SS(10), ROUND_SD_SS(11),
            PAIR(cvtph_ps, fs, (K)k, h))
    OUT_ALL("to double precision", TV_F64, _mm_mask_cvtss_sd(ds, (K)k, d, f),
            _mm_maskz_cvtss_sd((K)k, d, f), _mm_mask_cvt_roundss_sd(ds, (K)k, d, f, 4),
            _mm_maskz_cvt_roundss_sd((K)k, d, f, 4), _mm_mask_cvt_roundss_sd(ds, (K)k, d, f, 8),
            _mm_maskz_cvt_roundss_sd((K)k, d, f, 8))
  })
}

/* Every control byte: floats that need rounding at half precision's 11
 * bits, overflow, NaN. */
#define HALF_CONTROL(n)                                                      \
  {                                                                          \
    unsigned k = (unsigned)tv_rand(t);                                       \
    TV_RAND(__m128i, src, TV_BYTES);                                         \
    OUT_ALL(TV_IMM_WHAT("half control ", n), TV_EXACT, _mm_mask_cvtps_ph(src, (K)k, f[n & 1], n), \
            _mm_maskz_cvtps_ph((K)k, f[n & 1], n),                           \
            _mm_mask_cvt_roundps_ph(src, (K)k, f[n & 1], n),                 \
            _mm_maskz_cvt_roundps_ph((K)k, f[n & 1], n))                     \
  }
/* f[n & 1] picks one of the two inputs by the control byte's low bit, with fresh mask and src for
   each byte. */
static void half_controls(tv_ctx *t) {
  /* _mm_set_ps lists lanes from 3 down to 0, so 1.00146484375f and -8195.0f * 0x1p-20f sit in lane
     0. */
  __m128 f[2] = {_mm_set_ps(65520.0f, -1.00048828125f, 0x1.8p-25f, 1.00146484375f),
                 _mm_set_ps(NAN, -65519.0f, 2049.0f * 0x1p-24f, -8195.0f * 0x1p-20f)};
  TV_REP256(HALF_CONTROL)
}

/* tv_family_run calls this twice, so each run gets its own draws. */
static void integer_widths(tv_ctx *t) {
  /* Each store row is prefilled with 0xA5 and written from offset 4. The widest store here writes
     8 bytes, such as eight 16-bit lanes narrowed to bytes. Bytes 0 to 3, bytes 12 to 23 and
     masked-off lanes therefore keep 0xA5, and all 24 bytes of every row are emitted. */
  TV_MASK_LOOP(8, {
    TV_RAND(__m128i, src, TV_BYTES);
    TV_RAND(__m128i, b, TV_I8);
    TV_RAND(__m128i, h, TV_I16);
    TV_RAND(__m128i, w, TV_I32);
    TV_RAND(__m128i, q, TV_I64);
    OUT_ALL("zero and sign extension", TV_EXACT, PAIR(cvtepu8_epi16, src, (K)k, b),
            PAIR(cvtepu8_epi32, src, (K)k, b), PAIR(cvtepu8_epi64, src, (K)k, b),
            PAIR(cvtepu16_epi32, src, (K)k, h), PAIR(cvtepu16_epi64, src, (K)k, h),
            PAIR(cvtepu32_epi64, src, (K)k, w), _mm_maskz_cvtepi8_epi32((K)k, b),
            _mm_maskz_cvtepi8_epi64((K)k, b))
    OUT_ALL("truncation", TV_EXACT, PAIR(cvtepi32_epi8, src, (K)k, w),
            PAIR(cvtepi64_epi8, src, (K)k, q), PAIR(cvtepi64_epi16, src, (K)k, q),
            PAIR(cvtepi64_epi32, src, (K)k, q))
    OUT_ALL("saturation", TV_EXACT, PAIR(cvtsepi16_epi8, src, (K)k, h),
            PAIR(cvtsepi32_epi16, src, (K)k, w), PAIR(cvtsepi32_epi8, src, (K)k, w),
            PAIR(cvtsepi64_epi32, src, (K)k, q), PAIR(cvtsepi64_epi16, src, (K)k, q),
            PAIR(cvtsepi64_epi8, src, (K)k, q), PAIR(cvtusepi16_epi8, src, (K)k, h),
            PAIR(cvtusepi32_epi16, src, (K)k, w), PAIR(cvtusepi32_epi8, src, (K)k, w),
            PAIR(cvtusepi64_epi32, src, (K)k, q), PAIR(cvtusepi64_epi16, src, (K)k, q),
            PAIR(cvtusepi64_epi8, src, (K)k, q))
    unsigned char out[13][24];
    memset(out, 0xA5, sizeof out);
    _mm_mask_cvtsepi16_storeu_epi8(out[0] + 4, (K)k, h);
    _mm_mask_cvtsepi32_storeu_epi16(out[1] + 4, (K)k, w);
    _mm_mask_cvtsepi32_storeu_epi8(out[2] + 4, (K)k, w);
    _mm_mask_cvtsepi64_storeu_epi32(out[3] + 4, (K)k, q);
    _mm_mask_cvtsepi64_storeu_epi16(out[4] + 4, (K)k, q);
    _mm_mask_cvtsepi64_storeu_epi8(out[5] + 4, (K)k, q);
    _mm_mask_cvtusepi16_storeu_epi8(out[6] + 4, (K)k, h);
    _mm_mask_cvtusepi32_storeu_epi16(out[7] + 4, (K)k, w);
    _mm_mask_cvtusepi32_storeu_epi8(out[8] + 4, (K)k, w);
    _mm_mask_cvtusepi64_storeu_epi32(out[9] + 4, (K)k, q);
    _mm_mask_cvtusepi64_storeu_epi16(out[10] + 4, (K)k, q);
    _mm_mask_cvtusepi64_storeu_epi8(out[11] + 4, (K)k, q);
    _mm_mask_cvtepi64_storeu_epi8(out[12] + 4, (K)k, q);
    TV_OUT(t, "converting stores", out);
  })
}

/* Every half pattern widened by the masked forms, 1,024 patterns to a
 * block; a block's results (NaNs made canonical first, since their
 * payload is no part of the contract) are emitted as one 64-bit digest. */
static uint64_t digest(uint64_t h, __m128 v) {
  /* The four float lanes are taken as raw bit patterns. */
  uint32_t w[4];
  memcpy(w, &v, 16);
  for (int i = 0; i < 4; i++) {
    /* All exponent bits set with a nonzero fraction marks a NaN, which becomes 0x7FC00000 whatever
       its sign or payload; infinities keep their pattern. */
    uint32_t x = (w[i] & 0x7F800000) == 0x7F800000 && (w[i] & 0x7FFFFF) ? 0x7FC00000 : w[i];
    /* The four bytes of x are folded into h lowest first: each byte is xored in, then h is
       multiplied by the 64-bit constant, wrapping mod 2^64. */
    for (int b = 0; b < 32; b += 8) h = (h ^ (x >> b & 0xFF)) * 0x100000001B3ull;
  }
  return h;
}
static void every_half(tv_ctx *t) {
  /* Lane 0 of src is -0.0 and lane 1 a NaN, which digest canonicalises; the merge form shows these
     in unselected lanes. */
  const __m128 src = _mm_set_ps(-2.5f, 1e30f, NAN, -0.0f);
  /* 0x10000 / 1024 gives 64 blocks, so 64 digests are emitted. */
  for (unsigned block = 0; block < 0x10000; block += 1024) {
    /* h restarts from the same seed in every block, so each digest covers its own block alone. */
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned p = block; p < block + 1024; p += 4) {
      /* Lanes 0 to 3 hold patterns p to p + 3; the upper four words stay zero, since the
         conversion reads only four. */
      __m128i a = _mm_set_epi16(0, 0, 0, 0, (short)(p + 3), (short)(p + 2), (short)(p + 1), (short)p);
      /* Successive groups step through all 16 four-lane masks: p = 0 gives 0, p = 4 gives 1, p =
         60 gives 15, and p = 64 starts over at 0. */
      K k = (K)(p >> 2 & 0xF);
      h = digest(h, _mm_mask_cvtph_ps(src, k, a));
      h = digest(h, _mm_maskz_cvtph_ps(k, a));
    }
    TV_OUT(t, "every half pattern", h);
  }
}

void tv_family_run(tv_ctx *t) {
  /* This runs once, outside the direction loop; half-to-float widening is exact, so the direction
     cannot change it. */
  every_half(t);
  integer_widths(t);
  integer_widths(t);
  /* The parentheses make the four calls one macro argument, and the comma operator runs them left
     to right once per direction. */
  TV_EACH_DIRECTION(t, (to_integer(t), from_integer(t), between_formats(t), half_controls(t)));
}
