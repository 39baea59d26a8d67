// Single-threaded mode (RHOMALLOC_SINGLE_THREADED=1, set by the test
// registration; the cases skip themselves without it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core_test_util.h"

namespace {

// Fixture for the single-threaded tests: it skips every case unless RHOMALLOC_SINGLE_THREADED is
// set to a nonzero number, then checks that the thread block is in single mode.
class RhomallocSingleMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char *v = std::getenv("RHOMALLOC_SINGLE_THREADED");
        if (!v || std::atoi(v) == 0)
            GTEST_SKIP() << "needs RHOMALLOC_SINGLE_THREADED=1";
        // The first allocation sets up the allocator and this thread's block, so rho_tb.single can
        // be read afterwards.
        rho_free(rho_malloc(1));
        ASSERT_EQ(rho_tb.single, 1);
    }
};

TEST_F(RhomallocSingleMode, FullStackKeepsTheNewestHalf)
{
    unsigned c = class_of(64);
    ClassCache *k = &rho_thread_block()->caches[c];
    EXPECT_EQ(k->slots, 1072);
    std::vector<void *> objects;
    for (int i = 0; i < 1100; i++)
        objects.push_back(rho_malloc(64));
    // Empties the 64-byte cache by flushing what it held back to the slabs, so the frees below
    // start from a count of zero.
    int held = k->count;
    k->count = 0;
    rho_flush_slab_class(rho_thread_block(), c, rho_stack(rho_thread_block(), k), held);
    // With capacity 1056, the 1055 frees fit, and the 1056th fills the stack.
    k->misses = 0, k->capacity = 1056;
    for (int i = 0; i < 1055; i++)
        rho_free(objects[i]);
    EXPECT_EQ(k->count, 1055);
    rho_free(objects[1055]);
    // The full stack of 1056 drops its older half: objects 0 to 527 leave, and objects 528 to 1055
    // remain from bottom to top.
    EXPECT_EQ(k->count, 528);
    EXPECT_EQ(rho_stack(rho_thread_block(), k)[0], objects[528]);
    EXPECT_EQ(rho_stack(rho_thread_block(), k)[527], objects[1055]);
}

TEST_F(RhomallocSingleMode, TiersOfASingleThreadedProcess)
{
    EXPECT_EQ(RHO_REGION_OF(rho_malloc(100000)), (unsigned)RHO_MEDIUM_FIRST) << "every medium class on slot 8";
    EXPECT_EQ(RHO_REGION_OF(rho_malloc(5u << 20)), (unsigned)RHO_SINGLE_REGION);
    EXPECT_EQ(rho_tb.heap, 0);
}

// From the 256th calloc of one size between 512 KiB and 960 KiB on, the
// zero-filled runs serve it without a clearing pass.
// Runs of the single-threaded tier grow into the free units after them.
TEST_F(RhomallocSingleMode, ReallocGrowthRarelyMoves)
{
    for (const GrowthLoop &g : growth_loops) {
        // A result of -1 means a realloc failed or lost the marker bytes.
        int moves = realloc_moves(g.from, g.to, g.step);
        EXPECT_GE(moves, 0) << g.from << ".." << g.to << ": contents lost";
        EXPECT_LE(moves, g.most_moves) << g.from << ".." << g.to << " by " << g.step;
    }
}

TEST_F(RhomallocSingleMode, CallocUsesZeroRunsForRepeatedSizes)
{
    const size_t n = 700000;  // 11 units of 64 KiB
    for (int i = 0; i < 255; i++) {
        void *p = rho_calloc(1, n);
        EXPECT_NE(RHO_REGION_OF(p), (unsigned)RHO_ZERO_REGION);
        rho_free(p);
    }
    // The counter for 11 units is at index 11 - 9 = 2.
    EXPECT_EQ(rho_tb.calloc_counters[11 - 9], 255);
    unsigned char *p = (unsigned char *)rho_calloc(1, n);
    ASSERT_EQ(RHO_REGION_OF(p), (unsigned)RHO_ZERO_REGION);
    // The whole run is usable: 11 × 65536 = 720896 bytes.
    EXPECT_EQ(rho_usable_size(p), 11u * 65536);
    // Dirties the run, so the zero check on the reused run is meaningful; it samples every 997th
    // byte.
    std::memset(p, 0x77, n);
    rho_free(p);
    unsigned char *q = (unsigned char *)rho_calloc(1, n);
    EXPECT_EQ(q, p) << "the released run is found again";
    for (size_t i = 0; i < n; i += 997)
        ASSERT_EQ(q[i], 0) << i;
    rho_free(q);
}

}  // namespace
