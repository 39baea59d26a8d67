/* The floating-point minimum reductions. No SVE form exists: both builds
 * export them. They follow x86's halving tree (tv_reduce512.h, the one
 * the maximum reductions use), each step x86's minimum, which returns its
 * second operand unless the first is smaller: so which NaN or which zero
 * survives is x86's. */
#include "tv_internal.h"
#include "tv_reduce512.h"

TROVEC_API float _mm512_reduce_min_ps(__m512 a) { return TV_RED_PS(min, &a); }
TROVEC_API double _mm512_reduce_min_pd(__m512d a) { return TV_RED_PD(min, &a); }
