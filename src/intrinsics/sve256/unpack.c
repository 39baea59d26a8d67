/* 256-bit unpacks: per 128-bit lane, the elements of the lane's upper
 * (hi) or lower (lo) 64 bits of a and b interleaved, a's first. The two
 * chosen quarters of each operand are gathered into its low 128 bits and
 * the two interleaved (ZIP1); 64-bit lanes interleave directly (TRN1 for
 * lo, TRN2 for hi). Masked forms are computed inline. */
#include "permute_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/shuffle_lanes.c, perm_cross.c). */
#if !TV_BUILD_512

/* Quarters 0 and 2 (lo) or 1 and 3 (hi) of v in its low 128 bits. */
static inline svuint64_t quarters(svuint64_t v, unsigned hi) {
  return svtbl_u64(v, svadd_n_u64_x(TV_PG256(64), svindex_u64(0, 2), hi));
}
#define TV_ZIP(W, a, b, hi)                                                  \
  svzip1_u##W(svreinterpret_u##W##_u64(quarters(TV_LDW(64, a), hi)),          \
              svreinterpret_u##W##_u64(quarters(TV_LDW(64, b), hi)))
#define TV_ZIP_lo8(a, b) TV_ZIP(8, a, b, 0)
#define TV_ZIP_hi8(a, b) TV_ZIP(8, a, b, 1)
#define TV_ZIP_lo16(a, b) TV_ZIP(16, a, b, 0)
#define TV_ZIP_hi16(a, b) TV_ZIP(16, a, b, 1)
#define TV_ZIP_lo32(a, b) TV_ZIP(32, a, b, 0)
#define TV_ZIP_hi32(a, b) TV_ZIP(32, a, b, 1)
#define TV_ZIP_lo64(a, b) svtrn1_u64(TV_LDW(64, a), TV_LDW(64, b))
#define TV_ZIP_hi64(a, b) svtrn2_u64(TV_LDW(64, a), TV_LDW(64, b))

#define TV_UNPACK(T, sfx, W, half)                                           \
  TV_P_PLAIN(T, _mm256_unpack##half##_##sfx, W, (T a, T b), TV_ZIP_##half##W(a, b)) \
  TV_P_MASK(T, _mm256_mask_unpack##half##_##sfx, W, (T a, T b), TV_ZIP_##half##W(a, b)) \
  TV_P_MASKZ(T, _mm256_maskz_unpack##half##_##sfx, W, (T a, T b), TV_ZIP_##half##W(a, b))
#define TV_UNPACKS(T, sfx, W) TV_UNPACK(T, sfx, W, lo) TV_UNPACK(T, sfx, W, hi)
TV_UNPACKS(__m256i, epi8, 8)
TV_UNPACKS(__m256i, epi16, 16)
TV_UNPACKS(__m256i, epi32, 32)
TV_UNPACKS(__m256i, epi64, 64)
TV_UNPACKS(__m256, ps, 32)
TV_UNPACKS(__m256d, pd, 64)
#endif
