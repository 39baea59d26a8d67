/* Shapes of the NEON masked 128-bit forms.
 *
 * Each shape takes a form macro first, saying how the function is
 * exported:
 *   TV_EXPORTED   both builds export it under its x86 name
 *                 (tv_internal.h);
 *   TV_NEON_TWIN  it is the NEON twin of an SVE form: defined as
 *                 <name>_neon (hidden) and exported as in neon_twin.h
 *                 (the plain name in libtrovec512; libtrovec
 *                 exports the SVE form).
 * The lane values come from `fn(a, b)` (or `fn(a)`): an inline NEON
 * expression (returning a NEON vector or an __m128i), or the exported
 * unmasked intrinsic, which then fixes every lane value; the mask only
 * blends. `w` is the lane width the mask
 * governs (the result's lanes). The lane values are computed before the
 * lane mask, so a call to an export does not make the mask live across it
 * (it would be spilled: no vector register survives a call whole). */
#ifndef TV_NEON128VL_MASK_COMMON_H
#define TV_NEON128VL_MASK_COMMON_H

#include "../neon128/neon_twin.h"
#include "tv_mask128.h"

#define TV_NEON_TWIN(ret, name, params)                                      \
  TV_HIDDEN ret name##_neon params;                                          \
  TV_EXPORT_NEON_TWIN(name, name##_neon)                                     \
  TV_HIDDEN ret name##_neon params

/* The write-mask type of a lane width. */
#define TV_KMASK_8 __mmask16
#define TV_KMASK_16 __mmask8
#define TV_KMASK_32 __mmask8
#define TV_KMASK_64 __mmask8

/* _mm_mask_<op>(src, k, a, b): merge blend; _mm_maskz_<op>(k, a, b):
 * zero blend. */
#define TV_MASK2(F, name, w, fn)                                             \
  F(__m128i, name, (__m128i src, TV_KMASK_##w k, __m128i a, __m128i b)) {    \
    __typeof__(fn(a, b)) r_ = fn(a, b);                                      \
    return tv_merge_blend(src, MaskToLaneMask(k, w), r_);                    \
  }
#define TV_MASKZ2(F, name, w, fn)                                            \
  F(__m128i, name, (TV_KMASK_##w k, __m128i a, __m128i b)) {                 \
    __typeof__(fn(a, b)) r_ = fn(a, b);                                      \
    return tv_zero_blend(MaskToLaneMask(k, w), r_);                          \
  }
#define TV_MASK_PAIR2(F, op, w, fn)                                          \
  TV_MASK2(F, _mm_mask_##op, w, fn) TV_MASKZ2(F, _mm_maskz_##op, w, fn)
/* Zero-source delegation: _mm_maskz_<op>(k, a, b) is the exported
 * _mm_mask_<op> with an all-zero src. */
#define TV_MASKZ2_VIA_MASK(F, op, w)                                         \
  F(__m128i, _mm_maskz_##op, (TV_KMASK_##w k, __m128i a, __m128i b)) {       \
    return _mm_mask_##op(tv_zero128(), k, a, b);                             \
  }
/* One-operand forms. */
#define TV_MASK1(F, name, w, fn)                                             \
  F(__m128i, name, (__m128i src, TV_KMASK_##w k, __m128i a)) {               \
    __typeof__(fn(a)) r_ = fn(a);                                            \
    return tv_merge_blend(src, MaskToLaneMask(k, w), r_);                    \
  }
#define TV_MASKZ1(F, name, w, fn)                                            \
  F(__m128i, name, (TV_KMASK_##w k, __m128i a)) {                            \
    __typeof__(fn(a)) r_ = fn(a);                                            \
    return tv_zero_blend(MaskToLaneMask(k, w), r_);                          \
  }
#define TV_MASK_PAIR1(F, op, w, fn)                                          \
  TV_MASK1(F, _mm_mask_##op, w, fn) TV_MASKZ1(F, _mm_maskz_##op, w, fn)

/* tv_name(a, b) = op on both operands viewed as `view` lanes; the result
 * stays a NEON vector, so the blend takes it without a round trip. */
#define TV_LANE_OP2(name, view, op)                                          \
  static inline uint8x16_t name(__m128i a, __m128i b) {                      \
    return (uint8x16_t)op(tv_q_##view(a), tv_q_##view(b));                  \
  }

/* Converting and truncating stores: element i (size bytes, read at
 * bytes + i * stride) goes to base + i * size where bit i of k is set, for
 * i below n; no other byte is read or written. */
static inline void tv_store_selected(void *base_addr, unsigned k, const uint8_t *bytes, int stride,
                                     int size, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy((unsigned char *)base_addr + i * size, bytes + i * stride, (size_t)size);
}

#endif
