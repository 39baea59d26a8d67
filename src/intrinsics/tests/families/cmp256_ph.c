/* 256-bit half-precision compares to a mask, plain and write-masked,
 * under every predicate 0-31, with NaNs, signed zeros, infinities,
 * denormals and equal lanes mixed in.
 *
 * The host has no half-precision compares: the x86 side is a reference
 * model of the x86 definition (each lane's relation, less, equal, greater
 * or unordered, looked up in the predicate's truth table), exact because
 * every half converts to double exactly. */
#include "vec128_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "cmp256_ph";

#if TV_REFERENCE_SIDE
/* Bit r of row p & 15: whether predicate p holds under relation r (0 less,
 * 1 equal, 2 greater, 3 unordered); p and p + 16 differ only in
 * signalling. */
static const unsigned k_truth[16] = {0x2, 0x1, 0x3, 0x8, 0xD, 0xE, 0xC, 0x7,
                                     0xA, 0x9, 0xB, 0x0, 0x5, 0x6, 0x4, 0xF};
static __mmask16 ref_cmp_ph(const __m256h *a, const __m256h *b, int p) {
  uint16_t x[16], y[16];
  memcpy(x, a, 32);
  memcpy(y, b, 32);
  __mmask16 m = 0;
  for (int i = 0; i < 16; i++) {
    double u = tv_ref_half_to_double(x[i]), v = tv_ref_half_to_double(y[i]);
    int rel = isnan(u) || isnan(v) ? 3 : u < v ? 0 : u == v ? 1 : 2;
    m |= (__mmask16)((k_truth[p & 15] >> rel & 1) << i);
  }
  return m;
}
#define _mm256_cmp_ph_mask(a, b, p) ref_cmp_ph(&(a), &(b), (p))
#define _mm256_mask_cmp_ph_mask(k, a, b, p) (__mmask16)(ref_cmp_ph(&(a), &(b), (p)) & (k))
#endif

/* Round i's mask: 0, all ones, lanes 0 and 15 only, then random. */
static __mmask16 round_mask(tv_ctx *t, int i) {
  static const __mmask16 fixed[3] = {0, 0xFFFF, 0x8001};
  return i < 3 ? fixed[i] : (__mmask16)tv_rand(t);
}

#define PH_PREDICATE(p)                                                      \
  {                                                                          \
    __mmask16 m[2] = {_mm256_cmp_ph_mask(a, b, (p)), _mm256_mask_cmp_ph_mask(k, a, b, (p))}; \
    TV_OUT(t, "[mask_]cmp_ph_mask", m);                                      \
  }
void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < 12; i++) {
    TV_RAND(__m256h, a, TV_LF16);
    TV_RAND(__m256h, b, TV_LF16);
    for (unsigned j = 0; j < 32; j += 2) /* a third of the lanes equal */
      if (tv_rand(t) % 3 == 0) memcpy((char *)&b + j, (char *)&a + j, 2);
    __mmask16 k = round_mask(t, i);
    TV_REP32(PH_PREDICATE, 0)
  }
}
