/* The 256-bit NEON frame: a 256-bit value as two 128-bit halves.
 *
 * Half 0 holds bytes 0-15 (lanes 0 to n/2 - 1), half 1 bytes 16-31, each
 * laid out as the 128-bit type of the same lanes, so a half goes to a
 * 128-bit intrinsic and its result comes back as a half unchanged. Wide
 * arguments arrive by reference: a half is one load (TV_HALF); a result
 * half is one store into the result object (TV_PUT_HALF).
 *
 * Exports. A form either has an SVE twin, which libtrovec exports, or it
 * is the only form of its name:
 *   TV_NEON256(ret, name, params)       hidden <name>_neon, exported under
 *                                       the plain name by libtrovec512 only;
 *   TV_NEON256_ONLY(ret, name, params)  exported by both builds.
 * A form calls other intrinsics by their plain names (each build runs the
 * form it exports), a unit-mate twin by its _neon name. */
#ifndef TV_NEON256_H
#define TV_NEON256_H

#include "tv_mask128.h"

/* Chosen where TV_NEON256 is expanded (TV_IF_512), so that a source with
 * no such form is the same code in both builds. */
#define TV_NEON256_EXPORT_(name) TV_IF_512(TROVEC_EXPORT_TWIN(name, name##_neon), )
#define TV_NEON256(ret, name, params)                                        \
  TV_HIDDEN ret name##_neon params;                                          \
  TV_NEON256_EXPORT_(name)                                                   \
  TV_HIDDEN ret name##_neon params
#define TV_NEON256_ONLY(ret, name, params) TROVEC_API ret name params

/* Half h of a 256-bit value as a 128-bit value (for a call) or as NEON
 * bytes (for inline work), each one load; and back. */
#define TV_HALF(v, h) TV_PART128(v, h)
#define TV_HALFQ(v, h) vld1q_u8((v).__u8 + 16 * (h))
#define TV_PUT_HALF(r, h, v)                                                 \
  do {                                                                       \
    __trovec_v128 *tv_halves_ = (__trovec_v128 *)(void *)(r).__u8;          \
    tv_halves_[h] = (v);                                                     \
  } while (0)
/* The same for a NEON vector of any lane type. */
#define TV_PUT_HALFQ(r, h, q) vst1q_u8((r).__u8 + 16 * (h), TV_AS_U8(q))

/* The mask bits a half's 128-bit call (or lane mask) receives, for lanes
 * of `width` bits. The low half takes the mask as it is, cut to the
 * 128-bit mask type; the high half's bits are shifted down. A 128-bit
 * callee reads only the bits of its own lanes, so the high half's bits
 * left in the low half's mask do nothing, and bits at or above the 256-bit
 * lane count (4-7 of a 64-bit-lane mask) reach no lane. */
static inline unsigned tv_khalf(uint32_t k, int width, int h) {
  switch (width) {
    case 8:
      return h ? k >> 16 : k & 0xFFFF;
    case 16:
      return h ? (k & 0xFFFF) >> 8 : k & 0xFF;
    case 32:
      return h ? (k & 0xFF) >> 4 : k & 0xFF;
    default:
      return h ? (k & 0xFF) >> 2 : k & 0xFF;
  }
}
/* Half h's lane mask: all ones in the lanes whose bit is set. */
static inline uint8x16_t tv_lanemask256(uint32_t k, int width, int h) {
  return MaskToLaneMask(tv_khalf(k, width, h), width);
}

/* Two-halves wrapper, as a function body: returns the 256-bit result,
 * half by half, of `call`, an expression of the half number h (the low
 * half first), written straight into the caller's result object. Masked
 * forms pass tv_khalf(k, width, h). Zero masking takes one of four
 * shapes, all with zero in every unselected lane:
 *   z1  TV_RETURN_HALVES over _mm_maskz_<op>(tv_khalf(k, w, h), ...);
 *   z2  TV_RETURN_HALVES over _mm_mask_<op>(tv_zero128(), tv_khalf(k, w, h), ...);
 *   z3  the merge form _mm256_mask_<op> with TV_ZERO256(type) as src;
 *   z4  the computed half ANDed with its lane mask (TV_ZERO_HALF). */
#define TV_RETURN_HALVES(type, h, call)                                      \
  type tv_r_;                                                                \
  for (int h = 0; h < 2; h++) TV_PUT_HALF(tv_r_, h, (call));                 \
  return tv_r_
/* The same for inline work: `q` is a NEON expression of h. */
#define TV_RETURN_HALVESQ(type, h, q)                                        \
  type tv_r_;                                                                \
  for (int h = 0; h < 2; h++) TV_PUT_HALFQ(tv_r_, h, (q));                   \
  return tv_r_
/* A 32-byte zero value, the source of zero-masked forms (z2, z3). */
#define TV_ZERO256(type)                                                     \
  ({                                                                         \
    type tv_z_;                                                              \
    vst1q_u8(tv_z_.__u8, vdupq_n_u8(0));                                     \
    vst1q_u8(tv_z_.__u8 + 16, vdupq_n_u8(0));                                \
    tv_z_;                                                                   \
  })

/* Inline masked forms: the computed half q (any NEON vector) selected
 * against src's half h (merge) or zero (z4) under the lane mask. */
#define TV_MERGE_HALF(src, k, width, h, q)                                   \
  vbslq_u8(tv_lanemask256((k), (width), (h)), TV_AS_U8(q), TV_HALFQ(src, h))
#define TV_ZERO_HALF(k, width, h, q) vandq_u8(tv_lanemask256((k), (width), (h)), TV_AS_U8(q))

/* Inline lane-wise forms from one NEON expression q of the half number h
 * (and the arguments), computed per half and blended (z4 for maskz):
 *   TV_N256_PLAIN(F, type, name, q, params...)
 *   TV_N256_MASK(F, type, op, kt, width, q, params...)   _mm256_mask_<op>
 *   TV_N256_MASKZ(F, type, op, kt, width, q, params...)  _mm256_maskz_<op>
 * F is TV_NEON256 or TV_NEON256_ONLY; params follow src and k. */
#define TV_N256_PLAIN(F, type, name, q, ...)                                 \
  F(type, name, (__VA_ARGS__)) { TV_RETURN_HALVESQ(type, h, q); }
#define TV_N256_MASK(F, type, op, kt, width, q, ...)                         \
  F(type, _mm256_mask_##op, (type src, kt k, __VA_ARGS__)) {                 \
    TV_RETURN_HALVESQ(type, h, TV_MERGE_HALF(src, k, width, h, q));          \
  }
#define TV_N256_MASKZ(F, type, op, kt, width, q, ...)                        \
  F(type, _mm256_maskz_##op, (kt k, __VA_ARGS__)) {                          \
    TV_RETURN_HALVESQ(type, h, TV_ZERO_HALF(k, width, h, q));                \
  }

/* The plain, merge- and zero-masked forms of one lane-wise operation
 * _mm256_<op> from the one expression q, and the masked pair alone. */
#define TV_N256_FORMS3(F, type, op, kt, width, q, ...)                       \
  TV_N256_PLAIN(F, type, _mm256_##op, q, __VA_ARGS__)                        \
  TV_N256_MASKED(F, type, op, kt, width, q, __VA_ARGS__)
#define TV_N256_MASKED(F, type, op, kt, width, q, ...)                       \
  TV_N256_MASK(F, type, op, kt, width, q, __VA_ARGS__)                       \
  TV_N256_MASKZ(F, type, op, kt, width, q, __VA_ARGS__)

#endif
