/* 512-bit wrapping, floating-point and saturating subtraction, plain,
 * write-masked and zero-masked, and the forms with a rounding argument
 * (0-3 nearest, down, up, toward zero; 4-7 the current mode). Masks of
 * byte lanes are loaded as predicate images, the others expanded by the
 * lane-bit table. */
#include "tv_sve512.h"

#define TV5_SUB3(x, type, mtype, sfx, expr)                                    \
  TV5_BINARY(_mm512_##x, type, sfx, expr)                                      \
  TV5_MASK_BINARY(_mm512_mask_##x, type, mtype, sfx, , expr)                   \
  TV5_MASKZ_BINARY(_mm512_maskz_##x, type, mtype, sfx, , expr)
TV5_SUB3(sub_epi8, __m512i, __mmask64, u8, svsub_u8_x(pg, va, vb))
TV5_SUB3(sub_epi16, __m512i, __mmask32, u16, svsub_u16_x(pg, va, vb))
TV5_SUB3(sub_epi32, __m512i, __mmask16, u32, svsub_u32_x(pg, va, vb))
TV5_SUB3(sub_epi64, __m512i, __mmask8, u64, svsub_u64_x(pg, va, vb))
TV5_SUB3(sub_ps, __m512, __mmask16, f32, svsub_f32_x(pg, va, vb))
TV5_SUB3(sub_pd, __m512d, __mmask8, f64, svsub_f64_x(pg, va, vb))
TV5_BINARY(_mm512_sub_ph, __m512h, f16, svsub_f16_x(pg, va, vb))

TV5_SUB3(subs_epi8, __m512i, __mmask64, s8, svqsub_s8(va, vb))
TV5_SUB3(subs_epi16, __m512i, __mmask32, s16, svqsub_s16(va, vb))
TV5_SUB3(subs_epu8, __m512i, __mmask64, u8, svqsub_u8(va, vb))
TV5_SUB3(subs_epu16, __m512i, __mmask32, u16, svqsub_u16(va, vb))

#define TV5_SUB_ROUND(x, type, mtype, sfx)                                                      \
  TV5_ROUNDED_BINARY(_mm512_sub_round_##x, type, sfx, SetRoundingModeC, svsub_##sfx##_x(pg, va, vb)) \
  TV5_MASK_ROUNDED_BINARY(_mm512_mask_sub_round_##x, type, mtype, sfx, , SetRoundingModeC,      \
                          svsub_##sfx##_x(pg, va, vb))                                          \
  TV5_MASKZ_ROUNDED_BINARY(_mm512_maskz_sub_round_##x, type, mtype, sfx, , SetRoundingModeC,    \
                           svsub_##sfx##_x(pg, va, vb))
TV5_SUB_ROUND(ps, __m512, __mmask16, f32)
TV5_SUB_ROUND(pd, __m512d, __mmask8, f64)
TV5_ROUNDED_BINARY(_mm512_sub_round_ph, __m512h, f16, SetRoundingModeC, svsub_f16_x(pg, va, vb))
