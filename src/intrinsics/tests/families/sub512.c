/* 512-bit wrapping, floating-point and saturating subtraction against x86
 * silicon (AVX-512F/BW): plain, write-masked and zero-masked forms over
 * the edge masks of cases512.h, floating point under every MXCSR
 * direction, and the rounding-argument forms with 4 and 8 to 11.
 *
 * The host has no half precision: _mm512_sub_ph and _mm512_sub_round_ph
 * are modelled by tv_half_ref.h (each exact difference rounded once). */
#include "cases512.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "sub512";

#if TV_REFERENCE_SIDE
/* Reads both vectors as 32 raw 16-bit lane patterns, replaces each lane of the first copy with the
   reference difference x[i] - y[i] rounded in direction dir, and returns those bits in a. The loop
   can overwrite x in place because each lane reads only its own x[i] and y[i]. */
static __m512h model_sub_ph(__m512h a, __m512h b, int dir) {
  uint16_t x[32], y[32];
  memcpy(x, &a, 64);
  memcpy(y, &b, 64);
  for (int i = 0; i < 32; i++) x[i] = tv_ref_half_op(TV_REF_SUB, x[i], y[i], dir);
  memcpy(&a, x, 64);
  return a;
}
/* The plain form asks tv_ref_direction() at every call, while the round form derives its direction
   from its immediate r through tv_ref_rounding_direction. The reference side then computes these
   two names from the model, whereas the other side calls the intrinsics directly. */
#define _mm512_sub_ph(a, b) model_sub_ph(a, b, tv_ref_direction())
#define _mm512_sub_round_ph(a, b, r) model_sub_ph(a, b, tv_ref_rounding_direction(r))
#endif

/* These are the names reached through TV_NEON. _mm512_sub_ph and _mm512_sub_round_ph are absent
   and are called directly below. */
TV_NEON_DECL(_mm512_sub_epi8)
TV_NEON_DECL(_mm512_sub_epi16)
TV_NEON_DECL(_mm512_sub_epi32)
TV_NEON_DECL(_mm512_sub_epi64)
TV_NEON_DECL(_mm512_sub_ps)
TV_NEON_DECL(_mm512_sub_pd)
TV_NEON_DECL(_mm512_subs_epi8)
TV_NEON_DECL(_mm512_subs_epi16)
TV_NEON_DECL(_mm512_subs_epu8)
TV_NEON_DECL(_mm512_subs_epu16)
TV_NEON_DECL(_mm512_mask_subs_epi8)
TV_NEON_DECL(_mm512_maskz_subs_epi8)
TV_NEON_DECL(_mm512_mask_subs_epi16)
TV_NEON_DECL(_mm512_maskz_subs_epi16)
TV_NEON_DECL(_mm512_mask_subs_epu8)
TV_NEON_DECL(_mm512_maskz_subs_epu8)
TV_NEON_DECL(_mm512_mask_subs_epu16)
TV_NEON_DECL(_mm512_maskz_subs_epu16)
TV_NEON_DECL(_mm512_sub_round_ps)
TV_NEON_DECL(_mm512_sub_round_pd)
TV_NEON_DECL(_mm512_mask_sub_round_ps)
TV_NEON_DECL(_mm512_mask_sub_round_pd)
TV_NEON_DECL(_mm512_maskz_sub_round_ps)
TV_NEON_DECL(_mm512_maskz_sub_round_pd)

/* ALL512_2N with the masked forms through TV_NEON too; the records are
 * the plain names'. */
#define ALL512_2NM(op, s, T, kt, n, L, K)                                      \
  CASE512_2N(_mm512_##op##_##s, T, L, K)                                       \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, src, L);                                                        \
    TV_RAND(T, a, L);                                                          \
    TV_RAND(T, b, L);                                                          \
    T r = TV_NEON(_mm512_mask_##op##_##s)(src, (kt)k, a, b);                   \
    TV_OUTK(t, "_mm512_mask_" #op "_" #s, r, K);                               \
  })                                                                           \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, a, L);                                                          \
    TV_RAND(T, b, L);                                                          \
    T r = TV_NEON(_mm512_maskz_##op##_##s)((kt)k, a, b);                       \
    TV_OUTK(t, "_mm512_maskz_" #op "_" #s, r, K);                              \
  })

static void integer(tv_ctx *t) {
  /* The wrapping forms go through ALL512_2N. The saturating ones go through ALL512_2NM, so their
     mask and maskz forms also go through TV_NEON. The unsigned saturating forms draw lanes from
     the same TV_I8 and TV_I16 kinds as the signed ones, and only the intrinsic reads those lanes
     as unsigned. */
  ALL512_2N(sub, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2N(sub, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2N(sub, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_2N(sub, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  ALL512_2NM(subs, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2NM(subs, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2NM(subs, epu8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2NM(subs, epu16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
}

/* Each of the eight rounds takes one edge mask k for 16 lanes. The ps forms use all 16 bits, but
   the pd forms cast k to __mmask8, so they see only its low 8 bits. Subtracting a from itself is
   recorded separately because, for finite lanes, IEEE 754 gives the zero result a sign that
   depends on the direction: -0 when rounding toward negative infinity and +0 otherwise. */
#define ROUNDED(r)                                                             \
  for (int i_ = 0; i_ < 8; i_++) {                                             \
    uint64_t k = tv_mask512_case(t, i_, 16);                                   \
    TV_RAND(__m512, a, TV_LF32);                                               \
    TV_RAND(__m512, b, TV_LF32);                                               \
    TV_RAND(__m512, s, TV_LF32);                                               \
    __m512 f[3] = {TV_NEON(_mm512_sub_round_ps)(a, b, r), TV_NEON(_mm512_mask_sub_round_ps)(s, (__mmask16)k, a, b, r), \
                   TV_NEON(_mm512_maskz_sub_round_ps)((__mmask16)k, a, b, r)};          \
    TV_OUTK(t, "_mm512_sub_round_ps " #r, f, TV_F32);                          \
    f[0] = TV_NEON(_mm512_sub_round_ps)(a, a, r);                                       \
    TV_OUTK(t, "_mm512_sub_round_ps x - x " #r, f[0], TV_F32);                 \
    TV_RAND(__m512d, c, TV_LF64);                                              \
    TV_RAND(__m512d, d, TV_LF64);                                              \
    TV_RAND(__m512d, e, TV_LF64);                                              \
    __m512d g[3] = {TV_NEON(_mm512_sub_round_pd)(c, d, r), TV_NEON(_mm512_mask_sub_round_pd)(e, (__mmask8)k, c, d, r), \
                    TV_NEON(_mm512_maskz_sub_round_pd)((__mmask8)k, c, d, r)};          \
    TV_OUTK(t, "_mm512_sub_round_pd " #r, g, TV_F64);                          \
    TV_RAND(__m512h, x, TV_LF16);                                              \
    TV_RAND(__m512h, y, TV_LF16);                                              \
    __m512h h = _mm512_sub_round_ph(x, y, r);                                  \
    TV_OUTK(t, "_mm512_sub_round_ph " #r, h, TV_F16);                          \
  }

/* Only ps and pd get masked forms here; half precision runs only plain, through CASE512_2.
   Immediate 4 is _MM_FROUND_CUR_DIRECTION and follows the MXCSR direction in force. Immediates 8
   to 11 name fixed directions with exceptions suppressed, so their results should not change from
   one pass to the next. */
static void floating(tv_ctx *t) {
  ALL512_2N(sub, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  ALL512_2N(sub, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
  CASE512_2(_mm512_sub_ph, __m512h, TV_LF16, TV_F16)
  ROUNDED(4)
  ROUNDED(8)
  ROUNDED(9)
  ROUNDED(10)
  ROUNDED(11)
}

/* Integer subtraction ignores the rounding direction, so it runs once. Only floating runs once per
   MXCSR direction. */
void tv_family_run(tv_ctx *t) {
  integer(t);
  TV_EACH_DIRECTION(t, floating(t));
}
