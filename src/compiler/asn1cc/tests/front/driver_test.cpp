// codaracli as a user runs it: exact outputs, exit statuses, input files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "cli_fixture.h"

namespace {

// Only the start of the version output is compared against this text. The notice line after it may
// vary.
const char VERSION_HEAD[] = "ASN.1 Compiler, codaracli 2.3.0\n";

// Help output must equal the version output minus its final line feed, followed by this body. The
// body's first line feed ends the notice line and the second leaves a blank line.
const char MAIN_HELP_BODY[] =
    "\n"
    "\n"
    "USAGE:\n"
    "    codaracli [OPTIONS] [SUBCOMMANDS] ...\n"
    "\n"
    "OPTIONS:\n"
    "    -v, --version\n"
    "        Display version information.\n"
    "    -h, --help\n"
    "        Display this help information.\n"
    "    -i, --input <files>\n"
    "        Select ASN.1 files, such as -i a.asn b.asn, or use wildcards, such as -i *.asn\n"
    "    --merge <directory name>\n"
    "        Merge and compile all input ASN.1 files to generate target files.\n"
    "        Multi-level directories is supported, for example, a/b/c, the final output directory is exports/a/b/c.\n"
    "        Each ASN.1 file is compiled and exported independently without merging.\n"
    "    -m, --method <aper|uper|ber|der|xer>\n"
    "        Specifies the codec method.\n"
    "\n"
    "SUBCOMMANDS:\n"
    "    cc  Compiling ASN.1 files into C code.\n";

// cc help is printed alone, with no version header, and is compared whole.
const char CC_HELP[] =
    "Compiling ASN.1 files into C code.\n"
    "\n"
    "USAGE:\n"
    "    codaracli [OPTIONS] cc [FLAGS]\n"
    "\n"
    "FLAGS:\n"
    "    -h, --help      Display this subcommand help information.\n"
    "    --values        Generate definitions for all values.\n"
    "    --static-array  Define arrays using static array. Dynamic array are used by default.\n"
    "    --prefix        Add prefix to files and types.\n";

// Adds nothing to CliTest: each case runs codaracli in its own fresh temporary directory.
class DriverTest : public CliTest {};

TEST_F(DriverTest, VersionAndHelpTexts)
{
    // -v ignores the argument after it, exits 0 and writes nothing to stderr.
    ProgramResult version = Run({"-v", "ignored"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    ASSERT_EQ(version.out.rfind(VERSION_HEAD, 0), 0u) << version.out;
    // One notice line after the version string, then the line feed of main.
    std::string notice = version.out.substr(sizeof(VERSION_HEAD) - 1);
    ASSERT_FALSE(notice.empty());
    EXPECT_EQ(notice.find('\n'), notice.size() - 1);

    for (const char* option : {"-h", "--help"}) {
        ProgramResult help = Run({option});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        // Strips the single trailing line feed found above, so MAIN_HELP_BODY supplies the line
        // end itself.
        std::string versionText = version.out.substr(0, version.out.size() - 1);
        EXPECT_EQ(help.out, versionText + MAIN_HELP_BODY);
    }
    for (const char* option : {"-h", "--help"}) {
        // --debug before cc is accepted but adds no prefix to the help text, as the equality check
        // requires.
        ProgramResult cc = Run({"--debug", "cc", option});
        EXPECT_EQ(cc.status, 0);
        EXPECT_EQ(cc.err, "");
        EXPECT_EQ(cc.out, CC_HELP);   // no debug prefix: help bypasses the logger
    }
}

// Status 12 marks a refused command line. The message goes to stdout alone, with stderr empty.
TEST_F(DriverTest, RefusalsExitWith12)
{
    ProgramResult none = Run({});
    EXPECT_EQ(none.status, 12);
    EXPECT_EQ(none.out, "Please add input files\n");
    EXPECT_EQ(none.err, "");

    ProgramResult debug = Run({"--debug"});
    EXPECT_EQ(debug.status, 12);
    // With --debug the same message gains a bracketed timestamp and a source-location prefix. The
    // regex accepts any date and source line but fixes the file name, main and 12.
    EXPECT_TRUE(std::regex_match(debug.out, std::regex(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\])"
                                                       R"(\[codaracli\.cpp:\d+ main\(12\)\] )"
                                                       "Please add input files\n")))
        << debug.out;

    ProgramResult method = Run({"-i", "a.asn", "-m", "BER", "cc"});
    EXPECT_EQ(method.status, 12);
    EXPECT_EQ(method.out, "Method's value set error\n");
}

// Each module identifier selects one encoding rule through its arcs. Compiling with that rule
// exits 0. Any of the other five methods, xer included, exits 12, names both the identifier's rule
// and the -m value, and leaves no codec_tables.c.
TEST_F(DriverTest, ModuleIdentifierNamingAnotherRuleIsRefused)
{
    const struct {
        const char* rule;
        const char* arcs;
    } identifiers[] = {
        {"ber", "basic-encoding(1)"},
        {"der", "ber-derived(2) distinguished-encoding(1)"},
        {"aper", "packed-encoding(3) basic(0) aligned(0)"},
        {"uper", "packed-encoding(3) basic(0) unaligned(1)"},
    };
    for (const auto& id : identifiers) {
        Write("m.asn", std::string("M { joint-iso-itu-t asn1(1) ") + id.arcs +
                           " } DEFINITIONS ::= BEGIN T ::= INTEGER (0..7) END\n");
        for (const char* method : {"aper", "uper", "ber", "der", "xer"}) {
            ProgramResult r = Run({"-i", "m.asn", "-m", method, "cc"});
            std::string pair = std::string(id.rule) + " / " + method;
            if (std::string(id.rule) == method) {
                EXPECT_EQ(r.status, 0) << pair << r.out;
                // A successful run leaves exports behind. Removing it keeps the next pair's check
                // for a missing codec_tables.c meaningful.
                Remove("exports");
                continue;
            }
            EXPECT_EQ(r.status, 12) << pair;
            EXPECT_NE(r.out.find(std::string("Module M: its identifier selects ") + id.rule + ", -m asks for " +
                                 method + "\n"),
                      std::string::npos)
                << pair << r.out;
            EXPECT_EQ(r.out.find("Compiled successfully"), std::string::npos) << pair;
            EXPECT_NE(access((dir_ + "/exports/m/codec_tables.c").c_str(), F_OK), 0) << pair;
        }
    }
}

// A repeat at the top level exits 8. One inside a nested CHOICE is reported with its full path,
// T::x::a, and exits 15. The unnamed extension group takes the name groupExtension1, so an
// explicit member of that name clashes with it.
TEST_F(DriverTest, RepeatedIdentifiersInOneListAreRefused)
{
    // Each would become a C field or enumerator declared twice. A nested
    // type's failure reaches the top as its member's generation failure.
    const struct {
        const char* type;
        const char* message;
        int status;
    } cases[] = {
        {"ENUMERATED { a, b, a }", "Duplicate enum item name: T::a", 8},
        {"ENUMERATED { a(1), a(2) }", "Duplicate enum item name: T::a", 8},
        {"ENUMERATED { a, ..., b, a }", "Duplicate enum item name: T::a", 8},
        {"SEQUENCE { a INTEGER, a BOOLEAN }", "Duplicate member name: T::a", 8},
        {"SEQUENCE { a INTEGER, b INTEGER OPTIONAL, ..., a BOOLEAN }", "Duplicate member name: T::a", 8},
        {"SEQUENCE { groupExtension1 INTEGER, ..., [[ b INTEGER ]] }", "Duplicate member name: T::groupExtension1", 8},
        {"CHOICE { a INTEGER, a BOOLEAN }", "Duplicate member name: T::a", 8},
        {"CHOICE { a INTEGER, ..., a BOOLEAN }", "Duplicate member name: T::a", 8},
        {"SEQUENCE { x CHOICE { a INTEGER, a BOOLEAN } }", "Duplicate member name: T::x::a", 15},
    };
    for (const auto& c : cases) {
        Write("dup.asn", std::string("Dup DEFINITIONS AUTOMATIC TAGS ::= BEGIN\nT ::= ") + c.type + "\nEND\n");
        // uper with --values and --testcases is used, so the refusal must come before any of these
        // outputs. ExpectOutcome also checks that no exports folder was made.
        ProgramResult r = Run({"-i", "dup.asn", "-m", "uper", "cc", "--values", "--testcases"});
        ExpectOutcome(r, c.status, std::string(c.message) + "\n", c.type);
    }
}

TEST_F(DriverTest, NameAssignedTwiceInOneModuleIsRefused)
{
    // The lookup tables keep one assignment per name, so the second would
    // be dropped unseen; the message names the kind of the repeat.
    const char CLASS[] = "C ::= CLASS { &id INTEGER } WITH SYNTAX { ID &id }\n";
    const struct {
        std::string assignments;
        const char* message;
    } cases[] = {
        {"A ::= INTEGER\nA ::= BOOLEAN", "Duplicate type name: A"},
        {"A ::= INTEGER\nA ::= INTEGER", "Duplicate type name: A"},
        {"v INTEGER ::= 1\nv INTEGER ::= 2", "Duplicate value name: v"},
        {std::string(CLASS) + "C ::= CLASS { &id BOOLEAN }", "Duplicate class name: C"},
        {std::string(CLASS) + "o C ::= { ID 1 }\no C ::= { ID 2 }", "Duplicate object name: o"},
        {std::string(CLASS) + "S C ::= { { ID 1 } }\nS C ::= { { ID 2 } }", "Duplicate object set name: S"},
        {"P { X } ::= SEQUENCE { a X }\nP { X } ::= SEQUENCE { b X }", "Duplicate parameterised type name: P"},
        // One name space for every kind of reference.
        {std::string(CLASS) + "A ::= INTEGER\nA ::= CLASS { &id BOOLEAN }", "Duplicate class name: A"},
        {"A ::= INTEGER\nA { X } ::= SEQUENCE { a X }", "Duplicate parameterised type name: A"},
        {"T ::= INTEGER\nU ::= T\nT ::= INTEGER (0..7)", "Duplicate type name: T"},
    };
    // Every case exits 8. Even an identical repeat is refused, as is redefining T after U ::= T
    // already refers to it.
    for (const auto& c : cases) {
        Write("twice.asn", "Twice DEFINITIONS AUTOMATIC TAGS ::= BEGIN\n" + c.assignments + "\nEND\n");
        ProgramResult r = Run({"-i", "twice.asn", "-m", "ber", "cc", "--values"});
        ExpectOutcome(r, 8, std::string(c.message) + "\n", c.assignments);
    }

    // Modules apart may each define a name: the first module's is used,
    // whether they share a file or are merged from two.
    const char FIRST[] = "First DEFINITIONS ::= BEGIN A ::= INTEGER v INTEGER ::= 1 END\n";
    const char SECOND[] = "Second DEFINITIONS ::= BEGIN A ::= BOOLEAN w INTEGER ::= 2 END\n";
    // both.asn holds the two modules in one file, and first.asn and second.asn hold them apart.
    // Both runs write to exports/both: from the file stem in the first run, from --merge both in
    // the second.
    Write("both.asn", std::string(FIRST) + SECOND);
    Write("second.asn", SECOND);
    Write("first.asn", FIRST);
    const std::vector<std::vector<std::string>> runs = {
        {"-i", "both.asn", "-m", "ber", "cc"},
        {"-i", "first.asn", "second.asn", "-m", "ber", "--merge", "both", "cc"},
    };
    for (const auto& args : runs) {
        ProgramResult r = Run(args);
        EXPECT_EQ(r.status, 0) << args[1] << "\n" << r.out;
        std::ifstream header(dir_ + "/exports/both/codec_interfaces.h");
        std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
        // typedef int64_t A shows that First's INTEGER was kept over Second's BOOLEAN.
        EXPECT_NE(text.find("typedef int64_t A;"), std::string::npos) << args[1] << "\n" << text;
        Remove("exports");
    }
}

TEST_F(DriverTest, GrammarErrorAtTheFurthestPosition)
{
    Write("bad.asn", "Bad DEFINITIONS ::= BEGIN\nT ::= INTEGER\nU ::= SET { a INTEGER }\nEND\n");
    ProgramResult bad = Run({"-i", "bad.asn", "-m", "ber", "cc"});
    EXPECT_EQ(bad.status, 8);
    // The furthest successful rule is the blank after SET, which the
    // reserved-word check of TypeName matched before refusing the word.
    EXPECT_EQ(bad.out,
              "Parsing ASN.1 file bad.asn\n"
              "Grammar error at bad.asn:3:11\n"
              "Parsing ASN.1 file bad.asn failed\n");
    EXPECT_EQ(bad.err, "");

    Write("empty.asn", "");
    ProgramResult empty = Run({"-i", "empty.asn", "-m", "ber", "cc"});
    EXPECT_EQ(empty.status, 8);
    EXPECT_EQ(empty.out,
              "Parsing ASN.1 file empty.asn\n"
              "Grammar error at empty.asn:1:0\n"
              "Parsing ASN.1 file empty.asn failed\n");
}

TEST_F(DriverTest, InputsThatAreNotReadableRegularFiles)
{
    // A directory and a FIFO named like ASN.1 files sit beside a missing name and /dev/zero. All
    // four must end promptly with status 10 and the "Failed to open file" line, so the run cannot
    // wait on the FIFO.
    ASSERT_EQ(mkdir((dir_ + "/folder.asn").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((dir_ + "/pipe.asn").c_str(), 0600), 0);
    for (const char* path : {"missing.asn", "folder.asn", "pipe.asn", "/dev/zero"}) {
        ProgramResult r = Run({"-i", path, "-m", "ber", "cc"});
        EXPECT_EQ(r.status, 10) << path;
        EXPECT_EQ(r.out, std::string("Parsing ASN.1 file ") + path + "\n" + "Failed to open file " + path +
                             "\n" + "Parsing ASN.1 file " + path + " failed\n");
    }

    // A missing second file stops the run before anything is generated.
    Write("good.asn", "Good DEFINITIONS ::= BEGIN T ::= INTEGER END\n");
    // good.asn is logged as parsed first. The failure of the second file still gives status 10 and
    // leaves no exports folder.
    ProgramResult second = Run({"-i", "good.asn", "missing.asn", "-m", "ber", "cc"});
    EXPECT_EQ(second.status, 10);
    EXPECT_EQ(second.out,
              "Parsing ASN.1 file good.asn\n"
              "Parsing ASN.1 file missing.asn\n"
              "Failed to open file missing.asn\n"
              "Parsing ASN.1 file missing.asn failed\n");
    EXPECT_NE(access((dir_ + "/exports").c_str(), F_OK), 0);
}

TEST_F(DriverTest, FileNamesAreLoggedAsText)
{
    // Format conversion letters in the name come back verbatim in all three lines, so the name
    // reaches the log as plain text.
    ProgramResult r = Run({"-i", "%s%n%x.asn", "-m", "ber", "cc"});
    EXPECT_EQ(r.status, 10);
    EXPECT_EQ(r.out,
              "Parsing ASN.1 file %s%n%x.asn\n"
              "Failed to open file %s%n%x.asn\n"
              "Parsing ASN.1 file %s%n%x.asn failed\n");
}

TEST_F(DriverTest, DeepNestingIsAGrammarErrorNotACrash)
{
    // Every level of SEQUENCE nesting takes several rule parses.
    std::string text = "Deep DEFINITIONS ::= BEGIN\nT ::= ";
    // 100 nested SEQUENCE levels exceed the parser's depth limit of 256. The run must end with
    // status 8 and messages, not a crash.
    for (int i = 0; i < 100; ++i) {
        text += "SEQUENCE { a ";
    }
    text += "INTEGER";
    for (int i = 0; i < 100; ++i) {
        text += " }";
    }
    Write("deep.asn", text + "\nEND\n");
    ProgramResult r = Run({"-i", "deep.asn", "-m", "ber", "cc"});
    EXPECT_EQ(r.status, 8);
    EXPECT_TRUE(std::regex_search(r.out, std::regex("Recursion depth exceeds the limit 256\\. Parsing at 2:\\d+\\.\n")))
        << r.out.substr(0, 400);
    EXPECT_NE(r.out.find("Grammar error at deep.asn:"), std::string::npos);
}

}  // namespace
