// The logger: message limits, null arguments, the debug prefix.
#include <gtest/gtest.h>

#include <regex>

#include "common/logger.h"

namespace {

// Resets g_debug after each test, so the timestamped prefix that DebugPrefix turns on does not
// reach other tests.
class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override { g_debug = false; }

    // Captures everything Logger::Log writes to stdout for one call. The line number is fixed at
    // 42, which is why the expected tails contain ":42".
    template <typename... Args>
    static std::string Capture(Ret ret, const char* file, const char* function, const char* format,
                               Args... args)
    {
        testing::internal::CaptureStdout();
        Logger::Log(ret, file, 42, function, format, args...);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(LoggerTest, MessageLengthLimit)
{
    std::string fits(1023, 'a');
    EXPECT_EQ(Capture(RET_OK, "f.cpp", "F", "%s", fits.c_str()), fits + "\n");
    // 1023 characters of formatted text print whole, while 1024 print only the error line.
    std::string tooLong(1024, 'a');
    EXPECT_EQ(Capture(RET_OK, "f.cpp", "F", "%s", tooLong.c_str()), "Fill log buffer error\n");
    EXPECT_EQ(Capture(RET_OK, "f.cpp", "F", "%s", ""), "\n");
}

TEST_F(LoggerTest, NullArgumentsPrintNothing)
{
    // A null file, function or format each suppresses all output.
    EXPECT_EQ(Capture(RET_OK, nullptr, "F", "x"), "");
    EXPECT_EQ(Capture(RET_OK, "f.cpp", nullptr, "x"), "");
    EXPECT_EQ(Capture(RET_OK, "f.cpp", "F", nullptr), "");
}

TEST_F(LoggerTest, InputTextTravelsAsAnArgument)
{
    // Text passed as an argument is printed as is; its % sequences are not expanded.
    EXPECT_EQ(Capture(RET_IO_ERROR, "f.cpp", "F", "Failed to open file %s", "%s%n%x.asn"),
              "Failed to open file %s%n%x.asn\n");
}

TEST_F(LoggerTest, DebugPrefix)
{
    g_debug = true;
    EXPECT_TRUE(IsDebug());
    // The prefix "[YYYY-MM-DD HH:MM:SS]" is 21 characters long: 19 for date and time plus two
    // brackets.
    const std::regex timeStamp(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\])");
    struct {
        const char* file;
        Ret ret;
        const char* tail;
    } cases[] = {
        {"/a/b/parser.cpp", RET_GRAMMAR_ERROR, "[parser.cpp:42 AsnParse(8)] Grammar error\n"},
        {"plain.cpp", RET_OK, "[plain.cpp:42 AsnParse(0)] Grammar error\n"},
    };
    for (const auto& c : cases) {
        std::string line = Capture(c.ret, c.file, "AsnParse", "Grammar error");
        ASSERT_GT(line.size(), 21u);
        EXPECT_TRUE(std::regex_match(line.substr(0, 21), timeStamp)) << line;
        // The directory part of the path is stripped, and the ret value is printed in parentheses:
        // 8 for RET_GRAMMAR_ERROR, 0 for RET_OK.
        EXPECT_EQ(line.substr(21), c.tail);
    }
}

}  // namespace
