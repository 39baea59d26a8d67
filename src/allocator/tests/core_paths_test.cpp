// The allocator core under its internal names: slabs, medium blocks, thread
// caches, run buckets, trimming, direct mappings and the entry points'
// rules. Runs with RHOMALLOC_ALIGNMENT=16 (set by the test registration).
#include <gtest/gtest.h>

#include <pthread.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <vector>

#include "core_test_util.h"

namespace {

// The suite setup allocates on the main thread and on a second thread. It then requires alignment
// 16 and a process no longer counted as single-threaded, and the expected numbers below depend on
// both.
class RhomallocCore : public ::testing::Test {
protected:
    // A second thread makes the process count as multi-threaded, as in any
    // real program with threads.
    static void SetUpTestSuite()
    {
        rho_free(rho_malloc(8));
        on_fresh_thread([] { rho_free(rho_malloc(8)); });
        ASSERT_EQ(rho_g.cfg.alignment, 16) << "run with RHOMALLOC_ALIGNMENT=16";
        ASSERT_EQ(rho_process_single(), 0);
    }
};

TEST_F(RhomallocCore, FirstSmallAllocationCreatesASlab)
{
    // A fresh thread has an empty cache, so its first 64-byte request takes the slow path and gets
    // a new slab.
    on_fresh_thread([] {
        void *p = rho_malloc(64);
        unsigned c = class_of(64);
        SlabRecord *s = block_of(p);
        // Classes up to 128 bytes use the heap's first region.
        EXPECT_EQ(RHO_REGION_OF(p), 0u + rho_tb.heap);
        EXPECT_EQ(s->capacity, 2098);
        EXPECT_NE(s->bitmap, s->inline_bitmap);  // 263 bytes: too big for the record
        EXPECT_EQ(s->owner, &rho_thread_block()->slab_lists[c]);
        EXPECT_EQ(s->owner_thread, rho_tb.thread_no);
        EXPECT_EQ(rho_tb.caches[c].count, 163);  // half of capacity 328, minus the object returned
        EXPECT_EQ(p, (void *)s->base) << "the lowest object comes first";
        // 164 objects left the slab: 163 cached and the one returned.
        EXPECT_EQ(s->free, 2098 - 164);
        // The unit holding p carries the class that new_block wrote into the run map.
        EXPECT_EQ(rho_g.regions[RHO_REGION_OF(p)].run_map[((uintptr_t)p & RHO_OFFSET_MASK) / RHO_SLAB_UNIT], c);
        rho_free(p);
    });
}

TEST_F(RhomallocCore, SlabGeometry)
{
    // 559 objects need 9 bitmap words and fit inline, while 599 need 10 and do not, so the inline
    // space holds 9 words but not 10.
    const struct {
        size_t size;
        unsigned objects;
        bool inline_bitmap;
    } cases[] = {{240, 559, true}, {224, 599, false}, {1024, 131, true}, {16, 8392, false}};
    for (auto &c : cases)
        on_fresh_thread([&] {
            SlabRecord *s = block_of(rho_malloc(c.size));
            EXPECT_EQ(s->capacity, c.objects) << c.size;
            EXPECT_EQ(s->bitmap == s->inline_bitmap, c.inline_bitmap) << c.size;
            // Masking off the low two bits drops the heap number: small classes sit at slot 0, the
            // others at 4.
            EXPECT_EQ(RHO_REGION_OF(s->base) & ~3u, c.size <= 128 ? 0u : 4u);
            rho_free((void *)s->base);
        });
}

TEST_F(RhomallocCore, FullStackFlushesEverything)
{
    on_fresh_thread([] {
        std::vector<void *> objects;
        for (int i = 0; i < 400; i++)
            objects.push_back(rho_malloc(64));
        ClassCache *k = &rho_thread_block()->caches[class_of(64)];
        // The cache is emptied by hand so that the frees below start from count 0.
        int held = k->count;
        k->count = 0;
        rho_flush_slab_class(rho_thread_block(), class_of(64), rho_stack(rho_thread_block(), k), held);
        // Capacity 328 with no misses makes the point where the stack fills predictable.
        k->misses = 0, k->capacity = 328;
        for (int i = 0; i < 327; i++)
            rho_free(objects[i]);
        EXPECT_EQ(k->count, 327);
        // The 328th free finds the stack full. Everything cached is flushed, not half, and this
        // counts one miss without growing the capacity.
        rho_free(objects[327]);
        EXPECT_EQ(k->count, 0);
        EXPECT_EQ(k->misses, 1);
        EXPECT_EQ(k->capacity, 328);
    });
}

TEST_F(RhomallocCore, FirstCallIsAFreeOfAnotherThreadsObject)
{
    void *p = nullptr;
    on_fresh_thread([&] { p = rho_malloc(48); });
    on_fresh_thread([&] {
        // The thread's first call is a free of a foreign object; it must set the thread up and
        // cache the object.
        rho_free(p);
        EXPECT_EQ(rho_tb.state, 2);
        EXPECT_EQ(rho_tb.caches[class_of(48)].count, 1);
    });
}

// A medium block of 32 objects that was full and on no list goes back onto
// a shared list once 7 objects are back (7 * 100 >= 32 * 20).
TEST_F(RhomallocCore, MediumBlockReturnsToSharedListAtTheRatio)
{
    on_fresh_thread([] {
        unsigned c = class_of(8320);
        std::map<BlockRecord *, std::vector<void *>> by_block;
        BlockRecord *full = nullptr;
        // Allocation continues until some block has handed out all 32 objects; the map groups
        // pointers by block.
        for (int i = 0; i < 400 && !full; i++) {
            void *p = rho_malloc(8320);
            auto &v = by_block[block_of(p)];
            v.push_back(p);
            if (v.size() == 32)
                full = block_of(p);
        }
        ASSERT_NE(full, nullptr);
        // A full block leaves its list when an allocation next meets it there.
        for (int i = 0; i < 200 && full->owner; i++)
            rho_malloc(8320);
        EXPECT_EQ(full->capacity, 32);
        EXPECT_EQ(full->free, 0);
        EXPECT_EQ(full->owner, nullptr);
        std::vector<void *> &objs = by_block[full];
        // Six returns give 6 * 100 = 600 < 32 * 20 = 640, so the block stays off every list.
        rho_flush_medium_class(rho_thread_block(), c, objs.data(), 6);
        EXPECT_EQ(full->free, 6);
        EXPECT_EQ(full->owner, nullptr);
        // The seventh makes 700 >= 640, and the block is relisted.
        rho_flush_medium_class(rho_thread_block(), c, objs.data() + 6, 1);
        EXPECT_NE(full->owner, nullptr);
        // The remaining 25 empty the block.
        rho_flush_medium_class(rho_thread_block(), c, objs.data() + 7, 25);
        EXPECT_EQ(full->capacity, 0) << "an empty block gives its unit back";
    });
}

// A slab created by another thread goes to the shared lists once 127 of its
// objects are free: min(2098 * 20 / 100, 127).
TEST_F(RhomallocCore, ForeignSlabHandOverThreshold)
{
    std::map<SlabRecord *, std::vector<void *>> by_slab;
    on_fresh_thread([&] {
        // 4500 allocations exceed two slabs of 2098, so at least one slab has every object in this
        // map.
        for (int i = 0; i < 4500; i++) {
            void *p = rho_malloc(64);
            by_slab[block_of(p)].push_back(p);
        }
    });
    SlabRecord *s = nullptr;
    for (auto &e : by_slab)
        if (e.second.size() == 2098)
            s = e.first;
    ASSERT_NE(s, nullptr) << "a slab whose every object was handed to the test";
    ASSERT_EQ(s->free, 0);
    ASSERT_EQ(s->owner, nullptr);
    std::vector<void *> &mine = by_slab[s];
    on_fresh_thread([&] {
        rho_malloc(64);  // set this thread up
        // min(2098 * 20 / 100, 127) = min(419, 127) = 127.
        EXPECT_EQ(rho_tb.caches[class_of(64)].handover, 127);
        // 126 frees stay below the threshold, so the slab stays on no list.
        rho_flush_slab_class(rho_thread_block(), class_of(64), mine.data(), 126);
        EXPECT_EQ(s->owner, nullptr);
        // The 127th reaches it: the slab joins its own heap's first shared list and loses its
        // owning thread.
        rho_flush_slab_class(rho_thread_block(), class_of(64), mine.data() + 126, 1);
        EXPECT_EQ(s->owner, &rho_g.heaps[s->heap].lists[class_of(64)][0]);
        EXPECT_EQ(s->owner_thread, 0);
    });
}

TEST_F(RhomallocCore, RunBucketKeepLimit)
{
    on_fresh_thread([] {
        // 13 units of page tier 0: 9 runs cut, the first one freed stays cached.
        std::vector<void *> runs;
        // Nine runs of 13 units of 16768 bytes are cut from page tier 0.
        for (int i = 0; i < 9; i++)
            runs.push_back(rho_malloc(13 * 16768));
        RegionRecord *r = &rho_g.regions[RHO_REGION_OF(runs[0])];
        ASSERT_EQ(r->region, RHO_PAGE_FIRST + rho_tb.heap);
        RunBucket *b = &r->buckets[13];
        ASSERT_EQ(b->cut, 9u);
        // With 9 runs cut, the bucket keeps 2, so the freed run is cached rather than released.
        rho_free(runs[8]);
        EXPECT_EQ(b->keep, 2);
        EXPECT_EQ(b->count, 1);
        EXPECT_EQ(rho_malloc(13 * 16768), runs[8]) << "a cached run is reused before any search";
        // With only one run cut, the first freed run is released at once.
        void *one = rho_malloc(14 * 16768);
        RunBucket *b14 = &r->buckets[14];
        uint32_t free_units = r->free_units;
        rho_free(one);
        EXPECT_EQ(b14->count, 0);
        EXPECT_EQ(b14->cut, 0u);
        EXPECT_EQ(r->free_units, free_units + 14);
    });
}

struct TierCase {
    size_t size;
    unsigned first_region;
    uint64_t usable;
};

TEST_F(RhomallocCore, LargeRequestsChooseTheirTier)
{
    // A request takes whole units of its tier's region: 131201 needs 8 units of 16768 (7.8 rounded
    // up), 251520 is exactly 15 of them, and one byte more moves to units of 32896 (7.6, so 8).
    const TierCase cases[] = {
        {131201, 28, 8 * 16768},      {251520, 28, 15 * 16768},        {251521, 32, 8 * 32896},
        {1000320, 36, 15 * 66688},    {7870080, 48, 15 * 524672},
        {70u << 20, 52, 72 * 1118848},  // 66 units rounded up to a multiple of 8
    };
    for (const TierCase &c : cases)
        on_fresh_thread([&] {
            void *p = rho_malloc(c.size);
            EXPECT_EQ(RHO_REGION_OF(p), c.first_region + rho_tb.heap) << c.size;
            EXPECT_EQ(rho_usable_size(p), c.usable) << c.size;
            rho_free(p);
        });
}

TEST_F(RhomallocCore, DirectMappingsAreCachedAndReused)
{
    // 300 MiB is served by a 512 MiB direct mapping, which lies outside every region.
    void *p = rho_malloc(300u << 20);
    ASSERT_NE(p, nullptr);
    EXPECT_LT(rho_region_capacity((uintptr_t)p), 0);
    EXPECT_EQ(rho_usable_size(p), 512u << 20);
    std::memset(p, 0xAB, 4096);
    MappingClass *cls = &rho_g.map_classes[8];
    uint64_t cached = cls->count;
    // Freeing puts the mapping in class 8's cache instead of unmapping it.
    rho_free(p);
    EXPECT_EQ(cls->count, cached + 1);
    EXPECT_EQ(rho_usable_size(p), 0u) << "a cached mapping has no requested size";
    void *q = rho_calloc(1, 300u << 20);
    EXPECT_EQ(q, p);
    EXPECT_EQ(((unsigned char *)q)[0], 0) << "released mappings read as zero";
    rho_free(q);

    void *huge = rho_malloc(1536u << 20);  // above 1 GiB: its own length, no class
    ASSERT_NE(huge, nullptr);
    // The mapping table is read under the setup lock.
    RHO_SPIN_LOCK(&rho_g.setup_lock);
    MappingRecord *m = rho_find_mapping((uintptr_t)huge);
    RHO_UNLOCK(&rho_g.setup_lock);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->length, 1536u << 20);
    // With no mapping class, it cannot be cached and is unmapped on free.
    EXPECT_EQ(m->cls, nullptr);
    rho_free(huge);
    RHO_SPIN_LOCK(&rho_g.setup_lock);
    EXPECT_EQ(rho_find_mapping((uintptr_t)huge), nullptr) << "unmapped on release";
    RHO_UNLOCK(&rho_g.setup_lock);
}

TEST_F(RhomallocCore, ReallocKeepsOrMoves)
{
    void *p = rho_malloc(100);
    ASSERT_EQ(rho_usable_size(p), 112u);
    std::memset(p, 7, 100);
    EXPECT_EQ(rho_realloc(p, 90), p);  // 4 * 90 >= 3 * 112
    // 4 * 80 = 320 < 336, so the data moves to an 80-byte block with its first 80 bytes copied.
    void *q = rho_realloc(p, 80);
    EXPECT_NE(q, p);
    EXPECT_EQ(rho_usable_size(q), 80u);
    for (int i = 0; i < 80; i++)
        ASSERT_EQ(((unsigned char *)q)[i], 7);
    // Growing a 112-byte block gives these usable sizes; for 5000 that is above the smallest class
    // that fits.
    const std::pair<size_t, size_t> growth[] = {{113, 128}, {1000, 1024}, {5000, 6272}};
    for (auto &g : growth) {
        void *a = rho_malloc(112);
        void *b = rho_realloc(a, g.first);
        EXPECT_EQ(rho_usable_size(b), g.second) << g.first;
        rho_free(b);
    }
    void *a = rho_malloc(1u << 20);
    std::memset(a, 9, 1u << 20);
    void *b = rho_realloc(a, 5u << 20);
    EXPECT_GE(rho_usable_size(b), 6u << 20) << "a 5 MiB growth asks for 6 MiB";
    EXPECT_EQ(((unsigned char *)b)[(1u << 20) - 1], 9);
    rho_free(b);
    rho_free(q);
}

TEST_F(RhomallocCore, ReallocGrowthRarelyMoves)
{
    for (const GrowthLoop &g : growth_loops)
        on_fresh_thread([&] {
            int moves = realloc_moves(g.from, g.to, g.step);
            EXPECT_GE(moves, 0) << g.from << ".." << g.to << ": contents lost";
            EXPECT_LE(moves, g.most_moves) << g.from << ".." << g.to << " by " << g.step;
        });
}

// A request that would get no smaller block keeps the block, whichever
// way it changes.
TEST_F(RhomallocCore, ReallocNeverMovesToTheSameCapacity)
{
    for (size_t n : {size_t(100), size_t(5000), size_t(140000), size_t(600000), size_t(3u << 20)}) {
        void *p = rho_malloc(n);
        size_t cap = rho_usable_size(p);
        // Any size from the request up to the capacity keeps the block.
        for (size_t m : {cap, cap - 1, (cap + n) / 2, n})
            EXPECT_EQ(rho_realloc(p, m), p) << n << " to " << m;
        rho_free(p);
    }
}

TEST_F(RhomallocCore, ReallocEdgeCases)
{
    // realloc of null with size 0 acts as a 0-byte malloc and gets the 16-byte class; realloc to 0
    // frees the block and gives null.
    void *p = rho_realloc(nullptr, 0);
    EXPECT_EQ(rho_usable_size(p), 16u);
    EXPECT_EQ(rho_realloc(p, 0), nullptr);
    p = rho_realloc(nullptr, 40);
    EXPECT_EQ(rho_usable_size(p), 48u);
    // An impossible size fails and leaves the old block allocated.
    EXPECT_EQ(rho_realloc(p, UINT64_C(1) << 48), nullptr);
    EXPECT_EQ(rho_usable_size(p), 48u) << "the block stays";
    rho_free(p);
}

// A 300 MiB request is a 512 MiB mapping; realloc resizes it in place.
TEST_F(RhomallocCore, ReallocOfADirectMappingInPlace)
{
    const size_t mib = 1u << 20;
    char *p = (char *)rho_malloc(300 * mib);
    p[0] = 1;
    // Shrinking within the mapping keeps it and records the new requested size.
    EXPECT_EQ(rho_realloc(p, 299 * mib), p);
    EXPECT_EQ(rho_realloc(p, 100 * mib), p);
    RHO_SPIN_LOCK(&rho_g.setup_lock);
    EXPECT_EQ(rho_find_mapping((uintptr_t)p)->requested, 100 * mib);
    RHO_UNLOCK(&rho_g.setup_lock);
    // 400 MiB still fits the 512 MiB mapping.
    EXPECT_EQ(rho_realloc(p, 400 * mib), p);
    p[400 * mib - 1] = 2;
    // 1 MiB is far smaller, so the data moves to a new block and keeps its first byte.
    char *q = (char *)rho_realloc(p, mib);
    EXPECT_NE(q, p);
    EXPECT_EQ(q[0], 1);
    rho_free(q);
}

TEST_F(RhomallocCore, CallocClearsReusedMemory)
{
    // Each size is dirtied and freed before calloc, so reused memory must be cleared on every
    // path, from slabs to direct mappings.
    for (size_t n : {size_t(24), size_t(1000), size_t(5000), size_t(100000), size_t(200000), size_t(700000),
                     size_t(3u << 20), size_t(20u << 20)}) {
        for (int round = 0; round < 3; round++) {
            unsigned char *p = (unsigned char *)rho_malloc(n);
            std::memset(p, 0xEE, n);
            rho_free(p);
            unsigned char *q = (unsigned char *)rho_calloc(n, 1);
            ASSERT_NE(q, nullptr);
            // The first page is checked byte by byte, then every 509th byte.
            for (size_t i = 0; i < n; i += (i < 4096 ? 1 : 509))
                ASSERT_EQ(q[i], 0) << n << " at " << i;
            ASSERT_EQ(q[n - 1], 0);
            rho_free(q);
        }
    }
    // 2^32 * 2^32 overflows 64 bits and must fail rather than wrap.
    EXPECT_EQ(rho_calloc(UINT64_C(1) << 32, UINT64_C(1) << 32), nullptr);
    // A zero product still gets the smallest block.
    EXPECT_EQ(rho_usable_size(rho_calloc(0, 5)), 16u);
    EXPECT_EQ(rho_usable_size(rho_calloc(UINT64_C(1) << 33, 0)), 16u);
}

TEST_F(RhomallocCore, AlignedAllocation)
{
    // Usable size is a class that is a multiple of the alignment: 100 at 64 gives 128, 200 at 32
    // gives 224, and 5 at 4 gives 16, the smallest class at alignment 16.
    struct Case {
        size_t alignment, size, usable;
    } cases[] = {{64, 100, 128}, {64, 0, 64}, {128, 1, 128}, {16, 24, 32}, {8, 12, 16}, {4, 5, 16}, {32, 200, 224}};
    for (auto &c : cases) {
        void *p = rho_aligned_alloc(c.alignment, c.size);
        EXPECT_EQ((uintptr_t)p % c.alignment, 0u) << c.alignment << " " << c.size;
        EXPECT_EQ(rho_usable_size(p), c.usable) << c.alignment << " " << c.size;
        rho_free(p);
    }
    // Every size up to a few pages at every alignment up to 128.
    for (size_t a = 8; a <= 128; a *= 2)
        for (size_t n = 0; n < 9000; n += 37) {
            void *p = rho_aligned_alloc(a, n);
            ASSERT_EQ((uintptr_t)p % a, 0u) << a << " " << n;
            ASSERT_GE(rho_usable_size(p), n < a ? a : n);
            rho_free(p);
        }
    EXPECT_EQ(rho_aligned_alloc(64, SIZE_MAX), nullptr) << "no wrap-around to a small block";
    EXPECT_EQ(rho_aligned_alloc(8, SIZE_MAX - 3), nullptr);
    // Alignments above 128 are left to the C library.
    void *big = rho_aligned_alloc(256, 512);
    EXPECT_EQ((uintptr_t)big % 256, 0u);
    EXPECT_LT(rho_region_capacity((uintptr_t)big), 0) << "from the C library";
    rho_free(big);
    void *q = (void *)1;
    // On failure the output pointer is cleared. ENOMEM means too large; EINVAL means a non-power
    // of two or an alignment below pointer size.
    EXPECT_EQ(rho_posix_memalign(&q, 16, UINT64_C(1) << 50), ENOMEM);
    EXPECT_EQ(q, nullptr);
    EXPECT_EQ(rho_posix_memalign(&q, 24, 8), EINVAL);
    EXPECT_EQ(rho_posix_memalign(&q, 4, 8), EINVAL);
    EXPECT_EQ(rho_posix_memalign(&q, 64, 8), 0);
    EXPECT_EQ((uintptr_t)q % 64, 0u);
    rho_free(q);
}

TEST_F(RhomallocCore, ForeignPointersGoToTheCLibrary)
{
    rho_free(nullptr);
    EXPECT_EQ(rho_usable_size(nullptr), 0u);
    // A block from the C library's malloc is recognised as foreign, and its realloc stays there.
    void *p = rho_g.cfg.libc_malloc(100);
    EXPECT_GE(rho_usable_size(p), 100u);
    p = rho_realloc(p, 200);
    EXPECT_LT(rho_region_capacity((uintptr_t)p), 0);
    rho_free(p);
}

// Exit handlers that run after the allocator's own one may still allocate
// and free: they get memory that outlives the thread block safely.
std::vector<void *> g_after_exit;
void *g_freed_after_exit;

// A key destructor that runs after the allocator's own exit handler.
void allocate_after_exit(void *)
{
    g_after_exit.push_back(rho_malloc(64));
    g_after_exit.push_back(rho_calloc(1, 5000));
    rho_free(g_freed_after_exit);
}

TEST_F(RhomallocCore, AllocationAfterTheThreadExitHandler)
{
    rho_free(rho_malloc(1));  // the allocator's exit key comes first
    pthread_key_t key;
    ASSERT_EQ(pthread_key_create(&key, allocate_after_exit), 0);
    on_fresh_thread([&] {
        g_freed_after_exit = rho_malloc(64);
        // A non-null value makes the key's destructor run when this thread exits.
        pthread_setspecific(key, (void *)1);
    });
    ASSERT_EQ(g_after_exit.size(), 2u);
    for (void *p : g_after_exit) {
        EXPECT_LT(rho_region_capacity((uintptr_t)p), 0) << "from the C library";
        rho_free(p);
    }
    // The slab is on a shared list (or on none), never on the dead thread's list.
    const char *owner = (const char *)block_of(g_freed_after_exit)->owner;
    const char *heaps = (const char *)rho_g.heaps;
    EXPECT_TRUE(owner == nullptr || (owner >= heaps && owner < heaps + sizeof rho_g.heaps));
    pthread_key_delete(key);
}

// Releasing memory of a region: what stays touched.
TEST(RhomallocTrim, KeptBytes)
{
    const uint64_t mib = 1u << 20;
    struct Case {
        uint64_t peak_bytes, touched, cache_size, cache_ratio, kept;
    } cases[] = {
        {1024 * mib, 1024 * mib, 512 * mib, 75, 576 * mib},  // cached 768 MiB capped at 512, plus 64 slack
        {1024 * mib, 1024 * mib, 0, 0, 0},                   // high-bandwidth regions keep nothing
        {100 * mib, 100 * mib, 512 * mib, 75, 84 * mib},     // 76 MiB kept, 8 MiB slack, 100 >= 92
        {100 * mib, 90 * mib, 512 * mib, 75, 90 * mib},      // below keep + 2 * slack: nothing given back
        {2 * mib, 2 * mib, 0, 0, 0},
        {1 * mib, 1 * mib, 0, 0, 1 * mib},                   // less than 2 MiB: kept
    };
    static uint8_t bitmap[RHO_BITMAP_BYTES(65536)];
    for (const Case &c : cases) {
        RegionRecord r = {};
        r.unit = 65536;
        r.trim = 1;
        r.bitmap = bitmap;
        // The peak is stored in 64 KiB units, so 1024 MiB is 16384 units.
        r.peak = (uint32_t)(c.peak_bytes / r.unit);
        r.hw_bytes = c.touched;
        r.cache_size = c.cache_size;
        r.cache_ratio = c.cache_ratio;
        r.base = 0x1000;  // never mapped: the advice fails harmlessly
        rho_trim_region_locked(&r);
        EXPECT_EQ(r.hw_bytes, c.kept) << c.peak_bytes / mib << " " << c.touched / mib;
    }
}

TEST(RhomallocTrim, HighWaterFollowsTheLastUsedUnit)
{
    static uint8_t bitmap[RHO_BITMAP_BYTES(4096)];
    RegionRecord r = {};
    r.unit = 16768;
    r.bitmap = bitmap;
    r.free_units = 0;
    // The hint starts past the end so that each unmark lowers it to the freed unit.
    r.hint = 4096;
    std::memset(bitmap, 0, sizeof bitmap);
    for (uint32_t u : {3u, 100u, 101u, 102u, 300u})
        bitmap[u / 8] |= (uint8_t)(1u << (u % 8));
    // One past the highest used unit, 300.
    r.high_water = 301;
    rho_unmark_run(&r, 300, 1);
    EXPECT_EQ(r.high_water, 104u);  // just after the byte holding unit 102
    EXPECT_EQ(r.peak, 301u);
    // Only unit 3 remains, in bitmap byte 0, so high water drops to 8.
    rho_unmark_run(&r, 100, 3);
    EXPECT_EQ(r.high_water, 8u);
    EXPECT_EQ(r.hint, 100u);
    // Free units count up from 0: 1 + 3.
    EXPECT_EQ(r.free_units, 4u);
    rho_unmark_run(&r, 3, 1);
    EXPECT_EQ(r.high_water, 0u);
    EXPECT_EQ(r.hint, 3u);
}

}  // namespace
