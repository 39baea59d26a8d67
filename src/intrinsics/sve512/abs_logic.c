/* 512-bit absolute values and bitwise AND and AND-NOT. The floating-point
 * absolute values clear the sign bit and nothing else (a signalling NaN
 * stays one, -0 becomes +0); the logic forms work on bits whatever the
 * lane type, which matters only for the mask. Masked forms expand the
 * mask by NEON lane masks (form 3). */
#include "tv_sve512.h"

#define TV5_ABS_INT(w, mtype, sfx)                                             \
  TV5_UNARY(_mm512_abs_epi##w, __m512i, sfx, svabs_##sfx##_x(pg, va))          \
  TV5_MASK_UNARY(_mm512_mask_abs_epi##w, __m512i, mtype, sfx, _3, svabs_##sfx##_x(pg, va)) \
  TV5_MASKZ_UNARY(_mm512_maskz_abs_epi##w, __m512i, mtype, sfx, _3, svabs_##sfx##_x(pg, va))
TV5_ABS_INT(8, __mmask64, s8)
TV5_ABS_INT(16, __mmask32, s16)
TV5_ABS_INT(32, __mmask16, s32)
TV5_ABS_INT(64, __mmask8, s64)

TV5_UNARY(_mm512_abs_ps, __m512, u32, svand_n_u32_x(pg, va, 0x7FFFFFFFu))
TV5_UNARY(_mm512_abs_pd, __m512d, u64, svand_n_u64_x(pg, va, 0x7FFFFFFFFFFFFFFFull))
TV5_UNARY(_mm512_abs_ph, __m512h, u16, svand_n_u16_x(pg, va, 0x7FFF))
TV5_MASK_UNARY(_mm512_mask_abs_ps, __m512, __mmask16, u32, _3, svand_n_u32_x(pg, va, 0x7FFFFFFFu))
TV5_MASK_UNARY(_mm512_mask_abs_pd, __m512d, __mmask8, u64, _3,
               svand_n_u64_x(pg, va, 0x7FFFFFFFFFFFFFFFull))

/* AND and AND-NOT ((NOT a) AND b, BIC of b by a) of one lane type. */
#define TV5_LOGIC(op, x, type, mtype, sfx, expr)                               \
  TV5_BINARY(_mm512_##op##_##x, type, sfx, expr)                               \
  TV5_MASK_BINARY(_mm512_mask_##op##_##x, type, mtype, sfx, _3, expr)          \
  TV5_MASKZ_BINARY(_mm512_maskz_##op##_##x, type, mtype, sfx, _3, expr)
#define TV5_AND(sfx) svand_##sfx##_x(pg, va, vb)
#define TV5_ANDNOT(sfx) svbic_##sfx##_x(pg, vb, va)
TV5_LOGIC(and, epi32, __m512i, __mmask16, u32, TV5_AND(u32))
TV5_LOGIC(and, epi64, __m512i, __mmask8, u64, TV5_AND(u64))
TV5_LOGIC(and, ps, __m512, __mmask16, u32, TV5_AND(u32))
TV5_LOGIC(and, pd, __m512d, __mmask8, u64, TV5_AND(u64))
TV5_LOGIC(andnot, epi32, __m512i, __mmask16, u32, TV5_ANDNOT(u32))
TV5_LOGIC(andnot, epi64, __m512i, __mmask8, u64, TV5_ANDNOT(u64))
TV5_LOGIC(andnot, ps, __m512, __mmask16, u32, TV5_ANDNOT(u32))
TV5_LOGIC(andnot, pd, __m512d, __mmask8, u64, TV5_ANDNOT(u64))
TV5_BINARY(_mm512_and_si512, __m512i, u64, TV5_AND(u64))
TV5_BINARY(_mm512_andnot_si512, __m512i, u64, TV5_ANDNOT(u64))
