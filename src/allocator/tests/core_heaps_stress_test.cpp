// Threads on four different NUMA nodes (injected) allocate small, medium and
// large blocks and hand them to threads of other heaps, which check and free
// them: remote frees, shared stacks and their distribution, and slab
// hand-over between heaps. Every block must come back intact.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "core_test_util.h"

namespace {

thread_local unsigned t_node;

int node_of_thread(unsigned *cpu, unsigned *node)
{
    *cpu = t_node;
    *node = t_node;
    return 0;
}

struct Mailbox {
    std::mutex lock;
    std::vector<std::pair<unsigned char *, size_t>> blocks;
};

unsigned char pattern(const unsigned char *p, size_t i) { return (unsigned char)(((uintptr_t)p >> 4) + i * 7); }

TEST(RhomallocHeapsStress, BlocksCrossHeapsIntact)
{
    PlatformOps saved = rho_platform;
    rho_platform.getcpu = node_of_thread;
    constexpr int kThreads = 8;
    constexpr int kOps = 6000;
    Mailbox boxes[kThreads];
    std::atomic<int> corrupted{0}, heaps_seen{0};
    auto check_and_free = [&](unsigned char *p, size_t n) {
        for (size_t i = 0; i < n; i += 61)
            if (p[i] != pattern(p, i)) {
                corrupted++;
                break;
            }
        rho_free(p);
    };
    auto worker = [&](int self) {
        t_node = 4u * (unsigned)(self % 4);  // heaps 0, 1, 2, 3
        uint64_t seed = 88172645463325252ull + (uint64_t)self;
        for (int op = 0; op < kOps; op++) {
            seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
            size_t n = seed % 8 == 0 ? 1152 + seed % 60000 : seed % 16 == 1 ? 140000 + seed % 100000 : 1 + seed % 700;
            unsigned char *p = (unsigned char *)rho_malloc(n);
            if (RHO_HEAP_OF(p) == (unsigned)(self % 4))
                heaps_seen++;
            for (size_t i = 0; i < n; i += 61)
                p[i] = pattern(p, i);
            Mailbox &to = boxes[(self + 1 + op % (kThreads - 1)) % kThreads];
            {
                std::lock_guard<std::mutex> g(to.lock);
                to.blocks.push_back({p, n});
            }
            if (op % 32 == 0) {
                std::vector<std::pair<unsigned char *, size_t>> mine;
                {
                    std::lock_guard<std::mutex> g(boxes[self].lock);
                    mine.swap(boxes[self].blocks);
                }
                for (auto &b : mine)
                    check_and_free(b.first, b.second);
            }
        }
    };
    for (int wave = 0; wave < 2; wave++) {
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; i++)
            threads.emplace_back(worker, i);
        for (auto &t : threads)
            t.join();
    }
    for (auto &box : boxes)
        for (auto &b : box.blocks)
            check_and_free(b.first, b.second);
    rho_platform = saved;
    EXPECT_EQ(corrupted.load(), 0);
    EXPECT_GT(heaps_seen.load(), kThreads * kOps);  // most blocks come from the thread's own heap
}

}  // namespace
