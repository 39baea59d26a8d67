// Small text pieces shared by the writers of the descriptor tables.
#ifndef CTABS_TABLE_TEXT_H
#define CTABS_TABLE_TEXT_H

#include <cstdint>
#include <string>

#include "ctabs/asn_type_info.h"

namespace ctabs {

// Eight blanks: the indentation of every table row's lines.
extern const char kRowIndent[];

// "{ number, CLASS, MODE }" with the defaults of unset parts.
void AddTagInfo(std::string& text, const LocalTag& tag);

// The ASN_TYPE_* name of a type code; empty for unknown codes.
const char* AsnTypeName(uint32_t asnType);

// A signed bound as C source: INT64_MIN, or the decimal value with "LL".
std::string Int64Literal(int64_t value);

// A C-string-literal-safe copy of an identifier; NULL reads as empty.
inline std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace ctabs

#endif

namespace ctabs {

// Checks that a REAL text is a plain decimal literal and gives the C form of
// it; false for anything else (inf, nan(...), hex floats, overflow).
bool RealLiteral(const std::string& text, std::string& literal);

}  // namespace ctabs
