// Compiles ASN.1 text through the parser and the syntax model into codec
// tables held in memory, for inspection by the tests.
#ifndef ASN1CC_TESTS_SYNTAX_COMPILE_HELPER_H
#define ASN1CC_TESTS_SYNTAX_COMPILE_HELPER_H

#include <memory>
#include <string>

#include "ctabs/codec_tabs.h"
#include "syntax/tree.h"

struct Compiled {
    std::string text;                 // the tokens point into it
    SyntaxTree tree;
    std::unique_ptr<CodecTabs> tabs;
    Ret parse = RET_OK;               // SyntaxTree::FromToken (8: grammar error)
    Ret gen = RET_OK;                 // SyntaxTree::IntoTabs
    std::string log;                  // everything logged meanwhile

    // The first descriptor allocated under name, or null.
    const AsnTypeInfo* Desc(const std::string& name) const;
    // A text of the name pool by offset ("" for -1).
    std::string Pool(int64_t offset) const;
};

struct CompileOptions {
    AsnMethod method = ASN_METHOD_BER;
    uint64_t enumSize = 0;
};

// Parses text as one input file and runs the compile passes; never writes files.
std::unique_ptr<Compiled> CompileAsn(const std::string& text, CompileOptions options = {});

// Wraps type and value assignments into a module "M" with the given header.
std::string InModule(const std::string& body, const std::string& header = "");

#endif
