// One value (or one component of a value) for the generated value files.
#ifndef CTABS_VALUE_DEF_H
#define CTABS_VALUE_DEF_H

#include <cstdint>
#include <string>
#include <vector>

#include "ctabs/asn_type_info.h"

// How a ValueDef is rendered.
enum ValueKind : uint32_t {
    kValueNull = 0,
    kValueString = 1,      // character strings, OCTET STRING, BIT STRING
    kValueInteger = 2,     // INTEGER, BOOLEAN
    kValueReal = 3,        // text written as it stands
    kValueComplex = 4,     // SEQUENCE, CHOICE, SEQUENCE OF, open type
    kValueEnumerated = 5,
    kValueReference = 6,   // text names another value
    kValueOid = 7,         // children, one per arc
    kValueUnset = 8,
};

struct ValueDef {
    std::string indent = "    ";      // added at each nesting level
    std::string valueName;            // value, member, alternative or item name
    std::string builtinName;          // e.g. "OCTET_STRING"; carried, not read
    std::string typeName;             // ASN.1 name of the value's type
    std::string text;                 // kind-dependent literal
    int64_t descIndex = -1;
    int64_t number = 0;
    uint32_t kind = kValueUnset;
    uint32_t openTypeKey = kNoOpenTypeKey;
    bool hasOwnMethod = false;
    uint32_t ownMethod = 0;
    std::vector<ValueDef> children;
    std::vector<std::string> arrayDefs;  // pointer form: arrays the initialiser refers to
    bool typeResolved = false;
    bool isTestCase = false;
};

#endif
