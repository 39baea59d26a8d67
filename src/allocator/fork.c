/* Fork handlers. A fork copies the allocator's memory as it is at that
 * instant, with only the forking thread running on in the child. So that
 * the copy is consistent and nothing in it waits for a thread that does not
 * exist, the forking thread takes every lock the allocator holds across a
 * call before the fork, in one fixed order that agrees with the order the
 * allocator's own paths nest them in:
 *
 *   1. the set-up lock (mapping hash, mapping records, list of thread blocks)
 *   2. the bootstrap arena's lock
 *   3. the locks of the cached-mapping classes
 *   4. every region's growth lock
 *   5. the shared stacks' locks
 *   6. the run buckets' locks
 *   7. the lock of every slab and medium block ever made (units below the
 *      region's peak mark)
 *   8. the shared lists' locks, then every thread's slab-list locks
 *   9. the metadata free-list and carving locks
 *  10. every region's allocation lock, then the bootstrap arena region's
 *
 * With the growth locks held no region can be reserved, so the locks of
 * structures that only a reserved region can bring into use (the stacks,
 * buckets and lists of a heap, the blocks of a region) are taken only where
 * the region exists: every lock written is a page the fork makes both
 * processes copy.
 *
 * After the fork the parent releases them. The child releases them too,
 * clears any block lock beyond the recorded peak (a block made while the
 * locks were being taken), and hands the caches and slabs of the threads it
 * did not inherit to the shared lists, as their exit would have. */
#include <pthread.h>

#include "internal.h"

enum { FORK_TAKE, FORK_RELEASE };

/* What the last walk before a fork found in use, so that the walks after it
 * release exactly what it took. */
static struct {
    uint32_t block_peaks[RHO_MEDIUM_LAST + 1]; /* peak mark of each block region */
    uint8_t heap_blocks[RHO_HEAPS];            /* a slab or medium region of the heap exists */
    uint8_t heap_medium[RHO_HEAPS];            /* a medium region of the heap exists */
    uint8_t page_region[RHO_PAGE_LAST - RHO_PAGE_FIRST + 1];
} taken;

#define APPLY(action, lock)          \
    do {                             \
        if ((action) == FORK_TAKE)   \
            RHO_SPIN_LOCK(lock);     \
        else                         \
            RHO_UNLOCK(lock);        \
    } while (0)

static int reserved(unsigned r) { return __atomic_load_n(&rho_g.regions[r].committed, __ATOMIC_ACQUIRE) != 0; }

static uint32_t peak_of(RegionRecord *r)
{
    uint32_t peak = __atomic_load_n(&r->peak, __ATOMIC_ACQUIRE);
    uint32_t high = __atomic_load_n(&r->high_water, __ATOMIC_ACQUIRE);
    return peak > high ? peak : high;
}

/* Called with every growth lock held. */
static void note_regions_in_use(void)
{
    for (int h = 0; h < RHO_HEAPS; h++)
        taken.heap_blocks[h] = taken.heap_medium[h] = 0;
    for (unsigned r = 0; r <= RHO_MEDIUM_LAST; r++) {
        RegionRecord *R = &rho_g.regions[r];
        int in_use = reserved(r);
        taken.heap_blocks[r % 4] |= in_use;
        if (r >= RHO_MEDIUM_FIRST)
            taken.heap_medium[r % 4] |= in_use;
        taken.block_peaks[r] = in_use ? peak_of(R) : 0;
    }
    for (unsigned r = RHO_PAGE_FIRST; r <= RHO_PAGE_LAST; r++)
        taken.page_region[r - RHO_PAGE_FIRST] = (uint8_t)reserved(r);
}

static void walk_locks(int action)
{
    GlobalBlock *g = &rho_g;
    unsigned classes = (unsigned)g->cfg.num_classes, first_medium = (unsigned)g->cfg.first_medium;
    APPLY(action, &g->setup_lock);
    APPLY(action, &g->boot.lock);
    for (int k = 0; k < RHO_MAPPING_CLASSES; k++)
        APPLY(action, &g->map_classes[k].lock);
    for (int r = 0; r < RHO_LIVE_REGIONS; r++)
        APPLY(action, &g->regions[r].grow_lock);
    if (action == FORK_TAKE)
        note_regions_in_use();
    for (int h = 0; h < RHO_HEAPS; h++)
        if (taken.heap_medium[h])
            for (unsigned c = first_medium; c < classes; c++)
                for (int i = 0; i < 4; i++)
                    APPLY(action, &g->heaps[h].stacks[c][i].lock);
    for (int r = 0; r <= RHO_PAGE_LAST - RHO_PAGE_FIRST; r++)
        if (taken.page_region[r])
            for (int b = 0; b < RHO_BUCKETS_PER_REGION; b++)
                APPLY(action, &g->buckets[r][b].lock);
    for (unsigned r = 0; r <= RHO_MEDIUM_LAST; r++)
        for (uint32_t u = 0; u < taken.block_peaks[r]; u++)
            APPLY(action, &g->regions[r].blocks[u].lock);
    for (int h = 0; h < RHO_HEAPS; h++)
        if (taken.heap_blocks[h])
            for (unsigned c = 0; c < classes; c++)
                for (int i = 0; i < 4; i++)
                    APPLY(action, &g->heaps[h].lists[c][i].lock);
    for (ThreadBlock *t = g->live_blocks; t; t = t->live_next)
        for (unsigned c = 0; c < first_medium; c++)
            APPLY(action, &t->slab_lists[c].lock);
    for (int h = 0; h < RHO_HEAPS; h++) {
        for (int k = 0; k < RHO_META_LISTS; k++)
            APPLY(action, &g->heaps[h].meta[k].lock);
        APPLY(action, &g->heaps[h].carve_lock);
    }
    for (int r = 0; r < RHO_LIVE_REGIONS; r++)
        APPLY(action, &g->regions[r].alloc_lock);
    APPLY(action, &g->boot.rec.alloc_lock);
}

static void before_fork(void) { walk_locks(FORK_TAKE); }

static void after_fork_in_parent(void) { walk_locks(FORK_RELEASE); }

static void after_fork_in_child(void)
{
    walk_locks(FORK_RELEASE);
    /* A block made past the recorded peak may still be locked by its maker,
     * a thread the child does not have. The maker had not put it on a list
     * yet, so nothing reaches it but objects the maker may already have
     * taken onto its own stack: only its lock needs clearing. */
    for (unsigned r = 0; r <= RHO_MEDIUM_LAST; r++) {
        RegionRecord *R = &rho_g.regions[r];
        uint32_t peak = reserved(r) ? peak_of(R) : 0;
        for (uint32_t u = taken.block_peaks[r]; u < peak; u++)
            if (R->blocks[u].lock)
                R->blocks[u].lock = 0;
    }
    rho_adopt_orphans_after_fork();
}

/* Registered once, as early as the library can: handlers registered later
 * prepare before this one and finish after it in the child, so they may
 * still allocate. */
void rho_register_fork_handlers(void)
{
    static uint8_t registered;
    if (!__atomic_exchange_n(&registered, 1, __ATOMIC_ACQ_REL))
        pthread_atfork(before_fork, after_fork_in_parent, after_fork_in_child);
}
