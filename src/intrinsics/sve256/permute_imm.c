/* 256-bit permutes and shuffles by an immediate of 2-bit (or 1-bit)
 * fields: permute4x64 and permutex on 64-bit lanes, permute_ps and
 * shuffle_epi32 within each 128-bit lane, permute_pd, shuffle_ps,
 * shuffle_pd and the half-word shuffles. The immediate is broadcast,
 * shifted per lane to its field and used as a lookup index; bits beyond
 * the fields named are ignored. */
#include "permute_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/shuffle_lanes.c, perm_cross.c). */
#if !TV_BUILD_512

/* 64-bit lane i = a[(imm >> 2i) & 3]; the immediate sign-extended. */
#define TV_X64(a, imm)                                                       \
  svtbl_u64(TV_LDW(64, a), TV_AND(64, TV_SHR(64, svdup_n_u64((uint64_t)(int64_t)(imm)), svindex_u64(0, 2)), 3))
TV_P_PLAIN(__m256i, _mm256_permute4x64_epi64, 64, (__m256i a, int imm), TV_X64(a, imm))
TV_P_PLAIN(__m256d, _mm256_permute4x64_pd, 64, (__m256d a, int imm), TV_X64(a, imm))
#define TV_PERMUTEX(T, sfx)                                                  \
  TV_P_PLAIN(T, _mm256_permutex_##sfx, 64, (T a, int imm), TV_X64(a, imm))   \
  TV_P_MASK(T, _mm256_mask_permutex_##sfx, 64, (T a, int imm), TV_X64(a, imm)) \
  TV_P_MASKZ(T, _mm256_maskz_permutex_##sfx, 64, (T a, int imm), TV_X64(a, imm))
TV_PERMUTEX(__m256i, epi64)
TV_PERMUTEX(__m256d, pd)

/* 32-bit lane i: field i & 3 of the immediate, within the lane's 128-bit
 * half (4 added in lanes 4 to 7). */
static inline svuint32_t fields32(int imm) {
  svuint32_t i = TV_IOTA(32);
  svuint32_t shift = svlsl_n_u32_x(TV_PG256(32), TV_AND(32, i, 3), 1);
  return svorr_u32_x(TV_PG256(32), TV_AND(32, TV_SHR(32, svdup_n_u32((uint32_t)imm), shift), 3),
                     TV_AND(32, i, 4));
}
#define TV_P32(a, imm) svtbl_u32(TV_LDW(32, a), fields32(imm))
#define TV_P32_FORMS(T, name)                                                \
  TV_P_PLAIN(T, _mm256_##name, 32, (T a, int imm), TV_P32(a, imm))           \
  TV_P_MASK(T, _mm256_mask_##name, 32, (T a, int imm), TV_P32(a, imm))       \
  TV_P_MASKZ(T, _mm256_maskz_##name, 32, (T a, int imm), TV_P32(a, imm))
TV_P32_FORMS(__m256, permute_ps)
TV_P32_FORMS(__m256i, shuffle_epi32)

/* shuffle_ps: lanes 0, 1 (and 4, 5) from a, lanes 2, 3 (and 6, 7) from b,
 * with the same index vector. */
TV_SVE_FORM(__m256, _mm256_shuffle_ps, (__m256 a, __m256 b, int imm)) {
  svuint32_t idx = fields32(imm);
  svbool_t from_a = svcmpeq_n_u32(TV_PG256(32), TV_AND(32, TV_IOTA(32), 2), 0);
  return TV_STW(32, svsel_u32(from_a, svtbl_u32(TV_LDW(32, a), idx), svtbl_u32(TV_LDW(32, b), idx)));
}
TV_P_MASK_CALL(__m256, _mm256_mask_shuffle_ps, 32, (__m256 a, __m256 b, int imm),
               _mm256_shuffle_ps, (a, b, imm))
TV_P_MASKZ_CALL(__m256, _mm256_maskz_shuffle_ps, 32, (__m256 a, __m256 b, int imm),
                _mm256_shuffle_ps, (a, b, imm))

/* 64-bit lane i: element (i & 2) + bit i of the immediate. */
static inline svuint64_t pair_bits(int imm) {
  svuint64_t i = TV_IOTA(64);
  return svorr_u64_x(TV_PG256(64), TV_AND(64, TV_SHR(64, svdup_n_u64((unsigned)imm & 0xFF), i), 1),
                     TV_AND(64, i, 2));
}
#define TV_PD(a, imm) svtbl_u64(TV_LDW(64, a), pair_bits(imm))
TV_P_PLAIN(__m256d, _mm256_permute_pd, 64, (__m256d a, int imm), TV_PD(a, imm))
TV_P_MASK(__m256d, _mm256_mask_permute_pd, 64, (__m256d a, int imm), TV_PD(a, imm))
TV_P_MASKZ(__m256d, _mm256_maskz_permute_pd, 64, (__m256d a, int imm), TV_PD(a, imm))

/* shuffle_pd: even lanes from a, odd lanes from b. */
TV_SVE_FORM(__m256d, _mm256_shuffle_pd, (__m256d a, __m256d b, int imm)) {
  svuint64_t idx = pair_bits(imm);
  svbool_t from_a = svcmpeq_n_u64(TV_PG256(64), TV_AND(64, TV_IOTA(64), 1), 0);
  return TV_STW(64, svsel_u64(from_a, svtbl_u64(TV_LDW(64, a), idx), svtbl_u64(TV_LDW(64, b), idx)));
}
TV_P_MASK_CALL(__m256d, _mm256_mask_shuffle_pd, 64, (__m256d a, __m256d b, int imm),
               _mm256_shuffle_pd, (a, b, imm))
TV_P_MASKZ_CALL(__m256d, _mm256_maskz_shuffle_pd, 64, (__m256d a, __m256d b, int imm),
                _mm256_shuffle_pd, (a, b, imm))

/* Half-word shuffles: within each 128-bit lane, the upper (hi) or lower
 * (lo) four 16-bit elements take the fields of the immediate, the other
 * four stay. `upper` is 4 for the hi form, 0 for the lo form. */
static inline svuint16_t half_fields(int imm, unsigned upper) {
  svbool_t pg = TV_PG256(16);
  svuint16_t i = TV_IOTA(16);
  svuint16_t j = TV_AND(16, i, 7);
  svuint16_t shift = svlsl_n_u16_x(pg, TV_AND(16, j, 3), 1);
  svuint16_t field = TV_AND(16, TV_SHR(16, svdup_n_u16((uint16_t)imm), shift), 3);
  svuint16_t base = svadd_n_u16_x(pg, TV_AND(16, i, 8), upper);
  svbool_t moved = svcmpeq_n_u16(pg, TV_AND(16, j, 4), upper);
  return svsel_u16(moved, svadd_u16_x(pg, base, field), i);
}
#define TV_HALVES(a, imm, upper) svtbl_u16(TV_LDW(16, a), half_fields(imm, upper))
#define TV_HALF_FORMS(name, upper)                                           \
  TV_P_PLAIN(__m256i, _mm256_##name, 16, (__m256i a, int imm), TV_HALVES(a, imm, upper)) \
  TV_P_MASK(__m256i, _mm256_mask_##name, 16, (__m256i a, int imm), TV_HALVES(a, imm, upper)) \
  TV_P_MASKZ_CALL(__m256i, _mm256_maskz_##name, 16, (__m256i a, int imm), _mm256_##name, (a, imm))
TV_HALF_FORMS(shufflehi_epi16, 4)
TV_HALF_FORMS(shufflelo_epi16, 0)
#endif
