// Helpers of the tests that drive the allocator core directly.
#ifndef RHOMALLOC_CORE_TEST_UTIL_H
#define RHOMALLOC_CORE_TEST_UTIL_H

#include <thread>

#include "internal.h"

// Runs f on a new thread, which gets a fresh thread block, and waits.
template <typename F>
void on_fresh_thread(F f)
{
    std::thread t(f);
    t.join();
}

inline unsigned class_of(size_t n) { return rho_g.size_to_class[(n + 3) >> 2]; }

inline BlockRecord *block_of(void *p)
{
    uintptr_t a = (uintptr_t)p;
    RegionRecord *r = &rho_g.regions[RHO_REGION_OF(a)];
    uint64_t unit = r->region < RHO_MEDIUM_FIRST ? (a & RHO_OFFSET_MASK) / RHO_SLAB_UNIT : rho_unit_of(r, a);
    return &r->blocks[unit];
}

// Grows one block from `from` to `to` bytes in steps of `step` with
// rho_realloc, checking that the contents survive every call; returns how
// many calls moved the block.
inline int realloc_moves(size_t from, size_t to, size_t step)
{
    unsigned char *p = (unsigned char *)rho_malloc(from);
    p[0] = 0x5A;
    p[from - 1] = 1;
    int moves = 0;
    size_t last = from;
    for (size_t n = from + step; n <= to; n += step) {
        unsigned char *q = (unsigned char *)rho_realloc(p, n);
        if (!q || q[0] != 0x5A || q[last - 1] != 1)
            return -1;
        moves += q != p;
        q[last - 1] = 0;
        q[n - 1] = 1;
        p = q, last = n;
    }
    rho_free(p);
    return moves;
}

struct GrowthLoop {
    size_t from, to, step;
    int most_moves;
};

// Growth in small steps, as string builders and vectors do: the block is
// over-allocated when it moves, so few calls move it, and a slightly larger
// request than the last never moves it to a block of the same size.
inline const GrowthLoop growth_loops[] = {
    {131216, 150048, 16, 3},    // one move per call before: 1,041 in a row
    {512, 1u << 20, 512, 32},   // through the classes and the run tiers
    {1u << 20, 8u << 20, 512, 8},
};

#endif
