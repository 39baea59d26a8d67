/* Reserving regions at their fixed low-44-bit addresses, committing them in
 * growing steps, page advice and high-bandwidth binding. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <sys/mman.h>

#include "internal.h"

#define MPOL_INTERLEAVE_MODE 3
#define MBIND_MAX_NODE 63
#define MAX_ADVICE_CALLS 3

static const char libnuma_missing[] =
    "RhoMalloc fatal error: Unable to open libnuma.so. Please install libnuma.so or disable HBM by "
    "RHOMALLOC_USE_HBM=0\n";

/* Retries only while the advice fails with EAGAIN, for at most MAX_ADVICE_CALLS calls. Any other
   outcome, success or error, ends the loop silently. */
void rho_advise_retry(void *addr, uint64_t length, int advice)
{
    for (int i = 0; i < MAX_ADVICE_CALLS; i++)
        if (rho_advise(addr, length, advice) == 0 || errno != EAGAIN)
            return;
}

/* Advances the thread's seed with a linear congruential step, then mixes its high 32 bits with the
   record address and the region number. The shift keeps only the top bits. */
uint64_t rho_next_random(ThreadBlock *t, uintptr_t record, unsigned region, int shift)
{
    t->seed = t->seed * 1113632467u + 1140525731u;
    return ((uint64_t)record * 793327867u + (uint64_t)region * 165930263u + (t->seed >> 32) * 276695399u) >>
           shift;
}

/* Loaded on the first binding that needs it. Without libnuma the process stops, and the function
   address is published with release for other threads. */
void rho_load_mbind(void)
{
    void *h = dlopen("libnuma.so", RTLD_LAZY);
    void *f = h ? dlsym(h, "mbind") : NULL;
    if (!f)
        rho_fatal(libnuma_missing);
    __atomic_store_n(&rho_g.cfg.mbind, f, __ATOMIC_RELEASE);
}

/* Binding applies only while HBM is on and only to regions in the HBM range. One failed mbind
   turns HBM off, so later mappings stay unbound. */
static void bind_hbm(RegionRecord *r, void *addr, uint64_t length)
{
    ConfigRecord *c = &rho_g.cfg;
    if (!__atomic_load_n(&c->hbm, __ATOMIC_RELAXED) || r->region < RHO_HBM_FIRST || r->region > RHO_HBM_LAST)
        return;
    if (!__atomic_load_n(&c->mbind, __ATOMIC_ACQUIRE))
        rho_load_mbind();
    /* Each heap interleaves over its own four memory nodes, 16 + 4h to 19 + 4h. */
    unsigned long mask = 0xFUL << (16 + 4 * (r->region % 4));
    if (c->mbind(addr, length, MPOL_INTERLEAVE_MODE, &mask, MBIND_MAX_NODE, 0) != 0)
        __atomic_store_n(&c->hbm, 0, __ATOMIC_RELAXED);
}

/* Advice is given only with 4096-byte pages. The zero region always gets no-huge advice. Other
   regions follow thp: positive asks for huge pages, zero refuses them, and negative leaves the
   kernel default. */
static void advise_new_mapping(RegionRecord *r, void *addr, uint64_t length)
{
    if (rho_g.cfg.page_size != 4096)
        return;
    if (r->region == RHO_ZERO_REGION)
        rho_advise_retry(addr, length, MADV_NOHUGEPAGE);
    else if (rho_g.cfg.thp > 0)
        rho_advise_retry(addr, length, MADV_HUGEPAGE);
    else if (rho_g.cfg.thp == 0)
        rho_advise_retry(addr, length, MADV_NOHUGEPAGE);
}

/* Publishes a new committed size: region record and the lock-free bounds table. */
static void publish_commit(RegionRecord *r, uintptr_t base, uint64_t committed)
{
    /* Takes the allocation lock and returns still holding it; the caller releases it. Units are
       capped at capacity, and free_units grows by the units past the old limit: going from 128 MiB
       to 256 MiB with 64 KiB units adds 2048. */
    RegionBounds *b = &rho_g.bounds[r->region];
    RHO_SPIN_LOCK(&r->alloc_lock);
    r->base = base;
    __atomic_store_n(&r->committed, committed, __ATOMIC_RELEASE);
    uint64_t units = committed / r->unit;
    if (units > r->capacity)
        units = r->capacity;
    __atomic_add_fetch(&r->free_units, (uint32_t)(units - r->unit_limit), __ATOMIC_RELAXED);
    __atomic_store_n(&r->unit_limit, (uint32_t)units, __ATOMIC_RELAXED);
    /* Base first: a reader that sees the new size also sees the base. */
    __atomic_store_n(&b->base, base, __ATOMIC_RELEASE);
    __atomic_store_n(&b->committed, committed, __ATOMIC_RELEASE);
}

static void set_units_used(uint8_t *bitmap, uint32_t count)
{
    for (uint32_t u = 0; u < count; u++)
        bitmap[u / 8] |= (uint8_t)(1u << (u % 8));
}

/* Called with the growth lock held. The first commit is the request rounded to its granule, but at
   least the smaller of the whole region and 128 MiB. Block regions get a metadata area right below
   the base: 128 bytes per unit rounded to RHO_HUGE, plus one extra RHO_HUGE. */
static int reserve(RegionRecord *r, uint32_t n)
{
    ThreadBlock *t = &rho_tb;
    unsigned region = r->region;
    if (r->capacity < n)
        return 0;
    uint64_t total = (uint64_t)r->capacity * r->unit;
    uint64_t want = (uint64_t)n * r->unit;
    uint64_t whole = rho_round_up(total, rho_mapping_granule(total));
    uint64_t first = rho_round_up(want, rho_mapping_granule(want));
    if (first < (whole < 128 * RHO_MIB ? whole : 128 * RHO_MIB))
        first = whole < 128 * RHO_MIB ? whole : 128 * RHO_MIB;
    uint64_t meta = region <= RHO_MEDIUM_LAST ? rho_round_up((uint64_t)r->capacity * 128, RHO_HUGE) + RHO_HUGE : 0;
    uintptr_t start = 0;
    for (unsigned k = 1; k <= RHO_RESERVE_TRIES && !start; k++) {
        uintptr_t hint = r->region_addr + ((uintptr_t)k << RHO_WINDOW_SHIFT) - meta;
        void *p = rho_map_anonymous(hint, meta + first);
        if (p == (void *)hint)
            start = hint;
        else if (p)
            rho_unmap(p, meta + first);
    }
    /* Clearing may_grow makes later growth calls return 0 at once. The growth lock is released
       here, so the caller must not release it again. */
    if (!start) {
        r->may_grow = 0;
        RHO_UNLOCK(&r->grow_lock);
        for (unsigned k = 1; k <= RHO_RESERVE_TRIES; k++)
            rho_warn_map_failure(r->region_addr + ((uintptr_t)k << RHO_WINDOW_SHIFT), first);
        return -1;
    }
    advise_new_mapping(r, (void *)start, meta + first);
    r->release_page = (rho_g.cfg.page_size == 4096 && region != RHO_ZERO_REGION) ? (uint32_t)RHO_HUGE
                                                                                 : (uint32_t)rho_g.cfg.page_size;
    bind_hbm(r, (void *)start, meta + first);
    if (meta) {
        /* A random offset spreads the records of the regions over cache sets. */
        uint64_t off = rho_next_random(t, (uintptr_t)r, region, 25) & 0x1FFF80u;
        /* The mask keeps the offset a multiple of 128 and below 0x200000. */
        r->blocks = (BlockRecord *)(start + off);
    }
    publish_commit(r, start + meta, first);
    /* Small-unit page regions mark a random count of leading units as used, fewer than span, so
       the first allocation starts at a random unit. For example, with span 256, s lies between 0
       and 255. */
    if (region <= RHO_PAGE_LAST && r->unit <= 524288) {
        uint64_t span = RHO_HUGE / (2 * r->unit);
        uint32_t s = (uint32_t)(rho_next_random(t, (uintptr_t)r, region, 32) % span);
        set_units_used(r->bitmap, s);
        r->free_units -= s;
        r->hint = r->high_water = r->peak = r->skipped = s;
    }
    RHO_UNLOCK(&r->alloc_lock);
    return 1;
}

static int extend(RegionRecord *r, uint32_t n)
{
    uint64_t c = r->committed;
    uint64_t total = (uint64_t)r->capacity * r->unit;
    /* Growth is a quarter of the committed size below 4 GiB and 1 GiB beyond that, or the request
       if it is larger. For example, 1 GiB committed grows to at least 1.25 GiB. */
    uint64_t step = c < 4 * RHO_GIB ? c / 4 : RHO_GIB;
    uint64_t need = (uint64_t)n * r->unit;
    uint64_t want = c + (step > need ? step : need);
    uint64_t cap = rho_round_up(total, rho_mapping_granule(total));
    uint64_t grown = rho_round_up(want, rho_mapping_granule(want));
    if (grown > cap)
        grown = cap;
    if (grown <= c)
        return 0;
    uintptr_t at = r->base + c;
    void *p = rho_map_anonymous(at, grown - c);
    /* The new pages must continue the committed range exactly. Otherwise the region stops growing,
       as in reserve. */
    if (p != (void *)at) {
        if (p)
            rho_unmap(p, grown - c);
        r->may_grow = 0;
        RHO_UNLOCK(&r->grow_lock);
        rho_warn_map_failure(at, grown - c);
        return -1;
    }
    advise_new_mapping(r, p, grown - c);
    bind_hbm(r, p, grown - c);
    publish_commit(r, r->base, grown);
    RHO_UNLOCK(&r->alloc_lock);
    return 1;
}

int rho_grow_region(RegionRecord *r, uint32_t n)
{
    if (!__atomic_load_n(&r->may_grow, __ATOMIC_RELAXED))
        return 0;
    /* Returns 1 when the region grew, whether by this thread or another, and 0 when it cannot.
       While the lock is busy, committed rising above the value read here means another thread's
       growth has already succeeded. */
    uint64_t c0 = __atomic_load_n(&r->committed, __ATOMIC_ACQUIRE);
    while (!RHO_TRY_LOCK(&r->grow_lock)) {
        if (__atomic_load_n(&r->committed, __ATOMIC_ACQUIRE) > c0)
            return 1;
        if (!__atomic_load_n(&r->may_grow, __ATOMIC_RELAXED))
            return 0;
        rho_yield();
    }
    if (r->committed > c0) { /* another thread grew it meanwhile */
        RHO_UNLOCK(&r->grow_lock);
        return 1;
    }
    int done = r->committed == 0 ? reserve(r, n) : extend(r, n);
    if (done < 0)
        return 0; /* the failing path released the growth lock itself */
    RHO_UNLOCK(&r->grow_lock);
    return done;
}
