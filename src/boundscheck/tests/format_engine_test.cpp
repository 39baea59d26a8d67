// The format engine's own rules: the edge cases of its conversions, the
// size letters it reads beyond printf, its width and precision limits, and
// how floating-point conversions are handed to the C library.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "boundscheck.h"

#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
#pragma GCC diagnostic ignored "-Wformat-zero-length"

namespace {

// The largest expected text, from %.1000f, is 1002 bytes, well inside this room.
constexpr size_t kBig = 4096;
// A null expected value marks an error case. FMT tests it to set isError and leave expected empty.
const char *const kError = nullptr;

// The label is the stringified format and arguments, shown through SCOPED_TRACE. run calls
// snprintf_truncated_s with the buffer and size it is given.
struct EngineCase {
    const char *label;
    std::string expected;  // ignored when isError
    bool isError;
    std::function<int(char *, size_t)> run;
};

// FMT(expected text or kError, format, arguments...)
#define FMT(expected, ...)                                                                   \
    EngineCase{#__VA_ARGS__, (expected) ? std::string(expected) : std::string(), !(expected), \
               [](char *b, size_t n) { return snprintf_truncated_s(b, n, __VA_ARGS__); }}

// An error case must return -1 and leave an empty string. A success case compares the count, then
// the bytes up to that count.
void RunCases(const std::vector<EngineCase> &cases)
{
    // The buffer is reused across cases, so a stale first byte left by an earlier case would fail
    // the '\0' check on an error case.
    static char buffer[kBig];
    for (const EngineCase &c : cases) {
        SCOPED_TRACE(c.label);
        int result = c.run(buffer, sizeof buffer);
        if (c.isError) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(buffer[0], '\0');
        } else {
            EXPECT_EQ(result, static_cast<int>(c.expected.size()));
            EXPECT_EQ(std::string(buffer, result > 0 ? result : 0), c.expected);
        }
    }
}

// Zero has special output: "%.0d" gives nothing and "%3.0d" gives three spaces. "%08p" pads null
// with spaces, not zeros. A trailing or unknown conversion is an error.
TEST(BoundsFormatEngine, ConversionEdges)
{
    RunCases({
        FMT("%", "%%"),
        FMT("%5", "%%%d", 5),
        FMT(kError, "abc%"),
        FMT(kError, "abc%5"),
        FMT(kError, "%5%"),
        FMT(kError, "%.5.3d", 1),
        FMT("0", "%#x", 0),
        FMT("0XFF", "%#X", 255),
        FMT("010", "%#o", 8),
        FMT("0", "%#.0o", 0),
        FMT("010", "%#.3o", 8),
        FMT("    0", "%#5o", 0),
        FMT("", "%.0d", 0),
        FMT("   ", "%3.0d", 0),
        FMT("+0", "%+d", 0),
        FMT("(nil)", "%p", (void *)nullptr),
        FMT("0x1f", "%p", (void *)0x1f),
        FMT("0x00001f", "%08p", (void *)0x1f),
        FMT("0x1f", "%.8p", (void *)0x1f),
        FMT("   (nil)", "%08p", (void *)nullptr),
        FMT("(null)", "%s", (char *)nullptr),
        FMT("(nu", "%.3s", (char *)nullptr),
        FMT("(null)", "%ls", (wchar_t *)nullptr),
        FMT("42   ;", "%-5d;", 42),
        FMT("-0042", "%05d", -42),
        FMT("42   ", "%-05d", 42),
        FMT("42   ", "%*d", -5, 42),
        FMT("42", "%.*d", -1, 42),
        FMT("-56", "%hhd", 200),
        FMT("44", "%hhu", 300),
        FMT("4464", "%hu", 70000),
        FMT("-2147483648", "%d", INT_MIN),
        FMT("2147483648", "%u", INT_MIN),
        FMT("-9223372036854775808", "%lld", LLONG_MIN),
        FMT("  ab", "%04s", "ab"),
        FMT("   x", "%04c", 'x'),
        FMT(kError, "%a", 1.0),
        FMT(kError, "%n", (int *)nullptr),
        FMT(kError, "%'d", 1),
        FMT(kError, "%\xe9", 1),
    });
}

// Zero-filled precision stops at 512 characters. %.600d, %.214748369d and %.*x with 100000 each
// give exactly 512 characters, while 2147483690 or a star of 214748361 is an error. After a star,
// trailing digits do not change the value: "%*5d" with 3 pads to width 3.
TEST(BoundsFormatEngine, DigitsAndPrecisionLimits)
{
    RunCases({
        FMT((std::string(511, '0') + "1").c_str(), "%.600d", 1),
        FMT((std::string(511, '0') + "1").c_str(), "%.214748369d", 1),
        FMT(kError, "%.2147483690d", 1),
        FMT((std::string(510, '0') + "ff").c_str(), "%.*x", 100000, 255),
        FMT(kError, "%.*d", 214748361, 1),
        FMT(" 42", "%*5d", 3, 42),
        FMT("042", "%.*5d", 3, 42),
        FMT(kError, "%*d", 214748361, 1),
        FMT(kError, "%*d", -214748361, 1),
        FMT(kError, "%*d", INT_MIN, 1),
        FMT(kError, "%2147483690d", 1),
    });
    // Accepted widths: the output is cut, which is not a format error.
    char small[16];
    // A star width of 214748360 is accepted, while 214748361 was refused above, and 15 bytes of
    // padding are kept. A negative star left-justifies, so the "1" comes first.
    EXPECT_EQ(snprintf_truncated_s(small, sizeof small, "%*d", 214748360, 1), 15);
    EXPECT_EQ(std::string(small), std::string(15, ' '));
    EXPECT_EQ(snprintf_truncated_s(small, sizeof small, "%*d", -214748360, 1), 15);
    EXPECT_EQ(std::string(small), "1" + std::string(14, ' '));
    EXPECT_EQ(snprintf_truncated_s(small, sizeof small, "%214748369d", 1), 15);
}

// Each size letter must consume a long long, or the trailing %d would not read 7. "I" followed by
// something other than 64 or 32 prints literally ("%Iq" gives "Iq", dropping the flags). "%I64"
// and "%hh" with no letter are errors.
TEST(BoundsFormatEngine, SizeLettersChooseTheArgumentWidth)
{
    const long long big = 0x123456789LL;  // does not fit 32 bits
    RunCases({
        FMT("4886718345|7", "%I64d|%d", big, 7),
        FMT("4886718345|7", "%lld|%d", big, 7),
        FMT("4886718345|7", "%jd|%d", big, 7),
        FMT("4886718345|7", "%zd|%d", big, 7),
        FMT("4886718345|7", "%Zd|%d", big, 7),
        FMT("4886718345|7", "%td|%d", big, 7),
        FMT("4886718345|7", "%qd|%d", big, 7),
        FMT("4886718345|7", "%Ld|%d", big, 7),
        FMT("123456789|7", "%Ix|%d", big, 7),
        FMT("-5|7", "%I32d|%d", -5, 7),
        FMT("5", "%Nd", 5),
        FMT("Iq", "%Iq"),
        FMT("Iq", "%-5Iq"),
        FMT("I6d", "%I6d"),
        FMT("Iz!", "%Iz!"),
        FMT("I", "%I"),
        FMT(kError, "%I64"),
        FMT(kError, "%hh"),
    });
}

// C and S are wide by default, the h forms take narrow arguments, and w takes wide ones. The last
// two wide values give a format error.
TEST(BoundsFormatEngine, CharactersAndStrings)
{
    RunCases({
        FMT("W|w|n", "%C|%hC|%wc", L'W', 'w', L'n'),
        FMT("wide|narrow|ws", "%S|%hS|%ws", L"wide", "narrow", L"ws"),
        FMT("wi", "%.2S", L"wide"),
        FMT("", "%.0ls", L"wide"),
        FMT("  ab|cd  ", "%4ls|%-4ls", L"ab", L"cd"),
        FMT(kError, "%lc", (wint_t)0x1F600),
        FMT(kError, "ok%ls", L"\x1F600"),
    });
    char buffer[8];
    // %c of 0 writes a zero byte that is counted, so the result is 3 and the bytes are a, 0, b and
    // a terminator.
    EXPECT_EQ(snprintf_s(buffer, sizeof buffer, sizeof buffer - 1, "a%cb", 0), 3);
    EXPECT_EQ(std::string(buffer, 4), std::string("a\0b\0", 4));
}

TEST(BoundsFormatEngine, WidthsCountCharactersOfWideText)
{
    // Copied because the string setlocale returns can be overwritten by the next setlocale call.
    const char *previous = setlocale(LC_ALL, nullptr);
    std::string saved = previous != nullptr ? previous : "C";
    if (setlocale(LC_ALL, "C.UTF-8") == nullptr)
        GTEST_SKIP() << "no UTF-8 locale";
    char buffer[64];
    int result = snprintf_s(buffer, sizeof buffer, sizeof buffer - 1, "[%4lc|%-4ls]", (wint_t)0xE9, L"\xE9\xE9");
    // Restored before the checks, so a failing expectation never leaves the process in this
    // locale.
    setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(std::string(buffer), "[   \xC3\xA9|\xC3\xA9\xC3\xA9  ]");
    // Width counts characters while the result counts bytes. %4lc gives three spaces plus two
    // bytes, and %-4ls gives four bytes plus two spaces: 1+4+2+1+4+2 = 14 with the brackets.
    EXPECT_EQ(result, 14);
}

TEST(BoundsFormatEngine, BytesAboveAsciiAreOrdinaryText)
{
    // The class table is indexed by unsigned byte on every target.
    std::string format;
    // '%' lies below 0x80, so the test never drops a byte and the format has all 128 bytes.
    for (int c = 0x80; c <= 0xFF; c++)
        if (c != '%')
            format += static_cast<char>(c);
    char buffer[256];
    // All 128 bytes come back unchanged, with 128 as the count.
    EXPECT_EQ(snprintf_s(buffer, sizeof buffer, sizeof buffer - 1, format.c_str()), 128);
    EXPECT_EQ(std::string(buffer), format);
}

// "%600f" of 1.5 gives 592 spaces plus the 8-character "1.500000". Precisions 161 and 162 sit on
// either side of a boundary the engine must handle the same way.
TEST(BoundsFormatEngine, FloatingConversions)
{
    RunCases({
        FMT("1.500000", "%f", 1.5),
        FMT(("1." + std::string(1000, '0')).c_str(), "%.1000f", 1.0),
        FMT(("1." + std::string(161, '0')).c_str(), "%.161f", 1.0),
        FMT(("1." + std::string(162, '0')).c_str(), "%.162f", 1.0),
        FMT((std::string(592, ' ') + "1.500000").c_str(), "%600f", 1.5),
        FMT("1.250000|7", "%Lf|%d", 1.25L, 7),
        FMT("1.250000|7", "%qf|%d", 1.25L, 7),
        // Engine size letters the C library does not read are not passed on.
        FMT("2.50|7", "%.2hf|%d", 2.5, 7),
        FMT("2.50|7", "%.2I64f|%d", 2.5, 7),
        FMT("2.50|7", "%.2zf|%d", 2.5, 7),
        FMT("2.50|7", "%.2wf|%d", 2.5, 7),
        // '*' fields are read once, by the engine.
        FMT("3.14      |7", "%*.*f|%d", -10, 2, 3.14159, 7),
        FMT("+3.1E+00|7", "%+.*E|%d", 1, 3.14159, 7),
        // A precision over the limit skips the conversion but still takes
        // its argument, so the next conversion reads its own.
        FMT("[]|7", "[%.214748012f]|%d", 1.0, 7),
        FMT("[]|7", "[%.214743389Lf]|%d", 1.0L, 7),
    });
    // The largest long double in plain notation needs the long-double room.
    std::vector<char> want(6000), got(6000);
    // The engine must produce exactly the C library's text and count for this value.
    int expected = snprintf(want.data(), want.size(), "%.3Lf", LDBL_MAX);
    EXPECT_EQ(snprintf_s(got.data(), got.size(), got.size() - 1, "%.3Lf", LDBL_MAX), expected);
    EXPECT_EQ(std::string(got.data()), std::string(want.data()));
}

TEST(BoundsFormatEngine, TruncationStopsAtTheFirstByteThatDoesNotFit)
{
    // A 6-byte buffer keeps 5 characters. "%10.3f" right-aligns "3.142", so the kept head is 5
    // spaces. The left-justified form keeps the digits.
    const struct { const char *format; double value; const char *head; } rows[] = {
        {"%10.3f", 3.14159, "     "},
        {"%-10.3f", 3.14159, "3.142"},
        {"ab%.1000f", 1.0, "ab1.0"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.format);
        char small[6];
        // The result is the kept length, 5, not the full formatted length.
        EXPECT_EQ(snprintf_truncated_s(small, sizeof small, row.format, row.value), 5);
        EXPECT_EQ(std::string(small), row.head);
    }
}

TEST(BoundsFormatEngine, MixedConversionsReadTheirArguments)
{
    char buffer[128];
    // Each conversion must read its own argument type in sequence. %hhx of 0x1ff keeps the low
    // byte and prints "ff".
    int result = snprintf_s(buffer, sizeof buffer, sizeof buffer - 1, "%d %s %c %.1f %p %lld %ls %hhx|%u", -1, "str",
                            'c', 2.5, (void *)0xabc, -9LL, L"w", 0x1ff, 3u);
    EXPECT_EQ(std::string(buffer), "-1 str c 2.5 0xabc -9 w ff|3");
    // 28 is the length of the expected text.
    EXPECT_EQ(result, 28);
}

}  // namespace
