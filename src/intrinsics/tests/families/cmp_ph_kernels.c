/* The 32 rows of the half-precision compare-kernel table against the x86
 * predicate definitions, over every pairing of special half values (signed
 * zeros, infinities, quiet and signalling NaNs of either sign, denormals,
 * the largest finite value, neighbours) and random half lanes.
 *
 * The host has no half-precision compares: the x86 side is the
 * half-precision reference model (tv_half_ref.h), each lane widened
 * exactly to double and compared there. The kernels are private to the
 * library, so this family links its static archive. */
#include "vec128_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "cmp_ph_kernels";

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Row p's lane masks for eight lane pairs, rows 0 to 31 in order. */
typedef struct {
  uint16_t lanes[32][8];
} rows_t;

#if TV_REFERENCE_SIDE
/* Bit r of entry p & 15: whether predicate p holds for a < b, a = b,
 * a > b, unordered (the x86 table; p + 16 differs only in signalling). */
static const unsigned k_truth[16] = {0x2, 0x1, 0x3, 0x8, 0xD, 0xE, 0xC, 0x7,
                                     0xA, 0x9, 0xB, 0x0, 0x5, 0x6, 0x4, 0xF};
static rows_t all_rows(__m128i a, __m128i b) {
  uint16_t x[8], y[8];
  memcpy(x, &a, 16);
  memcpy(y, &b, 16);
  rows_t r;
  for (int i = 0; i < 8; i++) {
    double u = tv_ref_half_to_double(x[i]), v = tv_ref_half_to_double(y[i]);
    int rel = u != u || v != v ? 3 : u < v ? 0 : u == v ? 1 : 2;
    for (int p = 0; p < 32; p++) r.lanes[p][i] = k_truth[p & 15] >> rel & 1 ? 0xFFFF : 0;
  }
  return r;
}
#else
#include <arm_neon.h>
typedef struct {
  uint64_t key;
  const void *fn;
} row_t;
extern const row_t g_FunListCmpPh[32];
static rows_t all_rows(__m128i a, __m128i b) {
  rows_t r;
  for (int p = 0; p < 32; p++) {
    uint16x8_t m = ((uint16x8_t(*)(__m128h, __m128h))g_FunListCmpPh[p].fn)(a, b);
    if (g_FunListCmpPh[p].key != (uint64_t)p) memset(&m, 0x5A, 16); /* a wrong key shows */
    vst1q_u16(r.lanes[p], m);
  }
  return r;
}
#endif

static const uint16_t k_special[] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7C01, 0xFC01, 0x7E00, 0xFE00,
                                     0x7FFF, 0x0001, 0x8001, 0x03FF, 0x7BFF, 0xFBFF, 0x3C00, 0x3C01};

void tv_family_run(tv_ctx *t) {
  /* Every special against every special, eight pairs per call. */
  const unsigned n = COUNT(k_special) * COUNT(k_special);
  for (unsigned base = 0; base < n; base += 8) {
    uint16_t x[8], y[8];
    for (unsigned i = 0; i < 8; i++) {
      x[i] = k_special[(base + i) / COUNT(k_special)];
      y[i] = k_special[(base + i) % COUNT(k_special)];
    }
    __m128i a, b;
    memcpy(&a, x, 16);
    memcpy(&b, y, 16);
    rows_t r = all_rows(a, b);
    TV_OUT(t, "g_FunListCmpPh specials", r);
  }
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m128i, a, TV_LF16);
    TV_RAND(__m128i, b, TV_LF16);
    if (i & 1) b = _mm_unpacklo_epi64(a, b); /* equal lanes too */
    rows_t r = all_rows(a, b);
    TV_OUT(t, "g_FunListCmpPh random", r);
  }
}
