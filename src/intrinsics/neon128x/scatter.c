/* Scatters with 32-bit and 64-bit indices (tv_scatter128.h). */
#include "tv_scatter128.h"

#define TV_API_DEF(ret, name, params) TROVEC_API ret name params
TV_SCATTERS(TV_API_DEF, epi32, 4)
TV_SCATTERS(TV_API_DEF, ps, 4)
TV_SCATTERS(TV_API_DEF, epi64, 8)
TV_SCATTERS(TV_API_DEF, pd, 8)
