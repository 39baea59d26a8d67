/* 512-bit horizontal reductions on NEON quarters (reduce_kernels.h): the
 * unmasked forms both builds export in their SVE form, and the masked
 * forms, which have no SVE form and both builds export. Floating-point
 * lanes follow x86's tree, the one the SVE forms use, so every form is
 * x86's bit for bit; a masked form reduces its identity in the inactive
 * lanes: a NaN there never shows, and k = 0 returns the identity. */
#include "reduce_kernels.h"

#define NEITHER(op, s, ret, type) TV_RED_PLAIN(TV_NEON512_NEITHER, op, s, ret, type)
NEITHER(add, epi32, int, __m512i)
NEITHER(add, epi64, long long, __m512i)
NEITHER(or, epi32, int, __m512i)
NEITHER(or, epi64, long long, __m512i)
NEITHER(max, epi32, int, __m512i)
NEITHER(max, epi64, long long, __m512i)
NEITHER(max, epu32, unsigned int, __m512i)
NEITHER(max, epu64, unsigned long long, __m512i)
NEITHER(min, epi32, int, __m512i)
NEITHER(min, epi64, long long, __m512i)
NEITHER(min, epu32, unsigned int, __m512i)
NEITHER(min, epu64, unsigned long long, __m512i)
NEITHER(add, ps, float, __m512)
NEITHER(add, pd, double, __m512d)
NEITHER(max, ps, float, __m512)
NEITHER(max, pd, double, __m512d)

/* Masked: 16 lanes of 32 bits, 8 of 64; identities by operation. */
#define M32(op, s, ret, type, id) TV_RED_MASK(op, s, ret, type, __mmask16, 32, TV_RED_ID32(id))
#define M64(op, s, ret, type, id) TV_RED_MASK(op, s, ret, type, __mmask8, 64, TV_RED_ID64(id))
M32(add, epi32, int, __m512i, 0)
M32(mul, epi32, int, __m512i, 1)
M32(and, epi32, int, __m512i, 0xffffffffu)
M32(or, epi32, int, __m512i, 0)
M32(max, epi32, int, __m512i, 0x80000000u)
M32(min, epi32, int, __m512i, 0x7fffffffu)
M32(max, epu32, unsigned int, __m512i, 0)
M32(min, epu32, unsigned int, __m512i, 0xffffffffu)
M32(add, ps, float, __m512, 0)              /* +0.0 */
M32(mul, ps, float, __m512, 0x3f800000u)    /* 1.0 */
M32(max, ps, float, __m512, 0xff800000u)    /* -infinity */
M32(min, ps, float, __m512, 0x7f800000u)    /* +infinity */
M64(add, epi64, long long, __m512i, 0)
M64(mul, epi64, long long, __m512i, 1)
M64(and, epi64, long long, __m512i, ~0ull)
M64(or, epi64, long long, __m512i, 0)
M64(max, epi64, long long, __m512i, 0x8000000000000000ull)
M64(min, epi64, long long, __m512i, 0x7fffffffffffffffull)
M64(max, epu64, unsigned long long, __m512i, 0)
M64(min, epu64, unsigned long long, __m512i, ~0ull)
M64(add, pd, double, __m512d, 0)
M64(mul, pd, double, __m512d, 0x3ff0000000000000ull)
M64(max, pd, double, __m512d, 0xfff0000000000000ull)
M64(min, pd, double, __m512d, 0x7ff0000000000000ull)
