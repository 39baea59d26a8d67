/* 256-bit element shifts on two 128-bit halves: by an immediate, by the
 * low 64 bits of a count vector and per lane; logical left and right and
 * arithmetic right, each with its merge- and zero-masked form (a lane-mask
 * select per half). One NEON register shift per half, no call.
 *
 * Every count is unsigned and read in full: an immediate is the whole
 * int (so 256 + n and every negative count shift everything out), a count
 * vector its low 64 bits (the high 64 bits are not read), a per-lane count
 * the whole lane. At or above the lane width a logical shift gives 0 and
 * an arithmetic one the sign fill. NEON's register shift reads a signed
 * byte per lane and already gives those results for a count of exactly
 * the width, so every count is clamped to the width (branch-free). */
#include "tv_neon256.h"

#define TV_SK16 __mmask16
#define TV_SK32 __mmask8
#define TV_SK64 __mmask8

/* Half h of a (or of the per-lane counts) as W-bit lanes. */
#define TV_AU(W) vreinterpretq_u##W##_u8(TV_HALFQ(a, h))
#define TV_AS(W) vreinterpretq_s##W##_u8(TV_HALFQ(a, h))
#define TV_CU(W) vreinterpretq_u##W##_u8(TV_HALFQ(count, h))

/* A common count n (unsigned 64-bit) as the signed shift of every lane:
 * left by min(n, W), or right by it. */
static inline int tv_clamp_count(uint64_t n, int w) { return n > (uint64_t)w ? w : (int)n; }
#define TV_LEFT(W, n) vdupq_n_s##W((int##W##_t)tv_clamp_count((n), W))
#define TV_RIGHT(W, n) vdupq_n_s##W((int##W##_t)-tv_clamp_count((n), W))
#define TV_SHL_N(W, n) vshlq_u##W(TV_AU(W), TV_LEFT(W, n))
#define TV_SHR_N(W, n) vshlq_u##W(TV_AU(W), TV_RIGHT(W, n))
#define TV_SAR_N(W, n) vshlq_s##W(TV_AS(W), TV_RIGHT(W, n))

/* Per-lane counts: each shifts by min(count, W), which is its lane's
 * x86 result (0, or the sign fill) for every count from W up. Without a
 * 64-bit minimum, a logical shift of 64-bit lanes clears instead the
 * lanes whose count is 64 or more, which is one instruction shorter. */
static inline uint16x8_t tv_min_width16(uint16x8_t c) { return vminq_u16(c, vdupq_n_u16(16)); }
static inline uint32x4_t tv_min_width32(uint32x4_t c) { return vminq_u32(c, vdupq_n_u32(32)); }
static inline uint64x2_t tv_min_width64(uint64x2_t c) {
  uint64x2_t w = vdupq_n_u64(64);
  return vbslq_u64(vcgtq_u64(c, w), w, c);
}
#define TV_LANE_LEFT(W) vreinterpretq_s##W##_u##W(tv_min_width##W(TV_CU(W)))
#define TV_LANE_RIGHT(W) vnegq_s##W(TV_LANE_LEFT(W))
#define TV_SAR_V(W) vshlq_s##W(TV_AS(W), TV_LANE_RIGHT(W))
#define TV_SHL_V(W) TV_SHL_V##W
#define TV_SHR_V(W) TV_SHR_V##W
#define TV_SHL_V16 vshlq_u16(TV_AU(16), TV_LANE_LEFT(16))
#define TV_SHR_V16 vshlq_u16(TV_AU(16), TV_LANE_RIGHT(16))
#define TV_SHL_V32 vshlq_u32(TV_AU(32), TV_LANE_LEFT(32))
#define TV_SHR_V32 vshlq_u32(TV_AU(32), TV_LANE_RIGHT(32))
#define TV_IN_RANGE64 vcleq_u64(TV_CU(64), vdupq_n_u64(63))
#define TV_SHL_V64 vandq_u64(vshlq_u64(TV_AU(64), vreinterpretq_s64_u64(TV_CU(64))), TV_IN_RANGE64)
#define TV_SHR_V64 vandq_u64(vshlq_u64(TV_AU(64), vnegq_s64(vreinterpretq_s64_u64(TV_CU(64)))), TV_IN_RANGE64)

/* _mm256_<op>_epi<W>, _mm256_mask_<op>_epi<W> and _mm256_maskz_<op>_epi<W>
 * from one expression q of half h; X is the count parameter, XM its type
 * in the masked forms where x86 declares it differently. */
#define TV_SHIFT_FORMS(op, W, X, XM, q)                                      \
  TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_##op##_epi##W, q, __m256i a, X)  \
  TV_N256_MASK(TV_NEON256, __m256i, op##_epi##W, TV_SK##W, W, q, __m256i a, XM) \
  TV_N256_MASKZ(TV_NEON256, __m256i, op##_epi##W, TV_SK##W, W, q, __m256i a, XM)

#define TV_SHIFTS(W)                                                         \
  TV_SHIFT_FORMS(slli, W, int imm, unsigned int imm, TV_SHL_N(W, (uint32_t)imm)) \
  TV_SHIFT_FORMS(srli, W, int imm, unsigned int imm, TV_SHR_N(W, (uint32_t)imm)) \
  TV_SHIFT_FORMS(srai, W, int imm, unsigned int imm, TV_SAR_N(W, (uint32_t)imm)) \
  TV_SHIFT_FORMS(sll, W, __m128i count, __m128i count, TV_SHL_N(W, count.__u64[0])) \
  TV_SHIFT_FORMS(srl, W, __m128i count, __m128i count, TV_SHR_N(W, count.__u64[0])) \
  TV_SHIFT_FORMS(sra, W, __m128i count, __m128i count, TV_SAR_N(W, count.__u64[0])) \
  TV_SHIFT_FORMS(sllv, W, __m256i count, __m256i count, TV_SHL_V(W))         \
  TV_SHIFT_FORMS(srlv, W, __m256i count, __m256i count, TV_SHR_V(W))         \
  TV_SHIFT_FORMS(srav, W, __m256i count, __m256i count, TV_SAR_V(W))
TV_SHIFTS(16)
TV_SHIFTS(32)
TV_SHIFTS(64)
