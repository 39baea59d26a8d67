/* Per-lane bit counts, 64-bit minimum and maximum, OR under its AVX-512
 * names and mask bits to lane masks. */
#include "ext_common.h"
#include "tv_mask128.h"

TROVEC_API __m128i _mm_lzcnt_epi32(__m128i a) { return tv_m128_u32(vclzq_u32(tv_q_u32(a))); }

/* Byte counts widened by pairwise additions, one per doubling. */
TROVEC_API __m128i _mm_popcnt_epi8(__m128i a) { return tv_m128_u8(vcntq_u8(tv_q_u8(a))); }
TROVEC_API __m128i _mm_popcnt_epi16(__m128i a) {
  return tv_m128_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a))));
}
TROVEC_API __m128i _mm_popcnt_epi32(__m128i a) {
  return tv_m128_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a)))));
}
TROVEC_API __m128i _mm_popcnt_epi64(__m128i a) {
  return tv_m128_u64(vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a))))));
}

#define TV_MINMAX64(name, view, op)                                          \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    return tv_m128_##view(op(tv_q_##view(a), tv_q_##view(b)));               \
  }
TV_MINMAX64(_mm_max_epi64, s64, tv_vmax_s64)
TV_MINMAX64(_mm_max_epu64, u64, tv_vmax_u64)
TV_MINMAX64(_mm_min_epi64, s64, tv_vmin_s64)
TV_MINMAX64(_mm_min_epu64, u64, tv_vmin_u64)

TROVEC_API __m128i _mm_or_epi32(__m128i a, __m128i b) {
  return tv_m128_u32(vorrq_u32(tv_q_u32(a), tv_q_u32(b)));
}
TROVEC_API __m128i _mm_or_epi64(__m128i a, __m128i b) {
  return tv_m128_u64(vorrq_u64(tv_q_u64(a), tv_q_u64(b)));
}

/* Lane i is all ones when bit i of k is set: the frame's mask-to-lane-mask
 * conversion. */
TROVEC_API __m128i _mm_movm_epi8(__mmask16 k) { return tv_m128_u8(MaskToLaneMask(k, 8)); }
#define TV_MOVM(w)                                                           \
  TROVEC_API __m128i _mm_movm_epi##w(__mmask8 k) { return tv_m128_u8(MaskToLaneMask(k, w)); }
TV_MOVM(16)
TV_MOVM(32)
TV_MOVM(64)
