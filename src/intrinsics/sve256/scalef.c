/* 256-bit scale by a power of two: a * 2^floor(b), rounded once in the
 * caller's direction (FSCALE), then the special rows of tv_scalef.h with
 * the b tests on floor(b) (so a NaN b comes back quietened). floor(b) is
 * converted to an integer of the lane width with saturation, so huge
 * exponents overflow or underflow through FSCALE itself in the caller's
 * direction.
 *
 * libtrovec512 exports the NEON forms of the single and double names;
 * the half-precision one has no NEON form, so both builds export it (the
 * 512-bit build works under a 32-byte predicate, so the lanes are the
 * same). */
#include "tv_internal.h"
#include "tv_scalef.h"

#define TV_SCALEF256_(name, type, bits, ftype, inf, quiet, dnan)             \
  TV_HIDDEN type name##_sve(type a, type b) {                                \
    svbool_t pg = svwhilelt_b##bits##_u32(0, 256 / bits);                    \
    svfloat##bits##_t va = svld1_f##bits(pg, (const ftype *)&a);             \
    svfloat##bits##_t fb = svrintm_f##bits##_x(                              \
        pg, svld1_f##bits(pg, (const ftype *)&b));                           \
    svint##bits##_t n = svcvt_s##bits##_f##bits##_x(pg, fb);                 \
    svuint##bits##_t r =                                                     \
        svreinterpret_u##bits##_f##bits(svscale_f##bits##_x(pg, va, n));     \
    r = TV_SCALEF_FIXUP(bits, pg, svreinterpret_u##bits##_f##bits(va),       \
                        svreinterpret_u##bits##_f##bits(fb), r, inf, quiet, dnan); \
    type res;                                                                \
    svst1_u##bits(pg, (uint##bits##_t *)&res, r);                            \
    return res;                                                              \
  }                                                                          \
  TROVEC_EXPORT_TWIN(name, name##_sve)
#define TV_SCALEF256(name, type, bits, ftype) \
  TV_SCALEF_CALL(TV_SCALEF256_, name, type, bits, ftype, TV_SCALEF_CONSTS_##bits)

#if !TV_BUILD_512
TV_SCALEF256(_mm256_scalef_ps, __m256, 32, float)
TV_SCALEF256(_mm256_scalef_pd, __m256d, 64, double)
#endif
TV_SCALEF256(_mm256_scalef_ph, __m256h, 16, __fp16)
