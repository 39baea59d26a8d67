/* 256-bit scale by a power of two: a * 2^floor(b), rounded once in the
 * caller's direction (FSCALE), then the special rows fixed up lane-wise
 * with predicates:
 *
 *   a \ floor(b)    NaN          +inf         -inf         finite
 *   signalling NaN  a            a            a            a
 *   quiet NaN       a            +inf         +0           a
 *   +-inf           floor(b)     a            default NaN  a
 *   +-0             floor(b)     default NaN  a            a
 *   finite, not 0   default NaN  +-inf (a's sign)  +-0 (a's sign)  FSCALE
 *
 * NaN rows differ from x86 silicon only in which NaN comes back. floor(b)
 * is converted to an integer of the lane width with saturation, so huge
 * exponents overflow or underflow through FSCALE itself in the caller's
 * direction. Classification works on the bits, so flush-to-zero never
 * turns a denormal a into a zero row.
 *
 * Until NEON twins exist both builds export these SVE forms (the
 * half-precision one has no NEON form); the 512-bit build works under a
 * 32-byte predicate, so the lanes are the same. */
#include <arm_sve.h>

#include "tv_internal.h"

#define TV_SCALEF256(name, type, bits, ftype, inf, quiet, dnan)              \
  TV_HIDDEN type name##_sve(type a, type b) {                                \
    svbool_t pg = svwhilelt_b##bits##_u32(0, 256 / bits);                    \
    svfloat##bits##_t va = svld1_f##bits(pg, (const ftype *)&a);             \
    svfloat##bits##_t fb = svrintm_f##bits##_x(                              \
        pg, svld1_f##bits(pg, (const ftype *)&b));                           \
    svint##bits##_t n = svcvt_s##bits##_f##bits##_x(pg, fb);                 \
    svuint##bits##_t r =                                                     \
        svreinterpret_u##bits##_f##bits(svscale_f##bits##_x(pg, va, n));    \
    svuint##bits##_t ua = svreinterpret_u##bits##_f##bits(va);               \
    svuint##bits##_t ub = svreinterpret_u##bits##_f##bits(fb);               \
    const uint##bits##_t sign_bit = (uint##bits##_t)1 << (bits - 1);         \
    svuint##bits##_t sign = svand_n_u##bits##_x(pg, ua, sign_bit);           \
    svuint##bits##_t mag = svbic_n_u##bits##_x(pg, ua, sign_bit);            \
    svbool_t a_nan = svcmpgt_n_u##bits(pg, mag, inf);                        \
    svbool_t a_inf = svcmpeq_n_u##bits(pg, mag, inf);                        \
    svbool_t a_zero = svcmpeq_n_u##bits(pg, mag, 0);                         \
    svbool_t a_snan = svbic_b_z(                                             \
        a_nan, a_nan, svcmpne_n_u##bits(pg, svand_n_u##bits##_x(pg, ua, quiet), 0)); \
    svbool_t a_num = svnor_b_z(pg, svorr_b_z(pg, a_nan, a_inf), a_zero);     \
    svbool_t b_nan = svcmpuo_f##bits(pg, fb, fb);                            \
    svbool_t b_pinf = svcmpeq_n_u##bits(pg, ub, inf);                        \
    svbool_t b_ninf = svcmpeq_n_u##bits(pg, ub, inf | sign_bit);             \
    svuint##bits##_t nan = svdup_n_u##bits(dnan);                            \
    r = svsel_u##bits(svand_b_z(pg, a_num, b_pinf),                          \
                      svorr_n_u##bits##_x(pg, sign, inf), r);                \
    r = svsel_u##bits(svand_b_z(pg, a_num, b_ninf), sign, r);                \
    r = svsel_u##bits(svand_b_z(pg, a_num, b_nan), nan, r);                  \
    r = svsel_u##bits(svand_b_z(pg, svorr_b_z(pg, a_zero, a_inf), b_nan), ub, r); \
    r = svsel_u##bits(svand_b_z(pg, a_zero, b_pinf), nan, r);                \
    r = svsel_u##bits(svand_b_z(pg, a_inf, b_ninf), nan, r);                 \
    r = svsel_u##bits(svand_b_z(pg, a_nan, b_pinf), svdup_n_u##bits(inf), r); \
    r = svsel_u##bits(svand_b_z(pg, a_nan, b_ninf), svdup_n_u##bits(0), r);  \
    r = svsel_u##bits(a_snan, ua, r);                                        \
    type res;                                                                \
    svst1_u##bits(pg, (uint##bits##_t *)&res, r);                            \
    return res;                                                              \
  }                                                                          \
  TROVEC_EXPORT_TWIN(name, name##_sve)

TV_SCALEF256(_mm256_scalef_ps, __m256, 32, float, 0x7F800000u, 0x00400000u, 0x7FC00000u)
TV_SCALEF256(_mm256_scalef_pd, __m256d, 64, double, 0x7FF0000000000000ull,
             0x0008000000000000ull, 0x7FF8000000000000ull)
TV_SCALEF256(_mm256_scalef_ph, __m256h, 16, __fp16, 0x7C00u, 0x0200u, 0x7E00u)
