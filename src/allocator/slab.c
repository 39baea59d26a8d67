/* The small-object slow path: refilling a thread's stack from slabs
 * (objects up to 1024 bytes) and medium blocks (1152 to 131200 bytes). */
#include <string.h>

#include "internal.h"

/* Takes n free objects from a block's bitmap, lowest addresses first, and
 * stores them so that slot n - 1 holds the lowest one. */
static void take_objects(BlockRecord *b, void **slots, int n)
{
    /* The search begins at the hint word, so free bits in earlier words are not considered, and
       b->free must be at least n or the word scan runs past the bitmap. Filling from slot n - 1
       down puts the lowest address on top of the stack, so it is handed out first. */
    unsigned w = b->hint;
    for (int j = n; j >= 1; j--) {
        while (b->bitmap[w] == ~UINT64_C(0))
            w++;
        /* The word has a clear bit at this point, so the trailing-zero count of its complement
           gives the lowest free object in it. */
        unsigned bit = (unsigned)__builtin_ctzll(~b->bitmap[w]);
        b->bitmap[w] |= UINT64_C(1) << bit;
        /* The object index is word * 64 + bit: word 1, bit 3 with 64-byte objects gives index 67,
           at base + 4288. */
        slots[j - 1] = (void *)(b->base + ((uint64_t)w * 64 + bit) * b->obj_size);
    }
    b->free = (uint16_t)(b->free - n);
    /* Keeping the last word touched lets the next call skip the full words already passed. */
    b->hint = (uint16_t)w;
}

void *rho_refill_from_slab(ThreadBlock *t, ClassCache *k, SlabRecord *s)
{
    /* Half the cache capacity, rounded up, is taken (capacity 328 gives 164) and capped by what
       the slab holds. Callers pass only slabs with free objects, since n would otherwise be 0. */
    int n = (k->capacity + 1) / 2;
    if (n < 1)
        n = 1;
    if (n > s->free)
        n = s->free;
    void **stack = rho_stack(t, k);
    take_objects(s, stack, n);
    /* The stack holds n objects but only n - 1 are counted, because the top one goes to the
       caller: with n = 164 the cache keeps 163 and the lowest-address object is returned. */
    rho_set_count(k, n - 1);
    return stack[n - 1];
}

static void *refill_from_medium(ThreadBlock *t, ClassCache *k, MediumRecord *b)
{
    /* Medium blocks fill the whole cache capacity rather than half. A block with no free objects
       yields NULL, and callers then use the C library. */
    int n = k->capacity > 1 ? k->capacity : 1;
    if (n > b->free)
        n = b->free;
    if (n < 1)
        return NULL;
    void **stack = rho_stack(t, k);
    take_objects(b, stack, n);
    rho_set_count(k, n - 1);
    return stack[n - 1];
}

/* Takes one unit of region r and makes it a block of class c. */
static BlockRecord *new_block(ThreadBlock *t, RegionRecord *r, unsigned c)
{
    uint32_t u;
    if (!rho_find_run(r, 1, &u))
        return NULL;
    uint32_t size = rho_g.class_size[c];
    BlockRecord *b = &r->blocks[u];
    /* Capacity is the number of whole objects in one unit, such as 2098 objects of 64 bytes in the
       tests. The rest of the unit stays unused. */
    uint32_t capacity = r->unit / size;
    b->heap = r->heap;
    b->obj_size = size;
    b->base = r->base + (uint64_t)u * r->unit;
    b->owner = NULL;
    b->prev = b->next = NULL;
    b->hint = 0;
    b->owner_thread = t->thread_no;
    size_t words = (capacity + 63) / 64;
    /* The bitmap lives in the record when its 64-bit words fit there, and in separately allocated
       metadata otherwise. */
    if (words <= sizeof b->inline_bitmap / 8) {
        b->bitmap = b->inline_bitmap;
    } else {
        b->bitmap = rho_meta_alloc((capacity + 7) / 8, r->heap);
        /* On failure the unit goes back to the region, and the record keeps pointing at its inline
           bitmap. */
        if (!b->bitmap) {
            b->bitmap = b->inline_bitmap;
            rho_release_run(r, u, 1);
            return NULL;
        }
    }
    memset(b->bitmap, 0, words * 8);
    /* With capacity 2098, 2098 % 64 = 50, so bits 50 to 63 of the 33rd word are set and
       take_objects never picks them. */
    if (capacity % 64) /* objects past the capacity never exist */
        b->bitmap[words - 1] = ~UINT64_C(0) << (capacity % 64);
    b->capacity = (uint16_t)capacity;
    b->free = (uint16_t)capacity;
    /* The unit's class is written last with release ordering, so a thread that reads it with
       acquire ordering sees the filled record. */
    __atomic_store_n(&r->run_map[u], (uint8_t)c, __ATOMIC_RELEASE);
    return b;
}

static BlockRecord *new_slab(ThreadBlock *t, unsigned c)
{
    /* A region is indexed by the class's slab slot plus the heap number, so each heap has its own
       region for each slot. */
    return new_block(t, &rho_g.regions[t->caches[c].slab_slot + t->heap], c);
}

static int adopt_slab(ThreadBlock *t, unsigned c)
{
    SharedList *lists = rho_g.heaps[t->heap].lists[c];
    BlockList *mine = &t->slab_lists[c];
    /* The pass repeats while any of the four shared lists had a head. A new slab is made only
       after a pass that found all four empty. */
    for (int any = 1; any;) {
        any = 0;
        for (int i = 0; i < 4; i++) {
            BlockList *l = &lists[i];
            SlabRecord *s = __atomic_load_n(&l->head, __ATOMIC_ACQUIRE);
            if (!s)
                continue;
            any = 1;
            /* Cheap, non-blocking checks come first. The owner is tested again once the slab lock
               is held, because it can change in between. In these paths the slab lock is always
               taken before a list lock. */
            if (RHO_LOCK_HELD(&l->lock) || s->owner != l || !RHO_TRY_LOCK(&s->lock))
                continue;
            if (s->owner == l && RHO_TRY_LOCK(&l->lock)) {
                rho_list_unlink(l, s);
                RHO_UNLOCK(&l->lock);
                RHO_SPIN_LOCK(&mine->lock);
                rho_list_append(mine, s);
                RHO_UNLOCK(&mine->lock);
                RHO_UNLOCK(&s->lock);
                return 1;
            }
            RHO_UNLOCK(&s->lock);
        }
    }
    SlabRecord *s = new_slab(t, c);
    if (!s)
        return 0;
    RHO_SPIN_LOCK(&s->lock);
    RHO_SPIN_LOCK(&mine->lock);
    rho_list_append(mine, s);
    RHO_UNLOCK(&mine->lock);
    RHO_UNLOCK(&s->lock);
    return 1;
}

static void *slab_multi(ThreadBlock *t, ClassCache *k, unsigned c, size_t n)
{
    BlockList *l = &t->slab_lists[c];
    for (;;) {
        /* Only the head is examined. A slab that was moved away or is full is dropped, and the
           head is reloaded, so the walk stops at the first slab with free objects or at an empty
           list. */
        SlabRecord *s = __atomic_load_n(&l->head, __ATOMIC_ACQUIRE);
        while (s) {
            RHO_SPIN_LOCK(&s->lock);
            if (s->owner != l) { /* moved by another thread meanwhile */
                RHO_UNLOCK(&s->lock);
            } else if (s->free) {
                void *p = rho_refill_from_slab(t, k, s);
                RHO_UNLOCK(&s->lock);
                return p;
            } else {
                RHO_SPIN_LOCK(&l->lock);
                rho_list_unlink(l, s);
                RHO_UNLOCK(&l->lock);
                RHO_UNLOCK(&s->lock);
            }
            s = __atomic_load_n(&l->head, __ATOMIC_ACQUIRE);
        }
        /* Adoption fails only when no new slab can be made, and then the C library serves the
           request. On success the own list is read again. */
        if (!adopt_slab(t, c))
            return rho_libc_malloc(n);
    }
}

static void *medium_multi(ThreadBlock *t, ClassCache *k, unsigned c, size_t n)
{
    HeapState *h = &rho_g.heaps[t->heap];
    for (int i = 0; i < 4; i++) {
        SharedStack *st = &h->stacks[c][i];
        /* The relaxed count is only a hint for skipping empty or busy stacks; it is checked again
           under the lock. */
        if (__atomic_load_n(&st->count, __ATOMIC_RELAXED) <= 0 || !RHO_TRY_LOCK(&st->lock))
            continue;
        if (st->count > 0) {
            /* Up to the cache capacity is taken from the top: with capacity 5 and count 3, all
               three pointers are copied, the stack empties, the cache counts 2 and slot 2 is
               returned. */
            int m = k->capacity > 1 ? k->capacity : 1;
            if (m > st->count)
                m = st->count;
            void **stack = rho_stack(t, k);
            memcpy(stack, &st->slots[st->count - m], (size_t)m * sizeof(void *));
            st->count = (int16_t)(st->count - m);
            rho_set_count(k, m - 1);
            RHO_UNLOCK(&st->lock);
            return stack[m - 1];
        }
        RHO_UNLOCK(&st->lock);
    }
    /* The shared medium lists are then scanned as in slab adoption, except that objects are taken
       from the block in place rather than moving it. */
    for (int any = 1; any;) {
        any = 0;
        for (int i = 0; i < 4; i++) {
            BlockList *l = &h->lists[c][i];
            MediumRecord *b = __atomic_load_n(&l->head, __ATOMIC_ACQUIRE);
            if (!b)
                continue;
            any = 1;
            if (!RHO_TRY_LOCK(&b->lock))
                continue;
            if (b->owner == l) {
                if (b->free) {
                    void *p = refill_from_medium(t, k, b);
                    RHO_UNLOCK(&b->lock);
                    return p ? p : rho_libc_malloc(n);
                }
                /* A full block is unlinked only when the list lock is free at once; otherwise it
                   stays and is met again. */
                if (RHO_TRY_LOCK(&l->lock)) {
                    rho_list_unlink(l, b);
                    RHO_UNLOCK(&l->lock);
                }
            }
            RHO_UNLOCK(&b->lock);
        }
    }
    const ClassRecord *cr = &rho_g.classes[c];
    /* Class 0 is never enabled, so it goes to the C library. */
    if (!cr->enabled)
        return rho_libc_malloc(n);
    RegionRecord *r = &rho_g.regions[__atomic_load_n(&cr->medium_slot, __ATOMIC_RELAXED) + t->heap];
    MediumRecord *b = new_block(t, r, c);
    if (!b)
        return rho_libc_malloc(n);
    RHO_SPIN_LOCK(&b->lock);
    void *p = refill_from_medium(t, k, b);
    /* A new block with objects left over is shared through whichever list can be locked, taken
       while the block lock is held. */
    if (b->free) {
        BlockList *l = rho_lock_any_list(rho_g.heaps[b->heap].lists[c]);
        rho_list_append(l, b);
        RHO_UNLOCK(&l->lock);
    }
    RHO_UNLOCK(&b->lock);
    return p ? p : rho_libc_malloc(n);
}

static void *slab_single(ThreadBlock *t, ClassCache *k, unsigned c, size_t n)
{
    /* Single-threaded mode walks the cache's own slab list without locks and drops full slabs from
       its head as it meets them. */
    SlabRecord *s = k->slab_head;
    while (s) {
        if (s->free)
            return rho_refill_from_slab(t, k, s);
        SlabRecord *next = s->next;
        rho_cache_list_unlink(k, s);
        s = next;
    }
    if (!(s = new_slab(t, c)))
        return rho_libc_malloc(n);
    rho_cache_list_append(k, s);
    return rho_refill_from_slab(t, k, s);
}

static void *medium_single(ThreadBlock *t, ClassCache *k, unsigned c, size_t n)
{
    const ClassRecord *cr = &rho_g.classes[c];
    if (!cr->enabled)
        return rho_libc_malloc(n);
    /* Only the heap's first shared list is used here, without locks. */
    BlockList *l = &rho_g.heaps[t->heap].lists[c][0];
    MediumRecord *b = l->head;
    while (b) {
        if (b->free) {
            void *p = refill_from_medium(t, k, b);
            return p ? p : rho_libc_malloc(n);
        }
        MediumRecord *next = b->next;
        rho_list_unlink(l, b);
        b = next;
    }
    if (!(b = new_block(t, &rho_g.regions[cr->medium_slot + t->heap], c)))
        return rho_libc_malloc(n);
    void *p = refill_from_medium(t, k, b);
    if (b->free)
        rho_list_append(l, b);
    return p ? p : rho_libc_malloc(n);
}

void *rho_malloc_slow(size_t n)
{
    ThreadBlock *t = &rho_tb;
    /* State 2 means ready. State 1 routes to the bootstrap allocator, an exited thread goes to the
       C library, and any other state runs setup and checks again. */
    while (t->state != 2) {
        if (t->state == 1)
            return rho_bootstrap_alloc(n);
        if (t->state == RHO_THREAD_EXITED)
            return rho_libc_malloc(n);
        rho_thread_setup(t);
    }
    if (n > RHO_MAX_CLASS_SIZE)
        return rho_alloc_large(n);
    /* Classes are looked up in 4-byte steps: n = 100 reads entry 25, the first class of at least
       100 bytes, which is 112 at alignment 16. */
    unsigned c = rho_g.size_to_class[(n + 3) >> 2];
    ClassCache *k = &t->caches[c];
    if (k->count > 0)
        return rho_stack(t, k)[--k->count];
    /* While below its slot count, the cache grows by one after enough misses: with capacity 328,
       329 / 16 + 4 = 24. At full size the short-circuit leaves misses untouched. */
    if (k->capacity + 1 < k->slots && ++k->misses >= (k->capacity + 1) / 16 + 4) {
        k->misses = 0;
        k->capacity++;
    }
    int slab = c < rho_g.cfg.first_medium;
    if (t->single)
        return slab ? slab_single(t, k, c, n) : medium_single(t, k, c, n);
    rho_sample_heap(t);
    k->flag = 0;
    return slab ? slab_multi(t, k, c, n) : medium_multi(t, k, c, n);
}
