/* The 512-bit NEON frame: a 512-bit value as four 128-bit quarters or two
 * 256-bit halves.
 *
 * Quarter q holds bytes 16q to 16q + 15 (lanes q n/4 to (q + 1) n/4 - 1),
 * half h bytes 32h to 32h + 31, each laid out as the narrower type of the
 * same lanes, so a part goes to a 128-bit or 256-bit intrinsic and its
 * result comes back unchanged. Wide arguments arrive by reference: a part
 * is one load (TV_QUARTER, TV_HALF512), a result part one store into the
 * result object.
 *
 * Exports, by class:
 *   TV_NEON512_BOTH(ret, name, params)    no SVE form: exported by both
 *                                         builds, declared in
 *                                         fam/avx512_neon.h;
 *   TV_NEON512(ret, name, params)         hidden <name>_neon, exported
 *                                         under the plain name by
 *                                         libtrovec512 only (libtrovec
 *                                         exports the SVE form);
 *   TV_NEON512_NEITHER(ret, name, params) hidden <name>_neon only: both
 *                                         builds export the SVE form.
 * A form calls other intrinsics by their plain names (each build runs the
 * form it exports), a unit-mate's hidden form by its _neon name.
 *
 * Masks travel as integers: a 512-bit mask is split with tv5_khigh (the
 * halves, tv_mask512.h) and the 256-bit frame's tv_khalf (the quarters),
 * so only the mask's own bits are ever read. */
#ifndef TV_NEON512_H
#define TV_NEON512_H

#include "tv_fp_round.h"
#include "tv_mask512.h"
#include "tv_neon256.h"

/* Chosen where TV_NEON512 is expanded (TV_IF_512), so that a source with
 * no such form is the same code in both builds. */
#define TV_NEON512_EXPORT_(name) TV_IF_512(TROVEC_EXPORT_TWIN(name, name##_neon), )
/* tv_export512_<name>, a hidden alias in both builds, marks the class for
 * the export check (tests/check-exports.cmake); it costs no code. */
#define TV_NEON512(ret, name, params)                                        \
  TV_HIDDEN ret name##_neon params;                                          \
  TV_NEON512_EXPORT_(name)                                                   \
  extern __typeof__(name##_neon) tv_export512_##name                         \
      __attribute__((alias(#name "_neon"), visibility("hidden")));           \
  TV_HIDDEN ret name##_neon params
#define TV_NEON512_BOTH(ret, name, params) TROVEC_API ret name params
#define TV_NEON512_NEITHER(ret, name, params)                                \
  TV_HIDDEN ret name##_neon params;                                          \
  TV_HIDDEN ret name##_neon params

/* Quarter q as a 128-bit value (for a call) or as NEON bytes (inline
 * work), each one load; and back. Half h as a 256-bit value of `type`. */
#define TV_QUARTER(v, q) TV_PART128(v, q)
#define TV_QUARTERQ(v, q) vld1q_u8((v).__u8 + 16 * (q))
#define TV_PUT_QUARTERQ(r, q, x) vst1q_u8((r).__u8 + 16 * (q), TV_AS_U8(x))
#define TV_HALF512(type, v, h) TV_PART(type, v, h)
#define TV_PUT_HALF512(r, h, x)                                              \
  do {                                                                       \
    __typeof__(x) *tv_halves_ = (__typeof__(x) *)(void *)(r).__u8;           \
    tv_halves_[h] = (x);                                                     \
  } while (0)

/* The mask of half h's 256-bit call and of quarter q's 128-bit call (or
 * lane mask), for lanes of `width` bits. */
static inline uint64_t tv_khalf512(uint64_t k, int width, int h) {
  return h ? tv5_khigh(k, width) : k;
}
static inline unsigned tv_kquarter(uint64_t k, int width, int q) {
  return tv_khalf((uint32_t)tv_khalf512(k, width, q >> 1), width, q & 1);
}
static inline uint8x16_t tv_lanemask512(uint64_t k, int width, int q) {
  return MaskToLaneMask(tv_kquarter(k, width, q), width);
}

/* Shape Q: the result, quarter by quarter, of a NEON expression `x` of the
 * quarter number q, written straight into the caller's result object. */
#define TV_RETURN_QUARTERSQ(type, q, x)                                      \
  type tv_r_;                                                                \
  for (int q = 0; q < 4; q++) TV_PUT_QUARTERQ(tv_r_, q, (x));                \
  return tv_r_
/* Shape H: the result, half by half, of `call`, an expression of the half
 * number h (masked calls pass tv_khalf512(k, width, h)). */
#define TV_RETURN_HALVES512(type, h, call)                                   \
  type tv_r_;                                                                \
  for (int h = 0; h < 2; h++) TV_PUT_HALF512(tv_r_, h, (call));              \
  return tv_r_
/* Shape B: a computed quarter x selected against src's quarter q (merge)
 * or zero under the lane mask. */
#define TV_MERGE_QUARTER(src, k, width, q, x)                                \
  vbslq_u8(tv_lanemask512((k), (width), (q)), TV_AS_U8(x), TV_QUARTERQ(src, q))
#define TV_ZERO_QUARTER(k, width, q, x) vandq_u8(tv_lanemask512((k), (width), (q)), TV_AS_U8(x))

/* Lane-wise forms from one NEON expression x of the quarter number q:
 *   TV_N512_PLAIN(F, type, name, x, params...)
 *   TV_N512_MASK(F, type, op, kt, width, x, params...)   _mm512_mask_<op>
 *   TV_N512_MASKZ(F, type, op, kt, width, x, params...)  _mm512_maskz_<op>
 * F is one of the three export macros; params follow src and k. */
#define TV_N512_PLAIN(F, type, name, x, ...)                                 \
  F(type, name, (__VA_ARGS__)) { TV_RETURN_QUARTERSQ(type, q, x); }
#define TV_N512_MASK(F, type, op, kt, width, x, ...)                         \
  F(type, _mm512_mask_##op, (type src, kt k, __VA_ARGS__)) {                 \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, width, q, x));     \
  }
#define TV_N512_MASKZ(F, type, op, kt, width, x, ...)                        \
  F(type, _mm512_maskz_##op, (kt k, __VA_ARGS__)) {                          \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, width, q, x));           \
  }

/* Shape R: the four quarters x (any NEON expression of q) computed under
 * the direction a rounding argument selects: 8 to 11 nearest, down, up,
 * toward zero; every other value keeps the caller's. FPCR is written only
 * when that changes it, and the caller's value is written back before
 * the result is stored, on every path. */
#define TV_RETURN_ROUNDED512(type, rounding, q, x)                           \
  type tv_r_;                                                                \
  uint8x16_t tv_q_[4];                                                       \
  uint64_t tv_saved_ = tv_fpcr_read();                                       \
  uint64_t tv_wanted_ = tv_fpcr_for_rounding(tv_saved_, (rounding));         \
  _Bool tv_switch_ = tv_wanted_ != tv_saved_;                                \
  if (tv_switch_) tv_fpcr_write(tv_wanted_);                                 \
  for (int q = 0; q < 4; q++) {                                              \
    tv_q_[q] = TV_AS_U8(x);                                                  \
    TV_FP_PIN(tv_q_[q]);                                                     \
  }                                                                          \
  if (tv_switch_) tv_fpcr_write(tv_saved_);                                  \
  for (int q = 0; q < 4; q++) TV_PUT_QUARTERQ(tv_r_, q, tv_q_[q]);           \
  return tv_r_
/* The plain, merge- and zero-masked forms of shape R (rounding last). */
#define TV_N512R_PLAIN(F, type, name, x, ...)                                \
  F(type, name, (__VA_ARGS__, int rounding)) { TV_RETURN_ROUNDED512(type, rounding, q, x); }
#define TV_N512R_MASK(F, type, op, kt, width, x, ...)                        \
  F(type, _mm512_mask_##op, (type src, kt k, __VA_ARGS__, int rounding)) {   \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_MERGE_QUARTER(src, k, width, q, x)); \
  }
#define TV_N512R_MASKZ(F, type, op, kt, width, x, ...)                       \
  F(type, _mm512_maskz_##op, (kt k, __VA_ARGS__, int rounding)) {            \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_ZERO_QUARTER(k, width, q, x)); \
  }

/* Export status of a 512-bit NEON form, and the macro that opens it:
 *   both builds (no SVE form of the name)        TV_NEON512_BOTH
 *   libtrovec512 only (hidden twin in libtrovec)  TV_NEON512
 *   hidden, no build exports it                   TV_NEON512_NEITHER
 *   hidden helper, called inside the unit         static inline tv_*, or a
 *                                                 TV_HIDDEN tv_* function
 * A second hidden NEON form of a name that already has its _neon twin is
 * <name>_neon_vector (whole vectors) or <name>_neon_lane (lane by lane).
 * A libtrovec512-only form that an exported form calls directly is
 * defined under its _neon name (TV_NEON512) and called by that name, so
 * the call means the same form in both builds; libtrovec512 alone
 * exports the plain name. */

/* Shape M: compute, then blend. `x` is a whole 512-bit result (an
 * export's, called on the caller's copies of the operands), merged with
 * src or zeroed quarter by quarter under the lane masks of `width`-bit
 * lanes; the result storage is written by the blend alone. */
#define TV_RETURN_MERGED512(type, src, k, width, x)                          \
  type tv_x_ = (x);                                                          \
  TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, width, q, TV_QUARTERQ(tv_x_, q)))
#define TV_RETURN_ZEROED512(type, k, width, x)                               \
  type tv_x_ = (x);                                                          \
  TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, width, q, TV_QUARTERQ(tv_x_, q)))

#endif
