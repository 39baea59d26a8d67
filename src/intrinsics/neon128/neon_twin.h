/* Exports of the NEON twins of 128-bit intrinsics whose SVE form lives in
 * the masked-128 SVE unit: libtrovec512 exports the NEON form under the
 * plain name, libtrovec the SVE form (sve128vl/sve_twin.h). */
#ifndef TV_NEON_TWIN_H
#define TV_NEON_TWIN_H

#include "tv_internal.h"

#define TV_EXPORT_NEON_TWIN(plain, twin) TV_IF_512(TROVEC_EXPORT_TWIN(plain, twin), )

#endif
