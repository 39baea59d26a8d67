/* Integer compares named by their predicate, to mask: one lane compare,
 * the lane-bit table and a horizontal add. Not-equal (and less-or-equal
 * on bytes) complement another compare's export within the lane count;
 * the merge forms AND the unmasked export's result with k. */
#include "tv_mask128.h"

#define TV_KMASK_8 __mmask16
#define TV_KMASK_16 __mmask8
#define TV_KMASK_32 __mmask8
#define TV_KMASK_64 __mmask8
/* All lane bits of a width. */
#define TV_LANE_BITS_8 0xFFFFu
#define TV_LANE_BITS_16 0xFFu
#define TV_LANE_BITS_32 0xFu
#define TV_LANE_BITS_64 0x3u

/* name(a, b) = lanes where rel(x, y) holds; rel is a NEON compare. */
#define TV_NAMED(p, t, view, w, rel, x, y)                                   \
  TROVEC_API TV_KMASK_##w _mm_cmp##p##_##t##_mask(__m128i a, __m128i b) {    \
    return (TV_KMASK_##w)LaneMaskToMask(                                     \
        tv_q_u8(tv_m128_u##w(rel(tv_q_##view(x), tv_q_##view(y)))), w);      \
  }
/* name(a, b) = NOT of the export `of`, within the lane count. */
#define TV_NAMED_NOT(p, t, w, of)                                            \
  TROVEC_API TV_KMASK_##w _mm_cmp##p##_##t##_mask(__m128i a, __m128i b) {    \
    return (TV_KMASK_##w)(~(unsigned)_mm_cmp##of##_##t##_mask(a, b) & TV_LANE_BITS_##w); \
  }
#define TV_NAMED_MERGE(p, t, w)                                              \
  TROVEC_API TV_KMASK_##w _mm_mask_cmp##p##_##t##_mask(TV_KMASK_##w k, __m128i a, __m128i b) { \
    return k & _mm_cmp##p##_##t##_mask(a, b);                                \
  }

/* le is b >= a, except on bytes, where it is NOT gt. */
#define TV_NAMED_LE_8(t, view) TV_NAMED_NOT(le, t, 8, gt)
#define TV_NAMED_LE_16(t, view) TV_NAMED(le, t, view, 16, vcgeq_##view, b, a)
#define TV_NAMED_LE_32(t, view) TV_NAMED(le, t, view, 32, vcgeq_##view, b, a)
#define TV_NAMED_LE_64(t, view) TV_NAMED(le, t, view, 64, vcgeq_##view, b, a)

#define TV_NAMED_ALL(t, view, w)                                             \
  TV_NAMED(eq, t, view, w, vceqq_##view, a, b)                               \
  TV_NAMED(ge, t, view, w, vcgeq_##view, a, b)                               \
  TV_NAMED(gt, t, view, w, vcgtq_##view, a, b)                               \
  TV_NAMED(lt, t, view, w, vcgtq_##view, b, a)                               \
  TV_NAMED_LE_##w(t, view)                                                   \
  TV_NAMED_NOT(neq, t, w, eq)                                                \
  TV_NAMED_MERGE(eq, t, w)                                                   \
  TV_NAMED_MERGE(ge, t, w)                                                   \
  TV_NAMED_MERGE(gt, t, w)                                                   \
  TV_NAMED_MERGE(lt, t, w)                                                   \
  TV_NAMED_MERGE(le, t, w)                                                   \
  TV_NAMED_MERGE(neq, t, w)
TV_NAMED_ALL(epi8, s8, 8)
TV_NAMED_ALL(epu8, u8, 8)
TV_NAMED_ALL(epi16, s16, 16)
TV_NAMED_ALL(epu16, u16, 16)
TV_NAMED_ALL(epi32, s32, 32)
TV_NAMED_ALL(epu32, u32, 32)
TV_NAMED_ALL(epi64, s64, 64)
TV_NAMED_ALL(epu64, u64, 64)
