/* fixupimm lane kernels and the fpclass predicate, shared by the
 * 256-bit and 512-bit forms (the rules: sve256/fp_fixup_range.c). The
 * predicate kernel needs shapes256.h's suffix tables. */
#ifndef TV_FIXUP_KERNELS_H
#define TV_FIXUP_KERNELS_H

#include <arm_sve.h>
#include <stdint.h>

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
/* For singles, quiet is 0x00400000 and infinity is 0x7F800000. A NaN is token 0 when its quiet bit
   is set and 1 otherwise. Under fz, magnitudes below 0x00800000 are denormals and join zero as
   token 2, answering with a zero of b's sign. Token 3 compares all of b's bits with one, so -1.0
   falls to token 6. For example, b = 0x3F800000 is token 3, so the code is c's bits 12-15. Code 10
   returns 1.0, and code 11 returns 0x3F800000 - 0x00800000 = 0x3F000000, that is 0.5. Codes 2 and
   3 build a quiet NaN from tsrc's bits or a negative one. */
TV256_FIXUP_LANE(32, 23, 0x3F800000u, 0x42B40000u, 0x3FC90FDBu, 0x7F7FFFFFu)
TV256_FIXUP_LANE(64, 52, 0x3FF0000000000000ull, 0x4056800000000000ull, 0x3FF921FB54442D18ull,
                 0x7FEFFFFFFFFFFFFFull)

/* fpclass: the classes imm8 selects, as a lane predicate of f under pg. */
#define TV256_FPCLASS_PRED(sfx, w, quiet_bit)                                \
  static inline svbool_t fpclass_pred_##sfx(svbool_t pg, TV256_V(sfx) f, int imm8) { \
    const uint##w##_t sign_bit = (uint##w##_t)1 << (w - 1);                  \
    const uint##w##_t quiet = quiet_bit;                                     \
    const uint##w##_t inf = (uint##w##_t)(sign_bit - 1) & ~(quiet * 2 - 1);  \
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
    return svorr_z(pg, p, sel & 64 ? svbic_z(pg, svcmplt(pg, f, TV256_ZERO(sfx)), ninf) : none); \
  }

#endif
