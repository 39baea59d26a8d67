/* Further masked 128-bit forms against x86 silicon (AVX-512F/VL/BW/DQ):
 * saturating adds, 64-bit and double add, and, andnot and blend, scalar
 * adds (under each MXCSR direction), zero-masked broadcasts and alignr by
 * lanes under every immediate the compiler accepts. */
#include "masked_cases.h"

const char tv_family_name[] = "mask_further128";

/* K is the mask type for every form here with at most eight lanes; the byte forms use __mmask16
   instead. */
#define K __mmask8

static void integer(tv_ctx *t) {
  MCASE2(adds_epi8, __mmask16, 16, TV_I8)
  MCASE2(adds_epi16, K, 8, TV_I16)
  MCASE2(adds_epu8, __mmask16, 16, TV_I8)
  MCASE2(adds_epu16, K, 8, TV_I16)
  MCASE_BLEND(_mm_mask_blend_epi64, K, 2, TV_I64)
  TV_MASK_LOOP(2, {
    TV_RAND(__m128i, src, TV_I64);
    TV_RAND(__m128i, a, TV_I64);
    TV_RAND(__m128i, b, TV_I64);
    __m128i r[3] = {_mm_mask_add_epi64(src, (K)k, a, b), _mm_mask_and_epi64(src, (K)k, a, b),
                    _mm_mask_andnot_epi64(src, (K)k, a, b)};
    TV_OUT(t, "64-bit lanes", r);
  })
}

static void broadcasts(tv_ctx *t) {
  /* Each selected lane takes lane 0 of the source, or for i32x2 the low two 32-bit lanes in turn;
     unselected lanes are zeroed, except in the one merge form, which keeps src. */
  TV_MASK_LOOP(4, {
    TV_RAND(__m128i, src, TV_BYTES);
    TV_RAND(__m128i, a, TV_BYTES);
    TV_RAND(__m128, f, TV_LF32);
    __m128i r[5] = {_mm_maskz_broadcastd_epi32((K)k, a), _mm_maskz_broadcastq_epi64((K)k, a),
                    _mm_castps_si128(_mm_maskz_broadcastss_ps((K)k, f)),
                    _mm_mask_broadcast_i32x2(src, (K)k, a), _mm_maskz_broadcast_i32x2((K)k, a)};
    TV_OUT(t, "broadcasts", r);
  })
}

/* One random value feeds both mask widths: its low byte goes to the 32- and 64-bit forms and its
   low 16 bits to the byte form. Each immediate gets fresh operands. */
#define ALIGNR(n)                                                            \
  {                                                                          \
    unsigned k = (unsigned)tv_rand(t);                                       \
    TV_RAND(__m128i, src, TV_BYTES);                                         \
    TV_RAND(__m128i, a, TV_BYTES);                                           \
    TV_RAND(__m128i, b, TV_BYTES);                                           \
    __m128i r[4] = {_mm_maskz_alignr_epi32((K)k, a, b, n), _mm_maskz_alignr_epi64((K)k, a, b, n), \
                    _mm_mask_alignr_epi64(src, (K)k, a, b, n),               \
                    _mm_maskz_alignr_epi8((__mmask16)k, a, b, n)};           \
    TV_OUT(t, TV_IMM_WHAT("alignr ", n), r);                                 \
  }
static void alignr(tv_ctx *t) { TV_REP32(ALIGNR, 0) }

static void floating(tv_ctx *t) {
  /* This runs once per MXCSR direction. and_pd is bitwise, so only the add results can change with
     the direction. */
  TV_MASK_LOOP(2, {
    TV_RAND(__m128d, src, TV_LF64);
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128d, b, TV_LF64);
    TV_RAND(__m128, fsrc, TV_LF32);
    TV_RAND(__m128, fa, TV_LF32);
    TV_RAND(__m128, fb, TV_LF32);
    __m128d d[3] = {_mm_mask_add_pd(src, (K)k, a, b), _mm_mask_and_pd(src, (K)k, a, b),
                    _mm_mask_add_sd(src, (K)k, a, b)};
    TV_OUTK(t, "double lanes", d, TV_F64);
    __m128 f = _mm_mask_add_ss(fsrc, (K)k, fa, fb);
    TV_OUTK(t, "_mm_mask_add_ss", f, TV_F32);
  })
}

void tv_family_run(tv_ctx *t) {
  integer(t);
  broadcasts(t);
  alignr(t);
  TV_EACH_DIRECTION(t, floating(t));
}
