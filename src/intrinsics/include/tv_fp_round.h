/* Computing under a rounding direction chosen by an operand.
 *
 * The compiler does not know that FPCR governs arithmetic, so operands
 * and results pass through empty asm statements that pin the computation
 * between the FPCR write and the restore. */
#ifndef TV_FP_ROUND_H
#define TV_FP_ROUND_H

#include "tv_tables.h"

#define TV_FP_PIN(v) __asm__ volatile("" : "+w"(v))

/* Evaluates `expr` (a scalar or vector floating-point expression of the
 * pinned inputs) with FPCR set to `fpcr`, restores the caller's FPCR and
 * yields the result. `fpcr` may use the caller's value as tv_saved_.
 * FPCR is written only when the requested value differs from the current
 * one (a write is far dearer than the read and the compare), and then
 * written back once: only the bits the request changed differ. */
#define TV_UNDER_FPCR(fpcr, type, expr, ...)                                 \
  ({                                                                         \
    uint64_t tv_saved_ = tv_fpcr_read();                                     \
    uint64_t tv_wanted_ = (fpcr);                                            \
    _Bool tv_switch_ = tv_wanted_ != tv_saved_;                              \
    if (tv_switch_) tv_fpcr_write(tv_wanted_);                               \
    TV_FP_PIN_ALL(__VA_ARGS__);                                              \
    type tv_result_ = (expr);                                                \
    TV_FP_PIN(tv_result_);                                                   \
    if (tv_switch_) tv_fpcr_write(tv_saved_);                                \
    tv_result_;                                                              \
  })
#define TV_FP_PIN_ALL(...) TV_FP_PIN_N(__VA_ARGS__, TV_FP_PIN3, TV_FP_PIN2, TV_FP_PIN1)(__VA_ARGS__)
#define TV_FP_PIN_N(_1, _2, _3, N, ...) N
#define TV_FP_PIN1(x) TV_FP_PIN(x)
#define TV_FP_PIN2(x, y) TV_FP_PIN(x); TV_FP_PIN(y)
#define TV_FP_PIN3(x, y, z) TV_FP_PIN(x); TV_FP_PIN(y); TV_FP_PIN(z)

/* FPCR with RMode replaced by x86 rounding-control bits 0 to 3 (nearest,
 * down, up, toward zero). */
static inline uint64_t tv_fpcr_with_direction(uint64_t fpcr, unsigned rc) {
  return (fpcr | 0xC00000u) & g_fpcr_rmode_mask[rc & 3];
}

/* Bits 0 to 2 of a rounding argument: 0 to 3 name a direction (as 8 to 11
 * do), 4 to 7 keep the caller's; higher bits never matter. */
static inline uint64_t tv_fpcr_low_bits(uint64_t fpcr, int r) {
  return ((unsigned)r & 4) ? fpcr : tv_fpcr_with_direction(fpcr, (unsigned)r & 3);
}

/* The half-precision conversion control, read as x86 reads its byte:
 * bit 2 set means the current direction, otherwise bits 0 and 1 choose
 * nearest, down, up or toward zero and bits 3 to 7 do not matter. A value
 * that is no byte at all keeps the current direction. */
static inline uint64_t tv_fpcr_for_half(uint64_t fpcr, int rounding) {
  unsigned r = (unsigned)rounding;
  return r > 255 || (r & 4) ? fpcr : tv_fpcr_with_direction(fpcr, r);
}
/* Four floats to half precision under that control. */
static inline float16x4_t tv_narrow_to_half(float32x4_t v, int rounding) {
  return TV_UNDER_FPCR(tv_fpcr_for_half(tv_saved_, rounding), float16x4_t, vcvt_f16_f32(v), v);
}

#endif
