/* Private conventions of every trovec unit.
 *
 * Units are compiled with -fvisibility=hidden: only definitions marked
 * TROVEC_API (or made exports by TROVEC_EXPORT_TWIN) reach the dynamic
 * symbol table. No data object is ever exported. */
#ifndef TV_INTERNAL_H
#define TV_INTERNAL_H

#include <stdint.h>
#include <string.h>

#include "trovec_all.h"

#define TV_HIDDEN __attribute__((visibility("hidden")))

/* Twins: a function with a NEON and an SVE implementation defines
 * <name>_neon and <name>_sve (both hidden); each build then exports exactly
 * one of them under the plain name through an alias at the same entry.
 *   TROVEC_EXPORT_TWIN(_mm256_add_epi32, _mm256_add_epi32_sve)
 * TV_BUILD_512 is 1 in libtrovec512 and 0 in libtrovec, so a unit can write
 *   #if !TV_BUILD_512  TROVEC_EXPORT_TWIN(...)  #endif
 * to export its SVE form in one build only. */
#define TROVEC_EXPORT_TWIN(plain, twin)                                      \
  extern __typeof__(twin) plain                                              \
      __attribute__((alias(#twin), visibility("default")));

#ifndef TV_BUILD_512
#define TV_BUILD_512 0
#endif

/* Reinterpretation without aliasing trouble; compiles to register moves. */
#define TV_BITCAST(type, value)                                              \
  ({                                                                         \
    __typeof__(value) tv_from_ = (value);                                    \
    type tv_to_;                                                             \
    _Static_assert(sizeof(tv_from_) == sizeof(tv_to_), "bitcast size");     \
    __builtin_memcpy(&tv_to_, &tv_from_, sizeof tv_to_);                     \
    tv_to_;                                                                  \
  })

#endif
