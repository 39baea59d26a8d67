/* One source file may include both libtrovec's and librhomallocmt's headers
 * and call both version functions: the two define the same record. */
#include <immintrin.h>
#include <rhomalloc/rhomalloc.h>

_Static_assert(sizeof(ProductVersionRecord) == 7 * 100, "seven 100-byte fields");

int (*const trovec_version)(ProductVersionRecord *) = VECLAR_GetProductVersion;
int (*const rhomalloc_version)(ProductVersionRecord *) = RhoMallocGetVersion;
