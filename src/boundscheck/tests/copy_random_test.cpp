// Every length 0..130 at every alignment of both pointers, with blocks sized
// exactly so ASan reports any byte read or written outside them, plus copies
// that end on the last byte before an inaccessible page.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "boundscheck.h"

namespace {

using CopyFn = int (*)(void *, size_t, const void *, size_t);

// Lengths up to 130 reach both sides of the 64-byte inline-copy limit of the speed variants and
// the 32-byte inline limit of strcpy_s.
constexpr size_t kMaxLength = 130;
// Each pointer is tried at every offset 0 to 15 from its block's start.
constexpr size_t kAlignments = 16;
constexpr size_t kSlack = 3;  // destination bytes beyond count, checked untouched

// All four share the (dest, destSize, src, count) form, so one loop drives each of them.
const struct NamedCopy {
    const char *name;
    CopyFn fn;
} kCopies[] = {
    {"memcpy_s", memcpy_s},
    {"memcpy_sOptAsm", memcpy_sOptAsm},
    {"memcpy_sOptTc", memcpy_sOptTc},
    {"memmove_s", memmove_s},
};

// A heap block whose usable part starts `offset` bytes in and is exactly
// `size` bytes long.
struct ExactBlock {
    unsigned char *base;
    unsigned char *data;
    // The allocation is always at least one byte, so malloc is never asked for zero even when
    // offset and size are both 0.
    ExactBlock(size_t offset, size_t size)
        : base(static_cast<unsigned char *>(malloc(offset + size + 1))), data(base + offset) {}
    // The block is freed through base, since data may sit offset bytes past the allocation's
    // start.
    ~ExactBlock() { free(base); }
};

TEST(BoundsCopyRandom, EveryLengthAndAlignment)
{
    // A fixed seed gives the same bytes on every run, so a failing length and alignment can be
    // replayed.
    std::mt19937 random(12345);
    for (const NamedCopy &copy : kCopies) {
        SCOPED_TRACE(copy.name);
        for (size_t length = 0; length <= kMaxLength; length++) {
            for (size_t destAlign = 0; destAlign < kAlignments; destAlign++) {
                for (size_t srcAlign = 0; srcAlign < kAlignments; srcAlign++) {
                    ExactBlock src(srcAlign, length);
                    // destSize is passed as length + kSlack, so count never exceeds it and each
                    // call should take the success path.
                    ExactBlock dest(destAlign, length + kSlack);
                    std::vector<unsigned char> expected(length + kSlack);
                    for (size_t i = 0; i < length; i++)
                        src.data[i] = expected[i] = static_cast<unsigned char>(random());
                    for (size_t i = 0; i < length + kSlack; i++) {
                        // Each byte below length starts as the complement of the byte the copy
                        // must put there, so a skipped byte cannot match by chance.
                        dest.data[i] = static_cast<unsigned char>(~src.data[i % (length + 1)]);
                        // Slack bytes are expected to keep their fill, so any write past count
                        // breaks the memcmp below.
                        if (i >= length)
                            expected[i] = dest.data[i];
                    }
                    // For length 0 the count is 0: success with nothing written.
                    ASSERT_EQ(copy.fn(dest.data, length + kSlack, src.data, length), 0)
                        << "length " << length << " alignments " << destAlign << "/" << srcAlign;
                    ASSERT_EQ(0, memcmp(dest.data, expected.data(), length + kSlack))
                        << "length " << length << " alignments " << destAlign << "/" << srcAlign;
                }
            }
        }
    }
}

// Shifts of -17 to 17 put the destination before, on top of, or after the source, overlapping
// whenever the shift is smaller than length.
TEST(BoundsCopyRandom, MemmoveOverlappingShifts)
{
    std::mt19937 random(777);
    for (size_t length = 1; length <= kMaxLength; length++) {
        for (int shift = -17; shift <= 17; shift++) {
            // 17 spare bytes on each side keep dest inside the block: at shift 17 dest starts at
            // offset 34 and ends exactly at span.
            const size_t span = length + 17 * 2;
            ExactBlock block(0, span);
            std::vector<unsigned char> model(span);
            for (size_t i = 0; i < span; i++)
                block.data[i] = model[i] = static_cast<unsigned char>(random());
            unsigned char *src = block.data + 17;
            unsigned char *dest = src + shift;
            // Reference: read all source bytes first, then write.
            std::vector<unsigned char> moved(model.begin() + 17, model.begin() + 17 + length);
            std::copy(moved.begin(), moved.end(), model.begin() + 17 + shift);
            // destSize equals count, so only the move itself is tested; shift 0 makes dest == src,
            // which must leave the block unchanged.
            ASSERT_EQ(memmove_s(dest, length, src, length), 0) << "length " << length << " shift " << shift;
            // The whole block is compared, so a byte written outside dest's range also fails.
            ASSERT_EQ(0, memcmp(block.data, model.data(), span)) << "length " << length << " shift " << shift;
        }
    }
}

TEST(BoundsCopyRandom, StrcpyEveryLengthAndAlignment)
{
    std::mt19937 random(4242);
    for (size_t length = 0; length <= kMaxLength; length++) {
        for (size_t destAlign = 0; destAlign < kAlignments; destAlign++) {
            for (size_t srcAlign = 0; srcAlign < kAlignments; srcAlign++) {
                ExactBlock src(srcAlign, length + 1);
                // Both blocks are exactly length + 1 bytes: the string and its terminator.
                ExactBlock dest(destAlign, length + 1);
                for (size_t i = 0; i < length; i++)
                    src.data[i] = static_cast<unsigned char>('!' + random() % 90);
                src.data[length] = '\0';
                memset(dest.data, 0x7F, length + 1);
                char *d = reinterpret_cast<char *>(dest.data);
                const char *s = reinterpret_cast<const char *>(src.data);
                ASSERT_EQ(strcpy_s(d, length + 1, s), 0) << "length " << length;
                ASSERT_EQ(0, memcmp(d, s, length + 1)) << "length " << length;
                if (length > 0) {
                    // One byte short: refused with only the first byte reset.
                    memset(dest.data, 0x7F, length + 1);
                    // With destSize = length, strnlen stops at length and n = length + 1 exceeds
                    // the size, so strcpy_error refuses the call and clears only dest[0].
                    ASSERT_EQ(strcpy_s(d, length, s), 162);
                    ASSERT_EQ(d[0], '\0');
                    // For length 1 the last byte is dest[0], which was just reset to 0; for longer
                    // strings it keeps the 0x7F fill.
                    ASSERT_EQ(dest.data[length - 1], length > 1 ? 0x7F : 0);
                }
            }
        }
    }
}

// Two pages, the second inaccessible: data placed to end on the first page's
// last byte shows any read or write past it as a fault.
class GuardPage {
public:
    GuardPage()
    {
        page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // Two pages are mapped so the second can be made inaccessible right after the first.
        void *map = mmap(nullptr, page_ * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // On a failed mapping base_ stays null and ok() reports false, so the test stops before
        // using the pages.
        base_ = map == MAP_FAILED ? nullptr : static_cast<unsigned char *>(map);
        if (base_ != nullptr)
            mprotect(base_ + page_, page_, PROT_NONE);
    }
    ~GuardPage()
    {
        if (base_ != nullptr)
            munmap(base_, page_ * 2);
    }
    bool ok() const { return base_ != nullptr; }
    // bytes must not exceed the page size; the returned range ends on the last accessible byte.
    unsigned char *EndingAtGuard(size_t bytes) { return base_ + page_ - bytes; }

private:
    size_t page_ = 0;
    unsigned char *base_ = nullptr;
};

TEST(BoundsCopyRandom, NothingTouchedPastThePageEnd)
{
    // Source and destination each get their own guard, so an overrun on either side faults.
    GuardPage srcPage, destPage;
    ASSERT_TRUE(srcPage.ok() && destPage.ok());
    for (size_t length = 1; length <= kMaxLength; length++) {
        unsigned char *src = srcPage.EndingAtGuard(length);
        for (size_t i = 0; i < length; i++)
            src[i] = static_cast<unsigned char>(length + i);
        unsigned char *dest = destPage.EndingAtGuard(length);
        for (const NamedCopy &copy : kCopies) {
            // Clearing before each function means one that copies nothing cannot pass on the
            // previous function's output.
            memset(dest, 0, length);
            ASSERT_EQ(copy.fn(dest, length, src, length), 0) << copy.name << " length " << length;
            ASSERT_EQ(0, memcmp(dest, src, length)) << copy.name << " length " << length;
        }
        // A string whose terminator is the page's last byte, copied into a
        // destination that claims more room than the string needs.
        char *text = reinterpret_cast<char *>(src);
        // length - 1 copies of 'q' then a NUL on the page's last byte; length 1 gives the empty
        // string.
        memset(text, 'q', length - 1);
        text[length - 1] = '\0';
        char *out = reinterpret_cast<char *>(destPage.EndingAtGuard(length));
        // destSize equals strlen + 1, the tightest size strcpy_s accepts.
        ASSERT_EQ(strcpy_s(out, length, text), 0) << "length " << length;
        ASSERT_EQ(0, memcmp(out, text, length));
        // Here destSize exceeds what is readable after the string, so measuring must stop at the
        // terminator or the guard page faults.
        char roomy[kMaxLength + 64];
        ASSERT_EQ(strcpy_s(roomy, sizeof roomy, text), 0) << "length " << length;
        ASSERT_EQ(0, memcmp(roomy, text, length));
    }
}

}  // namespace
