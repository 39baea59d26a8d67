/* The special rows of scale-by-a-power-of-two on SVE lanes, shared by the
 * 256-bit forms and the 128-bit SVE forms.
 *
 *   a \ b           NaN          +inf         -inf         otherwise
 *   signalling NaN  quiet a      quiet a      quiet a      quiet a
 *   quiet NaN       a            +inf         +0           a
 *   +-inf           quiet b      a            default NaN  a
 *   +-0             quiet b      default NaN  a            a
 *   finite, not 0   default NaN  +-inf (a's sign)  +-0 (a's sign)  r
 *
 * r is FSCALE's a * 2^n; `b` is the operand the b tests read (floor(b) in
 * the packed forms, the raw lane in the scalar ones). A NaN operand comes
 * back quiet, as from any x86 arithmetic; NaN rows differ from x86
 * silicon only in which NaN comes back. Classification works on
 * the bits, so flush-to-zero never turns a denormal a into a zero row.
 * All names are unsigned views of `bits`-wide lanes under predicate pg. */
#ifndef TV_SCALEF_H
#define TV_SCALEF_H

#include <arm_sve.h>

#define TV_SCALEF_FIXUP(bits, pg, ua, ub, r, inf, quiet, dnan)               \
  ({                                                                         \
    const uint##bits##_t sign_bit_ = (uint##bits##_t)1 << (bits - 1);        \
    svuint##bits##_t sign_ = svand_n_u##bits##_x(pg, ua, sign_bit_);         \
    svuint##bits##_t mag_ = svbic_n_u##bits##_x(pg, ua, sign_bit_);          \
    svuint##bits##_t bmag_ = svbic_n_u##bits##_x(pg, ub, sign_bit_);         \
    svbool_t a_nan_ = svcmpgt_n_u##bits(pg, mag_, inf);                      \
    svbool_t a_inf_ = svcmpeq_n_u##bits(pg, mag_, inf);                      \
    svbool_t a_zero_ = svcmpeq_n_u##bits(pg, mag_, 0);                       \
    svbool_t a_snan_ = svbic_b_z(                                            \
        a_nan_, a_nan_, svcmpne_n_u##bits(pg, svand_n_u##bits##_x(pg, ua, quiet), 0)); \
    svbool_t a_num_ = svnor_b_z(pg, svorr_b_z(pg, a_nan_, a_inf_), a_zero_); \
    svbool_t b_nan_ = svcmpgt_n_u##bits(pg, bmag_, inf);                     \
    svbool_t b_pinf_ = svcmpeq_n_u##bits(pg, ub, inf);                       \
    svbool_t b_ninf_ = svcmpeq_n_u##bits(pg, ub, inf | sign_bit_);           \
    svuint##bits##_t nan_ = svdup_n_u##bits(dnan);                           \
    svuint##bits##_t v_ = r;                                                 \
    v_ = svsel_u##bits(svand_b_z(pg, a_num_, b_pinf_), svorr_n_u##bits##_x(pg, sign_, inf), v_); \
    v_ = svsel_u##bits(svand_b_z(pg, a_num_, b_ninf_), sign_, v_);           \
    v_ = svsel_u##bits(svand_b_z(pg, a_num_, b_nan_), nan_, v_);             \
    v_ = svsel_u##bits(svand_b_z(pg, svorr_b_z(pg, a_zero_, a_inf_), b_nan_),  \
                       svorr_n_u##bits##_x(pg, ub, quiet), v_);              \
    v_ = svsel_u##bits(svand_b_z(pg, a_zero_, b_pinf_), nan_, v_);           \
    v_ = svsel_u##bits(svand_b_z(pg, a_inf_, b_ninf_), nan_, v_);            \
    v_ = svsel_u##bits(svand_b_z(pg, a_nan_, b_pinf_), svdup_n_u##bits(inf), v_); \
    v_ = svsel_u##bits(svand_b_z(pg, a_nan_, b_ninf_), svdup_n_u##bits(0), v_); \
    svsel_u##bits(a_snan_, svorr_n_u##bits##_x(pg, ua, quiet), v_);          \
  })

/* Format constants per lane width: +infinity, quiet bit, default NaN. */
#define TV_SCALEF_CONSTS_16 0x7C00u, 0x0200u, 0x7E00u
#define TV_SCALEF_CONSTS_32 0x7F800000u, 0x00400000u, 0x7FC00000u
#define TV_SCALEF_CONSTS_64 0x7FF0000000000000ull, 0x0008000000000000ull, 0x7FF8000000000000ull
/* m(args) with the constants spread into separate arguments. */
#define TV_SCALEF_CALL(m, ...) m(__VA_ARGS__)

#endif
