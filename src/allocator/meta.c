/* Small metadata blocks (128-byte steps up to 2176 bytes) for slab bitmaps
 * and mapping records, carved per heap and never given back to the kernel. */
#include "internal.h"

/* Rounded sizes are multiples of 128, so 128 maps to list 0, 256 to list 1 and 384 to list 2. */
static unsigned list_of(size_t rounded) { return (unsigned)(rounded / 128 - 1); }

void *rho_meta_alloc(size_t size, unsigned heap)
{
    /* Zero counts as one byte; a request of 300 rounds to 384 and uses list 2. */
    size_t rounded = rho_round_up(size ? size : 1, 128);
    /* Too large for any list; rho_meta_free must be given the same size so that it routes the
       block back to the C library as well. */
    if (rounded > RHO_META_MAX)
        return rho_libc_malloc(size);
    HeapState *h = &rho_g.heaps[heap & 3];
    int locking = !rho_tb.single;
    MetaList *l = &h->meta[list_of(rounded)];
    /* The relaxed peek skips the lock when the list looks empty; the head is read again under the
       lock because another thread may have taken it meanwhile. */
    if (__atomic_load_n(&l->head, __ATOMIC_RELAXED)) {
        if (locking)
            RHO_SPIN_LOCK(&l->lock);
        void *p = l->head;
        if (p)
            l->head = *(void **)p;
        if (locking)
            RHO_UNLOCK(&l->lock);
        if (p)
            return p;
    }
    if (locking)
        RHO_SPIN_LOCK(&h->carve_lock);
    /* A new area replaces the cursor, so whatever was left of the old area is abandoned. */
    if (h->carve_left < rounded) {
        void *area = NULL;
        if (!h->first_area_used) {
            h->first_area_used = 1;
            area = rho_g.meta_first_areas[heap & 3];
        } else {
            /* Bumping the shared cursor gives each new area its own hint; if the kernel places the
               mapping elsewhere, it is redone with no hint. */
            uintptr_t hint = __atomic_fetch_add(&rho_g.cfg.mapping_cursor, RHO_META_AREA, __ATOMIC_ACQ_REL);
            area = rho_map_anonymous(hint, RHO_META_AREA);
            if (area && area != (void *)hint) {
                rho_unmap(area, RHO_META_AREA);
                area = rho_map_anonymous(0, RHO_META_AREA);
            }
        }
        /* When mapping fails, carve_left stays short and the request falls through to the C
           library below. */
        if (area) {
            h->carve_cursor = (uintptr_t)area;
            h->carve_left = RHO_META_AREA;
        }
    }
    void *p = NULL;
    if (h->carve_left >= rounded) {
        p = (void *)h->carve_cursor;
        h->carve_cursor += rounded;
        h->carve_left -= rounded;
    }
    if (locking)
        RHO_UNLOCK(&h->carve_lock);
    return p ? p : rho_libc_malloc(size);
}

void rho_meta_free(void *p, size_t size, unsigned heap)
{
    size_t rounded = rho_round_up(size ? size : 1, 128);
    if (rounded > RHO_META_MAX) {
        rho_libc_wait();
        if (rho_g.cfg.libc_free)
            rho_g.cfg.libc_free(p);
        return;
    }
    HeapState *h = &rho_g.heaps[heap & 3];
    MetaList *l = &h->meta[list_of(rounded)];
    int locking = !rho_tb.single;
    if (locking)
        RHO_SPIN_LOCK(&l->lock);
    *(void **)p = l->head;
    /* The freed block's first word links it into the list; blocks are never unmapped. */
    l->head = p;
    if (locking)
        RHO_UNLOCK(&l->lock);
}
