/* Integer multiply kernels shared by the 256-bit and 512-bit forms: each
 * works one SVE vector under the governing predicates it is given (the
 * 32-byte ones at 256 bits, a piece's at 512). */
#ifndef TV_INT_MUL_KERNELS_H
#define TV_INT_MUL_KERNELS_H

#include <arm_sve.h>

/* 16-bit lanes in pairs of a 32-bit lane: the low one sign-extended, the
 * high one shifted down arithmetically. */
#define TV_LO16(v) svexth_s32_x(pg32, svreinterpret_s32_s16(v))
#define TV_HI16(v) svasr_n_s32_x(pg32, svreinterpret_s32_s16(v), 16)

/* ((a * b + 0x4000) >> 15) per 16-bit lane, in 32-bit lanes (no overflow). */
static inline svint16_t mulhrs16(svbool_t pg32, svint16_t va, svint16_t vb) {
  svint32_t lo = svasr_n_s32_x(pg32, svmla_s32_x(pg32, svdup_n_s32(0x4000), TV_LO16(va), TV_LO16(vb)), 15);
  svint32_t hi = svasr_n_s32_x(pg32, svmla_s32_x(pg32, svdup_n_s32(0x4000), TV_HI16(va), TV_HI16(vb)), 15);
  return svreinterpret_s16_s32(svorr_s32_x(pg32, svand_n_s32_x(pg32, lo, 0xFFFF), svlsl_n_s32_x(pg32, hi, 16)));
}
/* a0 * b0 + a1 * b1 modulo 2^32. */
static inline svint32_t madd16(svbool_t pg32, svint16_t va, svint16_t vb) {
  return svmla_s32_x(pg32, svmul_s32_x(pg32, TV_LO16(va), TV_LO16(vb)), TV_HI16(va), TV_HI16(vb));
}
/* Unsigned bytes of a by signed bytes of b, pairs added with saturation. */
static inline svint16_t maddubs16(svbool_t pg, svuint8_t va, svint8_t vb) {
  svuint16_t a16 = svreinterpret_u16_u8(va);
  svint16_t b16 = svreinterpret_s16_s8(vb);
  svint16_t lo = svmul_s16_x(pg, svreinterpret_s16_u16(svand_n_u16_x(pg, a16, 0xFF)), svextb_s16_x(pg, b16));
  svint16_t hi = svmul_s16_x(pg, svreinterpret_s16_u16(svlsr_n_u16_x(pg, a16, 8)), svasr_n_s16_x(pg, b16, 8));
  return svqadd_s16(lo, hi);
}

/* a + bits 0-51 (lo) or 52-103 (hi) of the product of the low 52 bits of
 * b and c, modulo 2^64; a itself is not reduced. */
#define TV_M52 0x000FFFFFFFFFFFFFull
static inline svuint64_t madd52(svbool_t pg, svuint64_t va, svuint64_t vb, svuint64_t vc, int high) {
  svuint64_t b52 = svand_n_u64_x(pg, vb, TV_M52), c52 = svand_n_u64_x(pg, vc, TV_M52);
  svuint64_t lo = svmul_u64_x(pg, b52, c52);
  svuint64_t part = high ? svorr_u64_x(pg, svlsl_n_u64_x(pg, svmulh_u64_x(pg, b52, c52), 12),
                                       svlsr_n_u64_x(pg, lo, 52))
                         : lo;
  return svadd_u64_x(pg, va, svand_n_u64_x(pg, part, TV_M52));
}

#endif
