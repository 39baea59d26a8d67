// One value (or one component of a value) for the generated value files.
#ifndef CTABS_VALUE_DEF_H
#define CTABS_VALUE_DEF_H

#include <cstdint>
#include <string>
#include <unordered_map>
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

    // Binds every component to the descriptor of its member's type; the
    // node's own descIndex must be set. False after logging a failure.
    bool UpdateChildIdx(std::vector<AsnTypeInfo>& types, std::vector<AsnCmMemberInfo>& members);
    // Appends the C initialiser of the node and ",\n"; false after logging.
    // A reference to another value is written as that value's initialiser,
    // looked up in `values` (C wants constants in static initialisers).
    bool GetCValue(std::string& out, const std::string& stem, const std::string& indent,
                   std::vector<AsnTypeInfo>& types, std::vector<AsnCmMemberInfo>& members,
                   const std::unordered_map<std::string, ValueDef>* values = nullptr);
    // The declaration of a top-level value for codec_values.h.
    void GetHContent(std::string& out, const std::string& stem, bool prefix) const;
    // One row of CODEC_TESTSUITE_TEMPLATE; nothing for a value that is no test case.
    void GetTestContent(std::string& out, const std::string& stem, int& count, uint32_t method) const;
};

// The global that holds value `valueName`: g_<stem><ValueName>.
std::string ValueGlobalName(const std::string& stem, const std::string& valueName);
// The C type of a value of ASN.1 type `typeName`.
std::string ValueCTypeName(const std::string& stem, const std::string& typeName, bool prefix);

// The counter that keeps the names of generated element arrays distinct
// within a run; starts at -1.
extern int32_t g_seqOfValIdx;

#endif
