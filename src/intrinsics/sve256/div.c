/* 256-bit division. Integers truncate toward zero; x86 has no instruction
 * and leaves division by zero and overflow open: here a zero divisor gives
 * 0 and the minimum divided by -1 gives the minimum (the SVE divide's own
 * results), and no lane traps. 8- and 16-bit lanes are divided in 32-bit
 * lanes, 8 at a time, and narrowed on the store. Floating-point division
 * is the SVE divide under the caller's FPCR.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "tv_sve256.h"

#if !TV_BUILD_512

/* `groups` groups of 8 elements widened with ld, divided, narrowed by st. */
#define TV_DIV_NARROW(name, groups, step, sfx, ld, st)                       \
  TV_SVE256(__m256i, name, (__m256i a, __m256i b)) {                         \
    svbool_t p8 = svptrue_pat_b32(SV_VL8);                                   \
    __m256i r;                                                               \
    for (int g = 0; g < groups; g++) {                                       \
      TV_SV_##sfx q = svdiv_##sfx##_x(p8, ld(p8, (const void *)(a.__u8 + g * step)), \
                                      ld(p8, (const void *)(b.__u8 + g * step))); \
      st(p8, (void *)(r.__u8 + g * step), q);                                \
    }                                                                        \
    return r;                                                                \
  }
TV_DIV_NARROW(_mm256_div_epi8, 4, 8, s32, svld1sb_s32, svst1b_s32)
TV_DIV_NARROW(_mm256_div_epu8, 4, 8, u32, svld1ub_u32, svst1b_u32)
TV_DIV_NARROW(_mm256_div_epi16, 2, 16, s32, svld1sh_s32, svst1h_s32)
TV_DIV_NARROW(_mm256_div_epu16, 2, 16, u32, svld1uh_u32, svst1h_u32)

#define TV_DIV(name, type, sfx)                                              \
  TV_SVE256(type, name, (type a, type b)) {                                  \
    return TV_VALUE(type, sfx, svdiv_##sfx##_x(TV_PG(sfx), TV_LD(sfx, &a), TV_LD(sfx, &b))); \
  }
TV_DIV(_mm256_div_epi32, __m256i, s32)
TV_DIV(_mm256_div_epu32, __m256i, u32)
TV_DIV(_mm256_div_epi64, __m256i, s64)
TV_DIV(_mm256_div_epu64, __m256i, u64)
TV_DIV(_mm256_div_ps, __m256, f32)
TV_DIV(_mm256_div_pd, __m256d, f64)

/* Write-masked: every lane divided, then selected against src; zero-masked:
 * divided under the lane predicate with zeroing. */
#define TV_DIV_MASKED(op, type, mtype, sfx)                                  \
  TV_SVE256(type, _mm256_mask_##op, (type src, mtype k, type a, type b)) {   \
    svbool_t pk = MaskToPredicate2(k, TV_W_##sfx);                           \
    TV_SV_##sfx q = svdiv_##sfx##_x(TV_PG(sfx), TV_LD(sfx, &a), TV_LD(sfx, &b)); \
    return TV_VALUE(type, sfx, TV_MERGE(sfx, pk, q, TV_LD(sfx, &src)));      \
  }                                                                          \
  TV_SVE256(type, _mm256_maskz_##op, (mtype k, type a, type b)) {            \
    svbool_t pk = MaskToPredicate2(k, TV_W_##sfx);                           \
    return TV_VALUE(type, sfx, svdiv_##sfx##_z(pk, TV_LD(sfx, &a), TV_LD(sfx, &b))); \
  }
TV_DIV_MASKED(div_ps, __m256, __mmask8, f32)
TV_DIV_MASKED(div_pd, __m256d, __mmask8, f64)

#endif
