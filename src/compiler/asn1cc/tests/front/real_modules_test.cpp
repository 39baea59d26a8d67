// Published ASN.1 modules: those inside the grammar parse whole; those that
// use notation the grammar lacks fail at a stable place.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "peg_ctx/asn_rules.h"

namespace {

struct ModuleCase {
    const char* file;
    size_t line;      // 0: parses whole
    size_t column;
    const char* why;  // the notation outside the grammar
};

// The first entry must name a file that exists, since the test probes it to decide whether the
// directory is there at all.
const ModuleCase MODULES[] = {
    {"complex.asn", 0, 0, ""},
    {"named_numbers.asn", 0, 0, ""},
    {"parameterization.asn", 0, 0, ""},
    {"rrc_8_6_0.asn", 0, 0, ""},
    {"s1ap_14_4_0.asn", 0, 0, ""},
    {"x683.asn", 0, 0, ""},
    {"all_types.asn", 19, 22, "UNION and ^ set operators"},
    {"all_types_automatic_tags.asn", 9, 5, "COMPONENTS OF"},
    {"cam_pdu_descriptions_1_3_2.asn", 49, 20, "object identifier after a FROM module name"},
    {"comments.asn", 9, 1, "module without a name"},
    {"constraints_extensions.asn", 7, 31, "extension marker after SIZE (...)"},
    {"enumerated.asn", 10, 24, "named number given by a value reference"},
    {"information_object.asn", 30, 11, "object in default syntax with &field settings"},
    {"its_container_1_2_1.asn", 897, 28, "SEQUENCE SIZE(...) OF without parentheses"},
    {"module_tags_automatic.asn", 82, 12, "SET"},
    {"module_tags_explicit.asn", 80, 12, "SET"},
    {"module_tags_implicit.asn", 80, 12, "SET"},
    {"rfc4511.asn", 1, 41, "number forms in the module identifier"},
    {"rfc5280.asn", 60, 21, "SET OF"},
    {"x680.asn", 6, 15, "SET OF"},
    {"x691_a1.asn", 3, 54, "SET"},
    {"x691_a2.asn", 3, 54, "SET"},
    {"x691_a3.asn", 3, 54, "SET"},
    {"x691_a4.asn", 12, 15, "a second extension marker after the additions"},
};

TEST(RealModulesTest, ParseOrFailAtAStablePlace)
{
    const std::string dir = ASN1CC_SHARED_ASN1_DIR;
    std::ifstream probe(dir + "/" + MODULES[0].file);
    // Without the shared modules the whole test is skipped rather than failed; once the first file
    // is found, every listed file must open.
    if (!probe) {
        GTEST_SKIP() << "shared ASN.1 modules not found in " << dir;
    }
    for (const ModuleCase& m : MODULES) {
        std::ifstream in(dir + "/" + m.file, std::ios::binary);
        ASSERT_TRUE(in) << m.file;
        std::stringstream content;
        content << in.rdbuf();
        std::string text = content.str();
        PegTracker tracker;
        // Passing a tracker records the furthest rule end even when the parse fails, and its depth
        // must be back at 0 in both outcomes.
        std::unique_ptr<Token> root = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker);
        EXPECT_EQ(tracker.depth, 0u);
        if (m.line == 0) {
            ASSERT_NE(root, nullptr) << m.file;
            // A match counts only when it covers the whole file, not just a prefix, and yields at
            // least one child.
            EXPECT_EQ(root->end, text.size()) << m.file;
            EXPECT_FALSE(root->children.empty()) << m.file;
            continue;
        }
        EXPECT_EQ(root, nullptr) << m.file;
        size_t line = 0;
        size_t column = 0;
        // On failure the place checked is the furthest point any rule reached, converted to line
        // and column, not where the top rule gave up.
        PegCtx::LineColumn(text, tracker.furthest, line, column);
        EXPECT_EQ(line, m.line) << m.file << ": " << m.why;
        EXPECT_EQ(column, m.column) << m.file << ": " << m.why;
    }
}

}  // namespace
