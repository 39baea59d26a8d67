// Results and destination states of the bounded formatting functions: the
// size and count rules, truncation, and format errors after some output.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "boundscheck.h"

#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat"

namespace {

// Core is the internal SecVsnprintfImpl, which takes a limit and no count.
enum class Fn { Snprintf, Vsnprintf, Truncated, VTruncated, Core };

// kHuge is a size the public forms refuse. kCountLimit is the largest count accepted; a count of
// 0x7FFFFFFF is refused.
constexpr size_t kHuge = 0x80000000UL;
constexpr size_t kCountLimit = 0x7FFFFFFEUL;
// Fill byte used to detect whether a call wrote to the destination.
constexpr char kUntouched = '#';

// Forwards the variadic arguments as a va_list. Call sends only Vsnprintf, VTruncated and Core
// here, so -100 is never returned through Call.
int CallV(Fn fn, char *dest, size_t destSize, size_t count, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = -100;
    switch (fn) {
    case Fn::Vsnprintf: result = vsnprintf_s(dest, destSize, count, format, args); break;
    case Fn::VTruncated: result = vsnprintf_truncated_s(dest, destSize, format, args); break;
    case Fn::Core: result = SecVsnprintfImpl(dest, destSize, format, args); break;
    default: break;
    }
    va_end(args);
    return result;
}

// Passes one string argument, which the "%s" formats read and the other formats leave unused.
int Call(Fn fn, char *dest, size_t destSize, size_t count, const char *format, const char *arg)
{
    switch (fn) {
    case Fn::Snprintf: return snprintf_s(dest, destSize, count, format, arg);
    case Fn::Truncated: return snprintf_truncated_s(dest, destSize, format, arg);
    default: return CallV(fn, dest, destSize, count, format, arg);
    }
}

const char *FnName(Fn fn)
{
    switch (fn) {
    case Fn::Snprintf: return "snprintf_s";
    case Fn::Vsnprintf: return "vsnprintf_s";
    case Fn::Truncated: return "snprintf_truncated_s";
    case Fn::VTruncated: return "vsnprintf_truncated_s";
    case Fn::Core: return "SecVsnprintfImpl";
    }
    return "?";
}

// A null destAfter with a negative expected result means the first byte must still be the fill
// byte. A null destAfter with a non-negative result means the destination must hold arg itself.
struct OutputCase {
    const char *name;
    std::vector<Fn> fns;
    bool nullDest;
    size_t destSize;  // for the core: the limit
    size_t count;     // ignored by the truncating forms and the core
    const char *format;
    std::string arg;  // formatted with "%s" formats
    int expected;
    const char *destAfter;  // expected string; nullptr = not written at all
};

const std::vector<Fn> kCounted = {Fn::Snprintf, Fn::Vsnprintf};
const std::vector<Fn> kTruncating = {Fn::Truncated, Fn::VTruncated};
const std::vector<Fn> kPublic = {Fn::Snprintf, Fn::Vsnprintf, Fn::Truncated, Fn::VTruncated};

// With count below size, output is cut at count, kept, and -1 is returned. Otherwise, output that
// does not fit empties the destination. The truncating forms return the kept length, for example 4
// for size 5. The core returns -2 and keeps the head.
const std::vector<OutputCase> kCases = {
    // count below the size: cut at count, text kept, -1.
    {"8 characters, count 5", kCounted, false, 10, 5, "%s", "abcdefgh", -1, "abcde"},
    {"8 characters, count 8", kCounted, false, 10, 8, "%s", "abcdefgh", 8, "abcdefgh"},
    {"count 0 with text", kCounted, false, 10, 0, "%s", "a", -1, ""},
    {"count 0, empty text", kCounted, false, 10, 0, "%s", "", 0, ""},
    // count not below the size: the size rules, destination emptied.
    {"8 characters, size 5", kCounted, false, 5, 10, "%s", "abcdefgh", -1, ""},
    {"4 characters, size 5, count 4", kCounted, false, 5, 4, "%s", "abcd", 4, "abcd"},
    {"4 characters, size 5, count 5", kCounted, false, 5, 5, "%s", "abcd", 4, "abcd"},
    {"size 1 holds only the terminator", kCounted, false, 1, 1, "%s", "", 0, ""},
    {"1023 characters fit 1024", kCounted, false, 1024, 1024, "%s", std::string(1023, 'x'), 1023, nullptr},
    {"1024 characters do not", kCounted, false, 1024, 1024, "%s", std::string(1024, 'x'), -1, ""},
    {"count above the limit", kCounted, false, 10, 0x7FFFFFFF, "%s", "abc", -1, ""},
    {"largest count", kCounted, false, 10, kCountLimit, "%s", "abc", 3, "abc"},
    // Truncating forms: the head of the text and its length.
    {"8 characters, size 5", kTruncating, false, 5, 0, "%s", "abcdefgh", 4, "abcd"},
    {"exactly size - 1", kTruncating, false, 5, 0, "%s", "abcd", 4, "abcd"},
    {"one over", kTruncating, false, 5, 0, "%s", "abcde", 4, "abcd"},
    // Refused calls, common to all public forms.
    {"size 0", kPublic, false, 0, 3, "%s", "abc", -1, nullptr},
    {"size above the limit", kPublic, false, kHuge, 3, "%s", "abc", -1, nullptr},
    {"NULL format", kPublic, false, 10, 5, nullptr, "", -1, ""},
    {"NULL format, size 0", kPublic, false, 0, 5, nullptr, "", -1, nullptr},
    {"NULL destination", kPublic, true, 10, 5, "%s", "abc", -1, nullptr},
    {"format error after output", kPublic, false, 10, 9, "abc%", "", -1, ""},
    {"format error after a conversion", kPublic, false, 10, 9, "%sx%5", "abc", -1, ""},
    {"empty format", kPublic, false, 10, 9, "", "", 0, ""},
    // The core: -2 for truncation with the head kept, -1 for a format error.
    {"core: fits with terminator", {Fn::Core}, false, 5, 0, "%s", "abcd", 4, "abcd"},
    {"core: one over", {Fn::Core}, false, 5, 0, "%s", "abcde", -2, "abcd"},
    {"core: padding over", {Fn::Core}, false, 5, 0, "%9s", "ab", -2, "    "},
    {"core: format error", {Fn::Core}, false, 5, 0, "ab%q", "", -1, ""},
    {"core: limit 0 writes nothing", {Fn::Core}, false, 0, 0, "%s", "abc", -1, nullptr},
    {"core: limit above the largest size", {Fn::Core}, false, kHuge, 0, "%s", "abc", -1, nullptr},
    {"core: NULL format", {Fn::Core}, false, 5, 0, nullptr, "", -1, ""},
    {"core: NULL destination", {Fn::Core}, true, 5, 0, "%s", "abc", -1, nullptr},
};

TEST(BoundsFormatOutput, ResultsAndDestination)
{
    for (const OutputCase &c : kCases) {
        for (Fn fn : c.fns) {
            SCOPED_TRACE(std::string(FnName(fn)) + ": " + c.name);
            std::vector<char> buffer(2048, kUntouched);
            char *dest = c.nullDest ? nullptr : buffer.data();
            EXPECT_EQ(Call(fn, dest, c.destSize, c.count, c.format, c.arg.c_str()), c.expected);
            // Refused calls must not touch the destination at all.
            if (c.destAfter == nullptr && c.expected < 0) {
                EXPECT_EQ(buffer[0], kUntouched) << "destination written";
            } else {
                const std::string want = c.destAfter != nullptr ? c.destAfter : c.arg;
                EXPECT_EQ(std::string(buffer.data()), want);
            }
        }
    }
}

TEST(BoundsFormatOutput, NeverWritesPastTheSize)
{
    // Every size from 1 to past the text: nothing beyond destSize changes and
    // the truncating form always holds the head of the text.
    const std::string text = "The quick brown fox";
    for (size_t size = 1; size <= text.size() + 2; size++) {
        SCOPED_TRACE(size);
        std::vector<char> buffer(size + 8, kUntouched);
        int result = snprintf_truncated_s(buffer.data(), size, "%s", text.c_str());
        // Keeps size - 1 characters, up to the 19 of the text. For example, size 5 keeps "The "
        // and size 21 keeps all 19.
        const size_t kept = std::min(size - 1, text.size());
        EXPECT_EQ(result, static_cast<int>(kept));
        EXPECT_EQ(std::string(buffer.data()), text.substr(0, kept));
        // The 8 bytes after size must keep the fill byte.
        for (size_t i = size; i < buffer.size(); i++)
            ASSERT_EQ(buffer[i], kUntouched) << "byte " << i;

        std::fill(buffer.begin(), buffer.end(), kUntouched);
        result = snprintf_s(buffer.data(), size, size - 1, "%s", text.c_str());
        // With count size - 1, the whole text fits only when size is 20 or 21. Smaller sizes cut
        // at count and return -1.
        EXPECT_EQ(result, size > text.size() ? static_cast<int>(text.size()) : -1);
        for (size_t i = size; i < buffer.size(); i++)
            ASSERT_EQ(buffer[i], kUntouched) << "byte " << i;
    }
}

}  // namespace
