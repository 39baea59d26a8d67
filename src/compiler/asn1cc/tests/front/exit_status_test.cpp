// The README's table of exit statuses, held to what codaracli does: every
// example the table shows is run here and must end with its row's status,
// and every status the table lists is provoked by at least one input (a
// row that says "none" by none).
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "cli_fixture.h"

namespace {

// One run of codaracli and the README row it stands for. Cases builds these by aggregate
// initialization, where the last two fields are often left out and take their defaults.
struct StatusCase {
    // The status the run must end with. It also picks the README row whose backquoted examples
    // must include shown.
    int status;
    // The text the README shows in the row: the assignments of a module,
    // or, when args is set, a piece of the command line.
    const char* shown;
    // Text the output holds.
    const char* message;
    // The assignments of the module m.asn: by default those shown; "" for
    // no module.
    const char* assignments = nullptr;
    // The arguments; by default -i m.asn -m ber cc.
    std::vector<std::string> args = {};
};

// Built once on first call and returned by reference, so all three loops of the main test walk the
// same list. A case that gives only status, shown and message writes shown as the module body and
// runs the default command line. {0, "-v", ..., "", {"-v"}} writes no module and runs codaracli
// with -v alone.
const std::vector<StatusCase>& Cases()
{
    static const std::vector<StatusCase> cases = {
        {0, "T ::= INTEGER", "Compiled successfully"},
        {0, "-v", "ASN.1 Compiler, codaracli", "", {"-v"}},
        {0, "-h", "USAGE:", "", {"-h"}},
        {0, "cc -h", "Compiling ASN.1 files into C code.", "", {"cc", "-h"}},
        {6, "T ::= [99999999999999999999] INTEGER", "Parsing unexpected tag member: 99999999999999999999"},
        {7, "T ::= ENUMERATED { a(1), b(1) }", "Duplicate enum value: b 1"},
        {7, "T ::= INTEGER { a(99999999999999999999) }", "Invalid number syntax: 99999999999999999999"},
        {8, "T ::= SET { a INTEGER }", "Grammar error at m.asn:2:11"},
        {8, "T ::= EXTERNAL", "Grammar error at m.asn:3:1"},
        {8, "T ::= EMBEDDED PDV", "Grammar error at m.asn:2:16"},
        {8, "A ::= INTEGER  A ::= BOOLEAN", "Duplicate type name: A"},
        {8, "v INTEGER ::= 1  v INTEGER ::= 2", "Duplicate value name: v"},
        {8, "T ::= SEQUENCE { a INTEGER, a BOOLEAN }", "Duplicate member name: T::a"},
        {8, "T ::= ENUMERATED { a, a }", "Duplicate enum item name: T::a"},
        {8, "T ::= SEQUENCE { a INTEGER }  v T ::= { b 1 }", "Undefine member name: b"},
        {9, "T ::= SEQUENCE { a BOOLEAN DEFAULT 5 }", "The Boolean default value is error"},
        {9, "T ::= SEQUENCE { a INTEGER DEFAULT 99999999999999999999 }", "The Integer default value is error"},
        {9, "T ::= SEQUENCE { a T OPTIONAL }", "Recursion depth exceeds the limit 256."},
        {9, "T ::= P { INTEGER }", "Param type P not found"},
        {9, "P { X } ::= SEQUENCE { a X }  T ::= P { INTEGER, BOOLEAN }", "params size: 1, args size: 2"},
        {9, "P { X } ::= SEQUENCE { a X }  T ::= P { 5 }", "ParamTypeSyntaxError: SEQUENCE { a 5 }"},
        {9, "T ::= C.&id", "Class field C.&id without table constrain"},
        {10, "-i missing.asn", "Failed to open file missing.asn", "", {"-i", "missing.asn", "-m", "ber", "cc"}},
        {10, "--testcases", "Not found value: nosuch",
         "T ::= INTEGER (0..9)  c OCTET STRING (CONTAINING T ENCODED BY nosuch) ::= '020103'H",
         {"-i", "m.asn", "-m", "ber", "cc", "--values", "--testcases"}},
        {10, "--enum-as-uint u8", "Enumerated T: item a(300) does not fit an unsigned 1-byte value",
         "T ::= ENUMERATED { a(300) }", {"-i", "m.asn", "-m", "ber", "cc", "--enum-as-uint", "u8"}},
        {12, "-m BER", "Method's value set error", "T ::= INTEGER", {"-i", "m.asn", "-m", "BER", "cc"}},
        {12, "-m uper xx", "Subcommand set error", "T ::= INTEGER", {"-i", "m.asn", "-m", "uper", "xx"}},
        {14, "T ::= Missing", "Type Missing not found"},
        {14, "T ::= SEQUENCE OF Missing", "Failed to generate named type: T.item"},
        {14, "T ::= INTEGER (0..w)", "Failed to parse ub"},
        {14, "T ::= INTEGER (0..99999999999999999999)", "Failed to parse ub"},
        {14, "v INTEGER ::= w", "Type w not found"},
        {14, "v INTEGER ::= \"abc\"", "Type \"abc\" not found"},
        {14, "v INTEGER ::= 99999999999999999999", "Type 99999999999999999999 not found"},
        {15, "T ::= SEQUENCE { a Missing }", "Failed to generate named type: T->a"},
        {15, "T ::= SEQUENCE { b SEQUENCE { a Missing } }", "Failed to generate named type: T->b"},
        {15, "T ::= CHOICE { a Missing }", "Failed to generate named type: T"},
        {15, "T ::= SEQUENCE { a OCTET STRING (SIZE (5..2)) }", "Failed to generate named type: T->a"},
        {15, "T ::= CHOICE { ... }", "Choice T is empty"},
        {17, "v BOOLEAN ::= 5", "Failed to create tabs: v"},
        {17, "v BIT STRING ::= 'XYZ'B", "Parsing bit string value failed: 'XYZ'B"},
        {17, "v OCTET STRING ::= 5", "Failed to parse 5"},
        {19, "T ::= OCTET STRING (SIZE (5..2))", "Lower boundary(5) is greater than the upper boundary(2)"},
        {19, "T ::= OCTET STRING (SIZE (-1..2))", "Lower boundary(-1) is less than 0"},
        {20, "v OBJECT IDENTIFIER ::= { 3 1 }", "The first object identifier value shall be 0, 1 or 2"},
        {20, "v OBJECT IDENTIFIER ::= { 1 }", "Object identifier value shall contain at least two components"},
    };
    return cases;
}

// Splits one Markdown table row into its cells, each trimmed of spaces. The leading '|' is dropped
// first, so the first cell is the first column. The closing '|' ends the last cell without adding
// an empty one, because getline then fails at end of input. "| 6 | a | `T` |" gives {"6", "a",
// "`T`"}. The line must hold at least one character, since substr(1) throws on an empty string;
// ReadmeRows only passes lines that start with '|'.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        // Only spaces are trimmed. A cell of spaces alone has no first non-space and becomes "".
        size_t first = cell.find_first_not_of(' ');
        size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// The texts between backquotes.
std::vector<std::string> Quoted(const std::string& text)
{
    std::vector<std::string> quoted;
    // Pairs backquotes from the left, and each search resumes just past the closing one. So "`a`
    // or `b`" gives {"a", "b"}, and the text between pairs is never taken. An unmatched last
    // backquote is dropped, and "``" gives one empty string.
    for (size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
        size_t close = text.find('`', open + 1);
        if (close == std::string::npos) {
            break;
        }
        quoted.push_back(text.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return quoted;
}

// Status -> the third cell of its row, from the exit-status table of the
// README's codaracli section.
std::map<int, std::string> ReadmeRows()
{
    // An unreadable file fails the first getline and yields an empty map, which the test reports
    // through ASSERT_FALSE.
    std::ifstream readme(KIT_README_PATH);
    std::map<int, std::string> rows;
    // inSection holds only while under the exact heading "## codaracli"; inTable turns on at the
    // table's header row.
    bool inSection = false;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        // Every second-level heading sets or clears inSection, so a table under another section is
        // never read.
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## codaracli";
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line.rfind("| exit status |", 0) == 0) {
            inTable = true;
            continue;
        }
        // Lines before the header row, and the separator row, are skipped.
        if (!inTable || line.rfind("|---", 0) == 0) {
            continue;
        }
        // The first line after the header that is not a row ends the scan, so only the first
        // exit-status table counts.
        if (line.rfind("|", 0) != 0) {
            break;
        }
        std::vector<std::string> cells = Cells(line);
        // Rows with fewer than three cells are ignored. stoi reads the leading number of the first
        // cell and throws on a non-numeric one. A status listed twice keeps its later row.
        if (cells.size() >= 3) {
            rows[std::stoi(cells[0])] = cells[2];
        }
    }
    return rows;
}

// Write, Remove, Run and ExpectOutcome used below come from CliTest.
class ExitStatusTest : public CliTest {};

// Checks the table both ways, then runs every case: README rows against cases, cases against
// README rows, then each case's actual outcome.
TEST_F(ExitStatusTest, EveryExampleOfTheReadmeTableEndsWithItsStatus)
{
    std::map<int, std::string> rows = ReadmeRows();
    // Stops here, so a missing or renamed section shows as this one message rather than as a
    // failure per case.
    ASSERT_FALSE(rows.empty()) << "no exit-status table under \"## codaracli\" in " << KIT_README_PATH;

    // Every case's shown text, grouped by status. The set makes each count below 0 or 1.
    std::map<int, std::set<std::string>> shownByStatus;
    for (const StatusCase& c : Cases()) {
        shownByStatus[c.status].insert(c.shown);
    }
    for (const auto& [status, inputs] : rows) {
        std::vector<std::string> examples = Quoted(inputs);
        // A row whose inputs cell starts with "none" must have no case with its status and no
        // backquoted example.
        if (inputs.rfind("none", 0) == 0) {
            EXPECT_EQ(shownByStatus.count(status), 0u) << status << " is listed as reached by no input";
            EXPECT_TRUE(examples.empty()) << status << " is listed as reached by no input";
            continue;
        }
        // Otherwise, at least one case must end with the row's status. Every example in the row
        // must also be exactly some case's shown text.
        EXPECT_NE(shownByStatus.count(status), 0u) << "no case ends with " << status;
        for (const std::string& example : examples) {
            EXPECT_EQ(shownByStatus[status].count(example), 1u)
                << "the README shows `" << example << "` under " << status << " but no case runs it";
        }
    }
    // The reverse direction: each case's status must have a README row that shows its text in
    // backquotes. ASSERT_EQ ends the test at the first unlisted status, before rows[c.status]
    // would insert an empty row.
    for (const StatusCase& c : Cases()) {
        ASSERT_EQ(rows.count(c.status), 1u) << "the README lists no status " << c.status;
        std::vector<std::string> examples = Quoted(rows[c.status]);
        EXPECT_TRUE(std::find(examples.begin(), examples.end(), c.shown) != examples.end())
            << "the README does not show `" << c.shown << "` under " << c.status;
    }

    for (const StatusCase& c : Cases()) {
        // A null assignments means the shown text is the module body. "" means no m.asn is
        // written, as for the -v, -h and missing.asn cases.
        const char* assignments = c.assignments != nullptr ? c.assignments : c.shown;
        if (*assignments != '\0') {
            Write("m.asn", std::string("M DEFINITIONS AUTOMATIC TAGS ::= BEGIN\n") + assignments + "\nEND\n");
        }
        std::vector<std::string> args = c.args;
        // An empty args takes the default command line, which compiles m.asn with -m ber and the
        // cc subcommand.
        if (args.empty()) {
            args = {"-i", "m.asn", "-m", "ber", "cc"};
        }
        ExpectOutcome(Run(args), c.status, c.message, c.shown);
        // Both names are removed after each case, so the next case starts without an m.asn or
        // exports left behind.
        Remove("exports");
        Remove("m.asn");
    }
}

// The cause sits one level below the failing member: member a of S refers to the undefined type
// Missing.
TEST_F(ExitStatusTest, AMemberFailureEndsWith15AfterTheCauseIsLoggedWithItsOwn)
{
    // The first message carries the cause's code, the run ends with the
    // member's: --debug shows both.
    Write("m.asn", "M DEFINITIONS AUTOMATIC TAGS ::= BEGIN\nS ::= SEQUENCE { a Missing }\nEND\n");
    ProgramResult r = Run({"--debug", "-i", "m.asn", "-m", "ber", "cc"});
    EXPECT_EQ(r.status, 15) << r.out;
    // Debug lines carry their code in parentheses before "]". The cause's line has 14, the status
    // the case "T ::= Missing" ends with; the member's line has 15.
    size_t cause = r.out.find("(14)] Type Missing not found\n");
    size_t member = r.out.find("(15)] Failed to generate named type: S->a\n");
    EXPECT_NE(cause, std::string::npos) << r.out;
    EXPECT_NE(member, std::string::npos) << r.out;
    // The cause must be logged before the member's failure.
    EXPECT_LT(cause, member) << r.out;
}

}  // namespace
