/* 256-bit permutes by index vectors: permutexvar (one source, index
 * first), permutevar8x32, permutex2var (two sources) with its three
 * masked forms, the in-lane permutevar_ps/pd and the byte shuffle.
 * Only the index bits that choose a lane (and, for two sources, the next
 * bit) are read; every higher bit is ignored.
 *
 * The half-precision forms move 16-bit lanes bit for bit and exist only
 * as SVE forms. */
#include "permute_common.h"

#define TV_XVAR(idx, a, W) TV_PICK1(W, TV_LDW(W, a), TV_LDW(W, idx))
#define TV_X2VAR(a, idx, b, W) TV_PICK2(W, TV_LDW(W, a), TV_LDW(W, idx), TV_LDW(W, b))

TV_SVE256(__m256h, _mm256_permutexvar_ph, (__m256i idx, __m256h a)) {
  return TV_STW(16, TV_XVAR(idx, a, 16));
}
TV_SVE256(__m256h, _mm256_permutex2var_ph, (__m256h a, __m256i idx, __m256h b)) {
  return TV_STW(16, TV_X2VAR(a, idx, b, 16));
}

/* libtrovec512 exports the NEON forms of those below (neon256/perm_cross.c). */
#if !TV_BUILD_512
/* permutexvar(idx, a): lane i = a[idx[i] & (lanes - 1)]. The byte form
 * zero-masks inline, the others through their unmasked export. */
#define TV_PERMUTEXVAR(T, sfx, W)                                            \
  TV_P_PLAIN(T, _mm256_permutexvar_##sfx, W, (__m256i idx, T a), TV_XVAR(idx, a, W)) \
  TV_P_MASK(T, _mm256_mask_permutexvar_##sfx, W, (__m256i idx, T a), TV_XVAR(idx, a, W))
TV_PERMUTEXVAR(__m256i, epi8, 8)
TV_PERMUTEXVAR(__m256i, epi16, 16)
TV_PERMUTEXVAR(__m256i, epi32, 32)
TV_PERMUTEXVAR(__m256i, epi64, 64)
TV_PERMUTEXVAR(__m256, ps, 32)
TV_PERMUTEXVAR(__m256d, pd, 64)
TV_P_MASKZ(__m256i, _mm256_maskz_permutexvar_epi8, 8, (__m256i idx, __m256i a), TV_XVAR(idx, a, 8))
#define TV_PERMUTEXVAR_Z(T, sfx, W)                                          \
  TV_P_MASKZ_CALL(T, _mm256_maskz_permutexvar_##sfx, W, (__m256i idx, T a),  \
                  _mm256_permutexvar_##sfx, (idx, a))
TV_PERMUTEXVAR_Z(__m256i, epi16, 16)
TV_PERMUTEXVAR_Z(__m256i, epi32, 32)
TV_PERMUTEXVAR_Z(__m256i, epi64, 64)
TV_PERMUTEXVAR_Z(__m256, ps, 32)
TV_PERMUTEXVAR_Z(__m256d, pd, 64)

/* permutevar8x32(a, idx): lane i = a[idx[i] & 7]. */
TV_P_PLAIN(__m256i, _mm256_permutevar8x32_epi32, 32, (__m256i a, __m256i idx), TV_XVAR(idx, a, 32))
TV_P_PLAIN(__m256, _mm256_permutevar8x32_ps, 32, (__m256 a, __m256i idx), TV_XVAR(idx, a, 32))

/* permutex2var(a, idx, b). Write-masked forms keep a (mask) or idx
 * (mask2, bit for bit also for ps and pd) where the mask bit is clear. */
#define TV_PERMUTEX2VAR(T, sfx, W)                                           \
  TV_P_PLAIN(T, _mm256_permutex2var_##sfx, W, (T a, __m256i idx, T b), TV_X2VAR(a, idx, b, W)) \
  TV_SVE_FORM(T, _mm256_mask_permutex2var_##sfx, (T a, TV_K##W k, __m256i idx, T b)) { \
    return TV_STW(W, TV_MERGEW(W, k, TV_X2VAR(a, idx, b, W), TV_LDW(W, a)));    \
  }                                                                          \
  TV_SVE_FORM(T, _mm256_mask2_permutex2var_##sfx, (T a, __m256i idx, TV_K##W k, T b)) { \
    return TV_STW(W, TV_MERGEW(W, k, TV_X2VAR(a, idx, b, W), TV_LDW(W, idx)));  \
  }
TV_PERMUTEX2VAR(__m256i, epi8, 8)
TV_PERMUTEX2VAR(__m256i, epi16, 16)
TV_PERMUTEX2VAR(__m256i, epi32, 32)
TV_PERMUTEX2VAR(__m256i, epi64, 64)
TV_PERMUTEX2VAR(__m256, ps, 32)
TV_PERMUTEX2VAR(__m256d, pd, 64)
TV_P_MASKZ(__m256i, _mm256_maskz_permutex2var_epi8, 8, (__m256i a, __m256i idx, __m256i b),
           TV_X2VAR(a, idx, b, 8))
#define TV_PERMUTEX2VAR_Z(T, sfx, W)                                         \
  TV_P_MASKZ_CALL(T, _mm256_maskz_permutex2var_##sfx, W, (T a, __m256i idx, T b), \
                  _mm256_permutex2var_##sfx, (a, idx, b))
TV_PERMUTEX2VAR_Z(__m256i, epi16, 16)
TV_PERMUTEX2VAR_Z(__m256i, epi32, 32)
TV_PERMUTEX2VAR_Z(__m256i, epi64, 64)
TV_PERMUTEX2VAR_Z(__m256, ps, 32)
TV_PERMUTEX2VAR_Z(__m256d, pd, 64)

/* In-lane control permutes: permutevar_ps lane i = a[4 (i >= 4) + (b[i]
 * & 3)]; permutevar_pd lane i = a[2 (i >> 1) + bit 1 of b[i]]. */
#define TV_VAR_PS(a, b)                                                      \
  svtbl_u32(TV_LDW(32, a), svorr_u32_x(TV_PG256(32), TV_AND(32, TV_LDW(32, b), 3), \
                                      TV_AND(32, TV_IOTA(32), 4)))
#define TV_VAR_PD(a, b)                                                      \
  svtbl_u64(TV_LDW(64, a), svorr_u64_x(TV_PG256(64), TV_AND(64, svlsr_n_u64_x(TV_PG256(64), TV_LDW(64, b), 1), 1), \
                                      TV_AND(64, TV_IOTA(64), 2)))
#define TV_VAR_FORMS(T, sfx, W, EXPR)                                        \
  TV_P_PLAIN(T, _mm256_permutevar_##sfx, W, (T a, __m256i b), EXPR)          \
  TV_P_MASK(T, _mm256_mask_permutevar_##sfx, W, (T a, __m256i b), EXPR)      \
  TV_P_MASKZ(T, _mm256_maskz_permutevar_##sfx, W, (T a, __m256i b), EXPR)
TV_VAR_FORMS(__m256, ps, 32, TV_VAR_PS(a, b))
TV_VAR_FORMS(__m256d, pd, 64, TV_VAR_PD(a, b))

/* Byte shuffle: lane i = 0 where bit 7 of b[i] is set, else a[16 (i >=
 * 16) + (b[i] & 15)]; a set bit 7 leaves an index of 128 or more, which
 * reads 0. */
#define TV_SHUFFLE8(a, b)                                                    \
  svtbl_u8(TV_LDW(8, a), svorr_u8_x(TV_PG256(8), TV_AND(8, TV_LDW(8, b), 0x8F), \
                                   TV_AND(8, TV_IOTA(8), 16)))
TV_P_PLAIN(__m256i, _mm256_shuffle_epi8, 8, (__m256i a, __m256i b), TV_SHUFFLE8(a, b))
TV_P_MASK(__m256i, _mm256_mask_shuffle_epi8, 8, (__m256i a, __m256i b), TV_SHUFFLE8(a, b))
TV_P_MASKZ(__m256i, _mm256_maskz_shuffle_epi8, 8, (__m256i a, __m256i b), TV_SHUFFLE8(a, b))
#endif
