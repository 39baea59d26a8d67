/* 512-bit multiplications (plain and masked), multiply-adds, 52-bit multiply-accumulates,
 * dot-product accumulations, double-block sums of absolute differences, and the float and double products with their rounding
 * arguments, against x86 silicon (AVX-512F/BW/DQ/IFMA/VNNI/BF16). A fixed
 * round pins the overflow edges ((-32768)^2 pairs, saturated byte pairs,
 * accumulators at the limits); the bfloat16 dot product runs under every
 * MXCSR direction (its result ignores the caller's). */
#include "arith512_cases.h"

const char tv_family_name[] = "mul512";

/* Names that INT2N and fixed_edges call through TV_NEON(...). */
TV_NEON_DECL(_mm512_mul_epi32)
TV_NEON_DECL(_mm512_mul_epu32)
TV_NEON_DECL(_mm512_mulhi_epi16)
TV_NEON_DECL(_mm512_mulhi_epu16)
TV_NEON_DECL(_mm512_mulhrs_epi16)
TV_NEON_DECL(_mm512_mullo_epi16)
TV_NEON_DECL(_mm512_mullo_epi32)
TV_NEON_DECL(_mm512_mullo_epi64)
TV_NEON_DECL(_mm512_mullox_epi64)
TV_NEON_DECL(_mm512_maddubs_epi16)
TV_NEON_DECL(_mm512_madd_epi16)
TV_NEON_DECL(_mm512_mul_ps)
TV_NEON_DECL(_mm512_mul_pd)

#define INT2(op, L) INT2_CALL(_mm512_##op, op, L)
/* Through TV_NEON: the NEON forms no library exports (mul512_neon). */
#define INT2N(op, L) INT2_CALL(TV_NEON(_mm512_##op), op, L)
#define INT2_CALL(call, op, L)                                               \
  TV512_LOOP({                                                               \
    TV_RAND(__m512i, a, L);                                                  \
    TV_RAND(__m512i, b, L);                                                  \
    __m512i r = call(a, b);                                                  \
    TV_OUT(t, "_mm512_" #op, r);                                             \
  })
#define INT3(op, L)                                                          \
  TV512_LOOP({                                                               \
    TV_RAND(__m512i, a, L);                                                  \
    TV_RAND(__m512i, b, L);                                                  \
    TV_RAND(__m512i, c, L);                                                  \
    __m512i r = _mm512_##op(a, b, c);                                        \
    TV_OUT(t, "_mm512_" #op, r);                                             \
  })
/* Dot products: (src, a, b); mask (src, k, a, b); maskz (k, src, a, b). */
#define DOT(op, L)                                                           \
  TV512_MLOOP(16, {                                                          \
    TV_RAND(__m512i, s, TV_I32);                                             \
    TV_RAND(__m512i, a, L);                                                  \
    TV_RAND(__m512i, b, L);                                                  \
    __m512i r[3] = {_mm512_##op(s, a, b), _mm512_mask_##op(s, (__mmask16)k, a, b), \
                    _mm512_maskz_##op((__mmask16)k, s, a, b)};               \
    TV_OUT(t, "_mm512_(mask(z)_)" #op, r);                                   \
  })

static void integers(tv_ctx *t) {
  /* In INT3, the first operand is the 64-bit accumulator of the 52-bit products. In DOT, the
     accumulator s is drawn as 32-bit lanes, while a and b use the element width of the product. */
  INT2N(mul_epi32, TV_I32)
  INT2N(mul_epu32, TV_I32)
  INT2N(mulhi_epi16, TV_I16)
  INT2N(mulhi_epu16, TV_I16)
  INT2N(mulhrs_epi16, TV_I16)
  INT2N(mullo_epi16, TV_I16)
  INT2N(mullo_epi32, TV_I32)
  INT2N(mullo_epi64, TV_I64)
  INT2N(mullox_epi64, TV_I64)
  INT2N(madd_epi16, TV_I16)
  INT2N(maddubs_epi16, TV_I8)
  INT3(madd52lo_epu64, TV_I64)
  INT3(madd52hi_epu64, TV_I64)
  DOT(dpbusd_epi32, TV_I8)
  DOT(dpbusds_epi32, TV_I8)
  DOT(dpwssd_epi32, TV_I16)
  DOT(dpwssds_epi32, TV_I16)
}

/* Fixed inputs, with no random draw. */
static void fixed_edges(tv_ctx *t) {
  __m512i a, b, c;
  int16_t x[32];
  /* (-32768)^2 = 2^30. mulhi therefore gives 0x4000. mulhrs gives ((2^30 >> 14) + 1) >> 1 = 32768,
     which does not fit and comes back as -32768. madd's pair sum of 2^31 wraps to -2^31. dpwssds
     saturates the accumulator sum where dpwssd wraps. */
  for (int i = 0; i < 32; i++) x[i] = -32768;
  memcpy(&a, x, 64);
  /* Accumulators at and near both 32-bit limits. As the mul_epi32 operand, only the even lanes
     count: INT_MAX, 0, -1, -2147483000, INT_MIN, 7, 1 and 3. Here INT_MIN squared is 2^62, and
     mul_epu32 sees -1 as 0xFFFFFFFF. */
  int32_t s[16] = {2147483647, -2147483647 - 1, 0, 1, -1, 2147483000, -2147483000, 5,
                   -2147483647 - 1, 2147483647, 7, 0, 1, -1, 3, 2147483647};
  memcpy(&c, s, 64);
  __m512i r[8] = {TV_NEON(_mm512_mulhi_epi16)(a, a), TV_NEON(_mm512_mulhrs_epi16)(a, a), TV_NEON(_mm512_madd_epi16)(a, a),
                  _mm512_dpwssd_epi32(c, a, a), _mm512_dpwssds_epi32(c, a, a),
                  TV_NEON(_mm512_mul_epi32)(c, c), TV_NEON(_mm512_mul_epu32)(c, c), TV_NEON(_mm512_mullo_epi64)(c, c)};
  TV_OUT(t, "products of -32768 and accumulator limits", r);
  /* Every byte of a is 255 as unsigned, and every byte of b is 127 as signed. maddubs gives 2 ×
     255 × 127 = 64770, which saturates to 32767. With a all ones, each 52-bit factor is 2^52 - 1,
     so madd52lo adds 1 to every 64-bit lane and madd52hi adds 0xFFFFFFFFFFFFE. mulhi_epu16 gives
     0xFFFE. */
  memset(&a, 0xFF, 64);
  memset(&b, 0x7F, 64);
  __m512i q[7] = {TV_NEON(_mm512_maddubs_epi16)(a, b), _mm512_dpbusds_epi32(c, a, b),
                  _mm512_dpbusd_epi32(c, a, b), _mm512_madd52lo_epu64(c, a, a), _mm512_madd52hi_epu64(c, a, a),
                  TV_NEON(_mm512_mulhi_epu16)(a, a), TV_NEON(_mm512_mul_epu32)(a, a)};
  TV_OUT(t, "saturating and 52-bit edges", q);
  /* b becomes -128 in every byte. maddubs gives 2 × 255 × -128 = -65280, which saturates to
     -32768. The dot products add four products of -32640 each, -130560 in all, to c. */
  memset(&b, 0x80, 64);
  __m512i p[3] = {TV_NEON(_mm512_maddubs_epi16)(a, b), _mm512_dpbusds_epi32(c, a, b),
                  _mm512_dpbusd_epi32(c, a, b)};
  TV_OUT(t, "255 times -128", p);
}

/* The masked products (no SVE form: both builds) over the edge masks,
 * the floating-point ones under each caller direction. */
#define MASKED_INT(op, s, kt, n, L) C512_BINARY_MASKED(op, s, __m512i, kt, n, L, TV_EXACT)
/* mullox has no line in the C512_BINARY_MASKED group, so its merge form runs in its own loop over
   the 8-lane masks. */
static void masked_integers(tv_ctx *t) {
  MASKED_INT(mullo, epi16, __mmask32, 32, TV_I16)
  MASKED_INT(mullo, epi32, __mmask16, 16, TV_I32)
  MASKED_INT(mullo, epi64, __mmask8, 8, TV_I64)
  MASKED_INT(mul, epi32, __mmask8, 8, TV_I32)
  MASKED_INT(mul, epu32, __mmask8, 8, TV_I32)
  MASKED_INT(mulhi, epi16, __mmask32, 32, TV_I16)
  MASKED_INT(mulhi, epu16, __mmask32, 32, TV_I16)
  MASKED_INT(madd, epi16, __mmask16, 16, TV_I16)
  MASKED_INT(mulhrs, epi16, __mmask32, 32, TV_I16)
  TV512_MLOOP(8, {
    TV_RAND(__m512i, src, TV_I64);
    TV_RAND(__m512i, a, TV_I64);
    TV_RAND(__m512i, b, TV_I64);
    __m512i r = _mm512_mask_mullox_epi64(src, (__mmask8)k, a, b);
    TV_OUT(t, "_mm512_mask_mullox_epi64", r);
  })
}
/* Compared as TV_F64 and TV_F32 rather than TV_EXACT. tv_family_run calls this once per caller
   direction. */
static void masked_floats(tv_ctx *t) {
  C512_BINARY_MASKED(mul, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
  C512_BINARY_MASKED(mul, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
}
/* Every 16-bit lane -32768 (its square is 2^30), under masks that split
 * at quarter and half edges. */
static void masked_edges(tv_ctx *t) {
  /* Every lane is -32768. mullo gives 0, both mulhi forms give 0x4000, and mulhrs gives -32768. */
  int16_t x[32];
  for (int i = 0; i < 32; i++) x[i] = -32768;
  __m512i a, src;
  memcpy(&a, x, 64);
  /* The 0x5A5A fill marks the lanes the mask leaves alone. */
  memset(&src, 0x5A, 64);
  /* 0x3 selects lanes 0 and 1, 0x1000000 lane 24 only, 0xFF00 lanes 8 to 15, and 0xFFFF0000 the
     high half. Under the __mmask16 cast for madd, the second and fourth masks become 0, and the
     first and third keep their low 16 bits. */
  static const uint32_t ks[] = {0x3, 0x1000000, 0xFF00, 0xFFFF0000};
  for (int i = 0; i < 4; i++) {
    __mmask32 k = ks[i];
    __m512i r[4] = {_mm512_mask_mullo_epi16(src, k, a, a), _mm512_mask_mulhi_epi16(src, k, a, a),
                    _mm512_mask_mulhi_epu16(src, k, a, a), _mm512_maskz_mulhi_epi16(k, a, a)};
    TV_OUT(t, "masked products of -32768", r);
    __m512i m[4] = {_mm512_mask_madd_epi16(src, (__mmask16)k, a, a), _mm512_maskz_madd_epi16((__mmask16)k, a, a),
                    _mm512_mask_mulhrs_epi16(src, k, a, a), _mm512_maskz_mulhrs_epi16(k, a, a)};
    TV_OUT(t, "masked multiply-adds and rounded products of -32768", m);
  }
}

/* The immediate must be a constant, so each value is its own expansion, with the unmasked, merge
   and zero forms in one output. It reads a, b, src and k from the loop body in dbsad(). */
#define DBSAD(imm)                                                           \
  {                                                                          \
    __m512i r[3] = {_mm512_dbsad_epu8(a, b, imm), _mm512_mask_dbsad_epu8(src, (__mmask32)k, a, b, imm), \
                    _mm512_maskz_dbsad_epu8((__mmask32)k, a, b, imm)};       \
    TV_OUT(t, "_mm512_(mask(z)_)dbsad_epu8 " #imm, r);                       \
  }
/* The masks come from the 32-lane loop, matching the 16-bit lanes of the result. */
static void dbsad(tv_ctx *t) {
  TV512_MLOOP(32, {
    TV_RAND(__m512i, src, TV_BYTES);
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    DBSAD(0x00) DBSAD(0xE4) DBSAD(0x1B) DBSAD(0x93) DBSAD(0xFF)
  })
}

/* R is the explicit rounding argument. tv_family_run expands this only under a caller mode of
   toward zero, so a result that followed the caller's mode instead of R shows up. With R of 4, the
   result follows toward zero. */
#define MUL_ROUND(R)                                                         \
  TV512_LOOP({                                                               \
    TV_RAND(__m512, a, TV_LF32);                                             \
    TV_RAND(__m512, b, TV_LF32);                                             \
    TV_RAND(__m512d, c, TV_LF64);                                            \
    TV_RAND(__m512d, d, TV_LF64);                                            \
    __m512 r = _mm512_mul_round_ps(a, b, R);                                 \
    TV_OUTK(t, "_mm512_mul_round_ps " #R, r, TV_F32);                        \
    __m512d q = _mm512_mul_round_pd(c, d, R);                                \
    TV_OUTK(t, "_mm512_mul_round_pd " #R, q, TV_F64);                        \
  })
/* The unmasked products. tv_family_run calls this once per caller direction. */
static void floats(tv_ctx *t) {
  C512_BINARY_PLAIN_N(mul, ps, __m512, TV_LF32, TV_F32)
  C512_BINARY_PLAIN_N(mul, pd, __m512d, TV_LF64, TV_F64)
}

/* s holds float accumulators, and a and b are drawn as 16-bit float lanes in the __m512bh
   operands. */
static void bf16(tv_ctx *t) {
  TV512_LOOP({
    TV_RAND(__m512, s, TV_LF32);
    TV_RAND(__m512bh, a, TV_LF16);
    TV_RAND(__m512bh, b, TV_LF16);
    __m512 r = _mm512_dpbf16_ps(s, a, b);
    TV_OUTK(t, "_mm512_dpbf16_ps", r, TV_F32);
  })
}

/* The masked byte multiply-adds over the edge masks (bit 16 starts the
 * high half), with saturating pairs mixed in. */
static void masked_maddubs(tv_ctx *t) {
  /* On odd rounds, the low 32 bytes of a become 255, so lanes 0 to 15 pair unsigned 255 with
     random signed bytes. Two byte values of 127 then saturate: 2 × 255 × 127 = 64770, which
     becomes 32767. The high half stays random. */
  TV512_MLOOP(32, {
    TV_RAND(__m512i, src, TV_I16);
    TV_RAND(__m512i, a, TV_I8);
    TV_RAND(__m512i, b, TV_I8);
    if (i_ & 1) memset(&a, 0xFF, 32);
    __m512i r[2] = {_mm512_mask_maddubs_epi16(src, (__mmask32)k, a, b),
                    _mm512_maskz_maddubs_epi16((__mmask32)k, a, b)};
    TV_OUT(t, "_mm512_mask(z)_maddubs_epi16", r);
  })
}

/* The masked products under each rounding argument, every caller
 * direction (4 keeps it). */
#define MASK_MUL_ROUND(R)                                                    \
  TV512_MLOOP(16, {                                                          \
    TV_RAND(__m512, s, TV_LF32);                                             \
    TV_RAND(__m512, a, TV_LF32);                                             \
    TV_RAND(__m512, b, TV_LF32);                                             \
    __m512 r[2] = {_mm512_mask_mul_round_ps(s, (__mmask16)k, a, b, R),       \
                   _mm512_maskz_mul_round_ps((__mmask16)k, a, b, R)};        \
    TV_OUTK(t, "_mm512_mask(z)_mul_round_ps " #R, r, TV_F32);                \
    TV_RAND(__m512d, e, TV_LF64);                                            \
    TV_RAND(__m512d, c, TV_LF64);                                            \
    TV_RAND(__m512d, d, TV_LF64);                                            \
    __m512d q[2] = {_mm512_mask_mul_round_pd(e, (__mmask8)k, c, d, R),       \
                    _mm512_maskz_mul_round_pd((__mmask8)k, c, d, R)};        \
    TV_OUTK(t, "_mm512_mask(z)_mul_round_pd " #R, q, TV_F64);                \
  })
/* Expands MASK_MUL_ROUND once per rounding argument. tv_family_run repeats it under each caller
   direction. */
static void masked_mul_round(tv_ctx *t) { TV512_EACH_ROUNDING(MASK_MUL_ROUND) }

/* Each assignment to tv512_rounds holds for the groups after it, until the next assignment. */
void tv_family_run(tv_ctx *t) {
  fixed_edges(t);
  tv512_rounds = 16;
  integers(t);
  masked_edges(t);
  tv512_rounds = 10;
  masked_integers(t);
  TV_EACH_DIRECTION(t, masked_floats(t));
  tv512_rounds = 8;
  dbsad(t);
  TV_EACH_DIRECTION(t, floats(t));
  /* Only MUL_ROUND runs under toward zero. Each mode change is followed by tv_fpcr_resync(t), and
     nearest is restored before the bfloat16 products. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
  tv_fpcr_resync(t);
  TV512_EACH_ROUNDING(MUL_ROUND)
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
  TV_EACH_DIRECTION(t, bf16(t));
  tv512_rounds = 16;
  masked_maddubs(t);
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, masked_mul_round(t));
}
