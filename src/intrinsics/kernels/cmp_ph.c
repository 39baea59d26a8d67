/* The 16 half-precision compare kernels and g_FunListCmpPh.
 *
 * Ordered relations are the IEEE half compares, false when either lane is
 * NaN (a < b is evaluated as b > a). The unordered predicates OR in a NaN
 * test on the bits: a lane is NaN when its magnitude, read as an unsigned
 * integer, exceeds that of infinity (0x7C00), so it neither depends on
 * FPCR nor raises anything. +0 and -0 compare equal. */
#include "tv_cmp_ph.h"

static inline float16x8_t tv_ph(__m128h a) { return vreinterpretq_f16_u16(tv_q_u16(a)); }

static inline uint16x8_t tv_ph_unordered(__m128h a, __m128h b) {
  uint16x8_t mag = vdupq_n_u16(0x7FFF), inf = vdupq_n_u16(0x7C00);
  return vorrq_u16(vcgtq_u16(vandq_u16(tv_q_u16(a), mag), inf),
                   vcgtq_u16(vandq_u16(tv_q_u16(b), mag), inf));
}

/* Predicate p (0 to 15); p is a constant in every kernel, so this folds to
 * the one relation it needs. */
static inline __attribute__((always_inline)) uint16x8_t tv_pred_ph(__m128h a, __m128h b, int p) {
  float16x8_t x = tv_ph(a), y = tv_ph(b);
  switch (p) {
    case 0: return vceqq_f16(x, y);
    case 1: return vcgtq_f16(y, x);
    case 2: return vcgeq_f16(y, x);
    case 3: return tv_ph_unordered(a, b);
    case 4: return vorrq_u16(tv_ph_unordered(a, b), vmvnq_u16(vceqq_f16(x, y)));
    case 5: return vorrq_u16(tv_ph_unordered(a, b), vcgeq_f16(x, y));
    case 6: return vorrq_u16(tv_ph_unordered(a, b), vcgtq_f16(x, y));
    case 7: return vmvnq_u16(tv_ph_unordered(a, b));
    case 8: return vorrq_u16(tv_ph_unordered(a, b), vceqq_f16(x, y));
    case 9: return vorrq_u16(tv_ph_unordered(a, b), vcgtq_f16(y, x));
    case 10: return vorrq_u16(tv_ph_unordered(a, b), vcgeq_f16(y, x));
    case 11: return vdupq_n_u16(0);
    case 12: return vmvnq_u16(vorrq_u16(tv_ph_unordered(a, b), vceqq_f16(x, y)));
    case 13: return vcgeq_f16(x, y);
    case 14: return vcgtq_f16(x, y);
    default: return vdupq_n_u16(0xFFFF);
  }
}

#define TV_EACH_PH_PREDICATE(M)                                              \
  M(0) M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8) M(9) M(10) M(11) M(12) M(13) M(14) M(15)
#define TV_PH_KERNEL(p)                                                      \
  static uint16x8_t cmp_ph_##p(__m128h a, __m128h b) { return tv_pred_ph(a, b, p); }
TV_EACH_PH_PREDICATE(TV_PH_KERNEL)

#define TV_PH_ROW(p) {p, (const void *)cmp_ph_##p},
#define TV_PH_ROW_HI(p) {p + 16, (const void *)cmp_ph_##p},
TV_HIDDEN const FunListEntry g_FunListCmpPh[32] = {
    TV_EACH_PH_PREDICATE(TV_PH_ROW) TV_EACH_PH_PREDICATE(TV_PH_ROW_HI)};
