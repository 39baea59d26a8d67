/* C entry points to the private mask frames (static inline, C only) for
 * the unit tests. */
#include "tv_mask128.h"
#include "tv_pred128.h"

/* Per width: the lane mask (or the predicate as all-ones lanes, stored
 * under the operand predicate) into lanes[16], and the mask read back. */
#define TV_PROBES(w, sfx, ones)                                              \
  static unsigned lane_mask_##w(unsigned k, unsigned char lanes[16]) {       \
    uint8x16_t m = MaskToLaneMask(k, w);                                     \
    vst1q_u8(lanes, m);                                                      \
    return LaneMaskToMask(m, w);                                             \
  }                                                                          \
  /* Not inlined: GCC 12's PRE pass fails on the four inlined together. */   \
  __attribute__((noinline)) static unsigned predicate_##w(unsigned k, unsigned char lanes[16]) { \
    svbool_t p = MaskToPredicate(k, w);                                      \
    svst1_u8(tv_operand_pred(8), lanes, svdup_n_u8(0));                      \
    svst1_##sfx(p, (void *)lanes, svdup_n_##sfx(ones));                      \
    return PredicateToMask(p, w);                                            \
  }
TV_PROBES(8, u8, 0xFF)
TV_PROBES(16, u16, 0xFFFF)
TV_PROBES(32, u32, ~0u)
TV_PROBES(64, u64, ~0ull)

unsigned tv_probe_lane_mask(unsigned k, int width, unsigned char lanes[16]) {
  return width == 8 ? lane_mask_8(k, lanes) : width == 16 ? lane_mask_16(k, lanes)
       : width == 32 ? lane_mask_32(k, lanes) : lane_mask_64(k, lanes);
}
unsigned tv_probe_predicate(unsigned k, int width, unsigned char lanes[16]) {
  return width == 8 ? predicate_8(k, lanes) : width == 16 ? predicate_16(k, lanes)
       : width == 32 ? predicate_32(k, lanes) : predicate_64(k, lanes);
}
