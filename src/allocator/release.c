/* What happens when objects leave a thread cache: back to their slab or
 * medium block, blocks back onto lists or to their region, and trimming of
 * a region's touched memory. */
#include <errno.h>
#include <string.h>
#include <sys/mman.h>

#include "internal.h"

/* ---- batches ---------------------------------------------------------------- */

static void sort_pointers(void **a, int n)
{
    /* Hoare partition around the middle element; slices of 16 or fewer pointers are left for the
       insertion sort below. */
    while (n > 16) {
        uintptr_t pivot = (uintptr_t)a[n / 2];
        int i = 0, j = n - 1;
        while (i <= j) {
            while ((uintptr_t)a[i] < pivot) i++;
            while ((uintptr_t)a[j] > pivot) j--;
            if (i <= j) {
                void *t = a[i];
                a[i++] = a[j];
                a[j--] = t;
            }
        }
        /* Recurse into the smaller side, loop on the larger. */
        if (j + 1 < n - i) {
            sort_pointers(a, j + 1);
            a += i, n -= i;
        } else {
            sort_pointers(a + i, n - i);
            n = j + 1;
        }
    }
    /* Insertion sort finishes the last slice of at most 16 pointers. */
    for (int i = 1; i < n; i++) {
        void *v = a[i];
        int j = i;
        for (; j > 0 && (uintptr_t)a[j - 1] > (uintptr_t)v; j--)
            a[j] = a[j - 1];
        a[j] = v;
    }
}

/* Regions below RHO_MEDIUM_FIRST hold fixed slab units, so the unit index is the offset divided by
   RHO_SLAB_UNIT; medium regions map the address through rho_unit_of. Callers use the record as a
   SlabRecord or a MediumRecord. */
static BlockRecord *block_of(uintptr_t p, RegionRecord **region, uint32_t *unit)
{
    RegionRecord *r = &rho_g.regions[RHO_REGION_OF(p)];
    uint32_t u = r->region < RHO_MEDIUM_FIRST ? (uint32_t)((p & RHO_OFFSET_MASK) / RHO_SLAB_UNIT)
                                               : (uint32_t)rho_unit_of(r, p);
    *region = r;
    *unit = u;
    return &r->blocks[u];
}

static void return_object(BlockRecord *b, unsigned c, uintptr_t p)
{
    /* Multiplying by the class's reciprocal and shifting turns the offset from the block base into
       the object index without a division. */
    uint64_t index = (rho_g.classes[c].recip * (uint64_t)(p - b->base)) >> RHO_WINDOW_SHIFT;
    b->bitmap[index / 64] &= ~(UINT64_C(1) << (index % 64));
    /* The search hint moves down to the word of the freed object, so the next allocation looks
       there first. */
    if (index / 64 < b->hint)
        b->hint = (uint16_t)(index / 64);
    b->free++;
}

/* The block's last object came back: its unit goes back to the region. */
static void release_block(BlockRecord *b, RegionRecord *r, uint32_t unit, int locking)
{
    BlockList *l = b->owner;
    if (l) {
        if (locking)
            RHO_SPIN_LOCK(&l->lock);
        rho_list_unlink(l, b);
        if (locking)
            RHO_UNLOCK(&l->lock);
    }
    /* A bitmap outside the record came from the metadata allocator with (capacity + 7) / 8 bytes,
       the size rho_meta_free needs to route it back. */
    if (b->bitmap != b->inline_bitmap) {
        rho_meta_free(b->bitmap, (b->capacity + 7u) / 8, b->heap);
        b->bitmap = b->inline_bitmap;
    }
    /* Capacity 0 marks the record unused before its single unit goes back to the region. */
    b->capacity = 0;
    rho_release_run(r, unit, 1);
}

/* ---- slab batches -------------------------------------------------------------- */

static void flush_slab_single(ThreadBlock *t, unsigned c, void **ptrs, int n)
{
    ClassCache *k = &t->caches[c];
    for (int i = 0; i < n; i++) {
        RegionRecord *r;
        uint32_t unit;
        SlabRecord *s = block_of((uintptr_t)ptrs[i], &r, &unit);
        return_object(s, c, (uintptr_t)ptrs[i]);
        /* Single mode takes no locks: a fully free slab leaves the cache list and is released, and
           a slab on no list is appended so that the cache can allocate from it again. */
        if (s->free == s->capacity) {
            if (s->owner)
                rho_cache_list_unlink(k, s);
            release_block(s, r, unit, 0);
        } else if (!s->owner) {
            rho_cache_list_append(k, s);
        }
    }
}

/* Called with the slab lock held. A slab of this set-up thread (state 2) and its heap goes back on
   the thread's own list; any other slab joins a shared heap list only once it has handover free
   objects, and otherwise stays unlisted. owner_thread 0 marks it shared. */
static void relist_slab(ThreadBlock *t, unsigned c, SlabRecord *s)
{
    if (s->owner_thread == t->thread_no && s->heap == t->heap && t->state == 2) {
        BlockList *l = &t->slab_lists[c];
        RHO_SPIN_LOCK(&l->lock);
        rho_list_append(l, s);
        RHO_UNLOCK(&l->lock);
    } else if (s->free >= t->caches[c].handover) {
        s->owner_thread = 0;
        BlockList *l = rho_lock_any_list(rho_g.heaps[s->heap].lists[c]);
        rho_list_append(l, s);
        RHO_UNLOCK(&l->lock);
    }
}

static void flush_slab_multi(ThreadBlock *t, unsigned c, void **ptrs, int n)
{
    /* Sorting brings the pointers of one slab together, so its lock is taken once for the whole
       group. */
    sort_pointers(ptrs, n);
    for (int i = 0; i < n;) {
        RegionRecord *r;
        uint32_t unit;
        SlabRecord *s = block_of((uintptr_t)ptrs[i], &r, &unit);
        uintptr_t end = s->base + RHO_SLAB_UNIT;
        RHO_SPIN_LOCK(&s->lock);
        /* The group ends at the first pointer at or past the slab's end. */
        for (; i < n && (uintptr_t)ptrs[i] < end; i++)
            return_object(s, c, (uintptr_t)ptrs[i]);
        if (s->free == s->capacity)
            release_block(s, r, unit, 1);
        else if (!s->owner)
            relist_slab(t, c, s);
        RHO_UNLOCK(&s->lock);
    }
}

void rho_flush_slab_class(ThreadBlock *t, unsigned c, void **ptrs, int n)
{
    if (t->single)
        flush_slab_single(t, c, ptrs, n);
    else
        flush_slab_multi(t, c, ptrs, n);
}

/* ---- medium batches -------------------------------------------------------------- */

void rho_flush_medium_class(ThreadBlock *t, unsigned c, void **ptrs, int n)
{
    int locking = !t->single;
    uint64_t ratio = rho_g.cfg.slab_cache_ratio;
    /* Only the locking path sorts, grouping the pointers by block. */
    if (locking)
        sort_pointers(ptrs, n);
    for (int i = 0; i < n; i++) {
        RegionRecord *r;
        uint32_t unit;
        MediumRecord *b = block_of((uintptr_t)ptrs[i], &r, &unit);
        if (locking)
            RHO_SPIN_LOCK(&b->lock);
        return_object(b, c, (uintptr_t)ptrs[i]);
        if (b->free == b->capacity) {
            release_block(b, r, unit, locking);
        } else if (!b->owner && (uint64_t)b->free * 100 >= (uint64_t)b->capacity * ratio) {
            SharedList *lists = rho_g.heaps[b->heap].lists[c];
            BlockList *l = locking ? rho_lock_any_list(lists) : &lists[0];
            rho_list_append(l, b);
            if (locking)
                RHO_UNLOCK(&l->lock);
        }
        if (locking)
            RHO_UNLOCK(&b->lock);
    }
}

/* ---- whole-thread flushes (thread exit) -------------------------------------------- */

void rho_flush_all_slab_classes(ThreadBlock *t)
{
    /* Class 0 is skipped; classes from 1 up to first_medium are slab classes. */
    for (unsigned c = 1; c < rho_g.cfg.first_medium; c++) {
        ClassCache *k = &t->caches[c];
        if (k->count > 0) {
            int n = rho_take_stack(k);
            rho_flush_slab_class(t, c, rho_stack(t, k), n);
        }
    }
}

void rho_hand_over_slabs(ThreadBlock *t)
{
    /* Single-mode slabs live on cache lists, not on these lists. */
    if (t->single)
        return;
    for (unsigned c = 1; c < rho_g.cfg.first_medium; c++) {
        BlockList *mine = &t->slab_lists[c];
        SlabRecord *s;
        while ((s = __atomic_load_n(&mine->head, __ATOMIC_ACQUIRE)) != NULL) {
            RHO_SPIN_LOCK(&s->lock);
            /* The owner is checked again under the slab lock, since another thread may have moved
               the slab after the head was read; the slab lock comes before list locks, the order
               that release_block and relist_slab use. */
            if (s->owner == mine) {
                RHO_SPIN_LOCK(&mine->lock);
                rho_list_unlink(mine, s);
                RHO_UNLOCK(&mine->lock);
                s->owner_thread = 0;
                BlockList *l = rho_lock_any_list(rho_g.heaps[s->heap].lists[c]);
                rho_list_append(l, s);
                RHO_UNLOCK(&l->lock);
            }
            RHO_UNLOCK(&s->lock);
        }
    }
}

void rho_flush_all_medium_classes(ThreadBlock *t)
{
    void *batch[RHO_SHARED_STACK_FILL];
    for (unsigned c = (unsigned)rho_g.cfg.first_medium; c < rho_g.cfg.num_classes; c++) {
        ClassCache *k = &t->caches[c];
        if (k->count > 0) {
            int n = rho_take_stack(k);
            rho_flush_medium_class(t, c, rho_stack(t, k), n);
        }
        /* Single mode has no shared stacks to drain. */
        if (t->single)
            continue;
        for (int s = 0; s < 4; s++) {
            SharedStack *st = &rho_g.heaps[t->heap].stacks[c][s];
            /* Busy or empty stacks are skipped; each stack gives up at most RHO_SHARED_STACK_FILL
               objects, the size of batch, and the rest stays on it. */
            if (__atomic_load_n(&st->count, __ATOMIC_RELAXED) <= 0 || !RHO_TRY_LOCK(&st->lock))
                continue;
            int m = 0;
            while (st->count > 0 && m < RHO_SHARED_STACK_FILL)
                batch[m++] = st->slots[--st->count];
            RHO_UNLOCK(&st->lock);
            if (m)
                rho_flush_medium_class(t, c, batch, m);
        }
    }
}

/* ---- runs ------------------------------------------------------------------------------ */

void rho_unmark_run(RegionRecord *r, uint32_t a, uint32_t b)
{
    /* Called with the region's allocation lock held; units a to a + b - 1 become free. */
    if (a < r->hint)
        r->hint = a;
    r->free_units += b;
    if (r->region == RHO_ZERO_REGION) {
        /* Runs of this region are handed out as zero memory. */
        uint64_t page = r->release_page ? r->release_page : 4096;
        /* Only whole pages inside both the run and the committed bytes are discarded, so
           neighbouring units on shared pages keep their data. With a page-aligned base, unit 1024
           and page 4096, a = 3 and b = 6 give bytes 4096 to 8192: one page. Discarding is tried
           three times on EAGAIN; after that the range is zeroed by hand. */
        uintptr_t from = rho_round_up(r->base + (uint64_t)a * r->unit, page);
        uintptr_t end = r->base + (uint64_t)(a + b) * r->unit;
        if (end > r->base + r->committed)
            end = r->base + r->committed;
        end = end / page * page;
        if (end > from) {
            int rc = 0;
            for (int i = 0; i < 3; i++)
                if ((rc = rho_advise((void *)from, end - from, MADV_DONTNEED)) == 0 || errno != EAGAIN)
                    break;
            if (rc != 0)
                memset((void *)from, 0, end - from);
        }
    }
    /* Longer runs start on a byte boundary and are cleared as whole bytes; shorter ones fit a
       single 64-bit window, since b is at most 56 and the shift a % 8 is at most 7. */
    if (b > RHO_MAX_FINDER) {
        memset(r->bitmap + a / 8, 0, (b + 7) / 8);
    } else {
        uint64_t w;
        memcpy(&w, r->bitmap + a / 8, 8);
        w &= ~(((UINT64_C(1) << b) - 1) << (a % 8));
        memcpy(r->bitmap + a / 8, &w, 8);
    }
    /* The peak is recorded before high_water may drop. */
    if (r->peak < r->high_water)
        r->peak = r->high_water;
    /* When the byte at high_water is clear, high_water falls back to the end of the last non-zero
       byte: with high_water 40, bytes 3 to 5 clear and byte 2 set, it becomes 24. */
    if (r->bitmap[r->high_water / 8] == 0) {
        uint32_t j = r->high_water / 8;
        while (j > 0 && r->bitmap[j - 1] == 0)
            j--;
        if (j * 8 < r->high_water)
            r->high_water = j * 8;
    }
}

void rho_trim_region_locked(RegionRecord *r)
{
    if (!r->trim)
        return;
    /* keep covers the high-water units in RHO_HUGE steps and, with a cache size, also cache_ratio
       percent of the peak, capped at cache_size. */
    uint64_t keep = rho_round_up((uint64_t)r->high_water * r->unit, RHO_HUGE);
    if (r->cache_size) {
        uint64_t cached =
            rho_round_up(rho_round_up((uint64_t)r->peak * r->unit, RHO_HUGE) * r->cache_ratio / 100, RHO_HUGE);
        if (cached > r->cache_size)
            cached = r->cache_size;
        if (cached > keep)
            keep = cached;
    }
    uint64_t touched = r->hw_bytes;
    if (touched <= keep)
        return;
    /* Keep an eighth of slack and give memory back only in worthwhile steps. */
    uint64_t slack = keep / 8 / RHO_HUGE * RHO_HUGE;
    /* With a keep of 16 RHO_HUGE steps the slack is 2, so trimming starts at 20 touched steps and
       cuts back to 18; with no slack it needs one step beyond keep. */
    if (touched < keep + slack + (slack ? slack : RHO_HUGE))
        return;
    r->hw_bytes = keep + slack;
    rho_advise_retry((void *)(r->base + keep + slack), touched - keep - slack, MADV_DONTNEED);
}

void rho_release_run(RegionRecord *r, uint32_t a, uint32_t b)
{
    /* Unmarking and trimming share one hold of the allocation lock, so the trim sees the lowered
       high water. */
    RHO_SPIN_LOCK(&r->alloc_lock);
    rho_unmark_run(r, a, b);
    rho_trim_region_locked(r);
    RHO_UNLOCK(&r->alloc_lock);
}
