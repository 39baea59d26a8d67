/* Each library runs only at the SVE vector length it is built for and
 * refuses to load at any other (tv_load_check.h says why). */
#include "tv_internal.h"
#include "tv_load_check.h"

#if TV_BUILD_512
#define TV_LIB_NAME "libtrovec512"
#define TV_LIB_BITS 512u
#else
#define TV_LIB_NAME "libtrovec"
#define TV_LIB_BITS 256u
#endif

__attribute__((constructor)) static void tv_check_vector_length(void) {
  tv_refuse_other_length(TV_LIB_NAME, TV_LIB_BITS);
}
