// Builds a PEG rule array from rule definitions written in PEG notation:
//   A B        sequence           A / B      ordered choice
//   ( ... )    group              "text"     literal (\n \r \t escapes)
//   %digit     inner matcher      Name       reference to another rule
//   X? X+ X*   optional, one or more, zero or more
//   &X !X      and-predicate, not-predicate
#ifndef ASN1CC_PARSER_GRAMMAR_BUILDER_H
#define ASN1CC_PARSER_GRAMMAR_BUILDER_H

#include <cstddef>
#include <cstdint>

#include "peg_ctx/peg_node.h"

enum GrammarRuleFlags : unsigned {
    LABELLED = 0,
    LEXICAL = 1,
    UNLABELLED = 2,
};

struct GrammarRuleDef {
    int32_t id;
    const char* name;
    unsigned flags;
    const char* expression;
};

// Fills rules[0..count) from defs; defs[i] must have id i. A malformed
// definition is a programming error: it is reported on stderr and aborts.
void BuildGrammar(const GrammarRuleDef* defs, size_t count, PegRule* rules);

#endif
