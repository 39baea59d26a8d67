/* 256-bit exponent, mantissa, fix-up, range and scale on two 128-bit
 * halves. Every form but the plain double range calls its 128-bit export
 * per half, so each lane is the 128-bit form's: getexp's floor(log2 |a|),
 * getmant's special values, fix-up keyed on FPCR.FZ (a flushed denormal
 * reads as the zero of its sign), scalef's special rows. The plain double
 * range computes inline with the 128-bit forms' range kernel, so all three
 * range forms agree lane for lane.
 *
 * _mm256_getmant_ps has no SVE form: both libraries export this one. In
 * libtrovec the 128-bit scalef forms compute through the SVE 256-bit
 * scalef it exports; the forms here stay hidden there, so the calls never
 * come back to them. */
#include "special_common.h"
#include "tv_fp_special.h"

#define TV_SP_MANT_P , int interv, int sc
#define TV_SP_MANT_A , interv, sc

TV_SP_UNARY3(TV_NEON256, getexp, ps, __m256, 32, TV_SP_Z2, TV_SP_NONE, TV_SP_NONE)
TV_SP_UNARY3(TV_NEON256, getexp, pd, __m256d, 64, TV_SP_Z2, TV_SP_NONE, TV_SP_NONE)
TV_SP_UNARY3(TV_NEON256_ONLY, getmant, ps, __m256, 32, TV_SP_Z1, TV_SP_MANT_P, TV_SP_MANT_A)
TV_SP_UNARY3(TV_NEON256, getmant, pd, __m256d, 64, TV_SP_Z1, TV_SP_MANT_P, TV_SP_MANT_A)

TV_SP_BINARY3(scalef, ps, __m256, 32, TV_SP_Z1, TV_SP_NONE, TV_SP_NONE)
TV_SP_BINARY3(scalef, pd, __m256d, 64, TV_SP_Z1, TV_SP_NONE, TV_SP_NONE)

/* Range of doubles: the kernel on each half; the masked forms call the
 * 128-bit masked export (zero form: with a zero source). */
TV_NEON256(__m256d, _mm256_range_pd, (__m256d a, __m256d b, int imm)) {
  TV_RETURN_HALVESQ(__m256d, h,
                    tv_range_u64(vreinterpretq_u64_u8(TV_HALFQ(a, h)), vreinterpretq_u64_u8(TV_HALFQ(b, h)),
                                 (unsigned)imm));
}
TV_SP_BINARY_MASKS(range, pd, __m256d, 64, TV_SP_Z2, TV_SP_IMM_P, TV_SP_IMM_A)

/* Fix-up: the merge form keeps a where a lane's bit is clear. The
 * immediate only reports exceptions on x86 and passes through unread. */
#define TV_FIXUP3(s, type, w)                                                \
  TV_NEON256(type, _mm256_fixupimm_##s, (type a, type b, __m256i c, int imm8)) { \
    TV_RETURN_HALVES(type, h, _mm_fixupimm_##s(TV_HALF(a, h), TV_HALF(b, h), TV_HALF(c, h), imm8)); \
  }                                                                          \
  TV_NEON256(type, _mm256_mask_fixupimm_##s, (type a, __mmask8 k, type b, __m256i c, int imm8)) { \
    TV_RETURN_HALVES(type, h, _mm_mask_fixupimm_##s(TV_HALF(a, h), tv_khalf(k, w, h), TV_HALF(b, h), \
                                                    TV_HALF(c, h), imm8));   \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_fixupimm_##s, (__mmask8 k, type a, type b, __m256i c, int imm8)) { \
    TV_RETURN_HALVES(type, h, _mm_maskz_fixupimm_##s(tv_khalf(k, w, h), TV_HALF(a, h), TV_HALF(b, h), \
                                                     TV_HALF(c, h), imm8));  \
  }
TV_FIXUP3(ps, __m256, 32)
TV_FIXUP3(pd, __m256d, 64)
