/* Reciprocal square root with 14-bit accuracy, from a table of linear
 * segments that reproduces x86's approximation bit for bit.
 *
 * x = m * 2^(2q) with m in [1, 4); the approximation of 1/sqrt(m) is
 * value - slope * S * (m' - mid) on the segment of m (32 segments of
 * [1, 2), S = 256; 16 of [2, 4), S = 128), m' being m cut to 15 fraction
 * bits and mid the segment's middle, computed with one fused operation in
 * double and cut to 16 fraction bits; that times 2^-19 is the 17-bit
 * approximation, which 2^-q scales. Float lanes are widened exactly, run
 * through the double kernel (their 23 fraction bits hold the same upper
 * 15) and narrowed exactly.
 *
 * Under FPCR.FZ (x86's FTZ with DAZ) a denormal operand reads as the zero
 * of its sign, giving the infinity of that sign as on x86: the widening
 * of a float lane does so already, a double lane is tested here. */
#include "ext_common.h"

/* Row k: slope and value for m in [1, 2), then for m in [2, 4). */
static const uint32_t k_rsqrt_segments[32][4] = {
    {1001, 520261, 707, 367881}, {955, 512437, 675, 362349}, {915, 504953, 647, 357056},
    {877, 497790, 619, 351992},  {841, 490922, 595, 347136}, {807, 484331, 571, 342475},
    {775, 478001, 549, 337997},  {747, 471909, 527, 333693}, {719, 466046, 509, 329545},
    {693, 460397, 491, 325551},  {669, 454947, 473, 321697}, {647, 449688, 457, 317977},
    {625, 444606, 441, 314385},  {603, 439694, 427, 310910}, {585, 434939, 413, 307549},
    {567, 430335, 401, 304295},  {549, 425875, 389, 301139}, {533, 421551, 377, 298079},
    {517, 417355, 365, 295115},  {501, 413284, 355, 292237}, {487, 409329, 345, 289439},
    {473, 405487, 335, 286722},  {461, 401748, 325, 284080}, {449, 398111, 317, 281508},
    {437, 394571, 309, 279006},  {425, 391127, 301, 276569}, {415, 387770, 293, 274195},
    {403, 384498, 285, 271882},  {393, 381307, 279, 269625}, {385, 378194, 271, 267425},
    {375, 375155, 265, 265276},  {367, 372190, 259, 263178}};

static inline double from_bits(uint64_t b) {
  double d;
  __builtin_memcpy(&d, &b, 8);
  return d;
}
static inline uint64_t to_bits(double d) {
  uint64_t b;
  __builtin_memcpy(&b, &d, 8);
  return b;
}

static double rsqrt14_f64(double x, unsigned fz) {
  uint64_t b = to_bits(x);
  const uint64_t frac_mask = (1ull << 52) - 1;
  if (fz && (b & 0x7FF0000000000000ull) == 0) b &= 1ull << 63;
  uint64_t mag = b & ~(1ull << 63);
  if (b >> 63) return from_bits(mag ? 0xFFF8000000000000ull : 0xFFF0000000000000ull);
  if (mag > 0x7FF0000000000000ull) return from_bits(b | 1ull << 51);
  if (mag == 0) return from_bits(0x7FF0000000000000ull);
  if (mag == 0x7FF0000000000000ull) return 0.0;
  int e = (int)(b >> 52);
  uint64_t frac = b & frac_mask;
  if (e == 0) { /* denormal: the leading one becomes the hidden bit */
    int shift = __builtin_clzll(frac) - 11;
    frac = (frac << shift) & frac_mask;
    e = 1 - shift;
  }
  int unbiased = e - 1023;
  /* m = 1.frac (even exponent) or 2 * 1.frac (odd); q = floor(unbiased / 2). */
  int odd = unbiased & 1;
  int q = (unbiased - odd) / 2;
  double y = 524288.0; /* 2^19: m = 1 (x a power of four) is exact */
  if (frac || odd) {
    unsigned k = (unsigned)(frac >> 47);
    uint64_t exp_m = (uint64_t)(1023 + odd) << 52;
    double cut = from_bits(exp_m | (frac & ~((1ull << 37) - 1)));
    double mid = from_bits(exp_m | (uint64_t)k << 47 | 1ull << 46);
    const uint32_t *row = k_rsqrt_segments[k] + 2 * odd;
    double slope = (double)row[0] * (odd ? 128.0 : 256.0);
    /* Exact in any rounding direction: every term is a multiple of 2^-15
     * below 2^20. */
    y = __builtin_fma(-slope, cut - mid, (double)row[1]);
    y = from_bits(to_bits(y) & ~((1ull << 36) - 1));
  }
  return y * from_bits((uint64_t)(1023 - 19 - q) << 52);
}

TROVEC_API __m128d _mm_rsqrt14_pd(__m128d a) {
  unsigned fz = (unsigned)(tv_fpcr_read() >> 24) & 1;
  for (int i = 0; i < 2; i++) a.__f64[i] = rsqrt14_f64(a.__f64[i], fz);
  return a;
}
TROVEC_API __m128 _mm_rsqrt14_ps(__m128 a) {
  for (int i = 0; i < 4; i++) a.__f32[i] = (float)rsqrt14_f64((double)a.__f32[i], 0);
  return a;
}
TROVEC_API __m128 _mm_rsqrt14_ss(__m128 a, __m128 b) {
  a.__f32[0] = (float)rsqrt14_f64((double)b.__f32[0], 0);
  return a;
}
