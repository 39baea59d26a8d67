/* 256-bit horizontal and alternating forms. The concatenation a:b is
 * split into its even and odd elements, combined, and one table lookup
 * puts each 128-bit lane's pair results of a before those of b (x86 works
 * per 128-bit lane). The double forms transpose instead.
 *
 * Not part of libtrovec512 until its NEON forms exist (the even/odd split
 * spans the whole register, which holds only one value at 256 bits). */
#include "int_common.h"

#if !TV_BUILD_512

static const uint16_t g_hpair256_epi16[16] = {0, 1, 2, 3, 8, 9, 10, 11,
                                              4, 5, 6, 7, 12, 13, 14, 15};
static const uint32_t g_hpair256_epi32[8] = {0, 1, 4, 5, 2, 3, 6, 7};

#define TV_HORIZONTAL(name, sfx, usfx, type, table, combine)                 \
  TV_SVE256(type, name, (type a, type b)) {                                  \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    TV_SV_##sfx even = svuzp1_##sfx(va, vb), odd = svuzp2_##sfx(va, vb);     \
    (void)pg;                                                                \
    TV_SV_##sfx sums = combine;                                              \
    return TV_VALUE(type, sfx, svtbl_##sfx(sums, svld1_##usfx(TV_PG(usfx), table))); \
  }
TV_HORIZONTAL(_mm256_hadd_epi16, s16, u16, __m256i, g_hpair256_epi16, svadd_s16_x(pg, even, odd))
TV_HORIZONTAL(_mm256_hadds_epi16, s16, u16, __m256i, g_hpair256_epi16, svqadd_s16(even, odd))
TV_HORIZONTAL(_mm256_hsub_epi16, s16, u16, __m256i, g_hpair256_epi16, svsub_s16_x(pg, even, odd))
TV_HORIZONTAL(_mm256_hsubs_epi16, s16, u16, __m256i, g_hpair256_epi16, svqsub_s16(even, odd))
TV_HORIZONTAL(_mm256_hadd_epi32, s32, u32, __m256i, g_hpair256_epi32, svadd_s32_x(pg, even, odd))
TV_HORIZONTAL(_mm256_hsub_epi32, s32, u32, __m256i, g_hpair256_epi32, svsub_s32_x(pg, even, odd))
TV_HORIZONTAL(_mm256_hadd_ps, f32, u32, __m256, g_hpair256_epi32, svadd_f32_x(pg, even, odd))
TV_HORIZONTAL(_mm256_hsub_ps, f32, u32, __m256, g_hpair256_epi32, svsub_f32_x(pg, even, odd))

/* (a0, b0, a2, b2) and (a1, b1, a3, b3): sums take the odd element first. */
TV_SVE256(__m256d, _mm256_hadd_pd, (__m256d a, __m256d b)) {
  svfloat64_t va = TV_LD(f64, &a), vb = TV_LD(f64, &b);
  return TV_VALUE(__m256d, f64, svadd_f64_x(TV_PG(f64), svtrn2_f64(va, vb), svtrn1_f64(va, vb)));
}
TV_SVE256(__m256d, _mm256_hsub_pd, (__m256d a, __m256d b)) {
  svfloat64_t va = TV_LD(f64, &a), vb = TV_LD(f64, &b);
  return TV_VALUE(__m256d, f64, svsub_f64_x(TV_PG(f64), svtrn1_f64(va, vb), svtrn2_f64(va, vb)));
}

/* a - b in even lanes, a + b in odd lanes. */
#define TV_ADDSUB(name, sfx, type, bits)                                     \
  TV_SVE256(type, name, (type a, type b)) {                                  \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    svbool_t odd = svzip1_b##bits(svpfalse_b(), pg);                         \
    return TV_VALUE(type, sfx, svsel_##sfx(odd, svadd_##sfx##_x(pg, va, vb), \
                                           svsub_##sfx##_x(pg, va, vb)));    \
  }
TV_ADDSUB(_mm256_addsub_ps, f32, __m256, 32)
TV_ADDSUB(_mm256_addsub_pd, f64, __m256d, 64)

#endif
