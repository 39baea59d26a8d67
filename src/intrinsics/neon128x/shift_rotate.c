/* Variable and 64-bit arithmetic shifts, rotates and funnel shifts.
 *
 * Shifts compare their whole count (per lane or the immediate) as an
 * unsigned number: past width - 1 a logical shift gives 0 and an
 * arithmetic one the sign fill, which is the shift by width - 1. Rotates
 * and funnel shifts take their count modulo the width. */
#include "ext_common.h"

/* Logical per-lane shifts. NEON reads only the low byte of each count, so
 * in-range counts are used as they are and the other lanes cleared. */
#define TV_SHIFTV(name, w, dir)                                              \
  TROVEC_API __m128i name(__m128i a, __m128i count) {                        \
    tv_u##w##q c = tv_q_u##w(count);                            \
    tv_u##w##q in_range = vcleq_u##w(c, vdupq_n_u##w(w - 1));   \
    tv_s##w##q n = dir vreinterpretq_s##w##_u##w(c);             \
    return tv_m128_u##w(vandq_u##w(vshlq_u##w(tv_q_u##w(a), n), in_range));  \
  }
/* Arithmetic per-lane shifts: the count saturates at width - 1. */
#define TV_SRAV(name, w)                                                     \
  TROVEC_API __m128i name(__m128i a, __m128i count) {                        \
    tv_u##w##q c = tv_q_u##w(count);                            \
    tv_u##w##q top = vdupq_n_u##w(w - 1);                       \
    c = vbslq_u##w(vcleq_u##w(c, top), c, top);                              \
    tv_s##w##q n = vnegq_s##w(vreinterpretq_s##w##_u##w(c));     \
    return tv_m128_s##w(vshlq_s##w(tv_q_s##w(a), n));                        \
  }
TV_SHIFTV(_mm_sllv_epi16, 16, +)
TV_SHIFTV(_mm_sllv_epi64, 64, +)
TV_SHIFTV(_mm_srlv_epi64, 64, -)
TV_SRAV(_mm_srav_epi16, 16)
TV_SRAV(_mm_srav_epi32, 32)
TV_SRAV(_mm_srav_epi64, 64)

static inline __m128i sra64(__m128i a, uint64_t n) {
  int64_t s = n > 63 ? 63 : (int64_t)n;
  return tv_m128_s64(vshlq_s64(tv_q_s64(a), vdupq_n_s64(-s)));
}
TROVEC_API __m128i _mm_sra_epi64(__m128i a, __m128i count) { return sra64(a, count.__u64[0]); }
TROVEC_API __m128i _mm_srai_epi64(__m128i a, unsigned int imm) { return sra64(a, imm); }

/* Rotates and funnel shifts are one shape: hi shifted left by n OR lo
 * shifted right by w - n, for n in 0..w (a shift by w gives 0, which NEON
 * does for both directions). Left funnel: hi = a, lo = b, n = count; right
 * funnel: hi = b, lo = a, n = w - count; rotates: hi = lo = a. */
#define TV_FUNNEL_W(w)                                                       \
  static inline __m128i funnel##w(__m128i hi, __m128i lo,                    \
                                  tv_s##w##q n) {                \
    tv_s##w##q back = vsubq_s##w(n, vdupq_n_s##w(w));            \
    return tv_m128_u##w(vorrq_u##w(vshlq_u##w(tv_q_u##w(hi), n),             \
                                   vshlq_u##w(tv_q_u##w(lo), back)));        \
  }                                                                          \
  /* count mod w, per lane or broadcast; and w minus it. */                  \
  static inline tv_s##w##q left##w(__m128i c) {                  \
    return vandq_s##w(tv_q_s##w(c), vdupq_n_s##w(w - 1));                    \
  }                                                                          \
  static inline tv_s##w##q right##w(__m128i c) {                 \
    return vsubq_s##w(vdupq_n_s##w(w), left##w(c));                          \
  }                                                                          \
  static inline tv_s##w##q lefti##w(int imm) {                   \
    return vdupq_n_s##w(imm & (w - 1));                                      \
  }                                                                          \
  static inline tv_s##w##q righti##w(int imm) {                  \
    return vdupq_n_s##w(w - (imm & (w - 1)));                                \
  }                                                                          \
  TROVEC_API __m128i _mm_shldi_epi##w(__m128i a, __m128i b, int imm) {       \
    return funnel##w(a, b, lefti##w(imm));                                   \
  }                                                                          \
  TROVEC_API __m128i _mm_shrdi_epi##w(__m128i a, __m128i b, int imm) {       \
    return funnel##w(b, a, righti##w(imm));                                  \
  }                                                                          \
  TROVEC_API __m128i _mm_shldv_epi##w(__m128i a, __m128i b, __m128i c) {     \
    return funnel##w(a, b, left##w(c));                                      \
  }                                                                          \
  TROVEC_API __m128i _mm_shrdv_epi##w(__m128i a, __m128i b, __m128i c) {     \
    return funnel##w(b, a, right##w(c));                                     \
  }
#define TV_ROTATES(w)                                                        \
  TROVEC_API __m128i _mm_rol_epi##w(__m128i a, int imm) {                    \
    return funnel##w(a, a, lefti##w(imm));                                   \
  }                                                                          \
  TROVEC_API __m128i _mm_ror_epi##w(__m128i a, int imm) {                    \
    return funnel##w(a, a, righti##w(imm));                                  \
  }                                                                          \
  TROVEC_API __m128i _mm_rolv_epi##w(__m128i a, __m128i b) {                 \
    return funnel##w(a, a, left##w(b));                                      \
  }                                                                          \
  TROVEC_API __m128i _mm_rorv_epi##w(__m128i a, __m128i b) {                 \
    return funnel##w(a, a, right##w(b));                                     \
  }
TV_FUNNEL_W(16)
TV_FUNNEL_W(32)
TV_FUNNEL_W(64)
TV_ROTATES(32)
TV_ROTATES(64)
