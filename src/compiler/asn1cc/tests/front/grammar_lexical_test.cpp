// Words, numbers, identifiers, reserved words and quoted strings.
#include <gtest/gtest.h>

#include "peg_ctx/asn_rules.h"
#include "token_dump.h"

namespace {

struct RuleCase {
    unsigned rule;
    const char* text;
    const char* expected;   // dump, "NO MATCH" or "PARTIAL <end>"
};

void ExpectAll(const RuleCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const RuleCase& c = cases[i];
        EXPECT_EQ(ParseAndDump(c.rule, c.text), c.expected)
            << g_asnPegRules[c.rule].name << " on [" << c.text << "]";
    }
}

TEST(GrammarLexicalTest, Numbers)
{
    const RuleCase cases[] = {
        {RULE_Number, "0x1F", "Number(Hexal\"0x1F\")"},
        {RULE_Number, "0X1f", "Number(Hexal\"0X1f\")"},
        {RULE_Number, "-0x10", "Number(Hexal\"-0x10\")"},
        {RULE_Number, "+5", "Number(Decimal\"+5\")"},
        {RULE_Number, "-5", "Number(Decimal\"-5\")"},
        {RULE_Number, "007", "Number(Decimal\"007\")"},
        {RULE_Number, "- 5", "NO MATCH"},   // a lexical rule takes no blank
        {RULE_Number, "0xG", "PARTIAL 1"},  // the 0 alone
        {RULE_Number, "x", "NO MATCH"},
    };
    ExpectAll(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(GrammarLexicalTest, Identifiers)
{
    const RuleCase cases[] = {
        {RULE_Literal, "My-Type-2", "Literal\"My-Type-2\""},
        {RULE_Literal, "My--x", "PARTIAL 2"},    // a double hyphen starts a comment
        {RULE_Literal, "My-", "PARTIAL 2"},
        {RULE_Literal, "My_Type", "PARTIAL 2"},  // an underscore ends an identifier
        {RULE_Literal, "my", "NO MATCH"},
        {RULE_ValueName, "my-value1", "ValueName\"my-value1\""},
        {RULE_ValueName, "My", "NO MATCH"},
        {RULE_TypeName, "INTEGERS", "TypeName(Literal\"INTEGERS\")"},
        {RULE_TypeName, "Integer", "TypeName(Literal\"Integer\")"},
        {RULE_TypeName, "INTEGER ", "NO MATCH"},      // reserved word + blank
        {RULE_TypeName, "SEQUENCE\r\n", "NO MATCH"},
        {RULE_TypeName, "SET\t", "NO MATCH"},
        {RULE_TypeName, "INTEGER{", "PARTIAL 7"},     // other bytes do not protect it
        {RULE_TypeName, "CHOICE\r", "PARTIAL 6"},     // a lone CR is no NEWLINE
        {RULE_TypeName, "INTEGER", "TypeName(Literal\"INTEGER\")"},   // at the end of text
        {RULE_TypeName, "END ", "PARTIAL 3"},         // END is no reserved word here
        {RULE_typefieldreference, "&Type", "typefieldreference(TypeName(Literal\"Type\"))"},
        {RULE_valuefieldreference, "&id", "valuefieldreference(ValueName\"id\")"},
        {RULE_typefieldreference, "& Type", "NO MATCH"},
        {RULE_objectreference, "obj", "objectreference(ValueName\"obj\")"},
        {RULE_objectsetreference, "Objs", "objectsetreference(TypeName(Literal\"Objs\"))"},
        {RULE_ObjectClassName, "ITEM-CLASS-2", "ObjectClassName\"ITEM-CLASS-2\""},
        {RULE_ObjectClassName, "3GPP", "ObjectClassName\"3GPP\""},
        {RULE_ObjectClassName, "ITEMx", "PARTIAL 4"},
        {RULE_ReservedLiteral, "MINUS-INFINITY", "ReservedLiteral\"MINUS-INFINITY\""},
        {RULE_ExtensionMarker, "...", "ExtensionMarker\"...\""},
    };
    ExpectAll(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(GrammarLexicalTest, QuotedStrings)
{
    const RuleCase cases[] = {
        {RULE_CString, "\"abc\"", "CString\"\"abc\"\""},
        {RULE_CString, "\"\"", "CString\"\"\"\""},
        {RULE_CString, "\"a\"\"b\"", "PARTIAL 3"},   // no doubling: ends at the first quote
        {RULE_HString, "'0F'H", "HString\"'0F'H\""},
        {RULE_HString, "'0F' H", "HString\"'0F' H\""},        // not lexical
        {RULE_HString, "'0F'/*c*/H", "HString\"'0F'/*c*/H\""},
        {RULE_HString, "'0F'Hx", "NO MATCH"},                 // boundary rule on the suffix
        {RULE_HString, "'0F'H-x", "NO MATCH"},
        {RULE_BString, "'0101'B", "BString\"'0101'B\""},
        {RULE_BString, "''B", "BString\"''B\""},
        {RULE_BString, "'0101'H", "NO MATCH"},
    };
    ExpectAll(cases, sizeof(cases) / sizeof(cases[0]));
}

}  // namespace
