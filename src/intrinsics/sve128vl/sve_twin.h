/* Exports of the SVE forms of 128-bit intrinsics, the mirror of
 * neon128/neon_twin.h: libtrovec exports the SVE form under the plain
 * name, libtrovec512 the NEON twin. A name with no NEON form (the
 * half-precision scalar scalef) is exported in its SVE form by both
 * builds, which is sound at 512 bits because this unit assumes no vector
 * length. */
#ifndef TV_SVE_TWIN_H
#define TV_SVE_TWIN_H

#include "tv_internal.h"

#define TV_EXPORT_SVE_TWIN(plain, twin) TV_IF_512(, TROVEC_EXPORT_TWIN(plain, twin))

/* Opens the definition of <name>_sve (hidden) and exports it as above:
 *   TV_SVE_FORM(__m128i, _mm_maskz_abs_epi8, (__mmask16 k, __m128i a)) {...} */
#define TV_SVE_FORM(ret, name, params)                                       \
  TV_HIDDEN ret name##_sve params;                                           \
  TV_EXPORT_SVE_TWIN(name, name##_sve)                                       \
  TV_HIDDEN ret name##_sve params

/* The same for a name whose only form is this one: both builds export it. */
#define TV_SVE_ONLY_FORM(ret, name, params)                                  \
  TV_HIDDEN ret name##_sve params;                                           \
  TROVEC_EXPORT_TWIN(name, name##_sve)                                       \
  TV_HIDDEN ret name##_sve params

#endif
