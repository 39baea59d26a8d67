/* The fast path: malloc pops from the thread's per-class stack, free finds
 * a pointer's owner from its address alone and pushes it back. */
#include <string.h>

#include "fast_path.h"

/* Holds keep below the 412 bucket slots: a free trims as soon as a bucket's count reaches keep, so
   the count stays under 412 and the next push always has a slot. */
#define KEEP_LIMIT_MAX 411

/* Hands a full stack of medium objects to the shared stacks of their heaps,
 * at most 206 per heap at a time; the rest stays for the next overflow. */
static void distribute(ThreadBlock *t, unsigned c, ClassCache *k)
{
    void *batch[RHO_HEAPS][RHO_SHARED_STACK_FILL];
    int size[RHO_HEAPS] = {0, 0, 0, 0};
    void **st = rho_stack(t, k);
    int i = 0;
    /* Stops at the first heap whose batch reaches 206, so no batch overflows; the objects after it
       stay on the thread's stack. */
    while (i < k->count) {
        void *p = st[i++];
        unsigned h = RHO_HEAP_OF(p);
        batch[h][size[h]++] = p;
        if (size[h] == RHO_SHARED_STACK_FILL)
            break;
    }
    /* rho_take_stack zeroes the count before the memmove, so a fork caught mid-move sees an empty
       stack, not stale slots. Count 300 with a batch filled at i = 250 moves 50 objects to the
       front. */
    int rest = rho_take_stack(k) - i;
    memmove(st, st + i, (size_t)rest * sizeof(void *));
    rho_set_count(k, rest);
    for (unsigned h = 0; h < RHO_HEAPS; h++) {
        if (!size[h])
            continue;
        for (int s = 0; s < 4 && size[h]; s++) {
            SharedStack *ss = &rho_g.heaps[h].stacks[c][s];
            /* A relaxed read skips full stacks without touching their lock; the count is checked
               again once the lock is held, since it may have changed. */
            if (__atomic_load_n(&ss->count, __ATOMIC_RELAXED) > RHO_SHARED_STACK_FILL - 1 ||
                !RHO_TRY_LOCK(&ss->lock))
                continue;
            int room = RHO_SHARED_STACK_FILL - ss->count;
            if (room > 0) {
                int m = size[h] < room ? size[h] : room;
                while (m--)
                    ss->slots[ss->count++] = batch[h][--size[h]];
                RHO_UNLOCK(&ss->lock);
                /* The loop ends after the first stack that takes objects; whatever did not fit
                   goes back to its blocks through rho_flush_medium_class. */
                break;
            }
            RHO_UNLOCK(&ss->lock);
        }
        if (size[h])
            rho_flush_medium_class(t, c, batch[h], size[h]);
    }
}

void rho_flush_stack(ThreadBlock *t, unsigned c, void *p)
{
    /* State 0 is set up and the object pushed again through rho_push; states 1 and 3 have no
       usable cache, so the object goes straight back to its block. */
    if (t->state != 2) {
        if (t->state == 0) {
            rho_thread_setup(t);
            rho_push(t, c, p);
            return;
        }
        /* Freed during this thread's own set-up (no cache yet) or after
         * its exit handler (no cache any more). */
        if (c < rho_g.cfg.first_medium)
            rho_flush_slab_class(t, c, &p, 1);
        else
            rho_flush_medium_class(t, c, &p, 1);
        return;
    }
    ClassCache *k = &t->caches[c];
    void **st = rho_stack(t, k);
    /* The slot is written before the count is published, as the rule on rho_set_count requires. */
    st[k->count] = p;
    rho_set_count(k, k->count + 1);
    /* Each overflow counts as a miss; once misses reach (capacity+1)/16+4 the capacity grows by
       one, up to slots-1. At capacity 31 that is every sixth overflow. */
    if (k->capacity + 1 < k->slots && ++k->misses >= (k->capacity + 1) / 16 + 4) {
        k->misses = 0;
        k->capacity++;
    }
    /* For a shared_use class the first five calls only raise flag; after that capacity is set to
       0, so every later push overflows and flushes. */
    if (k->shared_use) {
        if (k->flag <= 4)
            k->flag++;
        else if (k->capacity >= 1)
            k->capacity = 0;
    }
    if (k->count < k->capacity)
        return;
    if (!t->single)
        rho_sample_heap(t);
    if (c < rho_g.cfg.first_medium) {
        if (t->single) {
            /* Keep the newest objects: they are the likeliest to be reused. */
            int h = k->count / 2;
            /* Flushes the oldest half of the stack, or more when the newer half still exceeds
               capacity. Count 64, capacity 64: n is 32, keeping the 32 newest. Capacity 0, count
               5: n is 5, flushing all. */
            int n = k->count - h > k->capacity ? k->count - k->capacity : h;
            rho_flush_slab_class(t, c, st, n);
            memmove(st, st + n, (size_t)(k->count - n) * sizeof(void *));
            k->count = (int16_t)(k->count - n);
        } else {
            int n = rho_take_stack(k);
            rho_flush_slab_class(t, c, st, n);
        }
    } else if (t->single || __atomic_load_n(&rho_g.cfg.live_threads, __ATOMIC_RELAXED) == 1) {
        int n = rho_take_stack(k);
        rho_flush_medium_class(t, c, st, n);
    } else {
        distribute(t, c, k);
    }
}

static void free_remote(ThreadBlock *t, unsigned c, unsigned h, void *p)
{
    if (t->state == 0)
        rho_thread_setup(t);
    /* Each of the heap's four shared stacks is tried once with a try-lock, never waiting; if all
       are full or busy the object goes straight back to its block. */
    for (int s = 0; s < 4; s++) {
        SharedStack *ss = &rho_g.heaps[h].stacks[c][s];
        if (__atomic_load_n(&ss->count, __ATOMIC_RELAXED) >= RHO_SHARED_STACK_FILL || !RHO_TRY_LOCK(&ss->lock))
            continue;
        if (ss->count < RHO_SHARED_STACK_FILL) {
            ss->slots[ss->count++] = p;
            RHO_UNLOCK(&ss->lock);
            return;
        }
        RHO_UNLOCK(&ss->lock);
    }
    rho_flush_medium_class(t, c, &p, 1);
}

/* Insertion sort, largest unit first; a bucket holds at most 412 entries. */
static void sort_descending(uint32_t *a, int n)
{
    for (int i = 1; i < n; i++) {
        uint32_t v = a[i];
        int j = i;
        for (; j > 0 && a[j - 1] < v; j--)
            a[j] = a[j - 1];
        a[j] = v;
    }
}

/* Called with the bucket's lock held unless the thread is single, and releases it on every path. */
void rho_trim_bucket(RegionRecord *r, unsigned len)
{
    ThreadBlock *t = &rho_tb;
    RunBucket *b = &r->buckets[len];
    /* spare counts the runs of this length that were cut and are not in the bucket. Cut 100, count
       40: spare 60, limit 15; take starts at 20, keep 20 exceeds 15, so take becomes 25 and cut
       drops to 75. */
    int64_t spare = (int64_t)__atomic_load_n(&b->cut, __ATOMIC_RELAXED) - b->count;
    int64_t limit = spare > 0 ? spare / 4 : 0;
    if (limit > KEEP_LIMIT_MAX)
        limit = KEEP_LIMIT_MAX;
    b->keep = (uint16_t)limit;
    /* Fewer runs than the limit: nothing is returned, only keep is raised. */
    if (limit > b->count) {
        if (!t->single)
            RHO_UNLOCK(&b->lock);
        return;
    }
    /* Give back the highest runs, so that the region's used part shrinks. */
    sort_descending(b->units, b->count);
    int take = (b->count + 1) / 2, keep = b->count - take;
    if (keep > limit) {
        keep = (int)limit;
        take = b->count - keep;
    }
    /* Runs are copied aside so the bucket lock is dropped before the region's alloc_lock is taken;
       the two are never held together. */
    uint32_t aside[RHO_BUCKET_SLOTS];
    memcpy(aside, b->units, (size_t)take * sizeof(uint32_t));
    memmove(b->units, b->units + take, (size_t)keep * sizeof(uint32_t));
    b->count = (int16_t)keep;
    __atomic_sub_fetch(&b->cut, (uint32_t)take, __ATOMIC_ACQ_REL);
    if (!t->single)
        RHO_UNLOCK(&b->lock);
    if (take < 1)
        return;
    RHO_SPIN_LOCK(&r->alloc_lock);
    for (int i = 0; i < take; i++)
        rho_unmark_run(r, aside[i], len);
    rho_trim_region_locked(r);
    RHO_UNLOCK(&r->alloc_lock);
}

void *rho_malloc(size_t n) { return rho_malloc_inline(n); }

void rho_free(void *p) { rho_free_inline(p); }

void rho_free_slow(void *p)
{
    ThreadBlock *t = &rho_tb;
    uintptr_t a = (uintptr_t)p;
    unsigned r = RHO_REGION_OF(a);
    RegionRecord *R = &rho_g.regions[r];
    uint32_t u = (uint32_t)rho_unit_of(R, a);
    /* Regions 0-27 map a unit to its class, 28-51 to a run length whose bucket caches freed runs,
       and higher regions release the run at once. */
    if (r <= RHO_MEDIUM_LAST) {
        unsigned c = R->run_map[u];
        if (t->heap != RHO_HEAP_OF(a))
            free_remote(t, c, RHO_HEAP_OF(a), p);
        else
            rho_push(t, c, p);
    } else if (r <= RHO_PAGE_LAST) {
        unsigned len = R->run_map[u];
        RunBucket *b = &R->buckets[len];
        if (!t->single)
            RHO_SPIN_LOCK(&b->lock);
        b->units[b->count++] = u;
        /* Reaching keep triggers a trim, which also releases the bucket's lock. */
        if (b->count >= b->keep)
            rho_trim_bucket(R, len);
        else if (!t->single)
            RHO_UNLOCK(&b->lock);
    } else {
        rho_release_run(R, u, R->run_map[u]);
    }
}
