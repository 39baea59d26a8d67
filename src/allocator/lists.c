/* Linking slabs and medium blocks onto lists. Callers hold the list's lock
 * (and the block's) unless the thread is in single-threaded mode. */
#include "internal.h"

void rho_list_append(BlockList *l, BlockRecord *b)
{
    b->owner = l;
    b->next = NULL;
    b->prev = l->tail;
    if (l->tail)
        l->tail->next = b;
    else
        __atomic_store_n(&l->head, b, __ATOMIC_RELEASE);
    l->tail = b;
    l->count++;
}

void rho_list_unlink(BlockList *l, BlockRecord *b)
{
    if (b->prev)
        b->prev->next = b->next;
    else
        __atomic_store_n(&l->head, b->next, __ATOMIC_RELEASE);
    if (b->next)
        b->next->prev = b->prev;
    else
        l->tail = b->prev;
    b->prev = b->next = NULL;
    b->owner = NULL;
    l->count--;
}

/* Tries the four lists in turn, never waiting on one particular lock. */
BlockList *rho_lock_any_list(SharedList *lists)
{
    for (;;) {
        for (int i = 0; i < 4; i++)
            if (RHO_TRY_LOCK(&lists[i].lock))
                return &lists[i];
        rho_cpu_relax();
    }
}

/* In single-threaded mode a slab class keeps its slabs on the class cache. */
void rho_cache_list_append(ClassCache *k, SlabRecord *s)
{
    s->owner = (BlockList *)k; /* marks "on the class cache's list" */
    s->next = NULL;
    s->prev = k->slab_tail;
    if (k->slab_tail)
        k->slab_tail->next = s;
    else
        k->slab_head = s;
    k->slab_tail = s;
}

void rho_cache_list_unlink(ClassCache *k, SlabRecord *s)
{
    if (s->prev)
        s->prev->next = s->next;
    else
        k->slab_head = s->next;
    if (s->next)
        s->next->prev = s->prev;
    else
        k->slab_tail = s->prev;
    s->prev = s->next = NULL;
    s->owner = NULL;
}
