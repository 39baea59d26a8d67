/* trovec_avx512 is this unit built for 256-bit SVE and linked into a
 * program on its own, so it checks the vector length itself when the
 * program starts, as the libraries do when they load. In the libraries
 * the unit is covered by their own check (base/load_check.c). */
#include "tv_internal.h"

#ifdef TV_OBJECT_NAME
#include "tv_load_check.h"

__attribute__((constructor)) static void tv_object_check_vector_length(void) {
  tv_refuse_other_length(TV_OBJECT_NAME, 256u);
}
#endif
