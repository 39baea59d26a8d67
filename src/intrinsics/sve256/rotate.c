/* 256-bit rotates of 32- and 64-bit lanes, by an immediate and per lane,
 * with their masked forms. The count is taken modulo the lane width (a
 * negative immediate too: -1 rotates by width - 1), which is x86's
 * result for every int value since the width divides 256. */
#include "shift_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/rotate_funnel.c). */
#if !TV_BUILD_512

#define TV_ROTATES(W)                                                        \
  TV_FORMS_A(rol_epi##W, W, int imm, int imm, tv_funnel_l##W(va, va, tv_mod_i##W(imm))) \
  TV_FORMS_A(ror_epi##W, W, int imm, int imm, tv_funnel_r##W(va, va, tv_mod_i##W(imm))) \
  TV_FORMS_A(rolv_epi##W, W, __m256i b, __m256i b,                           \
             tv_funnel_l##W(va, va, tv_mod_v##W(TV_LDW(W, b))))               \
  TV_FORMS_A(rorv_epi##W, W, __m256i b, __m256i b,                           \
             tv_funnel_r##W(va, va, tv_mod_v##W(TV_LDW(W, b))))

TV_ROTATES(32)
TV_ROTATES(64)
#endif
