// The fill family, the version record and the properties text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "internal.h"
#include "kit_version.h"
#include "rhomalloc/rhomalloc.h"

#include <string>

namespace {

using Fill = int (*)(void *, size_t, int, size_t);

// One call's expectations: size is the destination size, count the bytes asked for, code the
// expected result, and written how many leading bytes end up holding the fill value.
struct FillCase {
    size_t size;
    size_t count;
    int code;
    size_t written;  // bytes of the fill value at the start
};

TEST(RhomallocMemset, ResultCodesOfTheWholeFamily)
{
    // With a real buffer, a count above the size still fills size bytes but returns non-zero (the
    // 10, 11 case), and a zero size fails only when count is non-zero.
    const FillCase cases[] = {
        {10, 10, 0, 10}, {10, 11, 162, 10}, {0, 1, 34, 0}, {0, 0, 0, 0}, {10, 0, 0, 0}, {10, 3, 0, 3},
    };
    for (Fill f : {memset_s, memset_sOptAsm, memset_sOptTc}) {
        for (const FillCase &c : cases) {
            char buf[16];
            // '.' marks untouched bytes, so any write past the first written bytes fails the loop
            // below.
            std::memset(buf, '.', sizeof buf);
            EXPECT_EQ(f(buf, c.size, 'A', c.count), c.code) << c.size << " " << c.count;
            for (size_t i = 0; i < sizeof buf; i++)
                EXPECT_EQ(buf[i], i < c.written ? 'A' : '.') << i;
        }
        EXPECT_EQ(f(nullptr, 10, 0, 5), 22);
        EXPECT_EQ(f(nullptr, 0, 0, 0), 34);  // the size test comes first
        EXPECT_EQ(f(nullptr, 0x80000000u, 0, 5), 34);
    }
}

TEST(RhomallocMemset, UpperSizeLimit)
{
    char buf[16];
    std::memset(buf, '.', sizeof buf);
    // memset_s and memset_sOptAsm reject 2^31 and leave the buffer untouched, while memset_sOptTc
    // accepts it and writes only the 8 counted bytes; 2^31 - 1 passes.
    EXPECT_EQ(memset_s(buf, 2147483648u, 0, 8), 34);
    EXPECT_EQ(memset_sOptAsm(buf, 2147483648u, 0, 8), 34);
    EXPECT_EQ(buf[0], '.');
    EXPECT_EQ(memset_sOptTc(buf, 2147483648u, 0, 8), 0);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(buf[i], 0);
    EXPECT_EQ(buf[8], '.');
    EXPECT_EQ(memset_s(buf, 2147483647u, 1, 4), 0);
}

// Every short count, fill value and alignment writes exactly what memset
// writes, and nothing beyond the count.
TEST(RhomallocMemset, ShortFillsMatchMemset)
{
    // alignas(8) makes offsets 0 and 8 aligned starts and 1 and 3 unaligned ones; the 0x5A bytes
    // around the fill catch any overrun.
    alignas(8) unsigned char got[64], want[64];
    // 0x1FF and -1 check that only the low byte of the value is stored, as memset does.
    for (Fill f : {memset_sOptAsm, memset_sOptTc, memset_s})
        for (int value : {0, 255, 0x1FF, 7, -1})
            for (size_t offset : {0, 1, 3, 8})
                for (size_t count = 0; count <= 33; count++) {
                    std::memset(got, 0x5A, sizeof got);
                    std::memset(want, 0x5A, sizeof want);
                    std::memset(want + offset, value, count);
                    // A size of 40 exceeds every count up to 33, so every call must succeed.
                    ASSERT_EQ(f(got + offset, 40, value, count), 0);
                    ASSERT_EQ(std::memcmp(got, want, sizeof got), 0)
                        << "value " << value << " offset " << offset << " count " << count;
                }
}

TEST(RhomallocVersion, RecordTexts)
{
    EXPECT_EQ(RhoMallocGetVersion(nullptr), 1);
    ProductVersionRecord r;
    // Filling with '#' first shows that each field receives only its text and terminator.
    std::memset(&r, '#', sizeof r);
    EXPECT_EQ(RhoMallocGetVersion(&r), 0);
    const std::pair<const char *, const char *> fields[] = {
        {r.productName, "Torvane Lumiscale"}, {r.productVersion, "25.0.RC1"},
        {r.componentName, "Lumiscale-dorn"},  {r.componentVersion, KIT_PACKAGE_VERSION},
        {r.compiler, "gcc"},                  {r.packageName, "lumiscale-dorn-rhomalloc"},
        {r.packageVersion, KIT_PACKAGE_VERSION},
    };
    for (auto &f : fields) {
        EXPECT_STREQ(f.first, f.second);
        // The byte after the terminator keeps what the caller put there.
        EXPECT_EQ(f.first[std::strlen(f.second) + 1], '#');
    }
    // Pins the record's layout at 700 bytes.
    EXPECT_EQ(sizeof r, 700u);
}

TEST(RhomallocVersion, Properties)
{
    const char *p = rhomalloc_get_properties();
    EXPECT_STREQ(p, "mt");
    // The same pointer comes back on each call, so the text is not rebuilt per call.
    EXPECT_EQ(p, rhomalloc_get_properties());
}

}  // namespace

namespace {

TEST(RhomallocMessages, MapFailureWarningLine)
{
    const struct {
        uintptr_t address;
        uint64_t size;
        const char *line;
    } cases[] = {
        {0x7F0012345000u, 2097152, "RhoMalloc warning: Unable to map virtual memory (address=0x00007F0012345000, size=2097152)\n"},
        {0, 0, "RhoMalloc warning: Unable to map virtual memory (address=0x0000000000000000, size=0)\n"},
        {UINTPTR_MAX, UINT64_MAX,
         "RhoMalloc warning: Unable to map virtual memory (address=0xFFFFFFFFFFFFFFFF, size=18446744073709551615)\n"},
    };
    for (auto &c : cases) {
        char out[160];
        // The returned length counts the newline and no terminator. Addresses print as 16
        // upper-case hex digits with leading zeros, sizes in decimal.
        size_t n = rho_format_map_warning(out, c.address, c.size);
        EXPECT_EQ(std::string(out, n), c.line);
    }
}

}  // namespace
