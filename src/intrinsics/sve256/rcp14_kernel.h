/* x86's rcp14 estimate of one SVE vector under pg, bit for bit, shared
 * by the 256-bit and 512-bit forms: rcp14_ps(pg, a), rcp14_pd(pg, a).
 * The method and table are tv_recip14.h's (the NEON form); here the rows
 * come from one gather, a denormal is normalised by its leading-zero
 * count, and the significand is computed in the lane's own width. Only
 * integer instructions touch the lanes; FPCR.FZ flushes denormal inputs
 * and results as there. */
#ifndef TV_RCP14_KERNEL_H
#define TV_RCP14_KERNEL_H

#include <arm_sve.h>
#include "tv_recip14.h"

static inline svuint32_t tv_rcp14_rows_32(svbool_t pg, svuint32_t seg) {
  return svld1_gather_u32index_u32(pg, g_rcp14_segments, seg);
}
static inline svuint64_t tv_rcp14_rows_64(svbool_t pg, svuint64_t seg) {
  return svld1uw_gather_u64index_u64(pg, g_rcp14_segments, seg);
}

/* W: lane bits, M: fraction bits, Q: bias * 2 - 2, the exponent whose
 * results still have exponent field 0 (see tv_recip14.h). */
#define TV_RCP14_SVE(sfx, W, M, Q)                                           \
  static inline svfloat##W##_t rcp14_##sfx(svbool_t pg, svfloat##W##_t a) {  \
    typedef uint##W##_t u_t;                                                 \
    typedef int##W##_t s_t;                                                  \
    const u_t sign = (u_t)1 << (W - 1), inf = (((u_t)1 << (W - 1 - M)) - 1) << M; \
    u_t fz = tv_rcp14_fz();                                                  \
    svuint##W##_t b = svreinterpret_u##W(a);                                 \
    svuint##W##_t mag = svand_x(pg, b, (u_t)~sign);                          \
    /* a denormal moves up until its leading one is the hidden bit, and    \
     * its exponent down as far (zero ends far below the clamp) */           \
    svuint##W##_t up = svqsub(svclz_x(pg, mag), (u_t)(W - 1 - M));          \
    svint##W##_t n = svreinterpret_s##W(                                     \
        svsub_x(pg, svlsl_x(pg, mag, up), svlsl_x(pg, up, (u_t)M)));         \
    n = svmax_x(pg, n, (s_t)(-((s_t)3 << M)));                               \
    svuint##W##_t f = svand_x(pg, svreinterpret_u##W(n), ((u_t)1 << M) - 1); \
    svuint##W##_t row = tv_rcp14_rows_##W(pg, svlsr_x(pg, f, (u_t)(M - 6))); \
    svuint##W##_t step = svand_x(pg, svlsr_x(pg, f, (u_t)(M - 18)), (u_t)~(u_t)3); \
    svuint##W##_t y = svmls_x(pg, svand_x(pg, row, (u_t)~(u_t)1023),         \
                              svand_x(pg, row, (u_t)1023), step);            \
    svuint##W##_t sig = svlsl_x(pg, svlsr_x(pg, y, (u_t)11), (u_t)(M - 16)); \
    sig = svsel(svcmpeq(pg, f, (u_t)0), svdup_u##W((u_t)1 << (M + 1)), sig); \
    svint##W##_t d = svsub_x(pg, svasr_x(pg, n, (u_t)M), (s_t)(Q));         \
    svuint##W##_t r = svadd_x(                                               \
        pg, svlsr_x(pg, sig, svreinterpret_u##W(svmax_x(pg, d, (s_t)0))),    \
        svlsl_x(pg, svreinterpret_u##W(svmax_x(pg, svneg_x(pg, d), (s_t)0)), (u_t)M)); \
    r = svmin_x(pg, r, inf);                                                 \
    /* under FZ a denormal input gives infinity, a denormal result zero */   \
    r = svsel(svcmplt(pg, mag, fz << M), svdup_u##W(inf), r);                \
    r = svsel(svcmplt(pg, r, fz << M), svdup_u##W(0), r);                    \
    /* infinities give zero, NaNs their quiet form */                        \
    svuint##W##_t special = svsel(svcmpgt(pg, mag, inf),                     \
                                  svorr_x(pg, b, (u_t)1 << (M - 1)), svdup_u##W(0)); \
    r = svsel(svcmpge(pg, mag, inf), special, r);                            \
    return svreinterpret_f##W(svorr_x(pg, r, svand_x(pg, b, sign)));         \
  }
TV_RCP14_SVE(ps, 32, 23, 252)
TV_RCP14_SVE(pd, 64, 52, 2044)
#undef TV_RCP14_SVE

#endif
