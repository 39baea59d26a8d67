/* Minimum and maximum as SVE expressions of va and vb under pg, one
 * SHAPE(op, sfx, expr) per operation, for the 256-bit and 512-bit forms.
 * Integer lanes use the SVE minimum and maximum of their width and sign.
 * Floating-point lanes follow x86's rule: min(a, b) is a where a < b and
 * b otherwise, max(a, b) a where a > b and b otherwise, so equal operands
 * (+0 against -0 too) and any NaN give b bit for bit, a signalling NaN
 * unquietened. The comparisons follow the caller's FPCR (flush-to-zero
 * compares denormals as zero). */
#ifndef TV_MIN_MAX_OPS_H
#define TV_MIN_MAX_OPS_H

#define TV_MIN_MAX_INT_OPS(SHAPE, sfx)                                       \
  SHAPE(min, sfx, svmin_x(pg, va, vb))                                       \
  SHAPE(max, sfx, svmax_x(pg, va, vb))
#define TV_MIN_MAX_FP_OPS(SHAPE, sfx)                                        \
  SHAPE(min, sfx, svsel(svcmplt(pg, va, vb), va, vb))                        \
  SHAPE(max, sfx, svsel(svcmpgt(pg, va, vb), va, vb))

#endif
