// Conversions from ASN.1 names to C identifiers and small text helpers
// shared by every generated file.
#ifndef CTABS_NAMING_H
#define CTABS_NAMING_H

#include <cstddef>
#include <cstdint>
#include <string>

// my-type -> MyType, Outer::inner -> OuterInner, ABCServer -> Abcserver.
std::string StrToPascalCase(std::string text);
// myType -> MY_TYPE, Outer::inner -> OUTER_INNER, Type2Name -> TYPE2_NAME.
std::string StrToUpperSnakeCase(std::string text);
// PascalCase with the first letter lower case: my-field -> myField.
std::string StrToCamelCase(const std::string& text);
// myModule -> my_module, a1B -> a1_b.
std::string StrToSnakeCase(const std::string& text);

// Appends every byte as "\xhh" (lower-case digits), so any byte is safe
// inside a C string literal.
void AddHexEscapes(const uint8_t* bytes, size_t count, std::string& out);

// Appends the comment block that opens every generated file.
void AddFileHeader(std::string& out);

#endif
