// The allocator on another machine: 64 KiB pages and a thread on NUMA node 4,
// injected through the platform interface before the process set-up (run as
// its own test process, first thing).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core_test_util.h"

namespace {

int node_four(unsigned *cpu, unsigned *node)
{
    *cpu = 3;
    *node = 4;
    return 0;
}

long pages_of_64k() { return 65536; }

// The kernel's flags of the mapping that holds p.
std::string vm_flags(const void *p)
{
    FILE *f = std::fopen("/proc/self/smaps", "r");
    if (!f)
        return "";
    char line[512];
    bool inside = false;
    std::string flags;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long lo, hi;
        char c;
        if (std::sscanf(line, "%lx-%lx%c", &lo, &hi, &c) == 3 && c == ' ')
            inside = (uintptr_t)p >= lo && (uintptr_t)p < hi;
        else if (inside && std::strncmp(line, "VmFlags:", 8) == 0)
            flags = line;
    }
    std::fclose(f);
    return flags;
}

TEST(RhomallocInjectedPlatform, LargePagesAndAnotherNode)
{
    if (__atomic_load_n(&rho_g.cfg.process_state, __ATOMIC_ACQUIRE) != 0)
        GTEST_SKIP() << "the allocator was set up before this test";
    rho_platform.getcpu = node_four;
    rho_platform.page_size = pages_of_64k;
    void *small = rho_malloc(64);
    EXPECT_EQ(rho_g.cfg.page_size, 65536u);
    EXPECT_EQ(rho_tb.heap, 1) << "node 4 is heap 1";
    EXPECT_EQ(rho_tb.last_cpu, 3u);
    EXPECT_EQ(RHO_REGION_OF(small), 1u);
    RegionRecord *r = &rho_g.regions[1];
    EXPECT_EQ(r->release_page, 65536u) << "the page size, not 2 MiB";
    // No huge-page advice unless the system page is 4 KiB.
    std::string flags = vm_flags(small);
    if (!flags.empty()) {
        EXPECT_EQ(flags.find(" hg"), std::string::npos) << flags;
        EXPECT_EQ(flags.find(" nh"), std::string::npos) << flags;
    }
    void *medium = rho_malloc(5000);
    EXPECT_EQ(RHO_HEAP_OF(medium), 1u);
    void *run = rho_malloc(20u << 20);  // large runs: a single-threaded process keeps smaller ones in region 80
    EXPECT_EQ(RHO_HEAP_OF(run), 1u);
    rho_free(run);
    rho_free(medium);
    rho_free(small);
}

}  // namespace
