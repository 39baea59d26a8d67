/* _mm_malloc and _mm_free over the C library's allocator; memory from
 * _mm_malloc can equally be released with free. */
#include <stdlib.h>

#include "tv_internal.h"

TROVEC_API void *_mm_malloc(size_t size, size_t align) {
  if (size == 0) return NULL;
  if (align == 1) return malloc(size);
  /* posix_memalign wants a power of two multiple of the pointer size. */
  if (align == 2 || align == 4) align = sizeof(void *);
  void *p;
  return posix_memalign(&p, align, size) == 0 ? p : NULL;
}

TROVEC_API void _mm_free(void *p) {
  if (p != NULL) free(p);
}
