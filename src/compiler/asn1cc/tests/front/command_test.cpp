// The command line: the order of the checks, every refusal, what it sets.
#include <gtest/gtest.h>

#include <vector>

#include "command/command.h"
#include "common/logger.h"

namespace {

class CommandTest : public ::testing::Test {
protected:
    // The option record is process-wide; start every case from its defaults.
    void SetUp() override { ResetConfig(); }
    // Parsing may set the global g_debug when --debug leads the arguments, so it is cleared after
    // every test as well as inside the loops.
    void TearDown() override { g_debug = false; }

    // Sets every field the parser can change back to its default by hand. A new option needs a
    // line here, or later cases will see the value the previous case left.
    static void ResetConfig()
    {
        ConfigInfo* c = ConfigInfo::GetInstance();
        c->method = ASN_METHOD_BER;
        c->subcommand = ASN_CODE_CC;
        c->testcases = false;
        c->enumSize = 0;
        c->values = false;
        c->merge = false;
        c->mergeDir.clear();
        c->mergeName.clear();
        c->staticArray = false;
        c->prefix = false;
    }

    // Prepends a program name because Command reads the arguments from index 1, as main receives
    // them. args is a copy, so the insert leaves the caller's list untouched.
    static Command Make(std::vector<const char*> args)
    {
        args.insert(args.begin(), "codaracli");
        return Command(static_cast<int>(args.size()), args.data());
    }
};

struct RefusalCase {
    std::vector<const char*> args;
    const char* message;
};

TEST_F(CommandTest, Refusals)
{
    // The table fixes the order of checks. With -m first, the first-parameter check fails before
    // anything else. A second -i or an unknown --bogus before -m ends in "Lack method set", not an
    // option error. A second -i or --debug after -m ber fails as a bad subcommand.
    const RefusalCase cases[] = {
        {{}, "Please add input files"},
        {{"--debug"}, "Please add input files"},
        {{"-h", "x"}, "Redundant parameters exist"},
        {{"cc", "--help", "x"}, "Redundant parameters exist"},
        {{"cc", "-x"}, "Error option, should be --help or -h"},
        {{"cc"}, "First parameter is error, it should be -i or --input"},
        {{"a.asn"}, "First parameter is error, it should be -i or --input"},
        {{"-m", "ber", "-i", "a.asn", "cc"}, "First parameter is error, it should be -i or --input"},
        {{"-i"}, "Need more parameter, next is input files"},
        {{"-i", "-m", "ber", "cc"}, "Lack asn1 files"},
        {{"-i", "a.asn"}, "Need more parameter, next is flags"},
        {{"-i", "a.asn", "-m", "ber"}, "Not set subcommand"},
        {{"-i", "a.asn", "cc"}, "Lack method set"},
        {{"-i", "cc", "-m", "ber", "cc"}, "Lack asn1 files"},
        {{"-i", "a.asn", "--merge", "m", "cc"}, "Lack method set"},
        {{"-i", "a.asn", "-m"}, "Lack --method's value"},
        {{"-i", "a.asn", "-m", "ber", "--merge"}, "Lack --merge's value"},
        {{"-i", "a.asn", "-m", "ber", "--method", "der", "cc"}, "Redefine --method"},
        {{"-i", "a.asn", "--merge", "a", "--merge", "b", "cc"}, "Redefine --merge"},
        {{"-i", "a.asn", "-m", "BER", "cc"}, "Method's value set error"},
        {{"-i", "a.asn", "-m", "ber", "cc", "--values", "x"}, "Redundant parameters exist"},
        {{"-i", "a.asn", "-m", "ber", "cc", "--enum-as-uint", "u64"}, "EnumSize value set error"},
        {{"-i", "a.asn", "-m", "ber", "cc", "--enum-as-uint"}, "Lack --enum-as-uint's value"},
        {{"-i", "a.asn", "-m", "ber", "cc", "--values", "--values"}, "Redefine --values"},
        {{"-i", "a.asn", "-m", "ber", "-i", "b.asn", "cc"}, "Subcommand set error"},
        {{"-i", "a.asn", "-i", "b.asn", "-m", "ber", "cc"}, "Lack method set"},
        {{"-i", "a.asn", "-m", "ber", "--debug", "cc"}, "Subcommand set error"},
        {{"-i", "a.asn", "--bogus", "-m", "ber", "cc"}, "Lack method set"},
        {{"-i", "a.asn", "-m", "ber", "c"}, "Subcommand set error"},
        {{"-i", "a.asn", "-m", "ber", "cc", "-h"}, "Redundant parameters exist"},
    };
    for (const RefusalCase& c : cases) {
        Command command = Make(c.args);
        std::string shown;
        for (const char* arg : c.args) {
            shown += std::string(arg) + " ";
        }
        EXPECT_EQ(command.state, Command::STATE_ERROR) << shown;
        EXPECT_EQ(command.message, c.message) << shown;
        // Clearing g_debug after each case stops a --debug case from changing how the next case
        // logs.
        g_debug = false;
    }
}

TEST_F(CommandTest, DebugOnlyAsTheFirstArgument)
{
    // --debug counts only as the very first argument. At the end of an otherwise valid line it
    // leaves g_debug false.
    Make({"--debug", "-i", "a.asn", "-m", "ber", "cc"});
    EXPECT_TRUE(g_debug);
    g_debug = false;
    Make({"-i", "a.asn", "-m", "ber", "cc", "--debug"});
    EXPECT_FALSE(g_debug);
}

TEST_F(CommandTest, VersionAndHelpStates)
{
    // -v wins over whatever follows: "--version anything else" still gives STATE_VERSION. A
    // leading --debug is skipped first, and help after cc gives STATE_HELP. Every such state
    // carries a non-empty message to print.
    const struct {
        std::vector<const char*> args;
        int32_t state;
    } cases[] = {
        {{"-v"}, Command::STATE_VERSION},
        {{"--version", "anything", "else"}, Command::STATE_VERSION},
        {{"--debug", "-v"}, Command::STATE_VERSION},
        {{"-h"}, Command::STATE_HELP},
        {{"--help"}, Command::STATE_HELP},
        {{"cc", "-h"}, Command::STATE_HELP},
        {{"cc", "--help"}, Command::STATE_HELP},
    };
    for (const auto& c : cases) {
        Command command = Make(c.args);
        EXPECT_EQ(command.state, c.state) << c.args[0];
        EXPECT_FALSE(command.message.empty());
        g_debug = false;
    }
}

TEST_F(CommandTest, CompileSettings)
{
    // Two input files come before -m. --merge out/all keeps the whole path as mergeDir and its
    // last component, all, as mergeName.
    Command command = Make({"-i", "a.asn", "b.asn", "-m", "der", "--merge", "out/all", "cc", "--values",
                            "--prefix"});
    EXPECT_EQ(command.state, Command::STATE_COMPILE);
    EXPECT_EQ(command.message, "");
    EXPECT_EQ(command.inputFiles, (std::vector<std::string>{"a.asn", "b.asn"}));
    const ConfigInfo* c = ConfigInfo::GetInstance();
    EXPECT_EQ(command.configInfo, c);
    EXPECT_EQ(c->method, ASN_METHOD_DER);
    EXPECT_TRUE(c->merge);
    EXPECT_EQ(c->mergeDir, "out/all");
    EXPECT_EQ(c->mergeName, "all");
    EXPECT_TRUE(c->values);
    EXPECT_TRUE(c->prefix);
    EXPECT_FALSE(c->testcases);
    EXPECT_FALSE(c->staticArray);
    EXPECT_EQ(c->enumSize, 0u);

    ResetConfig();
    // An empty string after --input counts as a file name. --enum-as-uint u16 stores a byte count,
    // 2, not a bit count.
    Command all = Make({"--input", "", "-m", "uper", "cc", "--testcases", "--static-array",
                        "--enum-as-uint", "u16"});
    EXPECT_EQ(all.state, Command::STATE_COMPILE);
    EXPECT_EQ(all.inputFiles, (std::vector<std::string>{""}));   // an empty argument is a file name
    EXPECT_EQ(c->method, ASN_METHOD_UPER);
    EXPECT_TRUE(c->testcases);
    EXPECT_TRUE(c->staticArray);
    EXPECT_EQ(c->enumSize, 2u);
    EXPECT_FALSE(c->merge);

    const struct {
        const char* method;
        AsnMethod value;
    } methods[] = {{"aper", ASN_METHOD_APER}, {"uper", ASN_METHOD_UPER}, {"ber", ASN_METHOD_BER},
                   {"der", ASN_METHOD_DER},   {"xer", ASN_METHOD_XER}};
    // No ResetConfig between runs. Each run sets method anew, so the check after it sees that
    // run's value.
    for (const auto& m : methods) {
        EXPECT_EQ(Make({"-i", "a", "-m", m.method, "cc"}).state, Command::STATE_COMPILE);
        EXPECT_EQ(c->method, m.value) << m.method;
    }
    const struct {
        const char* name;
        uint64_t bytes;
    } sizes[] = {{"u8", 1}, {"u16", 2}, {"u32", 4}};
    // u8, u16 and u32 map to 1, 2 and 4 bytes. u64 is refused in the refusal table.
    for (const auto& s : sizes) {
        EXPECT_EQ(Make({"-i", "a", "-m", "ber", "cc", "--enum-as-uint", s.name}).state, Command::STATE_COMPILE);
        EXPECT_EQ(c->enumSize, s.bytes) << s.name;
    }
}

TEST(FileStemTest, Paths)
{
    const struct {
        const char* path;
        const char* stem;
    } cases[] = {
        {"x/a.b.asn", "a.b"}, {"a", "a"}, {"dir/", ""}, {".asn", ""},
        {"c:\\m\\mod.asn", "mod"}, {"a.dir/b", "b"}, {"out/all", "all"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileStem(c.path), c.stem) << c.path;
    }
}

}  // namespace
