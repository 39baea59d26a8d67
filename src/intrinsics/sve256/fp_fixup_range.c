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
 * or signalling a, then a quiet a, each unquietened), and sets the sign
 * by imm bits 2-3 (a's, the pick's, clear, set).
 *
 * fpclass ORs the classes imm8 selects into a lane mask. */
#include "shapes256.h"
#include "tv_tables.h"

/* Response constants per lane width: 90.0, pi/2, largest finite. */
#define TV256_FIXUP_LANE(w, f, one, ninety, half_pi, big)                    \
  static inline uint##w##_t fixup_##w(uint##w##_t a, uint##w##_t b, uint32_t c, int fz) { \
    const uint##w##_t sign_bit = (uint##w##_t)1 << (w - 1);                  \
    const uint##w##_t quiet = (uint##w##_t)1 << (f - 1);                     \
    const uint##w##_t inf = (uint##w##_t)(sign_bit - 1) & ~(quiet * 2 - 1);  \
    uint##w##_t mag = b & ~sign_bit, tsrc = b;                               \
    unsigned token;                                                          \
    if (mag > inf)                                                           \
      token = (b & (inf | quiet)) == (inf | quiet) ? 0 : 1;                  \
    else if (mag == 0 || (fz && mag < (quiet * 2))) {                        \
      token = 2;                                                             \
      tsrc = b & sign_bit;                                                   \
    } else if (b == one)                                                     \
      token = 3;                                                             \
    else if (mag == inf)                                                     \
      token = b & sign_bit ? 4 : 5;                                          \
    else                                                                     \
      token = b & sign_bit ? 6 : 7;                                          \
    switch (c >> (4 * token) & 15) {                                         \
      case 0: return a;                                                      \
      case 1: return tsrc;                                                   \
      case 2: return tsrc | inf | quiet;                                     \
      case 3: return sign_bit | inf | quiet;                                 \
      case 4: return sign_bit | inf;                                         \
      case 5: return inf;                                                    \
      case 6: return (tsrc & sign_bit) | inf;                                \
      case 7: return sign_bit;                                               \
      case 8: return 0;                                                      \
      case 9: return sign_bit | one;                                         \
      case 10: return one;                                                   \
      case 11: return one - ((uint##w##_t)1 << f);                           \
      case 12: return ninety;                                                \
      case 13: return half_pi;                                               \
      case 14: return big;                                                   \
      default: return sign_bit | big;                                        \
    }                                                                        \
  }
TV256_FIXUP_LANE(32, 23, 0x3F800000u, 0x42B40000u, 0x3FC90FDBu, 0x7F7FFFFFu)
TV256_FIXUP_LANE(64, 52, 0x3FF0000000000000ull, 0x4056800000000000ull, 0x3FF921FB54442D18ull,
                 0x7FEFFFFFFFFFFFFFull)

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

/* fpclass: the classes imm8 selects, as a lane predicate. */
#define TV256_FPCLASS(sfx, w, quiet_bit)                                     \
  static inline unsigned fpclass_##sfx(const TV256_T(sfx) *x, int imm8) {    \
    svbool_t pg = TV256_PG_##sfx;                                            \
    const uint##w##_t sign_bit = (uint##w##_t)1 << (w - 1);                  \
    const uint##w##_t quiet = quiet_bit;                                     \
    const uint##w##_t inf = (uint##w##_t)(sign_bit - 1) & ~(quiet * 2 - 1);  \
    TV256_V(sfx) f = TV256_LD(sfx, *x);                                      \
    svuint##w##_t u = TV256_ASU_##sfx(f), m = svbic_x(pg, u, sign_bit);      \
    svbool_t nan = svcmpgt(pg, m, inf);                                      \
    svbool_t q = svcmpne(pg, svand_x(pg, u, quiet), 0);                      \
    unsigned sel = (unsigned)imm8;                                           \
    svbool_t none = svpfalse_b();                                            \
    svbool_t p = svand_z(pg, nan, sel & 1 ? q : none);                       \
    p = svorr_z(pg, p, svbic_z(pg, nan, sel & 128 ? q : pg));               \
    p = svorr_z(pg, p, sel & 2 ? svcmpeq(pg, u, 0) : none);                  \
    p = svorr_z(pg, p, sel & 4 ? svcmpeq(pg, u, sign_bit) : none);           \
    p = svorr_z(pg, p, sel & 8 ? svcmpeq(pg, u, inf) : none);                \
    svbool_t ninf = svcmpeq(pg, u, (uint##w##_t)(sign_bit | inf));           \
    p = svorr_z(pg, p, sel & 16 ? ninf : none);                              \
    p = svorr_z(pg, p, sel & 32 ? svand_z(pg, svcmplt(pg, m, (uint##w##_t)(quiet * 2)), \
                                         svcmpne(pg, m, 0)) : none);         \
    p = svorr_z(pg, p, sel & 64 ? svbic_z(pg, svcmplt(pg, f, TV256_ZERO(sfx)), ninf) : none); \
    return TV256_PMASK(p, w);                                            \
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
