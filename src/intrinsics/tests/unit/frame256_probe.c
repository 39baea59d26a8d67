/* C entry points to the 256-bit SVE frame's mask conversions (static
 * inline, C only) for the unit tests. Compiled once per build: the
 * 512-bit test binary gets the 512-bit build's forms. */
#ifndef TV_BUILD_512
#define TV_BUILD_512 (TROVEC_EXPECTED_VL == 64)
#endif
#include "tv_sve256.h"

/* Lanes of `p` (of `width`) as 0xFF bytes, the rest 0. */
static void store_lanes(svbool_t p, int width, unsigned char lanes[32]) {
  svst1_u8(tv_pg256(8), lanes, svdup_n_u8(0));
  switch (width) {
    case 8: svst1_u8(p, lanes, svdup_n_u8(0xFF)); break;
    case 16: svst1_u16(p, (uint16_t *)lanes, svdup_n_u16(0xFFFF)); break;
    case 32: svst1_u32(p, (uint32_t *)lanes, svdup_n_u32(~0u)); break;
    default: svst1_u64(p, (uint64_t *)lanes, svdup_n_u64(~0ull)); break;
  }
}

#define TV_M2P(w)                                                            \
  __attribute__((noinline)) static svbool_t m2p_##w(uint32_t k, int form) {  \
    return form == 1 ? MaskToPredicate1(k) : form == 2 ? MaskToPredicate2(k, w) \
                                                       : MaskToPredicate3(k, w); \
  }
TV_M2P(8)
TV_M2P(16)
TV_M2P(32)
TV_M2P(64)

/* MaskToPredicate form 1, 2 or 3 of k; the predicate's lanes go to
 * `lanes`, and the result says whether it lies within the governing
 * predicate. */
int tv_probe256_to_predicate(uint32_t k, int width, int form, unsigned char lanes[32]) {
  svbool_t p = width == 8 ? m2p_8(k, form) : width == 16 ? m2p_16(k, form)
             : width == 32 ? m2p_32(k, form) : m2p_64(k, form);
  store_lanes(p, width, lanes);
  return !svptest_any(svptrue_b8(), svbic_b_z(svptrue_b8(), p, tv_pg256(width)));
}

#define TV_P2M(w, sfx)                                                       \
  __attribute__((noinline)) static uint32_t p2m_##w(const unsigned char *lanes, char form) { \
    svbool_t pg = tv_pg256(w);                                               \
    svbool_t p = svcmpne_n_##sfx(pg, svld1_##sfx(pg, (const void *)lanes), 0); \
    switch (form) {                                                          \
      case 'a': return PredicateToMaskA(p, w);                               \
      case 'b': return PredicateToMaskB(p, w);                               \
      case 'c': return PredicateToMaskC(p);                                  \
      default: return PredicateToMaskD(p);                                   \
    }                                                                        \
  }
TV_P2M(8, u8)
TV_P2M(16, u16)
TV_P2M(32, u32)
TV_P2M(64, u64)

/* PredicateToMask form 'a' to 'd' of the predicate whose active lanes are
 * the non-zero lanes of `lanes`. */
uint32_t tv_probe256_to_mask(const unsigned char lanes[32], int width, char form) {
  return width == 8 ? p2m_8(lanes, form) : width == 16 ? p2m_16(lanes, form)
       : width == 32 ? p2m_32(lanes, form) : p2m_64(lanes, form);
}

/* SetRoundingMode / RestoreRoundingMode around nothing: the FPCR seen in
 * between. */
uint64_t tv_probe256_rounding(int rounding, uint64_t *restored) {
  uint64_t saved = SetRoundingMode(rounding);
  uint64_t inside = tv_fpcr_read();
  RestoreRoundingMode(saved);
  *restored = tv_fpcr_read();
  return inside;
}
