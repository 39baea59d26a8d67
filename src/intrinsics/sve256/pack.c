/* 256-bit saturating packs: packs narrows signed 16- or 32-bit lanes to
 * signed 8 or 16 bits, packus to unsigned, per 128-bit lane: result lane
 * L holds a's lane L narrowed, then b's lane L. Write-masked forms pack
 * inline; zero-masked forms call the unmasked export. */
#include "permute_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/pack_sat.c). */
#if !TV_BUILD_512

/* Clamp each W-bit signed lane to [lo, hi] and keep its low half. Result
 * lane i (of H bits) lies in 128-bit lane L = i / 2Q (Q = 128 / W source
 * lanes per 128-bit lane) and takes source lane L Q + (i mod Q) of a, or
 * of b when bit Q of i is set: the low half at half-lane index twice that. */
#define TV_PACK(name, W, H, lo, hi)                                          \
  static inline svuint##H##_t name##_v(__m256i a, __m256i b) {               \
    svbool_t pg = TV_PG256(W), ph = TV_PG256(H);                             \
    enum { Q = 128 / W };                                                    \
    svint##W##_t x = svld1_s##W(pg, (const int##W##_t *)&a);                 \
    svint##W##_t y = svld1_s##W(pg, (const int##W##_t *)&b);                 \
    x = svmax_n_s##W##_x(pg, svmin_n_s##W##_x(pg, x, hi), lo);                \
    y = svmax_n_s##W##_x(pg, svmin_n_s##W##_x(pg, y, hi), lo);                \
    svuint##H##_t i = TV_IOTA(H);                                            \
    svuint##H##_t lane = svorr_u##H##_x(ph, TV_AND(H, svlsr_n_u##H##_x(ph, i, 1), (uint##H##_t)~(Q - 1)), \
                                        TV_AND(H, i, Q - 1));                \
    svuint##H##_t idx = svlsl_n_u##H##_x(ph, lane, 1);                        \
    svbool_t from_b = svcmpne_n_u##H(ph, TV_AND(H, i, Q), 0);                 \
    return svsel_u##H(from_b, svtbl_u##H(svreinterpret_u##H##_s##W(y), idx),  \
                      svtbl_u##H(svreinterpret_u##H##_s##W(x), idx));         \
  }                                                                          \
  TV_P_PLAIN(__m256i, _mm256_##name, H, (__m256i a, __m256i b), name##_v(a, b)) \
  TV_P_MASK(__m256i, _mm256_mask_##name, H, (__m256i a, __m256i b), name##_v(a, b)) \
  TV_P_MASKZ_CALL(__m256i, _mm256_maskz_##name, H, (__m256i a, __m256i b), _mm256_##name, (a, b))
TV_PACK(packs_epi16, 16, 8, -128, 127)
TV_PACK(packs_epi32, 32, 16, -32768, 32767)
TV_PACK(packus_epi16, 16, 8, 0, 255)
TV_PACK(packus_epi32, 32, 16, 0, 65535)
#endif
