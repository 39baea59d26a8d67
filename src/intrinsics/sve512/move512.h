/* Shapes of the 512-bit data-movement forms (memory, alignment, blends,
 * broadcasts, permutes, compress, expand, conflict).
 *
 * Every value is worked as two 32-byte halves under the 32-byte governing
 * predicate of the 256-bit frame, and lanes only ever move through index
 * vectors (TBL) or predicated loads and stores whose lanes are counted
 * inside one half. None of that depends on the register length, so one
 * source serves libtrovec (256-bit registers) and libtrovec512 (512-bit
 * registers, where the upper 32 bytes of each register stay unused).
 * Lane-wise forms with no movement across the halves use the frame's
 * pieces instead (TV5_FOR), one 64-byte vector in libtrovec512. */
#ifndef TV_MOVE512_H
#define TV_MOVE512_H

#include "tv_sve512.h"

/* Address of half h (0 low, 1 high) of a 64-byte value or buffer. */
#define TV_HALF(p, h) ((const char *)(const void *)(p) + 32 * (h))
#define TV_HALFW(p, h) ((char *)(void *)(p) + 32 * (h))
#define TV_LDH(sfx, p, h) TV_LD(sfx, TV_HALF(p, h))
#define TV_STH(sfx, p, h, v) TV_ST(sfx, TV_HALFW(p, h), (v))

/* The lane predicate of half h of a mask over 512 / width lanes: the half
 * takes mask bits from h * (256 / width) upward. */
static inline svbool_t tv512_half_pred(uint64_t k, int width, int h) {
  uint32_t part = (uint32_t)(k >> (h * (256 / width)));
  return width == 8 ? MaskToPredicate1(part) : MaskToPredicate3(part, width);
}

/* Lane numbers 0, 1, ... of one half. */
#define TV_IDX(usfx) svindex_##usfx(0, 1)

/* A lane predicate from the low bits of `bits` over the first lanes of
 * one half (16-, 32- or 64-bit lanes): lane i active iff bit i is set.
 * The lane weights are made in registers, so no table is read. */
static inline svbool_t tv512_bits_pred32(uint32_t bits) {
  svbool_t pg = tv_pg256(32);
  svuint32_t w = svlsl_u32_x(pg, svdup_n_u32(1), svindex_u32(0, 1));
  return svcmpne_n_u32(pg, svand_n_u32_x(pg, w, bits), 0);
}

#endif
