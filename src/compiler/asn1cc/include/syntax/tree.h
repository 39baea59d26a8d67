// The modules of one output and the compile passes over them.
#ifndef SYNTAX_TREE_H
#define SYNTAX_TREE_H

#include <vector>

#include "ctabs/codec_tabs.h"
#include "syntax/module.h"

class SyntaxTree {
public:
    Ret FromToken(Token& root);
    // Registration, imports, expansion, generation.
    Ret IntoTabs(CodecTabs& tabs);
    // Moves the modules of other onto the end of this tree, renumbering each
    // to its new position (--merge).
    void Append(SyntaxTree& other);

    std::vector<Module> modules;
};

#endif
