/* realloc: keeps a block that still fits well, grows a run into free units
 * after it, and over-allocates a growing block that must move, so that
 * repeated small growths copy rarely. */
#include <sys/mman.h>

#include "boundscheck.h"
#include "internal.h"

#define REALLOC_MAX_SLACK (16 * RHO_MIB)
#define DIRECT_IN_PLACE_MIN 1572864u /* 1.5 MiB */
#define COPY_CHUNK (BOUNDS_MAX_DEST_SIZE - 1)

/* The bounds-checked copy takes at most 0x7FFFFFFF bytes per call: copy
 * larger blocks in pieces so that nothing of them is lost. */
static void copy_block(void *dst, const void *src, uint64_t count)
{
    char *d = dst;
    const char *s = src;
    while (count) {
        uint64_t piece = count < COPY_CHUNK ? count : COPY_CHUNK;
        memcpy_s(d, piece + 1, s, piece);
        d += piece, s += piece, count -= piece;
    }
}

static uint64_t growth_size(uint64_t n)
{
    uint64_t g = 16;
    while (4 * g <= n && g < RHO_HUGE)
        g <<= 1;
    return rho_round_up(n, g);
}

/* Whether a block of capacity cap stays for a request of n <= cap bytes:
 * when it fits well, and also when moving could not make it smaller than a
 * growth to n would have made it. Growing blocks are over-allocated, so
 * the next, slightly larger request must not count as a shrink, and a
 * smaller request must never move to a block of the same capacity. */
static int keeps(uint64_t cap, uint64_t n)
{
    if (4 * n >= 3 * cap && cap - n <= REALLOC_MAX_SLACK)
        return 1;
    return cap <= rho_nominal_capacity(growth_size(n));
}

/* In-place resizing of a direct mapping; returns 1 when p stays. */
static int resize_mapping(MappingRecord *m, void *p, uint64_t c, uint64_t n)
{
    uint64_t want = rho_round_up(n, RHO_HUGE);
    if (c >= want) {
        if (c - want < RHO_HUGE)
            return 1;
        rho_advise_retry((char *)p + want, c - want, MADV_DONTNEED);
    } else if (want > m->length) {
        return 0;
    }
    RHO_SPIN_LOCK(&rho_g.setup_lock);
    m->requested = want;
    RHO_UNLOCK(&rho_g.setup_lock);
    return 1;
}

void *rho_realloc(void *p, size_t n)
{
    if ((uint64_t)n >> 48)
        return NULL;
    if (!p)
        return rho_malloc_slow(n);
    if (n == 0) {
        rho_free(p);
        return NULL;
    }
    ThreadBlock *t = &rho_tb;
    if (t->state == 0)
        rho_thread_setup(t);
    uintptr_t a = (uintptr_t)p;
    int64_t c = rho_region_capacity(a);
    if (c < 0)
        c = rho_bootstrap_capacity(a);
    if (c < 0) {
        RHO_SPIN_LOCK(&rho_g.setup_lock);
        MappingRecord *m = rho_find_mapping(a);
        uint64_t requested = m ? m->requested : 0;
        RHO_UNLOCK(&rho_g.setup_lock);
        if (!m) {
            rho_libc_wait();
            void *(*f)(void *, size_t) = rho_g.cfg.libc_realloc;
            return f ? f(p, n) : NULL;
        }
        c = (int64_t)requested;
        if (n >= DIRECT_IN_PLACE_MIN && resize_mapping(m, p, (uint64_t)c, n))
            return p;
    }
    uint64_t cap = (uint64_t)c, size;
    if (cap >= n) {
        if (keeps(cap, n))
            return p;
        size = n;
    } else {
        size = growth_size(n);
        if (rho_grow_run(p, size, n))
            return p;
    }
    void *q = rho_malloc_slow(size);
    if (!q)
        return NULL;
    copy_block(q, p, cap < size ? cap : size);
    rho_free(p);
    return q;
}
