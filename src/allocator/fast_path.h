/* The fast paths of malloc and free, inlined into the exported entry points
 * and into their internal twins: a pop or a push on the thread's stack. */
#ifndef RHOMALLOC_FAST_PATH_H
#define RHOMALLOC_FAST_PATH_H

#include "internal.h"

RHO_HIDDEN void rho_free_slow(void *p);

/* slow is a constant at every call site: the entry point chooses what
 * happens around the slow path (errno, for the exported malloc). */
static inline void *rho_malloc_with(size_t n, void *(*slow)(size_t))
{
    ThreadBlock *t = &rho_tb;
    if (RHO_LIKELY(n <= RHO_MAX_CLASS_SIZE)) {
        ClassCache *k = &t->caches[rho_g.size_to_class[(n + 3) >> 2]];
        if (RHO_LIKELY(k->count > 0))
            return rho_stack(t, k)[--k->count];
        SlabRecord *s = k->slab_head;
        if (s && s->free)
            return rho_refill_from_slab(t, k, s);
    }
    return slow(n);
}

static inline void *rho_malloc_inline(size_t n) { return rho_malloc_with(n, rho_malloc_slow); }

static inline void rho_push(ThreadBlock *t, unsigned c, void *p)
{
    ClassCache *k = &t->caches[c];
    int16_t count = k->count;
    rho_stack(t, k)[count] = p;
    if (RHO_LIKELY(count + 1 < k->capacity)) {
        rho_set_count(k, count + 1);
        return;
    }
    rho_flush_stack(t, c, p);
}

static inline void rho_free_inline(void *p)
{
    uintptr_t a = (uintptr_t)p;
    unsigned r = RHO_REGION_OF(a);
    const RegionBounds *bounds = &rho_g.bounds[r];
    uint64_t committed = __atomic_load_n(&bounds->committed, __ATOMIC_ACQUIRE);
    uintptr_t base = __atomic_load_n(&bounds->base, __ATOMIC_ACQUIRE);
    if (RHO_UNLIKELY(a - base >= committed)) {
        rho_release_direct(p);
        return;
    }
    if (RHO_LIKELY(r < RHO_MEDIUM_FIRST)) {
        /* Slab regions start on a 2^37 boundary: the offset is the low bits. */
        rho_push(&rho_tb, rho_g.regions[r].run_map[(a & RHO_OFFSET_MASK) / RHO_SLAB_UNIT], p);
        return;
    }
    rho_free_slow(p);
}

#endif /* RHOMALLOC_FAST_PATH_H */
