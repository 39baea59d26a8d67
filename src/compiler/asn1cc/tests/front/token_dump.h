// Test helpers: parse a text from one grammar rule, print a token tree.
#ifndef ASN1CC_TESTS_FRONT_TOKEN_DUMP_H
#define ASN1CC_TESTS_FRONT_TOKEN_DUMP_H

#include <memory>
#include <string>

#include "peg_ctx/peg_node.h"

// Name(child child ...) for a token with children, Name"text" for a leaf;
// a token without rule prints as "_".
std::string DumpTokens(const Token& token);

// Parses text from rule ruleId of g_asnPegRules without a tracker; the
// token is null when the rule does not match. Only a match that consumed
// the whole text counts when whole is set.
std::unique_ptr<Token> ParseRule(unsigned ruleId, std::string& text);

// The dump of text parsed from ruleId, or "NO MATCH", or "PARTIAL <end>" when
// the match stops before the end of the text.
std::string ParseAndDump(unsigned ruleId, std::string text);

#endif
