// Generator records: one per type descriptor, per member row and per BER
// member row. Each maps field for field onto one row of the generated tables.
#ifndef CTABS_ASN_TYPE_INFO_H
#define CTABS_ASN_TYPE_INFO_H

#include <cstdint>
#include <string>
#include <vector>

// A text kept in the CodecTabs name pool. While records are collected the
// pool grows and moves, so only the offset is stable; UpdateAddrs fills `str`
// once the pool is final. An offset of -1 means "no text".
struct PoolText {
    int64_t offset = -1;
    const char* str = nullptr;
};

// A tag as written on a type or member; a part whose "has" flag is false is
// unset and falls back to its default when the tables are written.
struct LocalTag {
    int64_t number = 0;
    uint32_t tagClass = 0;   // 0 UNIVERSAL, 1 APPLICATION, 2 CONTEXT-SPECIFIC, 3 PRIVATE
    uint32_t mode = 0;       // 1 EXPLICIT, 2 IMPLICIT
    bool hasNumber = false;
    bool hasClass = false;
    bool hasMode = false;
};

enum : uint32_t {
    kTagClassUniversal = 0,
    kTagClassApplication = 1,
    kTagClassContext = 2,
    kTagClassPrivate = 3,
    kTagModeExplicit = 1,
    kTagModeImplicit = 2,
};

// ASN type codes of a descriptor, shared with the runtime.
enum AsnTypeCode : uint32_t {
    kAsnNull = 0,
    kAsnCString = 1,
    kAsnOString = 2,
    kAsnBoolean = 3,
    kAsnBString = 4,
    kAsnEnumerated = 5,
    kAsnInteger = 6,
    kAsnReal = 7,
    kAsnChoice = 8,
    kAsnSetOf = 9,
    kAsnSequence = 10,
    kAsnSequenceOf = 11,
    kAsnOpenType = 12,
    kAsnObjectIdentifier = 13,
};

// Descriptor flag bits.
enum : uint16_t {
    kDescExtensible = 0x01,       // "..." in a SEQUENCE, CHOICE or ENUMERATED body
    kDescExtConstraint = 0x02,    // extensible value-range or size constraint
    kDescBothBounds = 0x04,
    kDescLowerBoundOnly = 0x08,
    kDescNoBound = 0x10,
};

// Member flag bits.
enum : uint16_t {
    kMemberOptional = 0x01,       // OPTIONAL or DEFAULT: the presence bit decides
    kMemberExtension = 0x02,
    kMemberDefault = 0x04,
};

constexpr uint16_t kNoPresenceBit = 255;
constexpr uint32_t kNoOpenTypeKey = UINT32_MAX;

// One generated type descriptor (one row of g_<stem>Descs).
struct AsnTypeInfo {
    uint16_t index = 0;            // position in CodecTabs::types, the row number
    uint16_t flags = 0;
    uint32_t capacity = 0;         // inline bytes of a string, items of a SEQUENCE OF
    uint32_t memberCount = 0;
    int8_t unionA = 0;             // first type-dependent byte (INTEGER: signed C width)
    uint8_t unionB = 0;            // second type-dependent byte
    uint8_t extCount = 0;
    int64_t memberStart = -1;      // first row in CodecTabs::cmMembers; -1 none
    int64_t lb = 0;
    int64_t ub = 0;
    bool isUnsigned = false;       // lb/ub are unsigned 64-bit numbers
    LocalTag tag;
    uint32_t asnType = 0;          // AsnTypeCode
    PoolText name;                 // the ASN.1 type name
    PoolText nameValueText;        // "id(n),id(n)" of items, named numbers or bits
    const char* encodeFn = nullptr;
    const char* decodeFn = nullptr;
    int64_t aliasOf = -1;          // A ::= B: index of B
    int64_t structIndex = -1;      // record whose C structure holds the members; -1 self
    int64_t nameValueStart = -1;   // first row in the name-value table
    uint64_t nameValueCount = 0;
    uint32_t method = 0;           // AsnMethod the type was generated for
    std::string cTypeName;
};

// One member of a SEQUENCE, alternative of a CHOICE or open type, or item of
// a SEQUENCE OF. The rows of one type form one contiguous block.
struct AsnCmMemberInfo {
    uint64_t descIndex = 0;
    uint16_t flags = 0;
    uint16_t presenceBit = 0;      // kNoPresenceBit = none
    uint32_t openTypeKey = kNoOpenTypeKey;
    PoolText name{0, nullptr};
    LocalTag tag;
    std::string defaultText;       // "OPTIONAL", the DEFAULT value text, or empty
    int64_t defaultIndex = -1;     // row in the default-value table
};

// The BER/DER form of one AsnCmMemberInfo; row i belongs to member row i.
struct AsnBerMemberInfo {
    uint64_t descIndex = 0;
    std::string fieldName;
    std::string offsetPath;        // member designator written inside offsetof
    std::string parentTypeName;
    uint64_t position = 0;
    uint16_t flags = 0;
    uint16_t presenceBit = 0;
    LocalTag tag;
    int64_t defaultIndex = -1;

    // Fills this row from member row `position` of `types`' member blocks;
    // the parent is the first type whose block holds the row.
    void CmToBer(AsnCmMemberInfo& member, std::vector<AsnTypeInfo>& types,
                 unsigned long position);
    // The same with the parent already found (-1: none), for whole tables.
    void CmToBer(AsnCmMemberInfo& member, std::vector<AsnTypeInfo>& types,
                 unsigned long position, int64_t parentIndex);
};

#endif
