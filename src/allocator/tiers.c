/* Requests above the largest size class: runs of units from the page tiers
 * (with per-length caches), the large tiers, the high-bandwidth tiers and
 * the single-threaded tier; a direct mapping when none of them serves. */
#include "internal.h"

#define PAGE_TIERS 6
#define LARGE_LIMIT 277474304u   /* 248 units of large tier A */
#define SINGLE_LIMIT 16538624u
#define SINGLE_HW_LIMIT 24576u
#define SINGLE_FREE_MIN 8192u

static const uint64_t page_tier_limit[PAGE_TIERS] = {251520, 493440, 1000320, 1979520, 3941760, 7870080};
static const uint32_t hbm_unit[4] = {32896, 66944, 131968, 262784};
static const uint64_t hbm_limit[3] = {4210688, 8568832, 16891904};

static inline uint32_t run_length(uint64_t size, uint32_t unit)
{
    uint64_t n = (size + unit - 1) / unit;
    return (uint32_t)(n > RHO_MAX_FINDER ? rho_round_up(n, 8) : n);
}

static inline int region_busy(RegionRecord *r)
{
    return RHO_LOCK_HELD(&r->alloc_lock) || RHO_LOCK_HELD(&r->grow_lock);
}

static void *cut_run(RegionRecord *r, uint32_t n)
{
    uint32_t index;
    if (!rho_find_run(r, n, &index))
        return NULL;
    __atomic_store_n(&r->run_map[index], (uint8_t)n, __ATOMIC_RELEASE);
    return (void *)(r->base + (uint64_t)index * r->unit);
}

static void *large_tiers(uint64_t size)
{
    static const uint8_t slots[3] = {RHO_LARGE_A_SLOT, RHO_LARGE_B_SLOT, RHO_LARGE_C_SLOT};
    ThreadBlock *t = &rho_tb;
    int candidate[3] = {1, 1, 1};
    int c_busy = 1; /* C is first considered in the first round */
    for (;;) {
        if (!t->single)
            rho_sample_heap(t);
        int busy_now[3] = {0, 0, 0};
        for (int i = 0; i < 3; i++) {
            if (!candidate[i] || (i == 2 && !c_busy))
                continue;
            RegionRecord *r = &rho_g.regions[slots[i] + t->heap];
            if (region_busy(r)) {
                busy_now[i] = 1;
                continue;
            }
            void *p = cut_run(r, run_length(size, r->unit));
            if (p)
                return p;
            candidate[i] = 0;
        }
        c_busy = candidate[2] && busy_now[2];
        if (!candidate[0] && !candidate[1] && !c_busy)
            break;
    }
    return rho_map_direct(size);
}

static void *page_tiers(uint64_t size, int tier)
{
    ThreadBlock *t = &rho_tb;
    for (; tier < PAGE_TIERS; tier++) {
        if (!t->single)
            rho_sample_heap(t);
        RegionRecord *r = &rho_g.regions[RHO_PAGE_FIRST + 4 * tier + t->heap];
        uint32_t n = (uint32_t)((size + r->unit - 1) / r->unit);
        if (n >= RHO_BUCKETS_PER_REGION)
            continue; /* only when entered with a size meant for a smaller tier */
        RunBucket *b = &r->buckets[n];
        while (__atomic_load_n(&b->count, __ATOMIC_RELAXED) > 0) {
            if (!t->single)
                RHO_SPIN_LOCK(&b->lock);
            if (b->count > 0) {
                uint32_t i = b->units[--b->count];
                if (!t->single)
                    RHO_UNLOCK(&b->lock);
                return (void *)(r->base + (uint64_t)i * r->unit);
            }
            if (!t->single)
                RHO_UNLOCK(&b->lock);
            break;
        }
        if (region_busy(r))
            continue;
        uint32_t index;
        if (rho_find_run(r, n, &index)) {
            __atomic_store_n(&r->run_map[index], (uint8_t)n, __ATOMIC_RELEASE);
            __atomic_add_fetch(&b->cut, 1, __ATOMIC_ACQ_REL);
            return (void *)(r->base + (uint64_t)index * r->unit);
        }
    }
    return large_tiers(size);
}

static int page_tier_for(uint64_t size)
{
    int tier = 0;
    while (tier < PAGE_TIERS && size > page_tier_limit[tier])
        tier++;
    return tier;
}

static void *by_size(uint64_t size)
{
    if (size <= page_tier_limit[PAGE_TIERS - 1])
        return page_tiers(size, page_tier_for(size));
    if (size <= LARGE_LIMIT)
        return large_tiers(size);
    return rho_map_direct(size);
}

/* High-bandwidth entry e tries the tiers e-1 .. 3 in rounds. */
static void *hbm_tiers(uint64_t size, int first)
{
    ThreadBlock *t = &rho_tb;
    int candidate[4] = {0, 0, 0, 0};
    for (int i = first; i < 4; i++)
        candidate[i] = 1;
    for (int left = 4 - first; left > 0 && __atomic_load_n(&rho_g.cfg.hbm, __ATOMIC_RELAXED);) {
        for (int i = first; i < 4; i++) {
            if (!candidate[i])
                continue;
            RegionRecord *r = &rho_g.regions[RHO_HBM_FIRST + 4 * i + t->heap];
            if (region_busy(r))
                continue;
            void *p = cut_run(r, run_length(size, hbm_unit[i]));
            if (p)
                return p;
            candidate[i] = 0;
            left--;
        }
        if (!t->single)
            rho_sample_heap(t);
    }
    if (size <= page_tier_limit[PAGE_TIERS - 1])
        return page_tiers(size, page_tier_for(size));
    return large_tiers(size);
}

static void *single_tier(uint64_t size)
{
    RegionRecord *r = &rho_g.regions[RHO_SINGLE_REGION];
    if (r->high_water > SINGLE_HW_LIMIT && r->free_units <= SINGLE_FREE_MIN)
        return NULL;
    return cut_run(r, run_length(size, RHO_SINGLE_UNIT));
}

void *rho_alloc_large(size_t size)
{
    if (__atomic_load_n(&rho_g.cfg.hbm, __ATOMIC_RELAXED)) {
        for (int e = 0; e < 3; e++)
            if (size <= hbm_limit[e])
                return hbm_tiers(size, e);
        if (size <= LARGE_LIMIT)
            return large_tiers(size);
        return rho_map_direct(size);
    }
    if (rho_process_single() && size <= SINGLE_LIMIT) {
        void *p = single_tier(size);
        if (p)
            return p;
    }
    return by_size(size);
}

/* ---- what realloc asks of the tiers ----------------------------------------------- */

static uint64_t run_bytes(uint64_t size, uint32_t unit) { return (uint64_t)run_length(size, unit) * unit; }

/* The capacity a new block of size bytes gets when the tier that would be
 * tried first serves it (another tier may serve it when that one is busy
 * or full). */
uint64_t rho_nominal_capacity(uint64_t size)
{
    if (size <= RHO_MAX_CLASS_SIZE)
        return rho_g.class_size[rho_g.size_to_class[(size + 3) >> 2]];
    if (__atomic_load_n(&rho_g.cfg.hbm, __ATOMIC_RELAXED)) {
        for (int e = 0; e < 3; e++)
            if (size <= hbm_limit[e])
                return run_bytes(size, hbm_unit[e]);
    } else if (rho_process_single() && size <= SINGLE_LIMIT) {
        return run_bytes(size, RHO_SINGLE_UNIT);
    }
    if (size <= page_tier_limit[PAGE_TIERS - 1])
        return run_bytes(size, rho_g.regions[RHO_PAGE_FIRST + 4 * page_tier_for(size)].unit);
    if (size <= LARGE_LIMIT)
        return run_bytes(size, rho_g.regions[RHO_LARGE_A_SLOT].unit);
    return rho_round_up(size, RHO_HUGE);
}

static int units_free(const uint8_t *bitmap, uint32_t from, uint32_t to)
{
    for (uint32_t u = from; u < to; u++)
        if (bitmap[u / 8] & (1u << (u % 8)))
            return 0;
    return 1;
}

/* Whether the run of old units at first can become len units long and
 * still be released as runs are: page-tier runs stay within the lengths
 * their buckets cache; runs above 56 units start on a bitmap byte. */
static int growable(unsigned r, uint32_t first, uint32_t old, uint32_t len)
{
    return len > old && len <= 255 && (len <= RHO_MAX_FINDER || first % 8 == 0) &&
           (r > RHO_PAGE_LAST || len < RHO_BUCKETS_PER_REGION);
}

/* Lengthens the run that starts at p into the free units after it, as if
 * it had been cut that long: to hold want bytes if it can, else need bytes. */
int rho_grow_run(void *p, uint64_t want, uint64_t need)
{
    uintptr_t a = (uintptr_t)p;
    unsigned r = RHO_REGION_OF(a);
    if (r < RHO_PAGE_FIRST || r > RHO_SINGLE_REGION)
        return 0;
    RegionRecord *R = &rho_g.regions[r];
    uint32_t first = (uint32_t)rho_unit_of(R, a);
    uint32_t old = R->run_map[first], lengths[2] = {run_length(want, R->unit), run_length(need, R->unit)};
    uint32_t len = 0;
    RHO_SPIN_LOCK(&R->alloc_lock);
    for (int i = 0; i < 2 && !len; i++)
        if (growable(r, first, old, lengths[i]) && first + lengths[i] <= R->unit_limit &&
            units_free(R->bitmap, first + old, first + lengths[i]))
            len = lengths[i];
    if (len) {
        for (uint32_t u = first + old; u < first + len; u++)
            R->bitmap[u / 8] |= (uint8_t)(1u << (u % 8));
        R->free_units -= len - old;
        rho_mark_high_water(R, first + len);
        __atomic_store_n(&R->run_map[first], (uint8_t)len, __ATOMIC_RELEASE);
    }
    RHO_UNLOCK(&R->alloc_lock);
    if (len && r <= RHO_PAGE_LAST) {
        /* The run is now one of the longer length: the buckets count it so. */
        __atomic_sub_fetch(&R->buckets[old].cut, 1, __ATOMIC_ACQ_REL);
        __atomic_add_fetch(&R->buckets[len].cut, 1, __ATOMIC_ACQ_REL);
    }
    return len != 0;
}
