// Where the compile driver hands over: after each input file has parsed,
// its token tree goes to TakeTree; after all files parsed, Generate merges
// and writes the outputs. The syntax model and the generator implement this.
#ifndef ASN1CC_COMMAND_COMPILE_BACKEND_H
#define ASN1CC_COMMAND_COMPILE_BACKEND_H

#include <memory>
#include <string>
#include <vector>

#include "common/ret.h"
#include "peg_ctx/peg_node.h"

class CompileBackend {
public:
    explicit CompileBackend(size_t fileCount);
    ~CompileBackend();

    // Builds the syntax tree of input file fileIndex from its parse tree.
    Ret TakeTree(size_t fileIndex, Token& root);
    // Merges (--merge) and generates every output; logs the closing lines.
    Ret Generate(const std::vector<std::string>& inputFiles);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

#endif
