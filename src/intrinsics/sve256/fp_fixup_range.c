/* 256-bit fixupimm, range and fpclass.
 *
 * fixupimm classifies each lane of b into one of eight tokens (quiet NaN,
 * signalling NaN, zero, +1.0, -infinity, +infinity, other negative, other
 * positive) and answers with the 4-bit code that c's lane holds at bit
 * 4 * token: a itself, b (tsrc), constants, or b made a quiet NaN.
 * A denormal b counts as zero, and passes as a zero of its own sign,
 * while FPCR.FZ (bit 24) is set, as x86 does while its denormals-are-zero
 * flag is. imm8 only
 * governs x86's exception reporting and is not read.
 *
 * range picks per lane by imm bits 0-1 (minimum, maximum, smaller or
 * larger magnitude), lets NaNs override (a signalling b, then a quiet b
 * or signalling a, then a quiet a), and sets the sign by imm bits 2-3
 * (a's, the pick's, clear, set); a signalling NaN comes back quiet, as
 * x86 returns it.
 *
 * fpclass ORs the classes imm8 selects into a lane mask. */
#include "shapes256.h"
#include "fixup_kernels.h"
#include "tv_tables.h"

/* The lanes whose bit in k is set are fixed up; the others keep r's. */
#define TV256_FIXUP(sfx, w, n, cstep)                                        \
  static inline TV256_T(sfx) fixup_##sfx(TV256_T(sfx) r, unsigned k, const TV256_T(sfx) *a, \
                                         const TV256_T(sfx) *b, const __m256i *c) { \
    int fz = (int)(tv_fpcr_read() >> 24 & 1);                                \
    for (int i = 0; i < n; i++)                                              \
      if (k >> i & 1) r.__u##w[i] = fixup_##w(a->__u##w[i], b->__u##w[i], c->__u32[cstep * i], fz); \
    return r;                                                                \
  }                                                                          \
  TV_HIDDEN TV256_T(sfx) _mm256_fixupimm_##sfx##_sve(TV256_T(sfx) a, TV256_T(sfx) b, __m256i c, \
                                                     int imm8) {             \
    (void)imm8;                                                              \
    return fixup_##sfx(a, ~0u, &a, &b, &c);                                  \
  }                                                                          \
  TV256_EXPORT(_mm256_fixupimm_##sfx, _mm256_fixupimm_##sfx##_sve)     \
  TV_HIDDEN TV256_T(sfx) _mm256_mask_fixupimm_##sfx##_sve(TV256_T(sfx) a, __mmask8 k, TV256_T(sfx) b, \
                                                          __m256i c, int imm8) { \
    (void)imm8;                                                              \
    return fixup_##sfx(a, k, &a, &b, &c);                                    \
  }                                                                          \
  TV256_EXPORT(_mm256_mask_fixupimm_##sfx, _mm256_mask_fixupimm_##sfx##_sve) \
  TV_HIDDEN TV256_T(sfx) _mm256_maskz_fixupimm_##sfx##_sve(__mmask8 k, TV256_T(sfx) a, TV256_T(sfx) b, \
                                                           __m256i c, int imm8) { \
    (void)imm8;                                                              \
    TV256_T(sfx) zero;                                                       \
    memset(&zero, 0, sizeof zero);                                           \
    return fixup_##sfx(zero, k, &a, &b, &c);                                 \
  }                                                                          \
  TV256_EXPORT(_mm256_maskz_fixupimm_##sfx, _mm256_maskz_fixupimm_##sfx##_sve)

/* range on unsigned views of the lanes. */
#define TV256_RANGE_BODY(sfx, w, quiet_bit)                                  \
  static inline TV256_V(sfx) range_##sfx(svbool_t pg, TV256_V(sfx) fa, TV256_V(sfx) fb, int imm) { \
    const uint##w##_t sign_bit = (uint##w##_t)1 << (w - 1);                  \
    const uint##w##_t quiet = quiet_bit;                                     \
    const uint##w##_t inf = (uint##w##_t)(sign_bit - 1) & ~(quiet * 2 - 1);  \
    svuint##w##_t a = TV256_ASU_##sfx(fa), b = TV256_ASU_##sfx(fb);          \
    svuint##w##_t am = svbic_x(pg, a, sign_bit), bm = svbic_x(pg, b, sign_bit); \
    svbool_t b_sign = svcmpne(pg, svand_x(pg, b, sign_bit), 0);              \
    svbool_t pick_a;                                                         \
    switch ((unsigned)imm & 3) {                                             \
      case 0: pick_a = svcmpeq(pg, TV256_ASU_##sfx(svmin_x(pg, fa, fb)), a); break; \
      case 1: pick_a = svcmpeq(pg, TV256_ASU_##sfx(svmax_x(pg, fa, fb)), a); break; \
      case 2:                                                                \
        pick_a = svorr_z(pg, svcmplt(pg, am, bm), svbic_z(pg, svcmpeq(pg, am, bm), b_sign)); \
        break;                                                               \
      default:                                                               \
        pick_a = svorr_z(pg, svcmpgt(pg, am, bm), svand_z(pg, svcmpeq(pg, am, bm), b_sign)); \
        break;                                                               \
    }                                                                        \
    svbool_t a_nan = svcmpgt(pg, am, inf), b_nan = svcmpgt(pg, bm, inf);     \
    svbool_t a_quiet = svcmpne(pg, svand_x(pg, a, quiet), 0);                \
    svbool_t b_quiet = svcmpne(pg, svand_x(pg, b, quiet), 0);                \
    svbool_t b_snan = svbic_z(pg, b_nan, b_quiet), a_snan = svbic_z(pg, a_nan, a_quiet); \
    svbool_t a_qnan = svand_z(pg, a_nan, a_quiet), b_qnan = svand_z(pg, b_nan, b_quiet); \
    /* the overrides, lowest priority first */                               \
    pick_a = svbic_z(pg, pick_a, a_qnan);                                    \
    pick_a = svorr_z(pg, pick_a, svorr_z(pg, b_qnan, a_snan));               \
    pick_a = svbic_z(pg, pick_a, b_snan);                                    \
    svuint##w##_t r = svsel(pick_a, a, b);                                   \
    r = svorr_m(svorr_z(pg, a_snan, b_snan), r, quiet);                      \
    switch ((unsigned)imm >> 2 & 3) {                                        \
      case 0: r = svorr_x(pg, svbic_x(pg, r, sign_bit), svand_x(pg, a, sign_bit)); break; \
      case 1: break;                                                         \
      case 2: r = svbic_x(pg, r, sign_bit); break;                           \
      default: r = svorr_x(pg, r, sign_bit); break;                          \
    }                                                                        \
    return TV256_ASF_##sfx(r);                                               \
  }                                                                          \
  TV256_DEF(_mm256_range_##sfx, sfx, (TV256_T(sfx) a, TV256_T(sfx) b, int imm), { \
    out_ = range_##sfx(pg, TV256_LD(sfx, a), TV256_LD(sfx, b), imm);         \
  })                                                                         \
  TV256_DEF(_mm256_mask_range_##sfx, sfx,                                    \
            (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b, int imm), { \
    out_ = svsel(TV256_KP_##sfx(k), range_##sfx(pg, TV256_LD(sfx, a), TV256_LD(sfx, b), imm), \
                 TV256_LD(sfx, src));                                        \
  })                                                                         \
  TV256_DEF(_mm256_maskz_range_##sfx, sfx,                                   \
            (TV256_K(sfx) k, TV256_T(sfx) a, TV256_T(sfx) b, int imm), {     \
    out_ = svsel(TV256_KP_##sfx(k), range_##sfx(pg, TV256_LD(sfx, a), TV256_LD(sfx, b), imm), \
                 TV256_ZERO(sfx));                                           \
  })

#define TV256_FPCLASS(sfx, w, quiet_bit)                                     \
  TV256_FPCLASS_PRED(sfx, w, quiet_bit)                                      \
  static inline unsigned fpclass_##sfx(const TV256_T(sfx) *x, int imm8) {    \
    svbool_t pg = TV256_PG_##sfx;                                            \
    return TV256_PMASK(fpclass_pred_##sfx(pg, TV256_LD(sfx, *x), imm8), w);  \
  }                                                                          \
  TV_HIDDEN TV256_K(sfx) _mm256_fpclass_##sfx##_mask_sve(TV256_T(sfx) a, int imm8) { \
    return (TV256_K(sfx))fpclass_##sfx(&a, imm8);                            \
  }                                                                          \
  TV256_EXPORT(_mm256_fpclass_##sfx##_mask, _mm256_fpclass_##sfx##_mask_sve)

#if !TV_BUILD_512
TV256_FIXUP(ps, 32, 8, 1)
TV256_FIXUP(pd, 64, 4, 2)
TV256_RANGE_BODY(ps, 32, 0x00400000u)
TV256_RANGE_BODY(pd, 64, 0x0008000000000000ull)
TV256_FPCLASS(ps, 32, 0x00400000u)
TV256_FPCLASS(pd, 64, 0x0008000000000000ull)
#endif
TV256_FPCLASS(ph, 16, (uint16_t)0x0200)

/* The masked form ANDs k with the unmasked export's mask. */
TV_HIDDEN __mmask16 _mm256_mask_fpclass_ph_mask_sve(__mmask16 k, __m256h a, int imm8) {
  return k & _mm256_fpclass_ph_mask(a, imm8);
}
TV256_EXPORT(_mm256_mask_fpclass_ph_mask, _mm256_mask_fpclass_ph_mask_sve)
