/* Direct mappings for requests no tier serves, with a cache of released
 * mappings per power-of-two length class (2 MiB to 1 GiB). */
#include <sys/mman.h>

#include "internal.h"

/* One metadata block of RHO_META_MAX bytes is cut into this many records: all but the last go on
   the free list, and the last is handed out. */
#define RECORDS_PER_META_BLOCK 17

/* Pushes the record onto the head of its bucket's doubly linked chain, keyed by address. Callers
   hold the set-up lock. */
static void hash_link(MappingRecord *m)
{
    MappingRecord **head = &rho_g.map_hash[m->addr % RHO_MAPPING_HASH];
    m->hprev = NULL;
    m->hnext = *head;
    if (*head)
        (*head)->hprev = m;
    *head = m;
}

/* The head has no predecessor to patch, so the bucket slot itself moves on to the successor. */
static void hash_unlink(MappingRecord *m)
{
    if (m->hprev)
        m->hprev->hnext = m->hnext;
    else
        rho_g.map_hash[m->addr % RHO_MAPPING_HASH] = m->hnext;
    if (m->hnext)
        m->hnext->hprev = m->hprev;
    m->hprev = m->hnext = NULL;
}

/* Caller holds the set-up lock. */
MappingRecord *rho_find_mapping(uintptr_t addr)
{
    for (MappingRecord *m = rho_g.map_hash[addr % RHO_MAPPING_HASH]; m; m = m->hnext)
        if (m->addr == addr)
            return m;
    return NULL;
}

/* Returns null only when the free list was empty and no metadata block could be had. */
static MappingRecord *take_record(void)
{
    GlobalBlock *g = &rho_g;
    RHO_SPIN_LOCK(&g->setup_lock);
    MappingRecord *m = g->free_records;
    if (m) {
        g->free_records = m->next;
    } else {
        MappingRecord *block = rho_meta_alloc(RHO_META_MAX, rho_tb.heap);
        if (block) {
            for (int i = 0; i < RECORDS_PER_META_BLOCK - 1; i++) {
                block[i].next = g->free_records;
                g->free_records = &block[i];
            }
            m = &block[RECORDS_PER_META_BLOCK - 1];
        }
    }
    RHO_UNLOCK(&g->setup_lock);
    if (m)
        m->next = NULL;
    return m;
}

/* Only an exact placement counts in the first two tries: first the record's previous address, then
   a shared cursor that fetch-add moves past this length, so concurrent callers get disjoint hints.
   The last try lets the kernel choose, and its failure yields 0. */
static uintptr_t place(MappingRecord *m, uint64_t length)
{
    void *p;
    if (m->addr && (p = rho_map_anonymous(m->addr, length)) != NULL) {
        if (p == (void *)m->addr)
            return m->addr;
        rho_unmap(p, length);
    }
    uint64_t hint = __atomic_fetch_add(&rho_g.cfg.mapping_cursor, length, __ATOMIC_ACQ_REL);
    if ((p = rho_map_anonymous(hint, length)) != NULL) {
        if (p == (void *)hint)
            return hint;
        rho_unmap(p, length);
    }
    p = rho_map_anonymous(0, length);
    return (uintptr_t)p;
}

void *rho_map_direct(size_t size)
{
    GlobalBlock *g = &rho_g;
    if ((uint64_t)size >> 48)
        return NULL;
    MappingClass *cls = NULL;
    uint64_t length;
    if (size <= RHO_GIB) {
        /* The class comes from the size in RHO_HUGE units, rounded up. The relaxed count is only a
           cheap emptiness test, and it is repeated under the class lock. */
        cls = &g->map_classes[g->map_size_map[(size + RHO_HUGE - 1) / RHO_HUGE]];
        if (__atomic_load_n(&cls->count, __ATOMIC_RELAXED)) {
            RHO_SPIN_LOCK(&cls->lock);
            MappingRecord *m = cls->head;
            if (m) {
                cls->head = m->next;
                cls->count--;
            }
            RHO_UNLOCK(&cls->lock);
            if (m) {
                RHO_SPIN_LOCK(&g->setup_lock);
                /* A nonzero requested marks the mapping live. It is written under the set-up lock
                   because rho_usable_size reads it there. The record never left the hash, so
                   nothing else needs to change. */
                m->requested = rho_round_up(size, RHO_HUGE);
                RHO_UNLOCK(&g->setup_lock);
                return (void *)m->addr;
            }
        }
        length = cls->length;
    } else {
        /* The granule is the smallest doubling of RHO_HUGE that reaches a sixteenth of the size,
           capped at RHO_GIB, so rounding adds less than one granule. */
        length = rho_round_up(size, rho_mapping_granule(size));
    }
    MappingRecord *m = take_record();
    uintptr_t addr = m ? place(m, length) : 0;
    /* On failure the record goes back to the free list cleared, and the request falls to the C
       library. */
    if (!addr) {
        if (m) {
            RHO_SPIN_LOCK(&g->setup_lock);
            m->length = m->requested = 0;
            m->next = g->free_records;
            g->free_records = m;
            RHO_UNLOCK(&g->setup_lock);
        }
        return rho_libc_calloc(size);
    }
    RHO_SPIN_LOCK(&g->setup_lock);
    m->addr = addr;
    m->cls = cls;
    m->length = length;
    if (m->largest < length)
        m->largest = length;
    m->requested = rho_round_up(size, RHO_HUGE);
    hash_link(m);
    RHO_UNLOCK(&g->setup_lock);
    return (void *)addr;
}

void rho_release_direct(void *p)
{
    GlobalBlock *g = &rho_g;
    uintptr_t a = (uintptr_t)p;
    BootstrapArena *boot = &g->boot;
    if (a - (uintptr_t)g->boot_area < RHO_BOOT_BYTES) {
        uint32_t unit = (uint32_t)((a - (uintptr_t)g->boot_area) / RHO_BOOT_UNIT);
        rho_release_run(&boot->rec, unit, g->boot_run_map[unit]);
        return;
    }
    RHO_SPIN_LOCK(&g->setup_lock);
    MappingRecord *m = rho_find_mapping(a);
    /* An address this allocator never mapped goes to the C library's free, if one is configured. A
       null pointer is ignored. */
    if (!m) {
        RHO_UNLOCK(&g->setup_lock);
        if (p) {
            rho_libc_wait();
            void (*f)(void *) = g->cfg.libc_free;
            if (f)
                f(p);
        }
        return;
    }
    m->requested = 0;
    RHO_UNLOCK(&g->setup_lock);
    /* A mapping with a class stays mapped and hashed: its pages are dropped with MADV_DONTNEED so
       they read as zero on reuse, and the record joins the class list. Other mappings are
       unmapped, and their record is recycled. */
    if (m->cls) {
        rho_advise_retry(p, m->length, MADV_DONTNEED);
        RHO_SPIN_LOCK(&m->cls->lock);
        m->next = m->cls->head;
        m->cls->head = m;
        m->cls->count++;
        RHO_UNLOCK(&m->cls->lock);
        return;
    }
    rho_unmap(p, m->length);
    RHO_SPIN_LOCK(&g->setup_lock);
    hash_unlink(m);
    m->length = m->requested = 0;
    m->next = g->free_records;
    g->free_records = m;
    RHO_UNLOCK(&g->setup_lock);
}
