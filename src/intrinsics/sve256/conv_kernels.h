/* The conversion kernels of the 256-bit and 512-bit SVE units.
 *
 * A kernel converts the source lanes at `a` under the governing predicate
 * pg of its container width N and returns them in N-bit containers (a
 * narrow result lane sits in the low bits of its container, as SVE's
 * narrowing conversions leave it). pg decides how many lanes one call
 * covers: the 256-bit forms pass the 32-byte predicate, the 512-bit forms
 * call a kernel once per piece of a 64-byte value (two 32-byte halves, or
 * one 64-byte vector), with `a` advanced by the source bytes of a piece.
 * Kernels read nothing beyond their lanes and never touch FPCR: callers
 * that need a rounding direction or the bfloat16 mode set it around them.
 *
 * Kernel names: tv_cv_<x86 suffix>(pg, a), e.g. tv_cv_cvtepi8_epi32;
 * the float-to-integer ones also come as tv_cvr_<src>_<to>(pg, a, how),
 * rounding first as `how` says (TV_RINT_*). */
#ifndef TV_SVE256_CONV_KERNELS_H
#define TV_SVE256_CONV_KERNELS_H

#include <arm_sve.h>
#include <stdint.h>

/* ---- Integer width conversions ------------------------------------------ */

/* Extension: kernel name, extending load, N-bit result lanes. */
#define TV_CVK_EXTEND(sfx, load, N)                                          \
  static inline svuint##N##_t tv_cv_##sfx(svbool_t pg, const void *a) {     \
    return svreinterpret_u##N(load(pg, a));                                  \
  }
TV_CVK_EXTEND(cvtepi8_epi16, svld1sb_s16, 16)
TV_CVK_EXTEND(cvtepi8_epi32, svld1sb_s32, 32)
TV_CVK_EXTEND(cvtepi8_epi64, svld1sb_s64, 64)
TV_CVK_EXTEND(cvtepi16_epi32, svld1sh_s32, 32)
TV_CVK_EXTEND(cvtepi16_epi64, svld1sh_s64, 64)
TV_CVK_EXTEND(cvtepi32_epi64, svld1sw_s64, 64)
TV_CVK_EXTEND(cvtepu8_epi16, svld1ub_u16, 16)
TV_CVK_EXTEND(cvtepu8_epi32, svld1ub_u32, 32)
TV_CVK_EXTEND(cvtepu8_epi64, svld1ub_u64, 64)
TV_CVK_EXTEND(cvtepu16_epi32, svld1uh_u32, 32)
TV_CVK_EXTEND(cvtepu16_epi64, svld1uh_u64, 64)
TV_CVK_EXTEND(cvtepu32_epi64, svld1uw_u64, 64)

/* Narrowing from N-bit lanes: low bits, signed clamp (to the narrow
 * type's range), unsigned clamp (to its maximum, so a lane with the sign
 * bit set is a large number). */
#define TV_CVK_TRUNCATE(sfx, N)                                              \
  static inline svuint##N##_t tv_cv_##sfx(svbool_t pg, const void *a) {     \
    return svld1_u##N(pg, a);                                                \
  }
#define TV_CVK_CLAMP_SIGNED(sfx, N, lo, hi)                                  \
  static inline svuint##N##_t tv_cv_##sfx(svbool_t pg, const void *a) {     \
    svint##N##_t v = svld1_s##N(pg, a);                                      \
    return svreinterpret_u##N(svmax_n_s##N##_x(pg, svmin_n_s##N##_x(pg, v, hi), lo)); \
  }
#define TV_CVK_CLAMP_UNSIGNED(sfx, N, hi)                                    \
  static inline svuint##N##_t tv_cv_##sfx(svbool_t pg, const void *a) {     \
    return svmin_n_u##N##_x(pg, svld1_u##N(pg, a), hi);                      \
  }
TV_CVK_TRUNCATE(cvtepi16_epi8, 16)
TV_CVK_TRUNCATE(cvtepi32_epi8, 32)
TV_CVK_TRUNCATE(cvtepi32_epi16, 32)
TV_CVK_TRUNCATE(cvtepi64_epi8, 64)
TV_CVK_TRUNCATE(cvtepi64_epi16, 64)
TV_CVK_TRUNCATE(cvtepi64_epi32, 64)
TV_CVK_CLAMP_SIGNED(cvtsepi16_epi8, 16, INT8_MIN, INT8_MAX)
TV_CVK_CLAMP_SIGNED(cvtsepi32_epi8, 32, INT8_MIN, INT8_MAX)
TV_CVK_CLAMP_SIGNED(cvtsepi32_epi16, 32, INT16_MIN, INT16_MAX)
TV_CVK_CLAMP_SIGNED(cvtsepi64_epi8, 64, INT8_MIN, INT8_MAX)
TV_CVK_CLAMP_SIGNED(cvtsepi64_epi16, 64, INT16_MIN, INT16_MAX)
TV_CVK_CLAMP_SIGNED(cvtsepi64_epi32, 64, INT32_MIN, INT32_MAX)
TV_CVK_CLAMP_UNSIGNED(cvtusepi16_epi8, 16, UINT8_MAX)
TV_CVK_CLAMP_UNSIGNED(cvtusepi32_epi8, 32, UINT8_MAX)
TV_CVK_CLAMP_UNSIGNED(cvtusepi32_epi16, 32, UINT16_MAX)
TV_CVK_CLAMP_UNSIGNED(cvtusepi64_epi8, 64, UINT8_MAX)
TV_CVK_CLAMP_UNSIGNED(cvtusepi64_epi16, 64, UINT16_MAX)
TV_CVK_CLAMP_UNSIGNED(cvtusepi64_epi32, 64, UINT32_MAX)

/* ---- Conversions to floating point -------------------------------------- */
/* One SVE conversion of the integer or value itself (a 64-bit integer
 * becomes a float or half in one rounding), in the current direction. */

#define TV_CVK_CONVERT(sfx, N, load, cvt)                                    \
  static inline svuint##N##_t tv_cv_##sfx(svbool_t pg, const void *a) {     \
    return svreinterpret_u##N(cvt(pg, load(pg, a)));                         \
  }
/* Sources, some in wider containers. */
static inline svfloat16_t tv_cvl_half_in32(svbool_t pg, const void *a) {
  return svreinterpret_f16(svld1uh_u32(pg, a));
}
static inline svfloat16_t tv_cvl_half_in64(svbool_t pg, const void *a) {
  return svreinterpret_f16(svld1uh_u64(pg, a));
}
static inline svfloat32_t tv_cvl_single_in64(svbool_t pg, const void *a) {
  return svreinterpret_f32(svld1uw_u64(pg, a));
}
static inline svint16_t tv_cvl_s16(svbool_t pg, const void *a) { return svld1_s16(pg, a); }
static inline svuint16_t tv_cvl_u16(svbool_t pg, const void *a) { return svld1_u16(pg, a); }
static inline svint32_t tv_cvl_s32(svbool_t pg, const void *a) { return svld1_s32(pg, a); }
static inline svuint32_t tv_cvl_u32(svbool_t pg, const void *a) { return svld1_u32(pg, a); }
static inline svint64_t tv_cvl_s64(svbool_t pg, const void *a) { return svld1_s64(pg, a); }
static inline svuint64_t tv_cvl_u64(svbool_t pg, const void *a) { return svld1_u64(pg, a); }
static inline svint64_t tv_cvl_s32_in64(svbool_t pg, const void *a) { return svld1sw_s64(pg, a); }
static inline svuint64_t tv_cvl_u32_in64(svbool_t pg, const void *a) { return svld1uw_u64(pg, a); }
static inline svfloat32_t tv_cvl_f32(svbool_t pg, const void *a) { return svld1_f32(pg, a); }
static inline svfloat64_t tv_cvl_f64(svbool_t pg, const void *a) { return svld1_f64(pg, a); }

TV_CVK_CONVERT(cvtepi16_ph, 16, tv_cvl_s16, svcvt_f16_s16_x)
TV_CVK_CONVERT(cvtepu16_ph, 16, tv_cvl_u16, svcvt_f16_u16_x)
TV_CVK_CONVERT(cvtepi32_ps, 32, tv_cvl_s32, svcvt_f32_s32_x)
TV_CVK_CONVERT(cvtepu32_ps, 32, tv_cvl_u32, svcvt_f32_u32_x)
TV_CVK_CONVERT(cvtepi32_pd, 64, tv_cvl_s32_in64, svcvt_f64_s64_x)
TV_CVK_CONVERT(cvtepu32_pd, 64, tv_cvl_u32_in64, svcvt_f64_u64_x)
TV_CVK_CONVERT(cvtepi32_ph, 32, tv_cvl_s32, svcvt_f16_s32_x)
TV_CVK_CONVERT(cvtepu32_ph, 32, tv_cvl_u32, svcvt_f16_u32_x)
TV_CVK_CONVERT(cvtepi64_ps, 64, tv_cvl_s64, svcvt_f32_s64_x)
TV_CVK_CONVERT(cvtepu64_ps, 64, tv_cvl_u64, svcvt_f32_u64_x)
TV_CVK_CONVERT(cvtepi64_pd, 64, tv_cvl_s64, svcvt_f64_s64_x)
TV_CVK_CONVERT(cvtepu64_pd, 64, tv_cvl_u64, svcvt_f64_u64_x)
TV_CVK_CONVERT(cvtepi64_ph, 64, tv_cvl_s64, svcvt_f16_s64_x)
TV_CVK_CONVERT(cvtepu64_ph, 64, tv_cvl_u64, svcvt_f16_u64_x)
TV_CVK_CONVERT(cvtps_pd, 64, tv_cvl_single_in64, svcvt_f64_f32_x)
TV_CVK_CONVERT(cvtpd_ps, 64, tv_cvl_f64, svcvt_f32_f64_x)
TV_CVK_CONVERT(cvtph_pd, 64, tv_cvl_half_in64, svcvt_f64_f16_x)
TV_CVK_CONVERT(cvtpd_ph, 64, tv_cvl_f64, svcvt_f16_f64_x)
TV_CVK_CONVERT(cvtxph_ps, 32, tv_cvl_half_in32, svcvt_f32_f16_x)
TV_CVK_CONVERT(cvtph_ps, 32, tv_cvl_half_in32, svcvt_f32_f16_x)
TV_CVK_CONVERT(cvtxps_ph, 32, tv_cvl_f32, svcvt_f16_f32_x)

/* bfloat16: narrowing in whatever mode FPCR holds (callers set
 * nearest-even with flush-to-zero), widening by placing the 16 bits above
 * 16 zero bits. */
TV_CVK_CONVERT(cvtneps_pbh_raw, 32, tv_cvl_f32, svcvt_bf16_f32_x)
static inline svuint32_t tv_cv_cvtpbh_ps(svbool_t pg, const void *a) {
  return svlsl_n_u32_x(pg, svld1uh_u32(pg, a), 16);
}

/* ---- Floating point to integer ------------------------------------------ */
/* Each lane is first rounded to an integral value and then converted;
 * SVE's conversion saturates, so every lane outside [lo, hi) - NaN and
 * the infinities included, because they fail both compares - is replaced
 * by x86's integer indefinite (the signed minimum, or all ones for
 * unsigned results). Testing the integral value makes a source that
 * rounds or truncates into range valid: -0.4 becomes 0 for unsigned
 * results, and 2147483647.5 truncated gives 2147483647. The bounds are
 * built from bit patterns, so they never depend on the caller's rounding
 * direction. */

/* How a lane is rounded first: nearest-even, down, up, toward zero, in the
 * current direction, or not at all (the conversion then truncates). */
enum { TV_RINT_NEAREST, TV_RINT_DOWN, TV_RINT_UP, TV_RINT_ZERO, TV_RINT_CURRENT, TV_RINT_NONE };
#define TV_CVK_RINT(F)                                                       \
  static inline svfloat##F##_t tv_cv_rint_f##F(svbool_t pg, svfloat##F##_t v, unsigned how) { \
    switch (how) {                                                           \
      case TV_RINT_NEAREST: return svrintn_f##F##_x(pg, v);                  \
      case TV_RINT_DOWN: return svrintm_f##F##_x(pg, v);                     \
      case TV_RINT_UP: return svrintp_f##F##_x(pg, v);                       \
      case TV_RINT_ZERO: return svrintz_f##F##_x(pg, v);                     \
      case TV_RINT_CURRENT: return svrinti_f##F##_x(pg, v);                  \
      default: return v;                                                     \
    }                                                                        \
  }
TV_CVK_RINT(16)
TV_CVK_RINT(32)
TV_CVK_RINT(64)

/* Source lanes of F bits, loaded into N-bit containers. */
#define TV_CVK_LOAD_32_32(pg, a) svld1_f32(pg, a)
#define TV_CVK_LOAD_32_64(pg, a) svreinterpret_f32(svld1uw_u64(pg, a))
#define TV_CVK_LOAD_64_64(pg, a) svld1_f64(pg, a)
#define TV_CVK_LOAD_16_16(pg, a) svld1_f16(pg, a)
#define TV_CVK_LOAD_16_32(pg, a) svreinterpret_f16(svld1uh_u32(pg, a))
#define TV_CVK_LOAD_16_64(pg, a) svreinterpret_f16(svld1uh_u64(pg, a))

#define TV_CVK_FCONST(F, bits) svreinterpret_f##F(svdup_n_u##F(bits))

/* Kernels tv_cvr_<src>_<to> (any rounding), tv_cv_cvt<src>_<to> (current
 * direction) and tv_cv_cvtt<src>_<to> (toward zero): F-bit source in
 * N-bit containers, conversion to s or u, valid range [lo, hi) given as
 * bit patterns of the source format. */
#define TV_CVK_TO_INT(src, to, F, N, su, lo, hi, indefinite)                 \
  static inline svuint##N##_t tv_cvr_##src##_##to(svbool_t pg, const void *a, unsigned how) { \
    svfloat##F##_t r = tv_cv_rint_f##F(pg, TV_CVK_LOAD_##F##_##N(pg, a), how); \
    svbool_t ok = svand_b_z(pg, svcmpge_f##F(pg, r, TV_CVK_FCONST(F, lo)),  \
                            svcmplt_f##F(pg, r, TV_CVK_FCONST(F, hi)));      \
    svuint##N##_t c = svreinterpret_u##N(svcvt_##su##N##_f##F##_x(pg, r));   \
    return svsel_u##N(ok, c, svdup_n_u##N(indefinite));                      \
  }                                                                          \
  static inline svuint##N##_t tv_cv_cvt##src##_##to(svbool_t pg, const void *a) { \
    return tv_cvr_##src##_##to(pg, a, TV_RINT_CURRENT);                      \
  }                                                                          \
  static inline svuint##N##_t tv_cv_cvtt##src##_##to(svbool_t pg, const void *a) { \
    return tv_cvr_##src##_##to(pg, a, TV_RINT_ZERO);                         \
  }

#define TV_CVK_S32 0x80000000u
#define TV_CVK_S64 0x8000000000000000ull
#define TV_CVK_ONES32 0xFFFFFFFFu
#define TV_CVK_ONES64 0xFFFFFFFFFFFFFFFFull

/* Single precision: -2^31, 2^31, 2^32, -2^63, 2^63, 2^64. */
TV_CVK_TO_INT(ps, epi32, 32, 32, s, 0xCF000000, 0x4F000000, TV_CVK_S32)
TV_CVK_TO_INT(ps, epu32, 32, 32, u, 0, 0x4F800000, TV_CVK_ONES32)
TV_CVK_TO_INT(ps, epi64, 32, 64, s, 0xDF000000, 0x5F000000, TV_CVK_S64)
TV_CVK_TO_INT(ps, epu64, 32, 64, u, 0, 0x5F800000, TV_CVK_ONES64)
/* Double precision; 32-bit results are the low halves of 64-bit lanes
 * (a valid integral value fits 32 bits, and so does the indefinite). */
TV_CVK_TO_INT(pd, epi32, 64, 64, s, 0xC1E0000000000000, 0x41E0000000000000, TV_CVK_S32)
TV_CVK_TO_INT(pd, epu32, 64, 64, u, 0, 0x41F0000000000000, TV_CVK_ONES32)
TV_CVK_TO_INT(pd, epi64, 64, 64, s, 0xC3E0000000000000, 0x43E0000000000000, TV_CVK_S64)
TV_CVK_TO_INT(pd, epu64, 64, 64, u, 0, 0x43F0000000000000, TV_CVK_ONES64)
/* Half precision: -32768 and 32768 bound 16-bit signed results; every
 * finite half fits the other results, so only the infinities (+inf is
 * 0x7C00, -65504 is 0xFBFF) and NaN are invalid there, and negative
 * values for unsigned ones. */
TV_CVK_TO_INT(ph, epi16, 16, 16, s, 0xF800, 0x7800, 0x8000)
TV_CVK_TO_INT(ph, epu16, 16, 16, u, 0, 0x7C00, 0xFFFF)
TV_CVK_TO_INT(ph, epi32, 16, 32, s, 0xFBFF, 0x7C00, TV_CVK_S32)
TV_CVK_TO_INT(ph, epu32, 16, 32, u, 0, 0x7C00, TV_CVK_ONES32)
TV_CVK_TO_INT(ph, epi64, 16, 64, s, 0xFBFF, 0x7C00, TV_CVK_S64)
TV_CVK_TO_INT(ph, epu64, 16, 64, u, 0, 0x7C00, TV_CVK_ONES64)

#endif
