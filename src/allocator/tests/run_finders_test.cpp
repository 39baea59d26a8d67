// The specialised run finders against a naive scan of the same bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "internal.h"

namespace {

constexpr uint32_t kUnits = 4096;

// Owns a bitmap and a RegionRecord pointing at it; bit u % 8 of byte u / 8 is set while unit u is
// used.
struct Region {
    std::vector<uint8_t> bitmap = std::vector<uint8_t>(RHO_BITMAP_BYTES(kUnits), 0);
    RegionRecord rec = {};

    Region() { rec.bitmap = bitmap.data(), rec.unit = 16768, rec.capacity = kUnits; }
    bool used(uint32_t u) const { return bitmap[u / 8] >> (u % 8) & 1; }
    void set(uint32_t u) { bitmap[u / 8] |= (uint8_t)(1u << (u % 8)); }
    // Must run after the bitmap is filled: free_units is recounted from the clear bits below
    // limit, and hint is where the finders start.
    void finish(uint32_t limit, uint32_t hint)
    {
        rec.unit_limit = limit;
        rec.hint = hint;
        rec.free_units = 0;
        for (uint32_t u = 0; u < limit; u++)
            rec.free_units += !used(u);
    }
};

// The lowest run of n free units starting at or after unit 8 * (hint / 8)
// and ending within the limit; -1 when there is none.
int64_t naive_run(const Region &r, uint32_t n, uint32_t from)
{
    // c is 64-bit, so c + n cannot wrap before the comparison with the limit.
    for (uint64_t c = from; c + n <= r.rec.unit_limit; c++) {
        uint32_t k = 0;
        while (k < n && !r.used((uint32_t)(c + k)))
            k++;
        if (k == n)
            return (int64_t)c;
    }
    return -1;
}

void fill_random(Region &r, std::mt19937_64 &rng, double density, uint32_t limit)
{
    std::bernoulli_distribution bit(density);
    for (uint32_t u = 0; u < limit; u++)
        if (bit(rng))
            r.set(u);
}

TEST(RhomallocRunFinders, EveryLengthFindsTheLowestRun)
{
    std::mt19937_64 rng(12345);
    for (int round = 0; round < 1500; round++) {
        Region r;
        // n covers every finder length from 1 to RHO_MAX_FINDER; limit lies between 64 and 4095
        // units.
        uint32_t n = 1 + (uint32_t)(rng() % RHO_MAX_FINDER);
        uint32_t limit = 64 + (uint32_t)(rng() % (kUnits - 64));
        double density = std::vector<double>{0.05, 0.5, 0.9, 0.98}[rng() % 4];
        fill_random(r, rng, density, limit);
        r.finish(limit, (uint32_t)(rng() % limit));
        // The search starts at the hint rounded down to a multiple of 8, e.g. a hint of 13 starts
        // at 8.
        int64_t want = naive_run(r, n, r.rec.hint / 8 * 8);
        std::vector<uint8_t> before = r.bitmap;
        uint32_t free_before = r.rec.free_units;
        uint32_t got = 0;
        // Returns 1 with the first unit in got when it finds a run, 0 otherwise.
        int found = rho_finders[n](&r.rec, &got, 1);
        ASSERT_EQ(found, want >= 0 ? 1 : 0) << "n " << n << " round " << round;
        if (want < 0) {
            // A miss must leave the bitmap untouched.
            EXPECT_EQ(r.bitmap, before);
            continue;
        }
        ASSERT_EQ((int64_t)got, want) << "n " << n << " round " << round;
        // Exactly the n units of the found run become used; no other bit changes.
        for (uint32_t u = 0; u < kUnits; u++) {
            bool was = before[u / 8] >> (u % 8) & 1;
            ASSERT_EQ(r.used(u), was || (u >= got && u < got + n)) << u;
        }
        EXPECT_EQ(r.rec.free_units, free_before - n);
        EXPECT_GE(r.rec.high_water, got + n);
        // Only single-unit finds move the hint onto the found unit.
        if (n == 1)
            EXPECT_EQ(r.rec.hint, got);
        // The finder must leave alloc_lock released.
        EXPECT_EQ(r.rec.alloc_lock, 0u);
    }
}

TEST(RhomallocRunFinders, RunStraddlingTwoWords)
{
    Region r;
    // Used units 0 to 59 and 69 to 199 leave one 9-unit gap at 60 to 68, which crosses unit 64, so
    // the 9-unit finder must join bits from two 64-bit words.
    for (uint32_t u = 0; u < 60; u++)
        r.set(u);
    for (uint32_t u = 69; u < 200; u++)
        r.set(u);
    r.finish(200, 0);
    uint32_t got = 0;
    ASSERT_EQ(rho_finders[9](&r.rec, &got, 1), 1);
    EXPECT_EQ(got, 60u);
    // After that cut, every unit below the limit of 200 is used, so even a single unit is not
    // found.
    EXPECT_EQ(rho_finders[1](&r.rec, &got, 1), 0);  // nothing left below the limit
}

TEST(RhomallocRunFinders, LongRunsAreWholeBytes)
{
    std::mt19937_64 rng(777);
    for (int round = 0; round < 400; round++) {
        Region r;
        // Lengths run from 64 to 376 in steps of 8; n = 64 needs 8 whole bitmap bytes.
        uint32_t n = 64 + 8 * (uint32_t)(rng() % 40);
        uint32_t limit = n + (uint32_t)(rng() % (kUnits - n));
        fill_random(r, rng, std::vector<double>{0.002, 0.01, 0.05}[rng() % 3], limit);
        r.finish(limit, (uint32_t)(rng() % limit));
        int64_t want = -1;
        // The expected answer is the first stretch of n / 8 zero bytes from byte hint / 8 on. A
        // hint of 21 starts the scan at byte 2, unit 16; partly free bytes never count.
        for (uint64_t e = r.rec.hint / 8; e * 8 + n <= limit && want < 0; e++) {
            bool zero = true;
            for (uint32_t i = 0; i < n / 8 && zero; i++)
                zero = r.bitmap[e + i] == 0;
            if (zero)
                want = (int64_t)(e * 8);
        }
        // Returns the run's first unit or -1; on success every byte of the run must read 0xFF.
        int64_t got = rho_find_long_run(&r.rec, n);
        ASSERT_EQ(got, want) << "n " << n << " round " << round;
        if (got >= 0)
            for (uint32_t i = 0; i < n / 8; i++)
                ASSERT_EQ(r.bitmap[got / 8 + i], 0xFF);
    }
}

// free(), realloc() and the release path find a block's unit with a 44-bit
// reciprocal multiply: it must be exact over every region's whole capacity.
TEST(RhomallocRunFinders, UnitOfIsExactOverEveryRegion)
{
    struct Shape { uint64_t unit, capacity; };
#define SHAPE_ROW(u, c) {u, c},
    // One shape per row of RHO_TIER_TABLE, plus the single-threaded and zero tiers.
    const Shape shapes[] = {RHO_TIER_TABLE(SHAPE_ROW){RHO_SINGLE_UNIT, RHO_SINGLE_CAPACITY},
                            {RHO_ZERO_UNIT, RHO_ZERO_CAPACITY}};
    std::mt19937_64 rng(99);
    for (const Shape &s : shapes) {
        RegionRecord r = {};
        r.base = UINT64_C(1) << 44;
        r.recip = rho_reciprocal(s.unit);
        r.unit = (uint32_t)s.unit;
        // Each region spans at most 2^37 bytes above a base of 2^44.
        ASSERT_LE(s.unit * s.capacity, UINT64_C(1) << 37);
        // The first and last byte of the first, second, middle and last unit must each map to that
        // unit.
        for (uint64_t u : {UINT64_C(0), UINT64_C(1), s.capacity / 2, s.capacity - 1}) {
            EXPECT_EQ(rho_unit_of(&r, r.base + u * s.unit), u) << s.unit;
            EXPECT_EQ(rho_unit_of(&r, r.base + u * s.unit + s.unit - 1), u) << s.unit;
        }
        // Random offsets anywhere in the region must equal plain division by the unit.
        for (int i = 0; i < 20000; i++) {
            uint64_t off = rng() % (s.unit * s.capacity);
            ASSERT_EQ(rho_unit_of(&r, r.base + off), off / s.unit) << s.unit << " " << off;
        }
    }
}

}  // namespace
