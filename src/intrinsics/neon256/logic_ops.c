/* 256-bit bitwise AND, AND-NOT, OR and XOR in every lane type, with their
 * merge- and zero-masked forms, inline on two 128-bit halves. Float and
 * double lanes are bit patterns here: no NaN rule, no flush to zero. The
 * lane width matters only to the mask. The SVE unit has no OR or XOR
 * under a mask, nor the plain 32-bit OR: both builds export those. */
#include "int_views.h"

#define TV_L_AND vandq_u8(TV_IA(u8), TV_IB(u8))
#define TV_L_ANDNOT vbicq_u8(TV_IB(u8), TV_IA(u8)) /* (NOT a) AND b */
#define TV_L_OR vorrq_u8(TV_IA(u8), TV_IB(u8))
#define TV_L_XOR veorq_u8(TV_IA(u8), TV_IB(u8))

/* Lane types: the vector type and the mask's lane width. */
#define TV_LT_epi32 __m256i, 32
#define TV_LT_epi64 __m256i, 64
#define TV_LT_ps __m256, 32
#define TV_LT_pd __m256d, 64
#define TV_LOGIC_PLAIN_(F, type, w, name, q) TV_N256_PLAIN(F, type, name, q, type a, type b)
#define TV_LOGIC_CALL(m, ...) m(__VA_ARGS__)
#define TV_LOGIC_PLAIN(F, op, sfx, q) TV_LOGIC_CALL(TV_LOGIC_PLAIN_, F, TV_LT_##sfx, _mm256_##op##_##sfx, q)
#define TV_LOGIC_MASKED_(F, type, w, op, q) TV_N256_MASKED(F, type, op, __mmask8, w, q, type a, type b)
#define TV_LOGIC_MASKED(F, op, sfx, q) TV_LOGIC_CALL(TV_LOGIC_MASKED_, F, TV_LT_##sfx, op##_##sfx, q)

TV_LOGIC_PLAIN(TV_NEON256, and, ps, TV_L_AND)
TV_LOGIC_PLAIN(TV_NEON256, and, pd, TV_L_AND)
TV_LOGIC_PLAIN(TV_NEON256_ONLY, or, epi32, TV_L_OR)
TV_LOGIC_PLAIN(TV_NEON256, or, epi64, TV_L_OR)
TV_LOGIC_PLAIN(TV_NEON256, xor, epi32, TV_L_XOR)
TV_LOGIC_PLAIN(TV_NEON256, xor, epi64, TV_L_XOR)
TV_LOGIC_PLAIN(TV_NEON256, xor, ps, TV_L_XOR)
TV_LOGIC_PLAIN(TV_NEON256, xor, pd, TV_L_XOR)

#define TV_LOGIC_MASKED_ALL(F, op, q)                                         \
  TV_LOGIC_MASKED(F, op, epi32, q)                                            \
  TV_LOGIC_MASKED(F, op, epi64, q)                                            \
  TV_LOGIC_MASKED(F, op, ps, q)                                               \
  TV_LOGIC_MASKED(F, op, pd, q)
TV_LOGIC_MASKED_ALL(TV_NEON256, and, TV_L_AND)
TV_LOGIC_MASKED_ALL(TV_NEON256_ONLY, or, TV_L_OR)
TV_LOGIC_MASKED_ALL(TV_NEON256_ONLY, xor, TV_L_XOR)
/* The ps and pd AND-NOT under a mask sit with the plain arithmetic. */
TV_LOGIC_MASKED(TV_NEON256, andnot, epi32, TV_L_ANDNOT)
TV_LOGIC_MASKED(TV_NEON256, andnot, epi64, TV_L_ANDNOT)
