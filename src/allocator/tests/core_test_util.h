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

#endif
