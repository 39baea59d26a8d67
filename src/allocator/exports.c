/* The malloc family under the C library's names. Only this file makes the
 * library a replacement allocator; everything else is reachable without it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>

#include "fast_path.h"
#include "rhomalloc/rhomalloc.h"

#define EXPORT __attribute__((visibility("default")))

static inline void *out_of_memory_if_null(void *p)
{
    if (RHO_UNLIKELY(!p))
        errno = ENOMEM;
    return p;
}

static void *malloc_slow_or_errno(size_t n) { return out_of_memory_if_null(rho_malloc_slow(n)); }

EXPORT void *malloc(size_t n) { return rho_malloc_with(n, malloc_slow_or_errno); }

EXPORT void free(void *p) { rho_free_inline(p); }

EXPORT void *calloc(size_t k, size_t s) { return out_of_memory_if_null(rho_calloc(k, s)); }

EXPORT void *realloc(void *p, size_t n)
{
    void *q = rho_realloc(p, n);
    if (!q && (n != 0 || !p))
        errno = ENOMEM;
    return q;
}

EXPORT void *aligned_alloc(size_t a, size_t n) { return out_of_memory_if_null(rho_aligned_alloc(a, n)); }

EXPORT void *memalign(size_t a, size_t n) { return out_of_memory_if_null(rho_aligned_alloc(a, n)); }

EXPORT int posix_memalign(void **out, size_t a, size_t n) { return rho_posix_memalign(out, a, n); }

EXPORT size_t malloc_usable_size(void *p) { return rho_usable_size(p); }

/* Fork handlers are registered when the library is loaded, before the
 * program's own: see fork.c. */
__attribute__((constructor)) static void register_fork_handlers_at_load(void) { rho_register_fork_handlers(); }

EXPORT void *__wrap_dlsym(void *handle, const char *symbol) { return dlsym(handle, symbol); }
