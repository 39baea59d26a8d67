/* calloc: clears only what may hold old data. */
#include "internal.h"
#include "rhomalloc/rhomalloc.h"

#define CALLOC_SLOW_SMALL 524288u      /* 512 KiB */
#define CALLOC_ZERO_RUNS_MAX 983040u   /* 960 KiB: up to 15 units of region 81 */
#define CALLOC_DIRECT_ABOVE 10485760u  /* 10 MiB */
#define CALLOC_COUNTER_SATURATED 255

static void *cleared(void *p, size_t n)
{
    if (p)
        memset_s(p, n + 1, 0, n);
    return p;
}

/* Region 81 runs are zero whenever they are free: the free path gives
 * their pages back (or clears them) before the run can be found again. */
static void *zero_run(ThreadBlock *t, size_t n)
{
    uint32_t u = (uint32_t)((n + RHO_ZERO_UNIT - 1) / RHO_ZERO_UNIT);
    uint8_t *counter = &t->calloc_counters[u - 9];
    if (*counter < CALLOC_COUNTER_SATURATED) {
        (*counter)++;
        return NULL;
    }
    RegionRecord *r = &rho_g.regions[RHO_ZERO_REGION];
    uint32_t index;
    if (!rho_find_run(r, u, &index))
        return NULL;
    __atomic_store_n(&r->run_map[index], (uint8_t)u, __ATOMIC_RELEASE);
    return (void *)(r->base + (uint64_t)index * RHO_ZERO_UNIT);
}

void *rho_calloc(size_t k, size_t s)
{
    ThreadBlock *t = &rho_tb;
    unsigned __int128 product = (unsigned __int128)k * s;
    size_t n = (size_t)product;
    if (k >> 32 == 0 && s >> 32 == 0 && n <= RHO_MAX_CLASS_SIZE) {
        ClassCache *c = &t->caches[rho_g.size_to_class[(n + 3) >> 2]];
        if (c->count > 0)
            return cleared(rho_stack(t, c)[--c->count], n);
        if (c->slab_head && c->slab_head->free)
            return cleared(rho_refill_from_slab(t, c, c->slab_head), n);
    } else if (product >> 64) {
        return NULL;
    }
    while (t->state != 2) {
        if (t->state == 1)
            return cleared(rho_bootstrap_alloc(n), n);
        if (t->state == RHO_THREAD_EXITED)
            return rho_libc_calloc(n);
        rho_thread_setup(t);
    }
    if (n > CALLOC_SLOW_SMALL && n <= CALLOC_ZERO_RUNS_MAX && rho_process_single()) {
        void *p = zero_run(t, n);
        if (p)
            return p;
    }
    if (n <= CALLOC_DIRECT_ABOVE)
        return cleared(rho_malloc_slow(n), n);
    return rho_map_direct(n); /* new and released mappings read as zero */
}
