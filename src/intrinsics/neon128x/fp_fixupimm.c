/* Special-value fix-up: each lane of b is classified into one of eight
 * tokens, and the token's 4-bit field of the lane's table (the low 32
 * bits of c's lane) names the result. imm selects exception reporting
 * only and is never read, nor is the exception-suppression argument.
 *
 * Denormals are zero for the classification when FPCR.FZ is set, the
 * counterpart of x86's denormals-are-zero control: such a b is a zero
 * token and reads as the zero of its sign. Nothing else in FPCR (the rounding direction
 * in particular) matters, and FPCR is never written. */
#include "ext_common.h"
#include "tv_tables.h"

#define TV_FPCR_FZ (1ull << 24)

/* Per width: the fixed responses 3 to 15 (indefinite NaN, -inf, +inf,
 * (sign-dependent infinity: computed), -0, +0, -1, +1, 0.5, 90, pi/2,
 * largest finite, its negation). */
static const uint32_t k_fixed_32[16] = {
    0, 0, 0, 0xFFC00000u, 0xFF800000u, 0x7F800000u, 0, 0x80000000u, 0x00000000u,
    0xBF800000u, 0x3F800000u, 0x3F000000u, 0x42B40000u, 0x3FC90FDBu, 0x7F7FFFFFu, 0xFF7FFFFFu};
static const uint64_t k_fixed_64[16] = {
    0, 0, 0, 0xFFF8000000000000ull, 0xFFF0000000000000ull, 0x7FF0000000000000ull, 0,
    0x8000000000000000ull, 0x0000000000000000ull, 0xBFF0000000000000ull, 0x3FF0000000000000ull,
    0x3FE0000000000000ull, 0x4056800000000000ull, 0x3FF921FB54442D18ull, 0x7FEFFFFFFFFFFFFFull,
    0xFFEFFFFFFFFFFFFFull};

/* One lane: a the value kept by response 0, b the classified value, table
 * the lane's eight responses, daz whether denormals read as zero. */
#define TV_DEFINE_FIXUP(w, f, bias)                                          \
  static inline uint##w##_t fixup_u##w(uint##w##_t a, uint##w##_t b, uint32_t table, int daz) { \
    const uint##w##_t sign = (uint##w##_t)1 << (w - 1);                      \
    const uint##w##_t inf = ((uint##w##_t)1 << (w - 1)) - ((uint##w##_t)1 << f); \
    const uint##w##_t quiet = (uint##w##_t)1 << (f - 1);                     \
    const uint##w##_t one = (uint##w##_t)bias << f;                          \
    uint##w##_t mag = b & ~sign;                                             \
    unsigned token;                                                          \
    if (daz && mag < ((uint##w##_t)1 << f)) b &= sign, mag = 0;              \
    if (mag > inf) token = (b & quiet) ? 0 : 1;                              \
    else if (mag == 0) token = 2;                                            \
    else if (b == one) token = 3;                                            \
    else if (mag == inf) token = (b & sign) ? 4 : 5;                         \
    else token = (b & sign) ? 6 : 7;                                         \
    unsigned response = (table >> (4 * token)) & 15;                         \
    switch (response) {                                                      \
      case 0: return a;                                                      \
      case 1: return b;                                                      \
      case 2: return b | inf | quiet;                                        \
      case 6: return (b & sign) | inf;                                       \
      default: return k_fixed_##w[response];                                 \
    }                                                                        \
  }
TV_DEFINE_FIXUP(32, 23, 127)
TV_DEFINE_FIXUP(64, 52, 1023)
#undef TV_DEFINE_FIXUP

static inline int denormals_are_zero(void) { return (tv_fpcr_read() & TV_FPCR_FZ) != 0; }

TROVEC_API __m128 _mm_fixupimm_ps(__m128 a, __m128 b, __m128i c, int imm) {
  (void)imm;
  int daz = denormals_are_zero();
  for (int i = 0; i < 4; i++) a.__u32[i] = fixup_u32(a.__u32[i], b.__u32[i], c.__u32[i], daz);
  return a;
}
TROVEC_API __m128d _mm_fixupimm_pd(__m128d a, __m128d b, __m128i c, int imm) {
  (void)imm;
  int daz = denormals_are_zero();
  for (int i = 0; i < 2; i++)
    a.__u64[i] = fixup_u64(a.__u64[i], b.__u64[i], (uint32_t)c.__u64[i], daz);
  return a;
}
/* The scalar forms keep the upper lanes of b, the classified operand, as
 * x86 does. */
TROVEC_API __m128 _mm_fixupimm_ss(__m128 a, __m128 b, __m128i c, int imm) {
  (void)imm;
  b.__u32[0] = fixup_u32(a.__u32[0], b.__u32[0], c.__u32[0], denormals_are_zero());
  return b;
}
TROVEC_API __m128d _mm_fixupimm_sd(__m128d a, __m128d b, __m128i c, int imm) {
  (void)imm;
  b.__u64[0] = fixup_u64(a.__u64[0], b.__u64[0], (uint32_t)c.__u64[0], denormals_are_zero());
  return b;
}
TROVEC_API __m128 _mm_fixupimm_round_ss(__m128 a, __m128 b, __m128i c, int imm, int sae) {
  (void)sae;
  return _mm_fixupimm_ss(a, b, c, imm);
}
TROVEC_API __m128d _mm_fixupimm_round_sd(__m128d a, __m128d b, __m128i c, int imm, int sae) {
  (void)sae;
  return _mm_fixupimm_sd(a, b, c, imm);
}
