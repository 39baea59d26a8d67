// Result codes of codaracli. Every operation that can fail returns one; the
// value becomes the process exit status, so all values stay below 256.
#ifndef ASN1CC_COMMON_RET_H
#define ASN1CC_COMMON_RET_H

#include <cstdint>

enum Ret : int32_t {
    RET_OK = 0,                      // success and informative log records
    // 1 to 4 are not used by any message.
    RET_UNEXPECTED_ELEMENT = 5,      // parse-tree token the syntax model does not handle
    RET_INVALID_NUMBER = 6,          // a number literal is not a 64-bit integer
    RET_BUILTIN_CREATE_FAILED = 7,   // a builtin type object cannot be created
    RET_GRAMMAR_ERROR = 8,           // grammar error; duplicate or undefined names
    RET_LIMIT_EXCEEDED = 9,          // a limit is exceeded, or a default/special value is invalid
    RET_IO_ERROR = 10,               // input/output failed, or something generation needs is missing
    RET_PARAM_TYPE_NOT_FOUND = 11,   // a parameterised type is not found
    RET_BAD_ARGUMENTS = 12,          // command line refused; wrong parameter count
    RET_PARAM_REPARSE_FAILED = 13,   // a parameterised type cannot be parsed with its arguments
    RET_NOT_FOUND = 14,              // referenced definition not found, bound not evaluable
    RET_MEMBER_TABLE_ERROR = 15,     // member table cannot be built or exceeds its limit
    // 16 is not used by any message.
    RET_VALUE_PARSE_FAILED = 17,     // a value cannot be parsed
    // 18 is not used by any message.
    RET_BAD_SIZE_BOUNDS = 19,        // size bounds are impossible
    RET_BAD_OBJECT_IDENTIFIER = 20,  // an OBJECT IDENTIFIER value is invalid
};

#endif
