/* 256-bit element shifts: by the low 64 bits of a count vector, by an
 * immediate and per lane, logical left and right and arithmetic right,
 * with their masked forms.
 *
 * Every count is read as an unsigned number in full. The immediate is the
 * whole int argument, not its low 8 bits, so 256 + n (and any negative
 * count) shifts everything out: 0, or the sign fill for srai. Counts of
 * the lane width or more give the same results as x86's. */
#include "shift_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/shift_lanes.c). */
#if !TV_BUILD_512

#define TV_COUNT_SHIFTS(W)                                                   \
  TV_FORMS_A(sll_epi##W, W, __m128i count, __m128i count, tv_shl_n##W(va, count.__u64[0])) \
  TV_FORMS_A(srl_epi##W, W, __m128i count, __m128i count, tv_shr_n##W(va, count.__u64[0])) \
  TV_FORMS_A(sra_epi##W, W, __m128i count, __m128i count, tv_sar_n##W(va, count.__u64[0])) \
  TV_FORMS_A(slli_epi##W, W, int imm, unsigned int imm, tv_shl_n##W(va, (unsigned)imm))   \
  TV_FORMS_A(srli_epi##W, W, int imm, unsigned int imm, tv_shr_n##W(va, (unsigned)imm))   \
  TV_FORMS_A(srai_epi##W, W, int imm, unsigned int imm, tv_sar_n##W(va, (unsigned)imm))   \
  TV_FORMS_A(sllv_epi##W, W, __m256i count, __m256i count, tv_shl_v##W(va, TV_LDW(W, count))) \
  TV_FORMS_A(srlv_epi##W, W, __m256i count, __m256i count, tv_shr_v##W(va, TV_LDW(W, count))) \
  TV_FORMS_A(srav_epi##W, W, __m256i count, __m256i count, tv_sar_v##W(va, TV_LDW(W, count)))

TV_COUNT_SHIFTS(16)
TV_COUNT_SHIFTS(32)
TV_COUNT_SHIFTS(64)
#endif
