// The context handed down while one type is written into the codec tables.
#ifndef SYNTAX_TRAVERSE_CTX_H
#define SYNTAX_TRAVERSE_CTX_H

#include <string>

#include "common/config_info.h"

struct TraverseCtx {
    // Descriptor name of the next allocation: an assignment's name, then
    // "::" and a component name per nesting level.
    std::string name;
    AsnMethod method = ASN_METHOD_BER;
    // A component or element type rather than the whole type of an assignment.
    bool isMember = false;
};

#endif
