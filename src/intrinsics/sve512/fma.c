/* 512-bit fused multiply-add family: the operations of the 256-bit forms
 * (sve256/fma_ops.h: one fused instruction per lane), on both pieces.
 * Doubles and floats come plain, write-masked (a kept), masked into c
 * and zero-masked, each also with a rounding argument; half precision
 * plain and with a rounding argument. Every _round form decodes its
 * argument by bits 0-2 (0 nearest, 1 down, 2 up, 3 toward zero, 4-7 the
 * caller's), except libtrovec's unmasked fnmadd_round_pd/ps, which change
 * the direction only for 8-11. */
#include "shapes512.h"
#include "../sve256/fma_ops.h"

#if TV_BUILD_512
#define TV512_SET_fnmadd SetRoundingMode
#else
#define TV512_SET_fnmadd SetRoundingModeA
#endif
#define TV512_SET_fmadd SetRoundingMode
#define TV512_SET_fmsub SetRoundingMode
#define TV512_SET_fnmsub SetRoundingMode
#define TV512_SET_fmaddsub SetRoundingMode
#define TV512_SET_fmsubadd SetRoundingMode

#define TV512_FMA_ALL(op, sfx, expr) TV512_TERNARY(op, sfx, TV512_SET_##op, expr)
#define TV512_FMA_PH(op, sfx, expr)                                          \
  TV512_TERNARY_PLAIN(op, sfx, expr)                                         \
  TV512_TERNARY_ROUND_PLAIN(op, sfx, SetRoundingMode, expr)

TV_FMA_OPS(TV512_FMA_ALL, ps)
TV_FMA_OPS(TV512_FMA_ALL, pd)
TV_FMA_OPS(TV512_FMA_PH, ph)
