// Hand-built generator records standing in for small ASN.1 modules, filled
// the way the syntax model fills them, so the writers can be checked alone.
#ifndef CTABS_TESTS_FIXTURES_H
#define CTABS_TESTS_FIXTURES_H

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ctabs/codec_tabs.h"

// Options of one fixture run; applied to the process's ConfigInfo.
struct FixtureOptions {
    AsnMethod method = ASN_METHOD_BER;
    bool staticArray = false;
    bool prefix = false;
    uint64_t enumSize = 0;
    bool values = false;
    bool testcases = false;
    bool merge = false;
    std::string mergeDir;
    std::string mergeName;
};

void ApplyOptions(const FixtureOptions& options);

// Appends descriptors and member rows like the syntax model does for one
// module generated with the given method.
class TabsBuilder {
public:
    TabsBuilder(CodecTabs& tabs, AsnMethod method) : tabs_(tabs), method_(method) {}

    size_t Simple(const std::string& name, uint32_t asnType);  // NULL, BOOLEAN, REAL, OID
    // INTEGER with its C width (negative: signed) and bound flags.
    size_t Integer(const std::string& name, int8_t width, uint16_t flags, int64_t lb = 0, int64_t ub = 0,
                   bool isUnsigned = false, const std::string& namedNumbers = "");
    size_t Enumerated(const std::string& name, const std::string& items, unsigned rootCount, bool extensible);
    // OCTET STRING or BIT STRING; fixed = both bounds equal, not extensible.
    size_t ByteString(const std::string& name, uint32_t asnType, int64_t lb, int64_t ub, uint32_t capacity,
                      bool fixed);
    size_t CharString(const std::string& name, uint8_t kind, uint32_t capacity);

    struct Member {
        std::string name;
        size_t type;
        uint16_t flags = 0;
        std::string defaultText;
        LocalTag tag;
        uint32_t openTypeKey = kNoOpenTypeKey;
    };
    // Reserves the descriptor and its member block; members are appended.
    size_t Sequence(const std::string& name, const std::vector<Member>& members, unsigned extCount = 0,
                    bool extensible = false);
    size_t Choice(const std::string& name, const std::vector<Member>& members, unsigned extCount = 0);
    size_t OpenType(const std::string& name, const std::vector<Member>& members);
    size_t SequenceOf(const std::string& name, size_t item, int64_t lb, int64_t ub, uint32_t capacity,
                      uint16_t flags);
    // A ::= B: a copy of B's record with A's name, index and tag.
    size_t Alias(const std::string& name, size_t target);

    void Tag(size_t type, int64_t number, uint32_t tagClass, uint32_t mode);

private:
    AsnTypeInfo& New(const std::string& name, uint32_t asnType);
    void SetFunctions(AsnTypeInfo& type, const std::string& base);
    size_t WithMembers(const std::string& name, uint32_t asnType, const std::vector<Member>& members);
    bool IsPer() const { return method_ == ASN_METHOD_APER || method_ == ASN_METHOD_UPER; }

    CodecTabs& tabs_;
    AsnMethod method_;
};

// The fixtures, by name; each builds one small module into a fresh CodecTabs.
struct Fixture {
    const char* name;
    FixtureOptions options;
    void (*build)(CodecTabs& tabs);
};
const std::vector<Fixture>& AllFixtures();

// Applies the fixture's options and returns its resolved CodecTabs.
std::unique_ptr<CodecTabs> MakeFixture(const Fixture& fixture);

// Names a fixture in test output.
inline void PrintTo(const Fixture& fixture, std::ostream* os) { *os << fixture.name; }

#endif
