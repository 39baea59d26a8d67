// Size classes, byte table, reciprocals and class-cache shapes.
#include <gtest/gtest.h>

#include <vector>

#include "internal.h"

namespace {

// Expected class count of one alignment table, and the index where 1024 sits.
struct Table {
    int64_t alignment;
    int classes;
    unsigned i1024;
};

TEST(RhomallocSizeClasses, ClassCountsPerAlignment)
{
    // Every table has exactly 57 classes after 1024 (96 - 38 - 1 for alignment 4, 90 - 32 - 1 for
    // 16), so the tables differ only up to 1024.
    const Table tables[] = {{4, 96, 38}, {8, 93, 35}, {16, 90, 32}, {32, 84, 26}, {64, 77, 19}, {128, 70, 12},
                            // Values without a table of their own behave as 16.
                            {0, 90, 32}, {5, 90, 32}, {-8, 90, 32}, {256, 90, 32}, {31, 90, 32}, {33, 90, 32}};
    for (const Table &t : tables) {
        uint32_t sizes[RHO_MAX_CLASSES] = {};
        EXPECT_EQ(rho_build_class_sizes(t.alignment, sizes), t.classes) << t.alignment;
        EXPECT_EQ(sizes[t.i1024], 1024u) << t.alignment;
        // Every table ends at 131200, puts 1152 right after 1024, and rises strictly.
        EXPECT_EQ(sizes[t.classes - 1], 131200u);
        EXPECT_EQ(sizes[t.i1024 + 1], 1152u);
        for (int c = 1; c < t.classes; c++)
            EXPECT_LT(sizes[c - 1], sizes[c]);
    }
}

TEST(RhomallocSizeClasses, MediumClassesAreSharedByEveryAlignment)
{
    uint32_t sizes[RHO_MAX_CLASSES] = {};
    rho_build_class_sizes(16, sizes);
    const uint32_t some[] = {1152, 1280, 2048, 2176, 2432, 4224, 8320, 9344, 16512, 18560, 32896, 36992, 65664, 73856, 123008};
    // With the 16 table, 1024 sits at index 32, so indices 33 to 89 are the 57 classes above it.
    std::vector<uint32_t> medium(sizes + 33, sizes + 90);
    ASSERT_EQ(medium.size(), 57u);
    for (uint32_t s : some)
        EXPECT_NE(std::find(medium.begin(), medium.end(), s), medium.end()) << s;
}

struct Lookup {
    int64_t alignment;
    uint32_t request, size;
};

TEST(RhomallocSizeClasses, ByteTableMapsRequestsToClasses)
{
    const Lookup cases[] = {
        {16, 0, 16},     {16, 1, 16},      {16, 8, 16},      {16, 9, 16},        {16, 16, 16},
        {16, 17, 32},    {16, 33, 48},     {16, 1000, 1024}, {16, 1025, 1152},   {16, 8321, 9344},
        {16, 131200, 131200}, {4, 9, 12},  {4, 12, 12},      {4, 209, 256},      {128, 129, 256},
        {128, 900, 1024}, {8, 217, 224},   {32, 33, 64},     {64, 130, 192},     {4, 100, 112},
        {8, 1, 8},       {32, 8, 8},       {4, 20, 20},
    };
    for (const Lookup &l : cases) {
        uint32_t sizes[RHO_MAX_CLASSES] = {};
        static uint8_t table[RHO_BYTE_TABLE_ENTRIES];
        rho_build_class_sizes(l.alignment, sizes);
        rho_build_byte_table(sizes, table);
        // One table entry covers 4 request bytes, indexed by (request + 3) >> 2. Request 17 reads
        // entry 5, which also serves 20, so alignment 16 needs class 32; request 9 with alignment
        // 4 reads entry 3, giving 12.
        EXPECT_EQ(sizes[table[(l.request + 3) >> 2]], l.size) << "alignment " << l.alignment << " request " << l.request;
    }
}

TEST(RhomallocSizeClasses, ByteTableIsTheSmallestFittingClassEverywhere)
{
    for (int64_t alignment : {4, 8, 16, 32, 64, 128}) {
        uint32_t sizes[RHO_MAX_CLASSES] = {};
        static uint8_t table[RHO_BYTE_TABLE_ENTRIES];
        int n = rho_build_class_sizes(alignment, sizes);
        rho_build_byte_table(sizes, table);
        for (uint32_t request = 0; request <= RHO_MAX_CLASS_SIZE; request++) {
            unsigned c = table[(request + 3) >> 2];
            ASSERT_GE(sizes[c], request);
            // Class 0 is never chosen, even for request 0; any other choice must be the first
            // class that fits.
            ASSERT_TRUE(c == 1 || sizes[c - 1] < request) << request;
            ASSERT_LT(c, (unsigned)n);
        }
    }
}

// Blocks start on 128-byte boundaries, so a class of size s places its
// objects on the largest power of two dividing s: the default table must give
// 16 to every class, the opt-in tables at least their own alignment.
TEST(RhomallocSizeClasses, EveryClassKeepsItsTablesAlignment)
{
    for (int64_t alignment : {4, 8, 16}) {
        uint32_t sizes[RHO_MAX_CLASSES] = {};
        int n = rho_build_class_sizes(alignment, sizes);
        // Class 0 is skipped because the byte table never chooses it.
        for (int c = 1; c < n; c++)
            EXPECT_EQ(sizes[c] % alignment, 0u) << "alignment " << alignment << " class " << sizes[c];
    }
}

TEST(RhomallocSizeClasses, Reciprocals)
{
    // The reciprocal is 2^44 / size rounded up: 2^44 / 48 is 366503875925.33, giving 366503875926,
    // and 1024 divides exactly into 2^34. Size 0 gives 0.
    EXPECT_EQ(rho_reciprocal(48), 366503875926u);
    EXPECT_EQ(rho_reciprocal(131200), 134086784u);
    EXPECT_EQ(rho_reciprocal(1024), 17179869184u);
    EXPECT_EQ(rho_reciprocal(0), 0u);
}

// The object index of every byte offset inside a slab or medium block comes
// from one multiply and shift: it must equal the division exactly.
TEST(RhomallocSizeClasses, ReciprocalIndexIsExactInsideEveryBlock)
{
    uint32_t sizes[RHO_MAX_CLASSES] = {};
    for (int64_t alignment : {4, 8, 16, 32, 64, 128}) {
        int n = rho_build_class_sizes(alignment, sizes);
        for (int c = 1; c < n; c++) {
            uint64_t recip = rho_reciprocal(sizes[c]);
            // Classes up to 1024 are checked over a whole RHO_SLAB_UNIT, larger ones over 1070464
            // bytes.
            uint64_t block = sizes[c] <= 1024 ? RHO_SLAB_UNIT : 1070464;
            // off steps by 1 after multiples of 7 and by 97 otherwise, sampling offsets across the
            // whole block.
            for (uint64_t off = 0; off < block; off += (off % 7 == 0 ? 1 : 97))
                ASSERT_EQ((recip * off) >> 44, off / sizes[c]) << sizes[c] << " " << off;
            // Exact multiples and the byte just before each are where a rounded-up reciprocal
            // would first be off by one.
            for (uint64_t k = 1; k * sizes[c] <= block; k++) {
                ASSERT_EQ((recip * (k * sizes[c])) >> 44, k);
                ASSERT_EQ((recip * (k * sizes[c] - 1)) >> 44, k - 1);
            }
        }
    }
}

// Expected total of cache slots over all classes of one table, in multi-threaded (single 0) or
// single-threaded mode.
struct SlotTotal {
    int64_t alignment;
    int single;
    int total;
};

TEST(RhomallocSizeClasses, SlotCountsOfAllClassCaches)
{
    const SlotTotal cases[] = {{16, 0, 23421}, {16, 1, 21088}, {4, 0, 27357}, {4, 1, 28466}};
    for (const SlotTotal &t : cases) {
        uint32_t sizes[RHO_MAX_CLASSES] = {};
        int n = rho_build_class_sizes(t.alignment, sizes);
        int total = 0;
        for (int c = 0; c < n; c++) {
            int16_t slots, cap;
            // Fills slots and cap for class c; each capacity must stay below its slot count.
            rho_class_cache_shape(t.single, (unsigned)c, sizes[c], &slots, &cap);
            total += slots;
            EXPECT_LT(cap, slots);
        }
        EXPECT_EQ(total, t.total) << t.alignment << " single " << t.single;
        // The four totals range from 21088 to 28466, and each must fit within RHO_STACK_SLOTS.
        EXPECT_LE(total, RHO_STACK_SLOTS);
    }
}

// One expected cache shape. cls and size are passed separately, so rows reuse class 9 with several
// sizes.
struct Shape {
    int single;
    unsigned cls;
    uint32_t size;
    int16_t slots, capacity;
};

TEST(RhomallocSizeClasses, ClassCacheShapes)
{
    // Class 0 gets 16 slots and no capacity in both modes, and the 1152, 2048 and 131200 rows get
    // capacity 0. With single 0 the capacity halves as size doubles from 128 to 512 (164, 82, 41);
    // with single 1, 64 and 128 bytes keep 1056 of 1072 slots.
    const Shape shapes[] = {
        {0, 0, 0, 16, 0},       {0, 1, 8, 656, 328},      {0, 5, 64, 656, 328},   {0, 9, 128, 656, 164},
        {0, 9, 256, 656, 82},   {0, 9, 512, 656, 41},     {0, 9, 576, 584, 18},   {0, 9, 1024, 334, 10},
        {0, 40, 1152, 298, 0},  {0, 90, 131200, 14, 0},   {1, 0, 0, 16, 0},       {1, 3, 64, 1072, 1056},
        {1, 9, 128, 1072, 1056}, {1, 9, 1024, 148, 132},  {1, 40, 2048, 82, 0},
    };
    for (const Shape &s : shapes) {
        int16_t slots, cap;
        rho_class_cache_shape(s.single, s.cls, s.size, &slots, &cap);
        EXPECT_EQ(slots, s.slots) << s.size << " single " << s.single;
        EXPECT_EQ(cap, s.capacity) << s.size << " single " << s.single;
    }
}

}  // namespace
