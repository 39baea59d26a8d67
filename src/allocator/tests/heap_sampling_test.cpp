// Heap choice by NUMA node, with the node answer injected.
#include <gtest/gtest.h>

#include "internal.h"

namespace {

// Set by the test bodies and read by fake_getcpu. g_calls counts the fake's calls, so a change in
// it shows that rho_sample_heap took a sample.
unsigned g_node, g_cpu, g_calls;

int fake_getcpu(unsigned *cpu, unsigned *node)
{
    g_calls++;
    *cpu = g_cpu;
    *node = g_node;
    return 0;
}

// Points rho_platform.getcpu at the fake for one test's scope, then restores the whole saved table
// so later tests see the real operations.
struct PlatformSwap {
    PlatformOps saved = rho_platform;
    PlatformSwap() { rho_platform.getcpu = fake_getcpu; }
    ~PlatformSwap() { rho_platform = saved; }
};

TEST(RhomallocHeapSampling, NodeBitsTwoAndThreeChooseTheHeap)
{
    PlatformSwap swap;
    // The expected heap is bits 2 and 3 of the node: node 20 (binary 10100) gives 1, and node 15
    // (1111) gives 3.
    const std::pair<unsigned, unsigned> cases[] = {{0, 0}, {3, 0}, {4, 1}, {8, 2}, {12, 3}, {15, 3}, {16, 0}, {20, 1}};
    for (auto &c : cases) {
        static ThreadBlock t;
        t = ThreadBlock();
        // 7 matches no expected heap, so every case records exactly one heap change.
        t.heap = 7;
        g_node = c.first;
        rho_sample_heap(&t);  // the interval starts at 0: the first call samples
        EXPECT_EQ(t.heap, c.second) << "node " << c.first;
        EXPECT_EQ(t.heap_changes, 1u);
    }
}

TEST(RhomallocHeapSampling, IntervalGrowsToOneHundred)
{
    PlatformSwap swap;
    static ThreadBlock t;
    t = ThreadBlock();
    g_calls = 0;
    std::vector<unsigned> sampled_at;
    for (unsigned i = 1; i <= 6000; i++) {
        // Every sample sees a new cpu, so cpu_changes must equal the sample count and last_cpu the
        // last sampled i.
        g_cpu = i;
        unsigned before = g_calls;
        rho_sample_heap(&t);
        if (g_calls != before)
            sampled_at.push_back(i);
    }
    // Samples after 1, then 2, 3, ... calls, then every 100.
    ASSERT_GE(sampled_at.size(), 6u);
    EXPECT_EQ(std::vector<unsigned>(sampled_at.begin(), sampled_at.begin() + 5),
              (std::vector<unsigned>{1, 2, 4, 7, 11}));
    unsigned n = (unsigned)sampled_at.size();
    EXPECT_EQ(sampled_at[n - 1] - sampled_at[n - 2], 100u);
    EXPECT_EQ(t.interval, 100);
    EXPECT_EQ(t.cpu_changes, n);
    EXPECT_EQ(t.last_cpu, sampled_at.back());
}

}  // namespace
