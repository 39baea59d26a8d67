/* Aligned allocation: alignments up to 128 are met by rounding the size to
 * a class whose objects all lie on such a boundary (every block starts on a
 * 128-byte boundary); larger ones go to the C library. */
#include <errno.h>
#include <stdint.h>

#include "internal.h"

#define MAX_ROUNDED_ALIGNMENT 128u

static size_t rounded_for(size_t a, size_t n)
{
    /* A block smaller than its alignment is not what callers expect. */
    if (n < a)
        n = a;
    size_t step = a <= 4 ? 1 : a <= 8 ? 8 : a <= 16 ? 16 : a <= 32 ? 32 : a <= 64 ? 64 : 128;
    return (n + step - 1) / step * step;
}

void *rho_aligned_alloc(size_t a, size_t n)
{
    if (a > MAX_ROUNDED_ALIGNMENT)
        return rho_libc_aligned_alloc(a, n);
    if (n > SIZE_MAX - MAX_ROUNDED_ALIGNMENT)
        return NULL; /* rounding up would wrap around to a tiny block */
    n = rounded_for(a, n);
    if (n <= RHO_MAX_CLASS_SIZE) {
        ThreadBlock *t = &rho_tb;
        ClassCache *k = &t->caches[rho_g.size_to_class[(n + 3) >> 2]];
        if (k->count > 0)
            return rho_stack(t, k)[--k->count];
    }
    return rho_malloc_slow(n);
}

int rho_posix_memalign(void **out, size_t a, size_t n)
{
    if (a < sizeof(void *) || (a & (a - 1)))
        return EINVAL;
    void *p = rho_aligned_alloc(a, n);
    *out = p;
    return p ? 0 : ENOMEM;
}
