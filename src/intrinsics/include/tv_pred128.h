/* Write masks on 128-bit values held in SVE registers.
 *
 * Nothing here assumes a vector length: an operand enters a register by a
 * load from its 16-byte image under the operand predicate (exactly the
 * lanes of one 128-bit value, at any length), results leave by a store
 * under the same predicate, and constants are loaded under it too. Lanes
 * above bit 127 are never active, so they never reach a result or memory.
 * The same code therefore runs in libtrovec (256-bit vectors), in
 * libtrovec512 and in the relocatable trovec_vl128 on any SVE processor.
 *
 * `width` is the element size in bits (8, 16, 32, 64); callers pass a
 * constant, so each switch folds away. */
#ifndef TV_PRED128_H
#define TV_PRED128_H

#include <arm_sve.h>

#include "tv_sve_suffix.h"
#include "tv_tables.h"

/* Exactly the lanes of one 128-bit operand. */
static inline svbool_t tv_operand_pred(int width) {
  switch (width) {
    case 8: return svptrue_pat_b8(SV_VL16);
    case 16: return svptrue_pat_b16(SV_VL8);
    case 32: return svptrue_pat_b32(SV_VL4);
    default: return svptrue_pat_b64(SV_VL2);
  }
}

/* Lane 0 alone (the scalar forms); its first byte governs element 0 at
 * every element size. */
static inline svbool_t tv_lane0_pred(void) { return svptrue_pat_b8(SV_VL1); }

/* Lane i active iff bit i of k is set; contained in the operand predicate.
 * Byte lanes read 16 mask bits (the low mask byte governs bytes 0 to 7,
 * the high byte bytes 8 to 15), the other widths the low 8. The lane-bit
 * table has no bit at or above the lane count, so such mask bits select
 * nothing. */
static inline svbool_t MaskToPredicate(unsigned k, int width) {
  svbool_t pg = tv_operand_pred(width);
  switch (width) {
    case 8: {
      svuint8_t bytes = svreinterpret_u8_u64(svdupq_n_u64((k & 0xFF) * 0x0101010101010101ull,
                                                          (k >> 8 & 0xFF) * 0x0101010101010101ull));
      return svcmpne_n_u8(pg, svand_u8_x(pg, bytes, svld1_u8(pg, g_mask_epi8)), 0);
    }
    case 16:
      return svcmpne_n_u16(pg, svand_n_u16_x(pg, svld1_u16(pg, g_mask_epi16), (uint16_t)(k & 0xFF)), 0);
    case 32:
      return svcmpne_n_u32(pg, svand_n_u32_x(pg, svld1_u32(pg, g_mask_epi32), k & 0xFF), 0);
    default:
      return svcmpne_n_u64(pg, svand_n_u64_x(pg, svld1_u64(pg, g_mask_epi64), k & 0xFF), 0);
  }
}

/* Bit i set iff lane i of p is active; p must lie within the operand
 * predicate, so no bit at or above the lane count appears. The active
 * lanes' weights (1 << i) are ORed together; byte lanes take the two
 * halves apart because a byte holds only eight weights. */
static inline unsigned PredicateToMask(svbool_t p, int width) {
  switch (width) {
    case 8: {
      svbool_t low = svptrue_pat_b8(SV_VL8);
      svuint8_t w = svld1_u8(tv_operand_pred(8), g_mask_epi8);
      return svorv_u8(svand_b_z(p, p, low), w) |
             (unsigned)svorv_u8(svbic_b_z(p, p, low), w) << 8;
    }
    case 16: return svorv_u16(p, svld1_u16(tv_operand_pred(16), g_mask_epi16));
    case 32: return svorv_u32(p, svld1_u32(tv_operand_pred(32), g_mask_epi32));
    default: return (unsigned)svorv_u64(p, svld1_u64(tv_operand_pred(64), g_mask_epi64));
  }
}

/* Per element type (the suffix of the SVE intrinsics): the lane view of
 * the trovec union (width and SVE type: tv_sve_suffix.h). */
#define TV_LANE_s8 __i8
#define TV_LANE_u8 __u8
#define TV_LANE_s16 __i16
#define TV_LANE_u16 __u16
#define TV_LANE_s32 __i32
#define TV_LANE_u32 __u32
#define TV_LANE_f32 __f32
#define TV_LANE_s64 __i64
#define TV_LANE_u64 __u64
#define TV_LANE_f64 __f64

/* A 128-bit value (an lvalue: its image) into an SVE register. */
#define TV_SV_LOAD(sfx, image) svld1_##sfx(tv_operand_pred(TV_W_##sfx), (image).TV_LANE_##sfx)
/* Stores v under predicate pg into the image `dst` (lanes outside pg keep
 * what the image held). */
#define TV_SV_STORE(sfx, pg, dst, v) svst1_##sfx((pg), (dst).TV_LANE_##sfx, (v))
/* The 128-bit value of an SVE register's operand lanes. */
#define TV_SV_VALUE(sfx, v)                                                  \
  ({                                                                         \
    __m128i tv_image_;                                                       \
    TV_SV_STORE(sfx, tv_operand_pred(TV_W_##sfx), tv_image_, (v));           \
    tv_image_;                                                               \
  })

#endif
