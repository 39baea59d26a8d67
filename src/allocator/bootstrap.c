/* A small static arena for allocations made while a thread is still
 * setting the allocator up (calls re-entering from the C library). */
#include <stdlib.h>

#include "internal.h"

static void bootstrap_ready(BootstrapArena *b)
{
    RegionRecord *r = &b->rec;
    r->base = (uintptr_t)rho_g.boot_area;
    r->unit = RHO_BOOT_UNIT;
    r->recip = rho_reciprocal(RHO_BOOT_UNIT);
    r->capacity = r->unit_limit = r->free_units = RHO_BOOT_UNITS;
    r->committed = RHO_BOOT_BYTES;
    r->bitmap = rho_g.boot_bitmap;
    r->run_map16 = rho_g.boot_run_map;
    r->region = RHO_REGIONS - 1; /* never populated: no bounds entry, no trimming */
    for (int n = 0; n <= RHO_MAX_FINDER; n++)
        b->finders[n] = rho_finders[n ? n : 1];
    __atomic_store_n(&b->ready, 1, __ATOMIC_RELEASE);
}

void *rho_bootstrap_alloc(size_t size)
{
    BootstrapArena *b = &rho_g.boot;
    if (!__atomic_load_n(&b->ready, __ATOMIC_ACQUIRE)) {
        RHO_SPIN_LOCK(&b->lock);
        if (!b->ready)
            bootstrap_ready(b);
        RHO_UNLOCK(&b->lock);
    }
    uint64_t n = (size + RHO_BOOT_UNIT - 1) / RHO_BOOT_UNIT;
    if (n == 0)
        n = 1;
    uint32_t index;
    int64_t found = -1;
    if (n > RHO_MAX_FINDER) {
        n = rho_round_up(n, 8);
        if (n <= RHO_BOOT_UNITS)
            found = rho_find_long_run(&b->rec, (uint32_t)n);
    } else if (b->finders[n](&b->rec, &index, 1) > 0) {
        found = index;
    }
    if (found < 0)
        abort(); /* the arena never grows */
    b->rec.run_map16[found] = (uint16_t)n;
    return (void *)(b->rec.base + (uint64_t)found * RHO_BOOT_UNIT);
}
