/* 256-bit fused multiply-add family: each lane is one fused instruction,
 * so the product and the sum are rounded once, in the caller's direction:
 *   fmadd a*b + c (FMAD)      fmsub a*b - c (FNMSB)
 *   fnmadd c - a*b (FMSB)     fnmsub -(a*b) - c (FNMAD)
 * fmaddsub (even lanes a*b - c, odd a*b + c) and fmsubadd (the other way)
 * first negate c in the subtracting lanes (multiplying by -1.0 is exact),
 * then FMAD; their mask3 forms keep c itself in unselected lanes. */
#include "shapes256.h"

#define TV256_FMA(sfx)                                                       \
  TV256_TERNARY(fmadd, sfx, svmad_x(pg, va, vb, vc))                         \
  TV256_TERNARY(fmsub, sfx, svnmsb_x(pg, va, vb, vc))                        \
  TV256_TERNARY(fnmadd, sfx, svmsb_x(pg, va, vb, vc))                        \
  TV256_TERNARY(fnmsub, sfx, svnmad_x(pg, va, vb, vc))                       \
  TV256_TERNARY(fmaddsub, sfx,                                               \
                svmad_x(pg, va, vb, svmul_m(TV256_EVEN_##sfx, vc, (TV256_E_##sfx)-1.0))) \
  TV256_TERNARY(fmsubadd, sfx,                                               \
                svmad_x(pg, va, vb, svmul_m(TV256_ODD_##sfx, vc, (TV256_E_##sfx)-1.0)))

#if !TV_BUILD_512
TV256_FMA(ps)
TV256_FMA(pd)
#endif
TV256_FMA(ph)
