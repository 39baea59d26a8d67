/* The capacity of a block, from its address alone. */
#include "internal.h"

/* Capacity of an address inside an allocator region, or -1 when the
 * address lies in none. */
int64_t rho_region_capacity(uintptr_t a)
{
    unsigned r = RHO_REGION_OF(a);
    const RegionBounds *bounds = &rho_g.bounds[r];
    uint64_t committed = __atomic_load_n(&bounds->committed, __ATOMIC_ACQUIRE);
    uintptr_t base = __atomic_load_n(&bounds->base, __ATOMIC_ACQUIRE);
    /* The unsigned difference also wraps for addresses below base, and a region never committed
       has committed 0, so this one comparison rejects both cases. */
    if (a - base >= committed)
        return -1;
    const RegionRecord *R = &rho_g.regions[r];
    /* Slab regions map each slab unit to a size class, and the offset inside the region is just
       the low bits of the address. */
    if (r < RHO_MEDIUM_FIRST)
        return rho_g.class_size[R->run_map[(a & RHO_OFFSET_MASK) / RHO_SLAB_UNIT]];
    uint64_t u = r == RHO_ZERO_REGION ? (a - R->base) / RHO_ZERO_UNIT : rho_unit_of(R, a);
    if (r <= RHO_MEDIUM_LAST)
        return rho_g.class_size[R->run_map[u]];
    /* Beyond the medium regions, run_map holds the run length in units, so a run of three
       4096-byte units reports 12288. */
    return (int64_t)R->run_map[u] * R->unit;
}

int64_t rho_bootstrap_capacity(uintptr_t a)
{
    uintptr_t off = a - (uintptr_t)rho_g.boot_area;
    if (off >= RHO_BOOT_BYTES)
        return -1;
    return (int64_t)rho_g.boot_run_map[off / RHO_BOOT_UNIT] * RHO_BOOT_UNIT;
}

size_t rho_usable_size(void *p)
{
    if (!p)
        return 0;
    uintptr_t a = (uintptr_t)p;
    int64_t c = rho_region_capacity(a);
    if (c < 0)
        c = rho_bootstrap_capacity(a);
    if (c >= 0)
        return (size_t)c;
    /* A cached direct mapping stays findable with requested cleared, so it reports 0. Addresses
       unknown here go to the C library's function when one is configured, else 0. */
    RHO_SPIN_LOCK(&rho_g.setup_lock);
    MappingRecord *m = rho_find_mapping(a);
    size_t length = m ? (m->requested ? m->length : 0) : 0;
    RHO_UNLOCK(&rho_g.setup_lock);
    if (m)
        return length;
    size_t (*f)(void *) = rho_g.cfg.libc_usable_size;
    return f ? f(p) : 0;
}
