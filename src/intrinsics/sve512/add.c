/* 512-bit wrapping and floating-point addition, plain, write-masked and
 * zero-masked, and the forms with a rounding argument. Masked forms expand
 * the mask by NEON lane masks (form 3) and select against src or zero. */
#include "tv_sve512.h"

#define TV5_ADD_INT(w, mtype, sfx)                                                         \
  TV5_BINARY(_mm512_add_epi##w, __m512i, sfx, svadd_##sfx##_x(pg, va, vb))                 \
  TV5_MASK_BINARY(_mm512_mask_add_epi##w, __m512i, mtype, sfx, _3, svadd_##sfx##_x(pg, va, vb)) \
  TV5_MASKZ_BINARY(_mm512_maskz_add_epi##w, __m512i, mtype, sfx, _3, svadd_##sfx##_x(pg, va, vb))
TV5_ADD_INT(8, __mmask64, u8)
TV5_ADD_INT(16, __mmask32, u16)
TV5_ADD_INT(32, __mmask16, u32)
TV5_ADD_INT(64, __mmask8, u64)

/* Floating point: the caller's rounding mode and FPCR settings. */
#define TV5_ADD_FP(x, type, mtype, sfx)                                                  \
  TV5_BINARY(_mm512_add_##x, type, sfx, svadd_##sfx##_x(pg, va, vb))                     \
  TV5_MASK_BINARY(_mm512_mask_add_##x, type, mtype, sfx, _3, svadd_##sfx##_x(pg, va, vb)) \
  TV5_MASKZ_BINARY(_mm512_maskz_add_##x, type, mtype, sfx, _3, svadd_##sfx##_x(pg, va, vb))
TV5_ADD_FP(ps, __m512, __mmask16, f32)
TV5_ADD_FP(pd, __m512d, __mmask8, f64)
TV5_BINARY(_mm512_add_ph, __m512h, f16, svadd_f16_x(pg, va, vb))

/* Rounding argument: the float and double forms decode it by the bit swap
 * (5 rounds down, 6 and 7 toward zero), the half-precision form by the
 * switch (4 to 7 the current mode). Both give x86's directions for 8 to
 * 11 and the current mode for 4 and 12. */
#define TV5_ADD_ROUND(x, type, mtype, sfx)                                                      \
  TV5_ROUNDED_BINARY(_mm512_add_round_##x, type, sfx, SetRoundingModeB, svadd_##sfx##_x(pg, va, vb)) \
  TV5_MASK_ROUNDED_BINARY(_mm512_mask_add_round_##x, type, mtype, sfx, _3, SetRoundingModeB,    \
                          svadd_##sfx##_x(pg, va, vb))                                          \
  TV5_MASKZ_ROUNDED_BINARY(_mm512_maskz_add_round_##x, type, mtype, sfx, _3, SetRoundingModeB,  \
                           svadd_##sfx##_x(pg, va, vb))
TV5_ADD_ROUND(ps, __m512, __mmask16, f32)
TV5_ADD_ROUND(pd, __m512d, __mmask8, f64)
TV5_ROUNDED_BINARY(_mm512_add_round_ph, __m512h, f16, SetRoundingModeC, svadd_f16_x(pg, va, vb))
