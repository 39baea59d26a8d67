// Settings read from the environment: defaults, parsing, clamps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "internal.h"

namespace {

// Each call to read replaces this map whole, so no setting carries over between cases.
std::map<std::string, std::string> g_env;

// The lookup handed to rho_read_environment; an unset name gives nullptr.
const char *fake_env(const char *name)
{
    auto it = g_env.find(name);
    return it == g_env.end() ? nullptr : it->second.c_str();
}

// The reader runs on a zeroed record with only the given variables. Its return value is stored
// through single when that is asked for.
ConfigRecord read(std::map<std::string, std::string> env, int *single = nullptr)
{
    g_env = std::move(env);
    ConfigRecord c = {};
    int s = rho_read_environment(&c, fake_env);
    if (single)
        *single = s;
    return c;
}

TEST(RhomallocConfig, Defaults)
{
    int single = 0;
    ConfigRecord c = read({}, &single);
    EXPECT_EQ(c.alignment, 16);
    EXPECT_EQ(c.heap_cache_size, 536870912u);
    EXPECT_EQ(c.heap_cache_ratio, 75u);
    EXPECT_EQ(c.slab_cache_ratio, 20u);
    EXPECT_EQ(c.thp, 1);
    EXPECT_EQ(c.hbm, 0);
    // -1 is the single-threaded result when RHOMALLOC_SINGLE_THREADED is unset.
    EXPECT_EQ(single, -1);
}

struct AlignmentCase {
    const char *alignment;  // nullptr: unset
    const char *list;       // nullptr: unset
    int64_t expected;
};

// 16 unless RHOMALLOC_ALIGNMENT asks otherwise; the list of programs that
// once opted into 16 is still accepted and changes nothing.
TEST(RhomallocConfig, AlignmentAndCompliantProcesses)
{
    const AlignmentCase cases[] = {
        {nullptr, nullptr, 16}, {nullptr, "::node::java", 16}, {nullptr, "", 16},
        {"4", nullptr, 4},      {"8", "java", 8},              {"16", nullptr, 16},
        {"32", nullptr, 32},    {"128", nullptr, 128},         {"256", nullptr, 256},
        {"-8", nullptr, -8},    {"abc", nullptr, 0},
        {"4294967300", nullptr, 4},  // taken as a 32-bit integer
    };
    for (const AlignmentCase &a : cases) {
        std::map<std::string, std::string> env;
        if (a.alignment)
            env["RHOMALLOC_ALIGNMENT"] = a.alignment;
        if (a.list)
            env["RHOMALLOC_C11_COMPLIANT_PROCESSES"] = a.list;
        EXPECT_EQ(read(env).alignment, a.expected) << (a.alignment ? a.alignment : "-") << " " << (a.list ? a.list : "-");
    }
}

struct SizeCase {
    const char *value;
    uint64_t bytes;
};

TEST(RhomallocConfig, HeapCacheSizeRoundedToTheMappingGranule)
{
    // Values are MiB, rounded up to the granule for their size: 100 has an 8 MiB granule, giving
    // 104, and 33 has 4 MiB, giving 36. A negative value gives the 512 MiB default, text gives 0,
    // and anything past 2^44 bytes is clamped there.
    const SizeCase cases[] = {
        {"100", 104u << 20},  {"0", 0},  {"-1", 512u << 20}, {"3000", 3072ull << 20}, {"1", 2u << 20},
        {"32", 32u << 20},    {"33", 36u << 20}, {"junk", 0},
        // Clamped before the multiplication: no wrap-around to a small cache.
        {"9223372036854775807", 1ull << 44}, {"17592186044416", 1ull << 44},
    };
    for (const SizeCase &s : cases)
        EXPECT_EQ(read({{"RHOMALLOC_HEAP_CACHE_SIZE", s.value}}).heap_cache_size, s.bytes) << s.value;
}

TEST(RhomallocConfig, MappingGranule)
{
    // The granule grows with the size: 2 MiB up to 32 MiB, 4 MiB just above, 8 MiB at 100 MiB, 256
    // MiB at 3000 MiB, and 1 GiB from 16 GiB on.
    const std::pair<uint64_t, uint64_t> cases[] = {
        {0, 2u << 20}, {32u << 20, 2u << 20}, {(32u << 20) + 1, 4u << 20}, {100u << 20, 8u << 20},
        {3000ull << 20, 256u << 20}, {16ull << 30, 1u << 30}, {1ull << 40, 1u << 30},
    };
    for (auto &c : cases)
        EXPECT_EQ(rho_mapping_granule(c.first), c.second) << c.first;
}

struct RatioCase {
    const char *value;
    uint64_t percent;
};

TEST(RhomallocConfig, RatiosClampedToPercent)
{
    // Percentages are clamped to 0..100, overlong numbers included; unparsable text gives 0.
    const RatioCase cases[] = {{"150", 100}, {"-5", 0}, {"50", 50}, {"x", 0}, {"99999999999999999999", 100}};
    for (const RatioCase &r : cases) {
        EXPECT_EQ(read({{"RHOMALLOC_HEAP_CACHE_RATIO", r.value}}).heap_cache_ratio, r.percent) << r.value;
        EXPECT_EQ(read({{"RHOMALLOC_SLAB_CACHE_RATIO", r.value}}).slab_cache_ratio, r.percent) << r.value;
    }
}

TEST(RhomallocConfig, HugePageHbmAndSingleThreadedSettings)
{
    // Values above 1 read as 1, negatives as -1, and non-numeric text as 0.
    const std::pair<const char *, int> thp[] = {{"7", 1}, {"1", 1}, {"0", 0}, {"-2", -1}, {"none", 0}};
    for (auto &t : thp)
        EXPECT_EQ(read({{"RHOMALLOC_USE_THP", t.first}}).thp, t.second) << t.first;
    // HBM is only on or off.
    EXPECT_EQ(read({{"RHOMALLOC_USE_HBM", "2"}}).hbm, 1);
    EXPECT_EQ(read({{"RHOMALLOC_USE_HBM", "0"}}).hbm, 0);
    int single = 0;
    read({{"RHOMALLOC_SINGLE_THREADED", "1"}}, &single);
    EXPECT_EQ(single, 1);
    read({{"RHOMALLOC_SINGLE_THREADED", "0"}}, &single);
    EXPECT_EQ(single, 0);
}

}  // namespace
