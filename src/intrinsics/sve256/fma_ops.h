/* The fused multiply-add family as SVE expressions of va, vb and vc under
 * the governing predicate pg, one SHAPE(op, sfx, expr) per operation; the
 * 256-bit and 512-bit forms say their shapes around the same list. Each
 * lane is one fused instruction, so the product and the sum are rounded
 * once, in the current direction:
 *   fmadd a*b + c (FMAD)      fmsub a*b - c (FNMSB)
 *   fnmadd c - a*b (FMSB)     fnmsub -(a*b) - c (FNMAD)
 * fmaddsub (even lanes a*b - c, odd a*b + c) and fmsubadd (the other way)
 * first negate c in the subtracting lanes (multiplying by -1.0 is exact),
 * then FMAD; their mask3 forms keep c itself in unselected lanes. The
 * parity predicates come from pg, so they hold for any piece of an even
 * number of lanes. */
#ifndef TV_FMA_OPS_H
#define TV_FMA_OPS_H

#define TV_FMA_OPS(SHAPE, sfx)                                               \
  SHAPE(fmadd, sfx, svmad_x(pg, va, vb, vc))                                 \
  SHAPE(fmsub, sfx, svnmsb_x(pg, va, vb, vc))                                \
  SHAPE(fnmadd, sfx, svmsb_x(pg, va, vb, vc))                                \
  SHAPE(fnmsub, sfx, svnmad_x(pg, va, vb, vc))                               \
  SHAPE(fmaddsub, sfx, svmad_x(pg, va, vb, svmul_m(TV256_EVEN_##sfx, vc, (TV256_E_##sfx)-1.0))) \
  SHAPE(fmsubadd, sfx, svmad_x(pg, va, vb, svmul_m(TV256_ODD_##sfx, vc, (TV256_E_##sfx)-1.0)))

#endif
