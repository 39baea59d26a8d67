/* Scatters with 32-bit and 64-bit indices (tv_scatter128.h). */
#include "tv_scatter128.h"

TV_SCATTERS(TV_EXPORTED, epi32, 4)
TV_SCATTERS(TV_EXPORTED, ps, 4)
TV_SCATTERS(TV_EXPORTED, epi64, 8)
TV_SCATTERS(TV_EXPORTED, pd, 8)
