/* 256-bit integer multiplication: even-element widening products, high
 * and low halves, the rounded 16-bit fixed-point product, the adjacent
 * multiply-adds and the 52-bit multiply-accumulates. Masks go through the
 * lane-bit table.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "int_common.h"

#if !TV_BUILD_512

#define M2(w) MaskToPredicate2(k, w)

/* 16-bit lanes in pairs of a 32-bit lane: the low one sign-extended, the
 * high one shifted down arithmetically. */
#define TV_LO16(v) svexth_s32_x(pg32, svreinterpret_s32_s16(v))
#define TV_HI16(v) svasr_n_s32_x(pg32, svreinterpret_s32_s16(v), 16)

/* ((a * b + 0x4000) >> 15) per 16-bit lane, in 32-bit lanes (no overflow). */
static inline svint16_t mulhrs16(svint16_t va, svint16_t vb) {
  svbool_t pg32 = TV_PG(s32);
  svint32_t lo = svasr_n_s32_x(pg32, svmla_s32_x(pg32, svdup_n_s32(0x4000), TV_LO16(va), TV_LO16(vb)), 15);
  svint32_t hi = svasr_n_s32_x(pg32, svmla_s32_x(pg32, svdup_n_s32(0x4000), TV_HI16(va), TV_HI16(vb)), 15);
  return svreinterpret_s16_s32(svorr_s32_x(pg32, svand_n_s32_x(pg32, lo, 0xFFFF), svlsl_n_s32_x(pg32, hi, 16)));
}
/* a0 * b0 + a1 * b1 modulo 2^32. */
static inline svint32_t madd16(svint16_t va, svint16_t vb) {
  svbool_t pg32 = TV_PG(s32);
  return svmla_s32_x(pg32, svmul_s32_x(pg32, TV_LO16(va), TV_LO16(vb)), TV_HI16(va), TV_HI16(vb));
}
/* Unsigned bytes of a by signed bytes of b, pairs added with saturation. */
static inline svint16_t maddubs16(svuint8_t va, svint8_t vb) {
  svbool_t pg = TV_PG(s16);
  svuint16_t a16 = svreinterpret_u16_u8(va);
  svint16_t b16 = svreinterpret_s16_s8(vb);
  svint16_t lo = svmul_s16_x(pg, svreinterpret_s16_u16(svand_n_u16_x(pg, a16, 0xFF)), svextb_s16_x(pg, b16));
  svint16_t hi = svmul_s16_x(pg, svreinterpret_s16_u16(svlsr_n_u16_x(pg, a16, 8)), svasr_n_s16_x(pg, b16, 8));
  return svqadd_s16(lo, hi);
}

/* Even 32-bit elements, widened in place in their 64-bit lanes. */
TV_I256_ALL2(mul_epi32, s64, __mmask8, M2(64),
             svmul_s64_x(pg, svextw_s64_x(pg, va), svextw_s64_x(pg, vb)))
TV_I256_ALL2(mul_epu32, u64, __mmask8, M2(64),
             svmul_u64_x(pg, svand_n_u64_x(pg, va, 0xFFFFFFFFu), svand_n_u64_x(pg, vb, 0xFFFFFFFFu)))
TV_I256_ALL2(mulhi_epi16, s16, __mmask16, M2(16), svmulh_s16_x(pg, va, vb))
TV_I256_ALL2(mulhi_epu16, u16, __mmask16, M2(16), svmulh_u16_x(pg, va, vb))
TV_I256_ALL2(mulhrs_epi16, s16, __mmask16, M2(16), mulhrs16(va, vb))
TV_I256_ALL2(mullo_epi16, s16, __mmask16, M2(16), svmul_s16_x(pg, va, vb))
TV_I256_ALL2(mullo_epi32, s32, __mmask8, M2(32), svmul_s32_x(pg, va, vb))
TV_I256_ALL2(mullo_epi64, s64, __mmask8, M2(64), svmul_s64_x(pg, va, vb))

/* The operands are 16-bit (bytes) while the result lanes are 32-bit
 * (16-bit), so these spell their loads out. */
#define TV_WIDENING_ALL2(op, in, out, mtype, bits, expr)                     \
  TV_SVE256(__m256i, _mm256_##op, (__m256i a, __m256i b)) {                  \
    TV_SV_##in va = TV_LD(in, &a);                                           \
    TV_SV_##in vb = TV_LD(in, &b);                                           \
    return TV_VALUE(__m256i, out, (expr));                                   \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i src, mtype k, __m256i a, __m256i b)) { \
    TV_SV_##in va = TV_LD(in, &a);                                           \
    TV_SV_##in vb = TV_LD(in, &b);                                           \
    return TV_VALUE(__m256i, out, TV_MERGE(out, M2(bits), (expr), TV_LD(out, &src))); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (mtype k, __m256i a, __m256i b)) {   \
    TV_SV_##in va = TV_LD(in, &a);                                           \
    TV_SV_##in vb = TV_LD(in, &b);                                           \
    return TV_VALUE(__m256i, out, TV_ZERO(out, M2(bits), (expr)));           \
  }
TV_WIDENING_ALL2(madd_epi16, s16, s32, __mmask8, 32, madd16(va, vb))

/* maddubs takes a unsigned and b signed. */
TV_SVE256(__m256i, _mm256_maddubs_epi16, (__m256i a, __m256i b)) {
  return TV_VALUE(__m256i, s16, maddubs16(TV_LD(u8, &a), TV_LD(s8, &b)));
}
TV_SVE256(__m256i, _mm256_mask_maddubs_epi16, (__m256i src, __mmask16 k, __m256i a, __m256i b)) {
  svint16_t r = maddubs16(TV_LD(u8, &a), TV_LD(s8, &b));
  return TV_VALUE(__m256i, s16, TV_MERGE(s16, M2(16), r, TV_LD(s16, &src)));
}
TV_SVE256(__m256i, _mm256_maskz_maddubs_epi16, (__mmask16 k, __m256i a, __m256i b)) {
  return TV_VALUE(__m256i, s16, TV_ZERO(s16, M2(16), maddubs16(TV_LD(u8, &a), TV_LD(s8, &b))));
}

/* a + bits 0-51 (lo) or 52-103 (hi) of the product of the low 52 bits of
 * b and c, modulo 2^64; a itself is not reduced. */
#define TV_M52 0x000FFFFFFFFFFFFFull
static inline svuint64_t madd52(svuint64_t va, svuint64_t vb, svuint64_t vc, int high) {
  svbool_t pg = TV_PG(u64);
  svuint64_t b52 = svand_n_u64_x(pg, vb, TV_M52), c52 = svand_n_u64_x(pg, vc, TV_M52);
  svuint64_t lo = svmul_u64_x(pg, b52, c52);
  svuint64_t part = high ? svorr_u64_x(pg, svlsl_n_u64_x(pg, svmulh_u64_x(pg, b52, c52), 12),
                                       svlsr_n_u64_x(pg, lo, 52))
                         : lo;
  return svadd_u64_x(pg, va, svand_n_u64_x(pg, part, TV_M52));
}
#define TV_MADD52(op, high)                                                  \
  TV_SVE256(__m256i, _mm256_##op, (__m256i a, __m256i b, __m256i c)) {       \
    return TV_VALUE(__m256i, u64, madd52(TV_LD(u64, &a), TV_LD(u64, &b), TV_LD(u64, &c), high)); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i a, __mmask8 k, __m256i b, __m256i c)) { \
    svuint64_t va = TV_LD(u64, &a);                                          \
    svuint64_t r = madd52(va, TV_LD(u64, &b), TV_LD(u64, &c), high);         \
    return TV_VALUE(__m256i, u64, TV_MERGE(u64, M2(64), r, va));             \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (__mmask8 k, __m256i a, __m256i b, __m256i c)) { \
    svuint64_t r = madd52(TV_LD(u64, &a), TV_LD(u64, &b), TV_LD(u64, &c), high); \
    return TV_VALUE(__m256i, u64, TV_ZERO(u64, M2(64), r));                  \
  }
TV_MADD52(madd52lo_epu64, 0)
TV_MADD52(madd52hi_epu64, 1)

#endif
