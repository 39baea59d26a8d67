// Where the generated files land, what they are called, and every way
// writing them can be refused or fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fixtures.h"

namespace {

// stat follows symlinks, so this is true only when the target is a directory.
bool IsDir(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// lstat does not follow symlinks. A link to /dev/full, or a dangling link, therefore counts as
// existing.
bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Each test runs in a fresh scratch directory of its own.
class OutFilesTest : public testing::Test {
protected:
    // mkdtemp fills the XXXXXX with a unique name. The working directory is saved in home_ and
    // then switched, so every relative exports path lands in the scratch directory.
    void SetUp() override
    {
        char pattern[] = "/tmp/ctabs_out_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        ASSERT_NE(getcwd(home_, sizeof(home_)), nullptr);
        ASSERT_EQ(chdir(scratch_.c_str()), 0);
    }
    // The test leaves the scratch directory before deleting it, and resets the options so the next
    // test starts from the defaults.
    void TearDown() override
    {
        ASSERT_EQ(chdir(home_), 0);
        std::string command = "rm -rf '" + scratch_ + "'";
        ASSERT_EQ(system(command.c_str()), 0);
        ApplyOptions(FixtureOptions{});
    }

    // A small module with one DEFAULT member; `defaultText` decides whether
    // the generation succeeds.
    Ret Generate(const std::string& name, const FixtureOptions& options, std::string* log = nullptr,
                 const std::string& defaultText = "5")
    {
        // Options are applied before CodecTabs is built, because construction reads them; the
        // records tests show name and stem taken from the merge options.
        ApplyOptions(options);
        CodecTabs tabs(name);
        TabsBuilder b(tabs, options.method);
        size_t integer = b.Integer("I", -8, kDescNoBound);
        // The member is optional with a DEFAULT. Text that is not an integer, such as "five",
        // makes generation fail.
        b.Sequence("S", {{"d", integer, kMemberOptional | kMemberDefault, defaultText}});
        // UpdateAddrs runs before OutFiles, as in every test here that generates output.
        tabs.UpdateAddrs();
        // Stdout is captured so each diagnostic can be compared word for word.
        testing::internal::CaptureStdout();
        Ret ret = tabs.OutFiles();
        std::string out = testing::internal::GetCapturedStdout();
        if (log != nullptr) {
            *log = out;
        }
        return ret;
    }

    std::string scratch_;
    char home_[4096];
};

TEST_F(OutFilesTest, WritesTheThreeFilesUnderExports)
{
    // With default options the files go to exports/<name>/ and carry no prefix.
    ASSERT_EQ(Generate("my_module", FixtureOptions{}), RET_OK);
    for (const char* file : {"codec_tables.c", "codec_index.h", "codec_interfaces.h"}) {
        EXPECT_TRUE(Exists(std::string("exports/my_module/") + file)) << file;
    }
    EXPECT_NE(ReadFile("exports/my_module/codec_tables.c").find("g_myModuleDescs[2]"), std::string::npos);
}

TEST_F(OutFilesTest, PrefixNamesFilesAfterTheStem)
{
    FixtureOptions options;
    options.prefix = true;
    ASSERT_EQ(Generate("my_module", options), RET_OK);
    // With the prefix option, each file name starts with my_module_, and the tables file includes
    // the headers by those prefixed names.
    for (const char* file : {"my_module_codec_tables.c", "my_module_codec_index.h", "my_module_codec_interfaces.h"}) {
        EXPECT_TRUE(Exists(std::string("exports/my_module/") + file)) << file;
    }
    std::string tables = ReadFile("exports/my_module/my_module_codec_tables.c");
    EXPECT_NE(tables.find("#include \"my_module_codec_interfaces.h\"\n#include \"my_module_codec_index.h\"\n"),
              std::string::npos);
}

TEST_F(OutFilesTest, MergeMakesEveryLevelAndNamesAfterTheLastOne)
{
    FixtureOptions options;
    options.merge = true;
    options.prefix = true;
    options.mergeDir = "a/b/allIn.x";
    options.mergeName = "allIn";
    // Under merge the module name is not used. Every level of mergeDir is created, and the file
    // prefix comes from mergeName: allIn in snake case is all_in.
    ASSERT_EQ(Generate("ignored", options), RET_OK);
    EXPECT_TRUE(IsDir("exports/a/b/allIn.x"));
    EXPECT_TRUE(Exists("exports/a/b/allIn.x/all_in_codec_tables.c"));
    EXPECT_FALSE(Exists("exports/ignored"));
}

TEST_F(OutFilesTest, OverwritesAnExistingFile)
{
    ASSERT_EQ(mkdir("exports", 0755), 0);
    ASSERT_EQ(mkdir("exports/m", 0755), 0);
    // The stale file is far longer than the generated header.
    std::ofstream("exports/m/codec_index.h") << std::string(100000, 'x');
    ASSERT_EQ(Generate("m", FixtureOptions{}), RET_OK);
    std::string index = ReadFile("exports/m/codec_index.h");
    // No run of eleven x's remains, so the old content was truncated rather than partly
    // overwritten.
    EXPECT_EQ(index.find('x' + std::string(10, 'x')), std::string::npos);
    EXPECT_NE(index.find("#endif /* CODEC_INDEX_H */\n"), std::string::npos);
}

TEST_F(OutFilesTest, RefusesOutputPathsOutsideExports)
{
    struct Case {
        bool merge;
        const char* path;
        const char* message;
    };
    const char* mergeMessage = "The merge directory %s must be a relative path without empty or \"..\" components\n";
    // The merge paths cover an absolute path, a leading "..", a ".." that climbs above the start,
    // an empty component, a trailing slash and an empty path. Without merge, the module name
    // itself is checked: "", "." and ".." are refused.
    const Case cases[] = {
        {true, "/tmp/x", mergeMessage}, {true, "../x", mergeMessage}, {true, "a/../../x", mergeMessage},
        {true, "a//b", mergeMessage},   {true, "a/", mergeMessage},   {true, "", mergeMessage},
        {false, "", "The output name \"%s\" is not a usable file name\n"},
        {false, ".", "The output name \"%s\" is not a usable file name\n"},
        {false, "..", "The output name \"%s\" is not a usable file name\n"},
    };
    for (const Case& c : cases) {
        FixtureOptions options;
        options.merge = c.merge;
        options.mergeDir = c.path;
        options.mergeName = "x";
        std::string log;
        // Without merge, the path doubles as the module name passed to Generate.
        EXPECT_EQ(Generate(c.path, options, &log), RET_BAD_ARGUMENTS) << c.path;
        char expected[256];
        snprintf(expected, sizeof(expected), c.message, c.path);
        EXPECT_EQ(log, expected);
        // Each refusal happens before any directory is created.
        EXPECT_FALSE(Exists("exports")) << c.path;
    }
}

TEST_F(OutFilesTest, AFailingGeneratorLeavesNothingBehind)
{
    std::string log;
    // The default value is checked while the text is generated, and that happens before any
    // directory is made, so the failure leaves no exports directory.
    EXPECT_EQ(Generate("m", FixtureOptions{}, &log, "five"), RET_LIMIT_EXCEEDED);
    EXPECT_EQ(log, "The Integer default value is error\n");
    EXPECT_FALSE(Exists("exports"));
}

TEST_F(OutFilesTest, OnlyTheCcSubcommandGenerates)
{
    ApplyOptions(FixtureOptions{});
    CodecTabs tabs("m");
    // A subcommand value other than cc's is refused before anything is generated or written.
    tabs.config->subcommand = static_cast<AsnCode>(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(tabs.OutFiles(), RET_LIMIT_EXCEEDED);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "The subcommand is not supported. Only cc is supported.\n");
    EXPECT_FALSE(Exists("exports"));
}

TEST_F(OutFilesTest, APathLevelThatIsNotADirectoryIsAnError)
{
    // A plain file where the first path level should be makes directory creation fail, and the
    // message names that level.
    std::ofstream("exports") << "a file";
    std::string log;
    EXPECT_EQ(Generate("m", FixtureOptions{}, &log), RET_IO_ERROR);
    EXPECT_EQ(log, "Failed to create the directory exports\n");

    // The second case moves the blocking file one level down, to exports/m. Generate overwrites
    // log, so the check sees only the new message.
    ASSERT_EQ(unlink("exports"), 0);
    ASSERT_EQ(mkdir("exports", 0755), 0);
    std::ofstream("exports/m") << "a file";
    EXPECT_EQ(Generate("m", FixtureOptions{}, &log), RET_IO_ERROR);
    EXPECT_EQ(log, "Failed to create the directory exports/m\n");
}

TEST_F(OutFilesTest, AFileThatCannotBeOpenedStopsTheOutput)
{
    ASSERT_EQ(mkdir("exports", 0755), 0);
    ASSERT_EQ(mkdir("exports/m", 0755), 0);
    // A directory in place of codec_index.h makes opening it fail.
    ASSERT_EQ(mkdir("exports/m/codec_index.h", 0755), 0);
    std::string log;
    EXPECT_EQ(Generate("m", FixtureOptions{}, &log), RET_IO_ERROR);
    EXPECT_EQ(log, "Failed to open file exports/m/codec_index.h\n");
    // codec_tables.c exists but codec_interfaces.h does not, so the files are written as tables,
    // index, interfaces, and output stops at the first failure.
    EXPECT_TRUE(Exists("exports/m/codec_tables.c"));
    EXPECT_FALSE(Exists("exports/m/codec_interfaces.h"));
}

TEST_F(OutFilesTest, AFailedWriteIsReported)
{
    // Writes to /dev/full always fail for lack of space. Systems without it skip the test.
    if (!Exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    ASSERT_EQ(mkdir("exports", 0755), 0);
    ASSERT_EQ(mkdir("exports/m", 0755), 0);
    // Opening codec_tables.c reaches /dev/full through the link, so the open succeeds and the
    // write fails.
    ASSERT_EQ(symlink("/dev/full", "exports/m/codec_tables.c"), 0);
    std::string log;
    EXPECT_EQ(Generate("m", FixtureOptions{}, &log), RET_IO_ERROR);
    EXPECT_EQ(log, "Failed to write file exports/m/codec_tables.c\n");
    // The write failure on the first file stops the output before the index header is written.
    EXPECT_FALSE(Exists("exports/m/codec_index.h"));
}

}  // namespace
