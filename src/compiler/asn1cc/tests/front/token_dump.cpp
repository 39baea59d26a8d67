/*
 * Prints a token tree as compact text for comparisons and parses a text from one ASN.1 grammar
 * rule without a tracker. ParseAndDump joins the two and also rejects matches shorter than the
 * text.
 */
#include "token_dump.h"

#include "peg_ctx/asn_rules.h"

std::string DumpTokens(const Token& token)
{
    std::string out = token.rule == nullptr ? "_" : token.rule->name;
    if (token.children.empty()) {
        return out + "\"" + token.Text() + "\"";
    }
    out += "(";
    for (size_t i = 0; i < token.children.size(); ++i) {
        out += (i == 0 ? "" : " ") + DumpTokens(token.children[i]);
    }
    return out + ")";
}

std::unique_ptr<Token> ParseRule(unsigned ruleId, std::string& text)
{
    return g_asnPegRules[ruleId].Parse(PegCtx(text), g_asnPegRules, nullptr);
}

std::string ParseAndDump(unsigned ruleId, std::string text)
{
    std::unique_ptr<Token> token = ParseRule(ruleId, text);
    if (token == nullptr) {
        return "NO MATCH";
    }
    // A match ending early reports only its end, e.g. "PARTIAL 3" for a match over the first three
    // bytes.
    if (token->end != text.size()) {
        return "PARTIAL " + std::to_string(token->end);
    }
    return DumpTokens(*token);
}
