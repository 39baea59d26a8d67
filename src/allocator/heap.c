/* The region records of the address-space layout and the choice of heap. */
#include "internal.h"

/* One row per group of four regions, taken from RHO_TIER_TABLE. */
struct TierShape {
    uint32_t unit, capacity;
};
#define RHO_TIER_ROW(u, c) {u, c},
static const struct TierShape tier_shapes[] = {RHO_TIER_TABLE(RHO_TIER_ROW)};

void rho_setup_regions(GlobalBlock *g)
{
    uint8_t *bitmap = g->bitmaps, *run_map = g->run_maps;
    /* Every region gets its fixed address. Only live regions also get a shape and consecutive
       slices of the shared bitmap and run-map arrays, sized by capacity. */
    for (unsigned r = 0; r < RHO_REGIONS; r++) {
        RegionRecord *R = &g->regions[r];
        R->region = (uint8_t)r;
        R->region_addr = (uintptr_t)r << RHO_REGION_SHIFT;
        if (r >= RHO_LIVE_REGIONS)
            continue;
        uint32_t unit, cap;
        /* Regions below the single region come four per tier, one per heap: region 6 takes tier
           row 1 and heap 2. */
        if (r < RHO_SINGLE_REGION) {
            unit = tier_shapes[r / 4].unit, cap = tier_shapes[r / 4].capacity;
            R->heap = (uint8_t)(r % 4);
        } else if (r == RHO_SINGLE_REGION) {
            unit = RHO_SINGLE_UNIT, cap = RHO_SINGLE_CAPACITY;
        } else {
            unit = RHO_ZERO_UNIT, cap = RHO_ZERO_CAPACITY;
        }
        R->unit = unit;
        R->capacity = cap;
        R->recip = rho_reciprocal(unit);
        R->bitmap = bitmap;
        bitmap += RHO_BITMAP_BYTES(cap);
        R->run_map = run_map;
        run_map += RHO_RUNMAP_BYTES(cap);
        if (r >= RHO_PAGE_FIRST && r <= RHO_PAGE_LAST)
            R->buckets = g->buckets[r - RHO_PAGE_FIRST];
        R->may_grow = 1;
        /* Trimming covers regions up to the single one. Cache limits go to regions below the HBM
           range and to the single region. */
        R->trim = r <= RHO_SINGLE_REGION;
        if (r < RHO_HBM_FIRST || r == RHO_SINGLE_REGION) {
            R->cache_size = g->cfg.heap_cache_size;
            R->cache_ratio = g->cfg.heap_cache_ratio;
        }
    }
}

/* The CPU and node are read only once every interval calls, and interval grows by one per sample
   until it reaches 100. The heap is bits 2 and 3 of the node: node 5 gives heap 1, and node 16
   gives heap 0. */
void rho_sample_heap(ThreadBlock *t)
{
    if (++t->since_sample < t->interval)
        return;
    t->since_sample = 0;
    if (t->interval <= 99)
        t->interval++;
    unsigned cpu = 0, node = 0;
    rho_platform.getcpu(&cpu, &node);
    if (cpu != t->last_cpu) {
        t->cpu_changes++;
        t->last_cpu = cpu;
    }
    uint8_t heap = (uint8_t)((node >> 2) & 3);
    if (heap != t->heap) {
        t->heap_changes++;
        t->heap = heap;
    }
}
