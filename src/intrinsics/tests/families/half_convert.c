/* Half-precision conversions. All 65,536 half patterns go to every
 * integer width (current direction under each MXCSR direction, and
 * truncated), to float and to double; all 65,536 16-bit integers to half
 * under each direction (digests of blocks of results, NaNs made
 * canonical). Wider integers, floats and doubles go to half on random
 * values and on values next to half rounding boundaries and the range
 * limit; the scalar forms run on special and random lanes with the
 * rounding arguments 4 and 8 to 11.
 *
 * The host has no half-precision arithmetic: the x86 side is the
 * reference model (tv_half_ref.h), from x86's definitions: one rounding
 * from any source; to integers, x86's invalid value (0x8000..., or all
 * ones unsigned) for a NaN, an infinity or an integral value out of
 * range. */
#include "half_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half_convert";

#if TV_REFERENCE_SIDE
/* On the reference side each intrinsic name maps to its tv_ref model, so the shared test body
   below calls either the model or the real intrinsic with the same code. */
#define TV_H(name) tv_ref##name
/* The MXCSR direction the caller set, as the reference side reads it; the non-_round_ models use
   it for every rounding. */
#define CUR tv_ref_direction()

/* An integer rounded once to half: a magnitude of 2^53 or more keeps its
 * top 13 bits and a sticky bit below them, which rounds as it does. */
static uint16_t ref_int_to_half(uint64_t mag, int neg, int dir) {
  /* A magnitude of 2^53 or more may not be exact in double, so converting it directly would round
     twice: once to double and again to half. The reduction below leaves at most 14 significant
     bits, which double holds exactly. That lets tv_ref_double_to_half do the only rounding. */
  if (mag >> 53) {
    /* mag is nonzero here because mag >> 53 is nonzero, so __builtin_clzll is never given 0; top
       is the index of the highest set bit. */
    int top = 63 - __builtin_clzll(mag);
    /* Clears every bit below top - 12, keeping 13 significant bits: half's 11, a round bit and one
       more. */
    uint64_t kept = mag >> (top - 12) << (top - 12);
    /* If any cleared bit was set, the bit just under the kept ones stands in for them. It stops an
       inexact value from looking like an exact tie. Example: mag = 2^53 + 1 gives top = 53 and
       kept = 2^53; they differ, so mag becomes 2^53 + 2^40. */
    mag = kept | (mag != kept ? 1ULL << (top - 13) : 0);
  }
  double v = (double)mag;
  return tv_ref_double_to_half(neg ? -v : v, dir);
}
/* The magnitude is taken in unsigned arithmetic so INT64_MIN negates without overflow: 0 -
   (uint64_t)INT64_MIN is 2^63. */
static uint16_t ref_i64(int64_t x, int dir) { return ref_int_to_half(x < 0 ? 0 - (uint64_t)x : (uint64_t)x, x < 0, dir); }
static uint16_t ref_u64(uint64_t x, int dir) { return ref_int_to_half(x, 0, dir); }

/* Lanes of the source are read as `type`, and each of the first `lanes` goes through conv after
   the implicit sign or zero extension to 64 bits. r starts zeroed, so the half lanes past them
   stay 0: lanes 4-7 for 32-bit sources, 2-7 for 64-bit ones. */
#define REF_FROM_INT(name, type, lanes, conv)                                \
  static __m128h tv_ref##name(__m128i a) {                                   \
    type x[16 / sizeof(type)];                                               \
    uint16_t r[8] = {0};                                                     \
    memcpy(x, &a, 16);                                                       \
    for (int i = 0; i < lanes; i++) r[i] = conv(x[i], CUR);                  \
    return tv_hvec(r);                                                       \
  }
REF_FROM_INT(_mm_cvtepi16_ph, int16_t, 8, ref_i64)
REF_FROM_INT(_mm_cvtepu16_ph, uint16_t, 8, ref_u64)
REF_FROM_INT(_mm_cvtepi32_ph, int32_t, 4, ref_i64)
REF_FROM_INT(_mm_cvtepu32_ph, uint32_t, 4, ref_u64)
REF_FROM_INT(_mm_cvtepi64_ph, int64_t, 2, ref_i64)
REF_FROM_INT(_mm_cvtepu64_ph, uint64_t, 2, ref_u64)
#define REF_SCALAR_FROM(name, rname, type, conv)                             \
  static __m128h tv_ref##name(__m128h a, type b) {                           \
    uint16_t x[8];                                                           \
    memcpy(x, &a, 16);                                                       \
    x[0] = conv(b, CUR);                                                     \
    return tv_hvec(x);                                                       \
  }                                                                          \
  static __m128h tv_ref##rname(__m128h a, type b, int r) {                   \
    uint16_t x[8];                                                           \
    memcpy(x, &a, 16);                                                       \
    x[0] = conv(b, tv_ref_rounding_direction(r));                            \
    return tv_hvec(x);                                                       \
  }
REF_SCALAR_FROM(_mm_cvti32_sh, _mm_cvt_roundi32_sh, int, ref_i64)
REF_SCALAR_FROM(_mm_cvti64_sh, _mm_cvt_roundi64_sh, long long, ref_i64)
REF_SCALAR_FROM(_mm_cvtu32_sh, _mm_cvt_roundu32_sh, unsigned int, ref_u64)
REF_SCALAR_FROM(_mm_cvtu64_sh, _mm_cvt_roundu64_sh, unsigned long long, ref_u64)

/* Half to an integer of `bits` bits: the invalid value for a NaN, an
 * infinity, or a rounded value out of range (-0 is in range). */
static uint64_t ref_to_int(uint16_t h, int bits, int is_signed, int dir) {
  double v = tv_ref_half_to_double(h);
  /* The signed invalid value is the sign bit alone; for bits = 16 that is 0x8000. The unsigned one
     is all ones, with 64 bits handled apart because 1ULL << 64 is undefined. */
  uint64_t invalid = is_signed ? 1ULL << (bits - 1) : bits == 64 ? ~0ULL : (1ULL << bits) - 1;
  if (isnan(v) || isinf(v)) return invalid;
  /* The value is made integral in dir first; the truncating forms pass TV_REF_ZERO. The range test
     then applies to the rounded value, not the input. */
  double r = tv_ref_round_integral(v, dir);
  /* Signed 16 bits accepts -32768 and rejects 32768. For unsigned, only r < 0 fails, so a -0
     result passes. Half -0.5 gives 0 under round to nearest but the invalid value under round
     down, where it becomes -1. */
  if (is_signed ? r >= ldexp(1, bits - 1) || r < -ldexp(1, bits - 1) : r < 0 || r >= ldexp(1, bits))
    return invalid;
  /* Going through int64_t makes a negative result two's complement; callers keep only its low
     `bits` bits. */
  return is_signed ? (uint64_t)(int64_t)r : (uint64_t)r;
}
#define REF_TO_INT(suffix, type, bits, sgn)                                  \
  static __m128i tv_ref_mm_cvtph_##suffix(__m128h a) { return ref_packed_to_int(a, bits, sgn, CUR); }        \
  static __m128i tv_ref_mm_cvttph_##suffix(__m128h a) { return ref_packed_to_int(a, bits, sgn, TV_REF_ZERO); }
/* Converts the low 128 / bits half lanes: 8 for 16-bit, 4 for 32-bit, 2 for 64-bit results. Each
   result's first bits / 8 bytes are copied, which on this little-endian host are its low-order
   bytes. */
static __m128i ref_packed_to_int(__m128h a, int bits, int sgn, int dir) {
  uint16_t x[8];
  unsigned char r[16] = {0};
  memcpy(x, &a, 16);
  for (int i = 0; i < 128 / bits; i++) {
    uint64_t v = ref_to_int(x[i], bits, sgn, dir);
    memcpy(r + i * bits / 8, &v, (size_t)bits / 8);
  }
  return TV_REF_VECTOR(__m128i, r);
}
REF_TO_INT(epi16, int16_t, 16, 1)
REF_TO_INT(epu16, uint16_t, 16, 0)
REF_TO_INT(epi32, int32_t, 32, 1)
REF_TO_INT(epu32, uint32_t, 32, 0)
REF_TO_INT(epi64, int64_t, 64, 1)
REF_TO_INT(epu64, uint64_t, 64, 0)
#define REF_SCALAR_TO(suffix, type, bits, sgn)                               \
  static type tv_ref_mm_cvtsh_##suffix(__m128h a) { return (type)ref_to_int(*(uint16_t *)&a, bits, sgn, CUR); } \
  static type tv_ref_mm_cvt_roundsh_##suffix(__m128h a, int r) {             \
    return (type)ref_to_int(*(uint16_t *)&a, bits, sgn, tv_ref_rounding_direction(r));         \
  }                                                                          \
  static type tv_ref_mm_cvttsh_##suffix(__m128h a) { return (type)ref_to_int(*(uint16_t *)&a, bits, sgn, TV_REF_ZERO); } \
  static type tv_ref_mm_cvtt_roundsh_##suffix(__m128h a, int sae) {          \
    (void)sae;                                                               \
    return (type)ref_to_int(*(uint16_t *)&a, bits, sgn, TV_REF_ZERO);        \
  }
REF_SCALAR_TO(i32, int, 32, 1)
REF_SCALAR_TO(i64, long long, 64, 1)
REF_SCALAR_TO(u32, unsigned int, 32, 0)
REF_SCALAR_TO(u64, unsigned long long, 64, 0)

static __m128 tv_ref_mm_cvtxph_ps(__m128h a) {
  /* Converts half lanes 0-3 into four floats. Every half value is exact in float, so nothing is
     rounded; the sweep makes NaNs canonical. */
  uint16_t x[8];
  float r[4];
  memcpy(x, &a, 16);
  for (int i = 0; i < 4; i++) r[i] = (float)tv_ref_half_to_double(x[i]);
  return TV_REF_VECTOR(__m128, r);
}
static __m128d tv_ref_mm_cvtph_pd(__m128h a) {
  uint16_t x[8];
  double r[2];
  memcpy(x, &a, 16);
  for (int i = 0; i < 2; i++) r[i] = tv_ref_half_to_double(x[i]);
  return TV_REF_VECTOR(__m128d, r);
}
/* A float widens to double exactly, so each of lanes 0-3 is rounded once, in the MXCSR direction;
   half lanes 4-7 are zero. */
static __m128h tv_ref_mm_cvtxps_ph(__m128 a) {
  float x[4];
  uint16_t r[8] = {0};
  memcpy(x, &a, 16);
  for (int i = 0; i < 4; i++) r[i] = tv_ref_double_to_half(x[i], CUR);
  return tv_hvec(r);
}
/* Rounds the two doubles once each into half lanes 0-1; lanes 2-7 are zero. */
static __m128h tv_ref_mm_cvtpd_ph(__m128d a) {
  double x[2];
  uint16_t r[8] = {0};
  memcpy(x, &a, 16);
  for (int i = 0; i < 2; i++) r[i] = tv_ref_double_to_half(x[i], CUR);
  return tv_hvec(r);
}
/* Only lane 0 is replaced, by the widened half lane 0 of b; lanes 1-3 come from a. */
static __m128 tv_ref_mm_cvtsh_ss(__m128 a, __m128h b) {
  float x[4];
  memcpy(x, &a, 16);
  x[0] = (float)tv_ref_half_to_double(*(uint16_t *)&b);
  return TV_REF_VECTOR(__m128, x);
}
/* The exception-suppression argument does not change the value. */
static __m128 tv_ref_mm_cvt_roundsh_ss(__m128 a, __m128h b, int sae) {
  (void)sae;
  return tv_ref_mm_cvtsh_ss(a, b);
}
static __m128d tv_ref_mm_cvtsh_sd(__m128d a, __m128h b) {
  double x[2];
  memcpy(x, &a, 16);
  x[0] = tv_ref_half_to_double(*(uint16_t *)&b);
  return TV_REF_VECTOR(__m128d, x);
}
static __m128d tv_ref_mm_cvt_roundsh_sd(__m128d a, __m128h b, int sae) {
  (void)sae;
  return tv_ref_mm_cvtsh_sd(a, b);
}
/* Lane 0 is the low float or double of b rounded once, in the MXCSR direction or the one the
   rounding argument names; lanes 1-7 come from a. */
#define REF_NARROW(name, rname, vtype, ltype)                                \
  static __m128h tv_ref##name(__m128h a, vtype b) {                          \
    uint16_t x[8];                                                           \
    memcpy(x, &a, 16);                                                       \
    x[0] = tv_ref_double_to_half(*(ltype *)&b, CUR);                         \
    return tv_hvec(x);                                                       \
  }                                                                          \
  static __m128h tv_ref##rname(__m128h a, vtype b, int r) {                  \
    uint16_t x[8];                                                           \
    memcpy(x, &a, 16);                                                       \
    x[0] = tv_ref_double_to_half(*(ltype *)&b, tv_ref_rounding_direction(r)); \
    return tv_hvec(x);                                                       \
  }
REF_NARROW(_mm_cvtss_sh, _mm_cvt_roundss_sh, __m128, float)
REF_NARROW(_mm_cvtsd_sh, _mm_cvt_roundsd_sh, __m128d, double)
#else
#define TV_H(name) name
#endif

typedef struct {
  __m128i lo, hi;
} pair_i;
typedef struct {
  __m128 lo, hi;
} pair_f;
typedef struct {
  __m128d q[4];
} quad_d;

/* nan 0 treats the results as integer lanes, so no NaN is made canonical. */
#define SWEEP_INT(t, name)                                                   \
  TV_HALF_SWEEP(t, #name " sweep", 0, TV_H(name)(v));
/* Converts lanes 0-3, then lanes 4-7 moved down by tv_high4, so all eight patterns of each v are
   converted. */
#define SWEEP_INT4(t, name)                                                  \
  TV_HALF_SWEEP(t, #name " sweep", 0, ((pair_i){TV_H(name)(v), TV_H(name)(tv_high4(v))}));
#define SWEEP_INT2(t, name)                                                  \
  TV_HALF_SWEEP(t, #name " sweep", 0,                                        \
                ((pair_i){TV_H(name)(v), TV_H(name)(tv_high4(v))}));

/* Lanes 2-3 of v in lanes 0-1. */
static __m128h lanes23(__m128h v) {
  /* Zeroed except lanes 0-1, which take the 4 bytes of lanes 2-3 of v. */
  uint16_t x[8] = {0};
  memcpy(x, (uint16_t *)&v + 2, 4);
  return tv_hvec(x);
}

static void sweeps(tv_ctx *t, int all) {
  SWEEP_INT(t, _mm_cvtph_epi16)
  SWEEP_INT(t, _mm_cvtph_epu16)
  SWEEP_INT4(t, _mm_cvtph_epi32)
  SWEEP_INT4(t, _mm_cvtph_epu32)
  TV_HALF_SWEEP(t, "_mm_cvtph_epi64 sweep", 0,
                ((pair_i){TV_H(_mm_cvtph_epi64)(v), TV_H(_mm_cvtph_epi64)(lanes23(v))}));
  /* The unsigned 64-bit sweep converts lanes 4-5 and 6-7 of each v, while the signed one above
     converts lanes 0-1 and 2-3. */
  TV_HALF_SWEEP(t, "_mm_cvtph_epu64 sweep", 0,
                ((pair_i){TV_H(_mm_cvtph_epu64)(tv_high4(v)), TV_H(_mm_cvtph_epu64)(lanes23(tv_high4(v)))}));
  /* An int16 pattern is a half pattern reinterpreted. */
  TV_HALF_SWEEP(t, "_mm_cvtepi16_ph sweep", 1, TV_H(_mm_cvtepi16_ph)(TV_REF_VECTOR(__m128i, &v)));
  /* The same 16 bits read as unsigned; nan 1 makes NaNs among the half results canonical. */
  TV_HALF_SWEEP(t, "_mm_cvtepu16_ph sweep", 1, TV_H(_mm_cvtepu16_ph)(TV_REF_VECTOR(__m128i, &v)));
  /* The conversions after this return do not depend on the MXCSR direction, so they run only when
     all is set. */
  if (!all) return;
  SWEEP_INT(t, _mm_cvttph_epi16)
  SWEEP_INT(t, _mm_cvttph_epu16)
  SWEEP_INT4(t, _mm_cvttph_epi32)
  SWEEP_INT4(t, _mm_cvttph_epu32)
  TV_HALF_SWEEP(t, "_mm_cvttph_epi64 sweep", 0,
                ((pair_i){TV_H(_mm_cvttph_epi64)(v), TV_H(_mm_cvttph_epi64)(lanes23(v))}));
  TV_HALF_SWEEP(t, "_mm_cvttph_epu64 sweep", 0,
                ((pair_i){TV_H(_mm_cvttph_epu64)(tv_high4(v)), TV_H(_mm_cvttph_epu64)(lanes23(tv_high4(v)))}));
  /* nan 32 makes the float NaNs canonical; the two calls cover lanes 0-3 and 4-7. */
  TV_HALF_SWEEP(t, "_mm_cvtxph_ps sweep", 32, ((pair_f){TV_H(_mm_cvtxph_ps)(v), TV_H(_mm_cvtxph_ps)(tv_high4(v))}));
  /* The four calls convert lanes 0-1, 2-3, 4-5 and 6-7, so all eight patterns become doubles. */
  TV_HALF_SWEEP(t, "_mm_cvtph_pd sweep", 64,
                ((quad_d){{TV_H(_mm_cvtph_pd)(v), TV_H(_mm_cvtph_pd)(lanes23(v)), TV_H(_mm_cvtph_pd)(tv_high4(v)),
                           TV_H(_mm_cvtph_pd)(lanes23(tv_high4(v)))}}));
}

/* Integers next to half rounding boundaries and the range limit. */
static int64_t near_boundary(tv_ctx *t) {
  uint64_t r = tv_rand(t);
  /* shift is in 0 to 59. */
  int shift = (int)(r % 60);
  /* A 12-bit value with its top bit set is either a half value or exactly midway between two.
     Example: pattern 0x801 with shift 4 gives 0x8010 >> 1 = 16392. That is midway between the
     halves 16384 and 16400. */
  int64_t base = (int64_t)((r >> 8 & 0xFFF) | 0x800) << shift >> 1; /* 12 bits: on or between halves */
  /* Moves the value by -1, 0, +1 or +2 around that point. */
  int64_t v = base + (int64_t)(r >> 24 & 3) - 1;
  /* One draw in eight lands instead on 65504 to 65535, at half's largest finite value and past it. */
  if ((r >> 26 & 7) == 0) v = 65504 + (int64_t)(r >> 30 & 31);
  return r >> 40 & 1 ? -v : v;
}

static void values(tv_ctx *t) {
  /* Fixed patterns for lane 0 of b in iterations 0 to 7. */
  static const uint16_t special[8] = {0x7800, 0x77FF, 0xF800, 0xF801, 0xB666, 0xB8CD, 0x4100, 0xC100};
  for (int i = 0; i < 20; i++) {
    int64_t w[2];
    int32_t d[4];
    /* The first four iterations use unconstrained 64-bit lanes; later ones use values next to
       boundaries. */
    for (int j = 0; j < 2; j++) w[j] = i < 4 ? (int64_t)tv_rand(t) : near_boundary(t);
    for (int j = 0; j < 4; j++) d[j] = (int32_t)near_boundary(t);
    __m128i wv = TV_REF_VECTOR(__m128i, w), dv = TV_REF_VECTOR(__m128i, d);
    __m128h to_half[] = {TV_H(_mm_cvtepi32_ph)(dv), TV_H(_mm_cvtepu32_ph)(dv), TV_H(_mm_cvtepi64_ph)(wv),
                         TV_H(_mm_cvtepu64_ph)(wv)};
    TV_OUTK(t, "integers to half", to_half, TV_F16);

    TV_RAND(__m128, f, TV_LF32);
    TV_RAND(__m128d, g, TV_LF64);
    /* Masking with 0x7BFF clears the sign and the low exponent bit, so the exponent field is never
       all ones and the base half is finite. The float factor 1 + k * 2^-12 uses k in -4 to 4. The
       double factor 1 + 2^-11 + k * 2^-40 uses k in -2 to 2. Half's spacing at 1 is 2^-10, so 1 +
       2^-11 is a tie that the tiny term pushes to one side or leaves alone. */
    if (i & 1) { /* next to half boundaries: a half's value plus a small offset */
      float fx[4];
      double gx[2];
      for (int j = 0; j < 4; j++)
        fx[j] = (float)(tv_ref_half_to_double((uint16_t)tv_rand(t) & 0x7BFF) * (1 + ldexp((int)(tv_rand(t) % 9) - 4, -12)));
      for (int j = 0; j < 2; j++)
        gx[j] = tv_ref_half_to_double((uint16_t)tv_rand(t) & 0x7BFF) * (1 + ldexp(1, -11) + ldexp((int)(tv_rand(t) % 5) - 2, -40));
      f = TV_REF_VECTOR(__m128, fx), g = TV_REF_VECTOR(__m128d, gx);
    }
    __m128h narrow[] = {TV_H(_mm_cvtxps_ph)(f), TV_H(_mm_cvtpd_ph)(g)};
    TV_OUTK(t, "float and double to half", narrow, TV_F16);

    TV_RAND(__m128h, a, TV_LF16);
    TV_RAND(__m128h, b, TV_LF16);
    if (i < 8) memcpy(&b, &special[i], 2);
    /* Every result is widened into long long so one array holds them; the 64-bit unsigned ones are
       cast explicitly. */
    long long ints[] = {TV_H(_mm_cvtsh_i32)(b), TV_H(_mm_cvtsh_i64)(b), TV_H(_mm_cvtsh_u32)(b), (long long)TV_H(_mm_cvtsh_u64)(b),
                        TV_H(_mm_cvttsh_i32)(b), TV_H(_mm_cvttsh_i64)(b), TV_H(_mm_cvttsh_u32)(b), (long long)TV_H(_mm_cvttsh_u64)(b),
                        TV_H(_mm_cvtt_roundsh_i32)(b, 8), TV_H(_mm_cvtt_roundsh_i64)(b, 8), TV_H(_mm_cvtt_roundsh_u32)(b, 8),
                        (long long)TV_H(_mm_cvtt_roundsh_u64)(b, 8)};
    TV_OUT(t, "half lane 0 to integers", ints);
#define ROUND_TO_INT(r)                                                      \
  {                                                                          \
    long long v[] = {TV_H(_mm_cvt_roundsh_i32)(b, r), TV_H(_mm_cvt_roundsh_i64)(b, r), TV_H(_mm_cvt_roundsh_u32)(b, r), \
                     (long long)TV_H(_mm_cvt_roundsh_u64)(b, r)};              \
    TV_OUT(t, "half lane 0 to integers, rounding argument", v);              \
  }
    /* Argument 4 follows the MXCSR direction; 8 to 11 fix nearest, down, up and toward zero, with
       exceptions suppressed. */
    ROUND_TO_INT(4) ROUND_TO_INT(8) ROUND_TO_INT(9) ROUND_TO_INT(10) ROUND_TO_INT(11)
    __m128 fs[] = {TV_H(_mm_cvtsh_ss)(f, b), TV_H(_mm_cvt_roundsh_ss)(f, a, 8)};
    __m128d ds[] = {TV_H(_mm_cvtsh_sd)(g, b), TV_H(_mm_cvt_roundsh_sd)(g, a, 8)};
    TV_OUTK(t, "half lane 0 to float", fs, TV_F32);
    TV_OUTK(t, "half lane 0 to double", ds, TV_F64);
    int32_t n32 = (int32_t)near_boundary(t);
    /* In even iterations the multiply by 0x10001 adds a copy of the value 16 bits higher. That
       leaves set bits far below the leading ones, which the sticky bit in ref_int_to_half must
       account for. */
    int64_t n64 = near_boundary(t) * (i & 1 ? 1 : 0x10001);
#define TO_HALF_ROUND(r)                                                     \
  TV_H(_mm_cvt_roundi32_sh)(a, n32, r), TV_H(_mm_cvt_roundi64_sh)(a, n64, r), \
      TV_H(_mm_cvt_roundu32_sh)(a, (unsigned)n32, r), TV_H(_mm_cvt_roundu64_sh)(a, (unsigned long long)n64, r), \
      TV_H(_mm_cvt_roundss_sh)(a, f, r), TV_H(_mm_cvt_roundsd_sh)(a, g, r)
    /* The forms that follow MXCSR come first, then each rounding argument in turn. The unsigned
       forms take the same bits as n32 and n64. */
    __m128h sh[] = {TV_H(_mm_cvti32_sh)(a, n32), TV_H(_mm_cvti64_sh)(a, n64), TV_H(_mm_cvtu32_sh)(a, (unsigned)n32),
                    TV_H(_mm_cvtu64_sh)(a, (unsigned long long)n64), TV_H(_mm_cvtss_sh)(a, f), TV_H(_mm_cvtsd_sh)(a, g),
                    TO_HALF_ROUND(4), TO_HALF_ROUND(8), TO_HALF_ROUND(9), TO_HALF_ROUND(10), TO_HALF_ROUND(11)};
    TV_OUTK(t, "scalar conversions to half", sh, TV_F16);
  }
}

void tv_family_run(tv_ctx *t) {
  /* The body runs once under each of the four MXCSR directions. tv_fpcr_resync is called after
     each change. */
  for (int d = 0; d < 4; d++) {
    _MM_SET_ROUNDING_MODE(tv_directions[d]);
    tv_fpcr_resync(t);
    /* Only the first pass runs the sweeps that do not depend on the direction. */
    sweeps(t, d == 0);
    values(t);
  }
  /* MXCSR is left at round to nearest on return. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
}
