/* The rcp14 estimate of one SVE vector under pg, shared by the 256-bit
 * and 512-bit forms: rcp14_<sfx>(pg, a). Needs shapes256.h's suffix
 * tables. */
#ifndef TV_RCP14_KERNEL_H
#define TV_RCP14_KERNEL_H

/* rcp14: FRECPE and two Newton steps e' = e * (2 - x * e), far inside
 * x86's 2^-14. The bare estimate gives 0 where the reciprocal is
 * subnormal, so such lanes (|a| >= huge) are computed for a / 4 and the
 * result scaled back by 1/4, rounding once into the subnormal range as
 * x86 does; lanes whose reciprocal overflows (|a| <= tiny) are computed
 * for a zero of their sign, since a Newton step from an infinite estimate
 * would not keep it. */
#define TV256_RCP14_KERNEL(sfx, huge, tiny)                                         \
  static inline TV256_V(sfx) rcp14_##sfx(svbool_t pg, TV256_V(sfx) a) {      \
    TV256_V(sfx) out = svsel(svacge(pg, a, huge), TV256_DUP_##sfx(0.25), TV256_DUP_##sfx(1.0)); \
    TV256_V(sfx) in = svsel(svacle(pg, a, tiny), TV256_ZERO(sfx), out);      \
    TV256_V(sfx) x = svmul_x(pg, a, in);                                     \
    TV256_V(sfx) e = svrecpe(x);                                             \
    e = svmul_x(pg, e, svrecps(x, e));                                       \
    e = svmul_x(pg, e, svrecps(x, e));                                       \
    return svmul_x(pg, e, out);                                              \
  }

#endif
