// Every fixture module's generated files against the reviewed golden copies.
// Set CTABS_UPDATE_GOLDEN=1 to rewrite the copies after a reviewed change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "ctabs/value_limits.h"
#include "fixtures.h"

namespace {

// The creation date is the one line that changes from day to day.
std::string MaskDate(std::string text)
{
    // Only the first marker is masked. The text after it, up to the newline, becomes YYYY-MM-DD.
    // If no newline follows, the count runs past the end, and replace stops at the string's end.
    const std::string marker = " * Create: ";
    size_t pos = text.find(marker);
    if (pos != std::string::npos) {
        size_t end = text.find('\n', pos);
        text.replace(pos + marker.size(), end - pos - marker.size(), "YYYY-MM-DD");
    }
    return text;
}

// A missing or unreadable file gives an empty string, so the comparison below fails instead of
// throwing.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class GoldenTest : public testing::TestWithParam<Fixture> {};

TEST_P(GoldenTest, GeneratedFilesMatch)
{
    const Fixture& fixture = GetParam();
    ResetValueArrayNames();
    std::unique_ptr<CodecTabs> tabs = MakeFixture(fixture);
    GeneratedFiles files;
    ASSERT_EQ(tabs->GenerateCC(files), RET_OK);
    // Three files are always generated. Values add two more, making 5, and testcases add one more,
    // making 6. testcases without values still gives 3.
    ASSERT_EQ(files.size(), fixture.options.values ? (fixture.options.testcases ? 6u : 5u) : 3u);
    const std::string dir = std::string(CTABS_GOLDEN_DIR) + "/" + fixture.name;
    // In update mode each file is written instead of compared. mkdir's result is ignored because
    // the directory may already exist.
    const bool update = getenv("CTABS_UPDATE_GOLDEN") != nullptr;
    for (const auto& file : files) {
        const std::string path = dir + "/" + file.first;
        const std::string actual = MaskDate(file.second);
        if (update) {
            mkdir(dir.c_str(), 0755);
            std::ofstream(path, std::ios::binary) << actual;
            continue;
        }
        // Streaming the path names the file that differs.
        EXPECT_EQ(actual, ReadFile(path)) << path;
    }
}

// Each instance is named after its fixture, so a failure shows which module differs.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenTest, testing::ValuesIn(AllFixtures()),
                         [](const testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

}  // namespace
