/* Exports of the NEON twins of 128-bit intrinsics whose SVE form lives in
 * the masked-128 SVE unit. libtrovec512 exports the NEON form under the
 * plain name. libtrovec exports the SVE form; until that unit defines it,
 * the NEON form stands in as a weak alias, which the SVE form's ordinary
 * definition overrides at link time without any change here. */
#ifndef TV_NEON_TWIN_H
#define TV_NEON_TWIN_H

#include "tv_internal.h"

#if TV_BUILD_512
#define TV_EXPORT_NEON_TWIN(plain, twin) TROVEC_EXPORT_TWIN(plain, twin)
#else
#define TV_EXPORT_NEON_TWIN(plain, twin)                                     \
  extern __typeof__(twin) plain                                              \
      __attribute__((weak, alias(#twin), visibility("default")));
#endif

#endif
