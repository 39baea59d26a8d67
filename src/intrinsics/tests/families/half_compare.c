/* Half-precision compares of lane 0 to 0 or 1 (comi, ucomi, and comi_sh
 * with every predicate 0 to 31) over every pair of special values and
 * random lanes; the other lanes vary and never matter.
 *
 * The host has no half-precision compares: the x86 side is a model of
 * x86's predicates (EQ_OQ, LT_OS, LE_OS, UNORD_Q, NEQ_UQ, NLT_US,
 * NLE_US, ORD_Q, EQ_UQ, NGE_US, NGT_US, FALSE_OQ, NEQ_OQ, GE_OS, GT_OS,
 * TRUE_UQ, then the same sixteen with the other signalling behaviour),
 * evaluated on the values widened to double. */
#include "half_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half_compare";

#if TV_REFERENCE_SIDE
#define TV_H(name) tv_ref##name
static int ref_predicate(__m128h a, __m128h b, int p) {
  double x = tv_ref_half_to_double(*(uint16_t *)&a), y = tv_ref_half_to_double(*(uint16_t *)&b);
  int un = isnan(x) || isnan(y), eq = !un && x == y, lt = !un && x < y, gt = !un && x > y;
  switch (p & 15) {
    case 0: return eq;
    case 1: return lt;
    case 2: return lt || eq;
    case 3: return un;
    case 4: return !eq;
    case 5: return !lt;
    case 6: return !(lt || eq);
    case 7: return !un;
    case 8: return eq || un;
    case 9: return !(gt || eq);
    case 10: return !gt;
    case 11: return 0;
    case 12: return !un && !eq;
    case 13: return gt || eq;
    case 14: return gt;
    default: return 1;
  }
}
#define REF_COMI(rel, p)                                                     \
  static int tv_ref_mm_comi##rel##_sh(__m128h a, __m128h b) { return ref_predicate(a, b, p); } \
  static int tv_ref_mm_ucomi##rel##_sh(__m128h a, __m128h b) { return ref_predicate(a, b, p); }
REF_COMI(eq, 0)
REF_COMI(lt, 1)
REF_COMI(le, 2)
REF_COMI(gt, 14)
REF_COMI(ge, 13)
REF_COMI(neq, 4)
static int tv_ref_mm_comi_sh(__m128h a, __m128h b, int p) { return ref_predicate(a, b, p); }
static int tv_ref_mm_comi_round_sh(__m128h a, __m128h b, int p, int sae) {
  (void)sae;
  return ref_predicate(a, b, p);
}
#else
#define TV_H(name) name
#endif

static const uint16_t k_special[16] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0xFD00, 0x0001, 0x83FF,
                                       0x0400, 0x7BFF, 0xFBFF, 0x3C00, 0xBC00, 0x3800, 0x3C01, 0x0002};

static void compare(tv_ctx *t, __m128h a, __m128h b) {
#define PRED(p) TV_H(_mm_comi_sh)(a, b, p),
  unsigned char r[] = {
      TV_H(_mm_comieq_sh)(a, b),  TV_H(_mm_comilt_sh)(a, b),  TV_H(_mm_comile_sh)(a, b),
      TV_H(_mm_comigt_sh)(a, b),  TV_H(_mm_comige_sh)(a, b),  TV_H(_mm_comineq_sh)(a, b),
      TV_H(_mm_ucomieq_sh)(a, b), TV_H(_mm_ucomilt_sh)(a, b), TV_H(_mm_ucomile_sh)(a, b),
      TV_H(_mm_ucomigt_sh)(a, b), TV_H(_mm_ucomige_sh)(a, b), TV_H(_mm_ucomineq_sh)(a, b),
      TV_EXPAND32(PRED, 0) TV_H(_mm_comi_round_sh)(a, b, 0x1D, 8), TV_H(_mm_comi_round_sh)(a, b, 0x03, 8)};
  TV_OUT(t, "half compares", r);
}

void tv_family_run(tv_ctx *t) {
  for (unsigned p = 0; p < 256; p++) {
    TV_RAND(__m128h, a, TV_LF16);
    TV_RAND(__m128h, b, TV_LF16);
    memcpy(&a, &k_special[p / 16], 2), memcpy(&b, &k_special[p % 16], 2);
    compare(t, a, b);
  }
  for (int i = 0; i < 64; i++) {
    TV_RAND(__m128h, a, TV_LF16);
    TV_RAND(__m128h, b, TV_LF16);
    if (i & 1) memcpy(&b, &a, 2); /* equal lanes 0 */
    compare(t, a, b);
  }
}
