// Result codes and destination states of the copying functions, one table
// per function family. Each row names a call by its arguments' shape and the
// exact bytes the destination must hold afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boundscheck.h"

namespace {

using CopyFn = int (*)(void *, size_t, const void *, size_t);

// Every destSize in the tables is at most this, so a reset of destSize bytes stays inside the
// arena.
constexpr size_t kDestBytes = 16;
// The first size the functions refuse for being too large; 0x7FFFFFFF is shown accepted below.
constexpr size_t kHuge = 0x80000000UL;

// Where the source of a call points.
enum class Src { Separate, Null, SameAsDest, DestPlus2, DestMinus2 };
// What the destination holds afterwards.
enum class After { Untouched, Copied, ZeroedDestSize, Moved };

struct MemCase {
    const char *name;
    bool nullDest;
    size_t destSize;
    Src src;
    size_t count;
    int expected;
    After after;
};

// 2 spare bytes on each side of the 16-byte destination let DestMinus2 point into the block and
// catch writes just outside dest.
struct Arena {
    // Layout: [2 spare][dest 16][2 spare], plus a separate source block.
    unsigned char block[kDestBytes + 4];
    unsigned char source[kDestBytes];
    Arena()
    {
        for (size_t i = 0; i < sizeof block; i++)  // distinct bytes: any move shows
            block[i] = static_cast<unsigned char>(0xA0 + i);
        for (size_t i = 0; i < sizeof source; i++)
            source[i] = static_cast<unsigned char>(0x10 + i);
    }
    unsigned char *dest() { return block + 2; }
};

// Pointers are taken from the given Arena, so the model in ExpectedBlock resolves the same shapes
// against its own copy.
const void *SourceFor(Arena &a, Src src)
{
    switch (src) {
    case Src::Separate: return a.source;
    case Src::Null: return nullptr;
    case Src::SameAsDest: return a.dest();
    case Src::DestPlus2: return a.dest() + 2;
    case Src::DestMinus2: return a.dest() - 2;
    }
    // Reached only for a value outside the enum; returning keeps the function from ending without
    // a value.
    return nullptr;
}

// The destination of `c` after the call, as the contract describes it.
std::vector<unsigned char> ExpectedBlock(const MemCase &c)
{
    // A fresh Arena starts with the same bytes as the one the call ran on, so only the effect
    // named by after differs.
    Arena model;
    unsigned char *d = model.dest();
    switch (c.after) {
    case After::Untouched: break;
    case After::Copied: memcpy(d, model.source, c.count); break;
    // The functions zero exactly destSize bytes on a reset, not the whole 16-byte destination.
    case After::ZeroedDestSize: memset(d, 0, c.destSize); break;
    // For "adjacent ranges are disjoint" (size 2, source dest + 2, count 2) this copies block
    // bytes 4 and 5 onto bytes 2 and 3.
    case After::Moved: {
        // Reference move done byte-wise through a temporary, independent of memmove.
        std::vector<unsigned char> tmp(c.count);
        const unsigned char *s = static_cast<const unsigned char *>(SourceFor(model, c.src));
        for (size_t i = 0; i < c.count; i++) tmp[i] = s[i];
        for (size_t i = 0; i < c.count; i++) d[i] = tmp[i];
        break;
    }
    }
    // The whole 20-byte block is returned, so writes into the spare bytes show as a mismatch.
    return std::vector<unsigned char>(model.block, model.block + sizeof model.block);
}

void RunMemCases(const char *fnName, CopyFn fn, const std::vector<MemCase> &cases)
{
    for (const MemCase &c : cases) {
        SCOPED_TRACE(std::string(fnName) + ": " + c.name);
        Arena a;
        // nullDest passes NULL while the arena still exists, so the destination bytes can be
        // checked as untouched.
        void *dest = c.nullDest ? nullptr : a.dest();
        int result = fn(dest, c.destSize, SourceFor(a, c.src), c.count);
        EXPECT_EQ(result, c.expected);
        std::vector<unsigned char> got(a.block, a.block + sizeof a.block);
        EXPECT_EQ(got, ExpectedBlock(c));
    }
}

// Shared by memcpy_s and both speed variants.
const std::vector<MemCase> kMemcpyCases = {
    {"copies count bytes", false, 10, Src::Separate, 7, 0, After::Copied},
    {"count equal to size", false, 10, Src::Separate, 10, 0, After::Copied},
    {"count 0 writes nothing", false, 10, Src::Separate, 0, 0, After::Untouched},
    {"count 0 with size 0 is a size error", false, 0, Src::Separate, 0, 34, After::Untouched},
    {"same pointers are not an overlap", false, 10, Src::SameAsDest, 5, 0, After::Untouched},
    {"source inside destination overlaps", false, 10, Src::DestPlus2, 5, 182, After::ZeroedDestSize},
    {"destination inside source overlaps", false, 10, Src::DestMinus2, 5, 182, After::ZeroedDestSize},
    {"adjacent ranges are disjoint", false, 2, Src::DestPlus2, 2, 0, After::Moved},
    {"count above size", false, 4, Src::Separate, 5, 162, After::ZeroedDestSize},
    {"NULL source", false, 4, Src::Null, 1, 150, After::ZeroedDestSize},
    {"NULL source with count 0", false, 4, Src::Null, 0, 150, After::ZeroedDestSize},
    {"NULL destination", true, 4, Src::Separate, 1, 22, After::Untouched},
    {"size 0", false, 0, Src::Separate, 1, 34, After::Untouched},
    {"size 0 beats NULL destination", true, 0, Src::Null, 1, 34, After::Untouched},
    {"NULL destination beats NULL source", true, 4, Src::Null, 1, 22, After::Untouched},
    {"NULL source beats count above size", false, 4, Src::Null, 9, 150, After::ZeroedDestSize},
    {"count above size beats overlap", false, 4, Src::DestPlus2, 9, 162, After::ZeroedDestSize},
};

// All three forms fall back to bounds_memcpy_error, so one table gives the same codes and states
// for each.
TEST(BoundsMemcpy, ResultCodesAndDestination)
{
    RunMemCases("memcpy_s", memcpy_s, kMemcpyCases);
    RunMemCases("memcpy_sOptAsm", memcpy_sOptAsm, kMemcpyCases);
    RunMemCases("memcpy_sOptTc", memcpy_sOptTc, kMemcpyCases);
}

TEST(BoundsMemcpy, SizeAboveLimitIsRefusedExceptByOptTc)
{
    // The size is a claim about the destination; only the 1-byte copy is real.
    const struct { const char *name; CopyFn fn; int expected; } rows[] = {
        {"memcpy_s", memcpy_s, 34},
        {"memcpy_sOptAsm", memcpy_sOptAsm, 34},
        {"memcpy_sOptTc", memcpy_sOptTc, 0},
        {"memmove_s", memmove_s, 34},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        unsigned char d[4] = {1, 2, 3, 4};
        const unsigned char s[1] = {9};
        // memcpy_sOptTc skips the upper-size test on its fast path and copies the byte; the others
        // reach the size check and refuse before writing.
        EXPECT_EQ(row.fn(d, kHuge, s, 1), row.expected);
        // d[0] becomes 9 only when the copy took place; d[1] shows that no more than count bytes
        // were written either way.
        EXPECT_EQ(d[0], row.expected == 0 ? 9 : 1);
        EXPECT_EQ(d[1], 2);
        // 0x7FFFFFFF passes the size check in all four, so the 1-byte copy succeeds.
        EXPECT_EQ(row.fn(d, 0x7FFFFFFF, s, 1), 0) << "largest size is accepted";
    }
    // OptTc still classifies an invalid call with a huge size as a size error.
    unsigned char d[4] = {1, 2, 3, 4};
    // A NULL source fails the fast path, and bounds_memcpy_error checks the size first, so nothing
    // is zeroed over the claimed huge size.
    EXPECT_EQ(memcpy_sOptTc(d, kHuge, nullptr, 1), 34);
    EXPECT_EQ(d[0], 1);
}

// The same codes as memcpy_s, except that overlapping ranges are moved instead of refused.
TEST(BoundsMemmove, ResultCodesAndDestination)
{
    const std::vector<MemCase> cases = {
        {"copies count bytes", false, 10, Src::Separate, 7, 0, After::Copied},
        {"source inside destination moves", false, 10, Src::DestPlus2, 5, 0, After::Moved},
        {"destination inside source moves", false, 10, Src::DestMinus2, 5, 0, After::Moved},
        {"same pointers write nothing", false, 10, Src::SameAsDest, 5, 0, After::Untouched},
        {"count 0 writes nothing", false, 10, Src::Separate, 0, 0, After::Untouched},
        {"count above size", false, 4, Src::Separate, 5, 162, After::ZeroedDestSize},
        {"NULL source", false, 4, Src::Null, 1, 150, After::ZeroedDestSize},
        {"NULL destination", true, 4, Src::Separate, 1, 22, After::Untouched},
        {"size 0", false, 0, Src::Separate, 0, 34, After::Untouched},
    };
    RunMemCases("memmove_s", memmove_s, cases);
}

using StrFn = int (*)(char *, size_t, const char *);

struct StrCase {
    const char *name;
    const char *text;   // written at the source position first (may be NULL)
    int destOffset;     // destination relative to the source; 0 = same, 99 = separate
    bool nullDest;
    size_t destSize;
    int expected;
    const char *destAfter;  // bytes of the destination afterwards (8 shown), NULL = untouched
};

// No row uses an offset this large, so it marks the separate 16-byte destination.
constexpr int kSeparate = 99;

void RunStrCases(const char *fnName, StrFn fn, const std::vector<StrCase> &cases)
{
    for (const StrCase &c : cases) {
        SCOPED_TRACE(std::string(fnName) + ": " + c.name);
        char arena[64];
        // The '~' fill lets the expected strings show untouched bytes as '~'.
        memset(arena, '~', sizeof arena);
        // The source sits 8 bytes in, so a destination offset of -1 still lands inside the arena.
        char *src = arena + 8;
        if (c.text != nullptr)
            memcpy(src, c.text, strlen(c.text) + 1);
        char separate[16];
        memset(separate, '~', sizeof separate);
        char *dest = c.destOffset == kSeparate ? separate : src + c.destOffset;
        // Taken before the call, so a NULL destAfter compares against the bytes that were there.
        std::string before(dest, 8);
        // A NULL text passes a NULL source even though the arena holds '~' bytes at the source
        // position.
        int result = fn(c.nullDest ? nullptr : dest, c.destSize, c.text != nullptr ? src : nullptr);
        EXPECT_EQ(result, c.expected);
        // Building the expected string with an explicit length of 8 keeps embedded NULs such as
        // "\0c\0~" in the comparison.
        EXPECT_EQ(std::string(dest, 8), c.destAfter == nullptr ? before : std::string(c.destAfter, 8));
    }
}

// For "destination one past source", dest = src + 1 holds "bc\0", n = 4 and the ranges overlap, so
// only dest[0] is reset, giving "\0c\0~".
TEST(BoundsStrcpy, ResultCodesAndDestination)
{
    const std::vector<StrCase> cases = {
        {"fits with terminator", "abc", kSeparate, false, 4, 0, "abc\0~~~~"},
        {"empty source copies the terminator", "", kSeparate, false, 4, 0, "\0~~~~~~~"},
        {"too long by its terminator", "abc", kSeparate, false, 3, 162, "\0~~~~~~~"},
        {"NULL source", nullptr, kSeparate, false, 3, 150, "\0~~~~~~~"},
        {"NULL destination", "abc", kSeparate, true, 4, 22, nullptr},
        {"size 0", "abc", kSeparate, false, 0, 34, nullptr},
        {"size above limit", "abc", kSeparate, false, kHuge, 34, nullptr},
        {"same pointer, fits", "abcdefg", 0, false, 8, 0, "abcdefg\0"},
        {"same pointer, too long", "abcdefgh", 0, false, 8, 162, "\0bcdefgh"},
        {"destination one past source overlaps", "abc", 1, false, 8, 182, "\0c\0~~~~~"},
        {"source one past destination overlaps", "abc", -1, false, 8, 182, "\0abc\0~~~"},
        {"ranges just touching are disjoint", "abc", 4, false, 4, 0, "abc\0~~~~"},
        {"long source refused after destSize bytes", "0123456789abcdefghijklmnopqrstuvwxyz", kSeparate, false, 16, 162,
         "\0~~~~~~~"},
    };
    RunStrCases("strcpy_s", strcpy_s, cases);
}

// strcpy_error only classifies: a string that fits returns success with the destination untouched.
TEST(BoundsStrcpy, ErrorPathClassifiesWithoutCopying)
{
    const std::vector<StrCase> cases = {
        {"fits: nothing written", "abc", kSeparate, false, 4, 0, nullptr},
        {"empty: nothing written", "", kSeparate, false, 4, 0, nullptr},
        {"too long", "abc", kSeparate, false, 3, 162, "\0~~~~~~~"},
        {"NULL source", nullptr, kSeparate, false, 3, 150, "\0~~~~~~~"},
        {"NULL destination", "abc", kSeparate, true, 4, 22, nullptr},
        {"size 0", "abc", kSeparate, false, 0, 34, nullptr},
        {"size above limit beats NULL pointers", nullptr, kSeparate, true, kHuge, 34, nullptr},
    };
    RunStrCases("strcpy_error", strcpy_error, cases);
}

// strnlen(src, 5) returns 5, so n = 6 exceeds the size and the call is refused without reading
// src[5].
TEST(BoundsStrcpy, MeasuresNoFurtherThanTheSize)
{
    // An unterminated source is refused after reading at most destSize bytes.
    char src[5] = {'a', 'b', 'c', 'd', 'e'};
    char dest[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(strcpy_s(dest, sizeof dest, src), 162);
    EXPECT_EQ(dest[0], '\0');
    // Only the first byte is reset; the rest keeps its 'x' fill.
    EXPECT_EQ(dest[1], 'x');
}

}  // namespace
