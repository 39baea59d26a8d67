// The format engine against the C library's snprintf over a generated grid:
// every conversion letter x every combination of the flags "-+ #0" x widths
// (digits and '*') x precisions (digits and '*') x length modifiers x edge
// values. Length letters the C library does not know are compared against
// their standard equivalent (I64 -> ll, Z -> z, q -> L or ll, ...). The
// engine's documented departures from printf are excluded by one predicate.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "boundscheck.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

namespace {

// Selects the C type a case passes as the value, so the engine and the C library always read the
// same type; CheckValues uses it to pick one of the value tables below.
enum class Arg { Int, LongLong, Double, LongDouble, WideChar, Narrow, Wide, Pointer };

// Pairs a length modifier as the engine reads it with the one the C library needs for the same
// argument. For example, engine "I64" pairs with reference "ll" and Arg::LongLong, so "%I64d" is
// compared with "%lld".
struct Length {
    const char *engine;     // as written in the engine's format
    const char *reference;  // what the C library needs for the same argument
    Arg arg;
};

struct Family {
    const char *name;
    const char *letters;       // conversion letters of the family
    // Each length applies to every letter in letters. An empty reference string means the C
    // library gets no modifier for that case.
    std::vector<Length> lengths;
};

// In these rows, engine size letters the C library does not read are compared without a modifier.
// For example, {"w", "", Arg::Int} compares "%wd" with "<%d>", and every floating length except L
// and q passes a plain double.
const std::vector<Family> kFamilies = {
    {"integer", "diouxX",
     {{"", "", Arg::Int}, {"hh", "hh", Arg::Int}, {"h", "h", Arg::Int}, {"l", "l", Arg::LongLong},
      {"ll", "ll", Arg::LongLong}, {"j", "j", Arg::LongLong}, {"z", "z", Arg::LongLong}, {"t", "t", Arg::LongLong},
      {"I64", "ll", Arg::LongLong}, {"I32", "", Arg::Int}, {"I", "ll", Arg::LongLong}, {"q", "ll", Arg::LongLong},
      {"L", "ll", Arg::LongLong}, {"Z", "z", Arg::LongLong}, {"w", "", Arg::Int}, {"N", "", Arg::Int}}},
    {"floating", "eEfFgG",
     {{"", "", Arg::Double}, {"l", "", Arg::Double}, {"h", "", Arg::Double}, {"I64", "", Arg::Double},
      {"z", "", Arg::Double}, {"L", "L", Arg::LongDouble}, {"q", "L", Arg::LongDouble}}},
    {"character", "c",
     {{"", "", Arg::Int}, {"h", "", Arg::Int}, {"l", "l", Arg::WideChar}, {"w", "l", Arg::WideChar}}},
    {"wide-character", "C", {{"", "l", Arg::WideChar}, {"h", "", Arg::Int}, {"l", "l", Arg::WideChar}}},
    {"string", "s", {{"", "", Arg::Narrow}, {"h", "", Arg::Narrow}, {"l", "l", Arg::Wide}, {"w", "l", Arg::Wide}}},
    {"wide-string", "S", {{"", "l", Arg::Wide}, {"h", "", Arg::Narrow}, {"l", "l", Arg::Wide}}},
    {"pointer", "p", {{"", "", Arg::Pointer}}},
};

// The value tables hold zero, the sign boundaries and the type extremes. Zero matters because
// "%.0d" of 0 prints nothing and "%+d" of 0 prints "+0".
const int kInts[] = {0, 1, -1, 42, 127, -128, 255, 32767, -32768, 65535, INT_MAX, INT_MIN};
const long long kLongLongs[] = {0, 1, -1, INT_MIN, 0x123456789abcdefLL, LLONG_MAX, LLONG_MIN};
// The doubles include signed zero, the smallest subnormal, both infinities and NaN, so the grid
// covers special values under every flag and precision.
const double kDoubles[] = {0.0, -0.0, 1.5, -2.25, 1e-5, 123456.789, 1e22, 5e-324, INFINITY, -INFINITY, NAN};
const long double kLongDoubles[] = {0.0L, -1.5L, 0.1L, 1e25L, -INFINITY};
// Zero is included, so a %c case writes a zero byte inside the bracketed text. Outcome keeps that
// byte because Run builds the text from the returned length, not from strlen.
const int kChars[] = {'a', ' ', '~', 0};
const char *const kNarrows[] = {"", "a", "hello", "hello, wide world"};
const wchar_t *const kWides[] = {L"", L"a", L"hello"};
void *const kPointers[] = {nullptr, reinterpret_cast<void *>(0x1f), reinterpret_cast<void *>(0xdeadbeefUL),
                           reinterpret_cast<void *>(~static_cast<uintptr_t>(0))};

// When star is set, text is "*" or ".*" and starValue is passed as an extra int before the value.
// A width of -9 means left-justify in 9 columns, and a precision of -1 means no precision was
// given.
struct Field {
    const char *text;  // as written after the flags
    bool star;
    int starValue;
};
const Field kWidths[] = {{"", false, 0}, {"1", false, 0}, {"6", false, 0}, {"24", false, 0},
                         {"*", true, 7}, {"*", true, -9}};
const Field kPrecisions[] = {{"", false, 0},   {".", false, 0},  {".0", false, 0}, {".1", false, 0},
                             {".4", false, 0}, {".30", false, 0}, {".*", true, 3}, {".*", true, -1}};
// 32 is 2 to the 5th: one bit for each character of "-+ #0".
constexpr int kFlagSets = 32;  // every subset of "-+ #0"

// Bit i adds the i-th character of "-+ #0". For example, set 5 has bits 0 and 2 and gives "- ".
std::string FlagText(int set)
{
    std::string out;
    for (int bit = 0; bit < 5; bit++)
        if (set & (1 << bit))
            out += "-+ #0"[bit];
    return out;
}

// The engine departs from printf here by design.
bool DocumentedDifference(char letter, const std::string &flags, const Field &precision, Arg arg)
{
    (void)arg;
    // Only 'p' has exclusions. Any precision text, including a lone ".", makes the pair excluded,
    // and so does a '+' or ' ' flag. Every other combination must match the C library exactly.
    if (letter == 'p') {
        // Pointers ignore a precision (always 0) and take no sign.
        return precision.text[0] != 0 || flags.find_first_of("+ ") != std::string::npos;
    }
    return false;
}

// A case matches only when both the returned count and the bytes are equal.
struct Outcome {
    int result;
    std::string text;
    bool operator==(const Outcome &other) const { return result == other.result && text == other.text; }
};

// The full-size engine call and the reference call both get this much room. Grid outputs are much
// shorter, so only the 8-byte call ever cuts.
constexpr size_t kBufferSize = 8192;

// Calls `format` (engine or reference) with optional '*' arguments before
// the value.
template <typename Call, typename T>
Outcome Run(Call call, const Field &width, const Field &precision, T value)
{
    // Every Run call reuses this buffer. The text is copied into the Outcome before the next call
    // overwrites it.
    static char buffer[kBufferSize];
    int result;
    // The argument order follows printf: width star, then precision star, then the value. For
    // example, "%*.*d" with 7 and 3 becomes call(buffer, 7, 3, v).
    if (width.star && precision.star)
        result = call(buffer, width.starValue, precision.starValue, value);
    else if (width.star)
        result = call(buffer, width.starValue, value);
    else if (precision.star)
        result = call(buffer, precision.starValue, value);
    else
        result = call(buffer, value);
    // A negative result gives empty text, so an error compares only by its count.
    return {result, std::string(buffer, result > 0 ? static_cast<size_t>(result) : 0)};
}

// Counts cases and mismatches over one family. The destructor reports the totals, so one failure
// line covers mismatches beyond the 20 printed.
class Grid {
public:
    // Crosses letters × lengths × 32 flag sets × 6 widths × 8 precisions. For integers that is
    // 6×16×32×6×8 = 147456 format pairs, each run over 12 or 7 values.
    void Check(const Family &family)
    {
        for (const char *letter = family.letters; *letter; letter++)
            for (const Length &length : family.lengths)
                for (int flagSet = 0; flagSet < kFlagSets; flagSet++)
                    for (const Field &width : kWidths)
                        for (const Field &precision : kPrecisions)
                            CheckValues(*letter, length, FlagText(flagSet), width, precision);
    }

    // Runs when the test body leaves scope. EXPECT_GT stops a grid that compared nothing, for
    // example because every pair was excluded, from passing silently.
    ~Grid()
    {
        EXPECT_EQ(mismatches_, 0u) << "of " << cases_ << " cases";
        EXPECT_GT(cases_, 0u);
    }

private:
    void CheckValues(char letter, const Length &length, const std::string &flags, const Field &width,
                     const Field &precision)
    {
        if (DocumentedDifference(letter, flags, precision, length.arg))
            return;
        // Both formats share flags, width and precision. Only the length text and the letter
        // differ between them.
        const std::string head = "%" + flags + width.text + precision.text;
        // C and S are the C library's lc and ls.
        const char referenceLetter = letter == 'C' ? 'c' : letter == 'S' ? 's' : letter;
        const std::string engineFormat = head + length.engine + letter;
        // The reference is bracketed, so "%.0d" of 0 gives "<>" with result 2 rather than an empty
        // output.
        const std::string referenceFormat = "<" + head + length.reference + referenceLetter + ">";
        switch (length.arg) {
        case Arg::Int: for (int v : kInts) Compare(engineFormat, referenceFormat, width, precision, v); break;
        case Arg::LongLong: for (long long v : kLongLongs) Compare(engineFormat, referenceFormat, width, precision, v); break;
        case Arg::Double: for (double v : kDoubles) Compare(engineFormat, referenceFormat, width, precision, v); break;
        case Arg::LongDouble: for (long double v : kLongDoubles) Compare(engineFormat, referenceFormat, width, precision, v); break;
        // Wide characters go through varargs as wint_t, the type %lc reads. Narrow %c cases pass
        // int through Arg::Int.
        case Arg::WideChar: for (int v : kChars) Compare(engineFormat, referenceFormat, width, precision, static_cast<wint_t>(v)); break;
        case Arg::Narrow: for (const char *v : kNarrows) Compare(engineFormat, referenceFormat, width, precision, v); break;
        case Arg::Wide: for (const wchar_t *v : kWides) Compare(engineFormat, referenceFormat, width, precision, v); break;
        case Arg::Pointer: for (void *v : kPointers) Compare(engineFormat, referenceFormat, width, precision, v); break;
        }
    }

    // Makes three calls for each value: the engine with full room, the C library, and the engine
    // cut to 8 bytes.
    template <typename T>
    void Compare(const std::string &engineFormat, const std::string &referenceFormat, const Field &width,
                 const Field &precision, T value)
    {
        cases_++;
        // The reference is bracketed so that a format of its own that
        // printed nothing is still told from an error.
        const char *ef = engineFormat.c_str();
        const char *rf = referenceFormat.c_str();
        // The count is one below the size, and grid output stays far shorter, so neither limit
        // cuts the text.
        Outcome got = Run([ef](char *b, auto... a) { return snprintf_s(b, kBufferSize, kBufferSize - 1, ef, a...); },
                          width, precision, value);
        Outcome want = Run([rf](char *b, auto... a) { return snprintf(b, kBufferSize, rf, a...); }, width, precision,
                           value);
        // Removes the brackets. For example, "<  42>" with result 6 becomes "  42" with result 4.
        want.result -= 2;
        want.text = want.text.substr(1, want.text.size() - 2);

        // Truncated to 8 bytes: the head of the same text, cut length returned.
        Outcome cut = Run([ef](char *b, auto... a) { return snprintf_truncated_s(b, 8, ef, a...); }, width,
                          precision, value);
        // An 8-byte buffer keeps 7 characters plus the terminator. For example, reference
        // "-2147483648" (11 characters) expects result 7 and "-214748".
        Outcome wantCut = {want.result > 7 ? 7 : want.result, want.text.substr(0, 7)};

        if (!(got == want) || !(cut == wantCut)) {
            // Every mismatch is counted, but only the first 20 are printed.
            if (++mismatches_ <= 20)
                ADD_FAILURE() << "format \"" << engineFormat << "\" (reference \"" << referenceFormat
                              << "\"): got " << got.result << " \"" << got.text << "\", want " << want.result
                              << " \"" << want.text << "\"; cut " << cut.result << " \"" << cut.text << "\"";
        }
    }

    // Counts each value compared, not each format pair.
    size_t cases_ = 0;
    size_t mismatches_ = 0;
};

// The parameter is an index into kFamilies, which gives one test instance per family.
class BoundsFormatGrid : public testing::TestWithParam<size_t> {};

TEST_P(BoundsFormatGrid, MatchesTheCLibrary)
{
    Grid grid;
    grid.Check(kFamilies[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Families, BoundsFormatGrid, testing::Range<size_t>(0, kFamilies.size()),
                         [](const testing::TestParamInfo<size_t> &info) {
                             std::string name = kFamilies[info.param].name;
                             // GoogleTest parameter names allow only letters, digits and '_', so
                             // "wide-string" becomes "wide_string".
                             for (char &c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
