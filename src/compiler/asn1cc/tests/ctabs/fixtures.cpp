/*
 * Builds codec tables for tests without the ASN.1 parser. ApplyOptions copies a fixture's options
 * into the process-wide ConfigInfo. TabsBuilder appends AsnTypeInfo descriptors and
 * AsnCmMemberInfo rows to one CodecTabs, and it picks each descriptor's encode and decode function
 * names from the builder's method and the type's shape. MakeFixture runs these steps in a fixed
 * order: apply the options, construct the CodecTabs, run the fixture's build function, then call
 * UpdateAddrs once after every record exists.
 */
#include "fixtures.h"

#include <set>

namespace {

// Function names live as long as the process, as the syntax model's literals do.
const char* Intern(const std::string& text)
{
    // std::set nodes never move, so each c_str pointer stays valid for the rest of the process
    // while more names are added.
    static std::set<std::string> pool;
    // When the name is already pooled, insert returns the existing element, so repeated names
    // share one pointer.
    return pool.insert(text).first->c_str();
}

bool KnownMultiplier(uint8_t kind)
{
    // Under PER, a character-string kind in this set selects the CharStrKnownMulti functions, and
    // any other kind selects CharStrOthers.
    static const std::set<uint8_t> kinds = {0, 3, 4, 5, 6, 9, 12, 14, 15};
    return kinds.count(kind) != 0;
}

}  // namespace

void ApplyOptions(const FixtureOptions& options)
{
    // Every listed field is overwritten on each call, so these values from an earlier fixture do
    // not carry into the next one. The subcommand is always ASN_CODE_CC.
    ConfigInfo* config = ConfigInfo::GetInstance();
    config->method = options.method;
    config->subcommand = ASN_CODE_CC;
    config->staticArray = options.staticArray;
    config->prefix = options.prefix;
    config->enumSize = options.enumSize;
    config->values = options.values;
    config->testcases = options.testcases;
    config->merge = options.merge;
    config->mergeDir = options.mergeDir;
    config->mergeName = options.mergeName;
}

AsnTypeInfo& TabsBuilder::New(const std::string& name, uint32_t asnType)
{
    AsnTypeInfo& type = tabs_.AllocDesc(name, method_);
    type.asnType = asnType;
    return type;
}

void TabsBuilder::SetFunctions(AsnTypeInfo& type, const std::string& base)
{
    // APER and UPER map to Per, XER maps to Xer, and every other method maps to Ber. For example,
    // an UPER INTEGER with kDescNoBound becomes AsnPerEncodeIntUc and AsnPerDecodeIntUc.
    std::string rule = IsPer() ? "Per" : method_ == ASN_METHOD_XER ? "Xer" : "Ber";
    type.encodeFn = Intern("Asn" + rule + "Encode" + base);
    type.decodeFn = Intern("Asn" + rule + "Decode" + base);
}

size_t TabsBuilder::Simple(const std::string& name, uint32_t asnType)
{
    AsnTypeInfo& type = New(name, asnType);
    // Any type other than NULL, BOOLEAN or REAL gets the ObjectIdentifier functions.
    SetFunctions(type, asnType == kAsnNull      ? "Null"
                       : asnType == kAsnBoolean ? "Bool"
                       : asnType == kAsnReal    ? "Real"
                                                : "ObjectIdentifier");
    return type.index;
}

size_t TabsBuilder::Integer(const std::string& name, int8_t width, uint16_t flags, int64_t lb, int64_t ub,
                            bool isUnsigned, const std::string& namedNumbers)
{
    AsnTypeInfo& type = New(name, kAsnInteger);
    type.unionA = width;
    type.flags = flags;
    type.lb = lb;
    type.ub = ub;
    type.isUnsigned = isUnsigned;
    if (!namedNumbers.empty()) {
        // The offset is set only for non-empty text; otherwise it keeps whatever AllocDesc gave
        // it.
        type.nameValueText.offset = tabs_.AddPoolText(namedNumbers);
    }
    std::string base;
    if (IsPer()) {
        // The flags are tested before the sign, in this order, so a type with kDescNoBound gets
        // IntUc even when its width is positive.
        base = (flags & kDescNoBound)          ? "IntUc"
               : (flags & kDescLowerBoundOnly) ? "IntSc"
               : (flags & kDescExtConstraint)  ? "IntExt"
               : width < 0                     ? "Int"
                                               : "Uint";
    } else if (method_ == ASN_METHOD_XER) {
        base = width < 0 ? "Int" : "Uint";
    } else {
        // Only a width of exactly 8 or -8 selects the 64-bit functions. For example, width 1 gives
        // Uint32, as in the aliases golden tables.
        base = width < 0 ? (width == -8 ? "Int64" : "Int32") : (width == 8 ? "Uint64" : "Uint32");
    }
    SetFunctions(type, base);
    return type.index;
}

size_t TabsBuilder::Enumerated(const std::string& name, const std::string& items, unsigned rootCount,
                               bool extensible)
{
    AsnTypeInfo& type = New(name, kAsnEnumerated);
    type.flags = extensible ? 0x07 : 0x04;
    // The item count is the number of commas plus one. For example,
    // "red(0),green(1),blue(2),other(3)" gives 4, so ub becomes 3, the highest item index. An
    // empty string still counts as 1.
    unsigned itemCount = 1;
    for (char c : items) {
        itemCount += c == ',';
    }
    type.ub = itemCount - 1;
    // A rootCount of 0 wraps to 255 through the uint8_t cast.
    type.unionB = static_cast<uint8_t>(rootCount - 1);
    type.nameValueText.offset = tabs_.AddPoolText(items);
    SetFunctions(type, IsPer() && extensible ? "EnumExt" : "Enum");
    return type.index;
}

size_t TabsBuilder::ByteString(const std::string& name, uint32_t asnType, int64_t lb, int64_t ub,
                               uint32_t capacity, bool fixed)
{
    AsnTypeInfo& type = New(name, asnType);
    type.lb = lb;
    type.ub = ub;
    type.capacity = capacity;
    // Byte strings always get kDescBothBounds. unionB is 0 when fixed and 2 otherwise, and under
    // PER a fixed string takes the Eq variant, such as OctStringEq.
    type.flags = kDescBothBounds;
    type.unionB = fixed ? 0 : 2;
    // Any type other than kAsnBString is named as an OCTET STRING.
    std::string base = asnType == kAsnBString ? "BitString" : "OctString";
    SetFunctions(type, IsPer() && fixed ? base + "Eq" : base);
    return type.index;
}

size_t TabsBuilder::CharString(const std::string& name, uint8_t kind, uint32_t capacity)
{
    AsnTypeInfo& type = New(name, kAsnCString);
    type.unionA = static_cast<int8_t>(kind);
    type.unionB = 2;
    type.capacity = capacity;
    type.flags = kDescNoBound;
    // BER and XER always use CharString. Under PER, kind 3, which the bench uses, is in the known
    // set and so gets CharStrKnownMulti.
    SetFunctions(type, !IsPer() ? "CharString" : KnownMultiplier(kind) ? "CharStrKnownMulti" : "CharStrOthers");
    return type.index;
}

size_t TabsBuilder::WithMembers(const std::string& name, uint32_t asnType, const std::vector<Member>& members)
{
    size_t index = New(name, asnType).index;
    AsnTypeInfo& type = tabs_.types[index];
    type.memberCount = static_cast<uint32_t>(members.size());
    // The member rows are appended contiguously starting at the current end of cmMembers, so
    // memberStart indexes the first of them. A record with no members stores -1.
    type.memberStart = members.empty() ? -1 : static_cast<int64_t>(tabs_.cmMembers.size());
    uint16_t presence = 0;
    for (const Member& member : members) {
        AsnCmMemberInfo row;
        row.descIndex = member.type;
        row.flags = member.flags;
        // Presence bits count up only over optional members. For example, optional, mandatory,
        // optional gives 0, kNoPresenceBit, 1.
        row.presenceBit = (member.flags & kMemberOptional) ? presence++ : kNoPresenceBit;
        row.openTypeKey = member.openTypeKey;
        row.name.offset = tabs_.AddPoolText(member.name);
        row.tag = member.tag;
        row.defaultText = member.defaultText;
        tabs_.cmMembers.push_back(row);
    }
    return index;
}

size_t TabsBuilder::Sequence(const std::string& name, const std::vector<Member>& members, unsigned extCount,
                             bool extensible)
{
    size_t index = WithMembers(name, kAsnSequence, members);
    AsnTypeInfo& type = tabs_.types[index];
    type.flags = extensible ? kDescExtensible : 0;
    type.extCount = static_cast<uint8_t>(extCount);
    unsigned rootOptional = 0;
    // The last extCount members count as extensions, and only the root members before them are
    // counted. Writing the test as i + extCount < size means an extCount larger than the member
    // list makes the loop run zero times instead of underflowing.
    for (size_t i = 0; i + extCount < members.size(); i++) {
        rootOptional += (members[i].flags & kMemberOptional) != 0;
    }
    // The int8_t cast wraps counts above 127.
    type.unionA = static_cast<int8_t>(rootOptional);
    SetFunctions(type, IsPer() && extensible ? "SequenceExt" : "Sequence");
    return index;
}

size_t TabsBuilder::Choice(const std::string& name, const std::vector<Member>& members, unsigned extCount)
{
    size_t index = WithMembers(name, kAsnChoice, members);
    AsnTypeInfo& type = tabs_.types[index];
    // Example: 3 alternatives with extCount 1 give root 2, unionA 2 and ub 1, the highest root
    // alternative index.
    unsigned root = static_cast<unsigned>(members.size()) - extCount;
    type.flags = extCount != 0 ? kDescExtensible : 0;
    type.extCount = static_cast<uint8_t>(extCount);
    type.unionA = static_cast<int8_t>(root);
    type.ub = root - 1;
    // CHOICE alternatives carry no presence bits, so the bits WithMembers gave optional members
    // are cleared.
    for (size_t i = 0; i < members.size(); i++) {
        tabs_.cmMembers[type.memberStart + i].presenceBit = kNoPresenceBit;
    }
    SetFunctions(type, IsPer() && extCount != 0 ? "ChoiceExt" : "Choice");
    return index;
}

size_t TabsBuilder::OpenType(const std::string& name, const std::vector<Member>& members)
{
    size_t index = WithMembers(name, kAsnOpenType, members);
    AsnTypeInfo& type = tabs_.types[index];
    type.unionA = static_cast<int8_t>(members.size());
    // The subtraction is done in int64_t, so an open type with no members gets ub -1.
    type.ub = static_cast<int64_t>(members.size()) - 1;
    SetFunctions(type, IsPer() ? "OpenTypeChoice" : "Choice");
    return index;
}

size_t TabsBuilder::SequenceOf(const std::string& name, size_t item, int64_t lb, int64_t ub, uint32_t capacity,
                               uint16_t flags)
{
    // A list has exactly one row, named item, with flags 0.
    Member row{"item", item};
    size_t index = WithMembers(name, kAsnSequenceOf, {row});
    AsnTypeInfo& type = tabs_.types[index];
    tabs_.cmMembers[type.memberStart].presenceBit = kNoPresenceBit;
    type.lb = lb;
    type.ub = ub;
    type.capacity = capacity;
    // Unlike ByteString, the bound flags come from the caller.
    type.flags = flags;
    SetFunctions(type, "List");
    return index;
}

size_t TabsBuilder::Alias(const std::string& name, size_t target)
{
    // AllocDesc is called directly because every field is replaced by the copy below. The copy is
    // taken by value before the alias slot is written.
    size_t index = tabs_.AllocDesc(name, method_).index;
    AsnTypeInfo copy = tabs_.types[target];
    AsnTypeInfo& alias = tabs_.types[index];
    // Only the index and name stay the alias's own. Everything else, including the tag, comes from
    // the target. Tag can be called on the alias afterwards to give it its own tag.
    copy.index = alias.index;
    copy.name = alias.name;
    copy.aliasOf = static_cast<int64_t>(target);
    // structIndex always points at the first non-alias record in a chain. For example, with B ::=
    // C at index 0 and A ::= B, both get structIndex 0, which is why all three golden descriptors
    // use sizeof(C).
    copy.structIndex = tabs_.types[target].structIndex == -1 ? static_cast<int64_t>(target)
                                                              : tabs_.types[target].structIndex;
    alias = copy;
    return index;
}

void TabsBuilder::Tag(size_t type, int64_t number, uint32_t tagClass, uint32_t mode)
{
    LocalTag& tag = tabs_.types[type].tag;
    tag.number = number;
    tag.tagClass = tagClass;
    tag.mode = mode;
    // The number and class are always marked present, but the mode is marked present only when it
    // is nonzero.
    tag.hasNumber = tag.hasClass = true;
    tag.hasMode = mode != 0;
}

std::unique_ptr<CodecTabs> MakeFixture(const Fixture& fixture)
{
    // The options go into ConfigInfo before the CodecTabs is constructed, and UpdateAddrs runs
    // only after build has appended every record.
    ApplyOptions(fixture.options);
    auto tabs = std::make_unique<CodecTabs>(fixture.name);
    fixture.build(*tabs);
    tabs->UpdateAddrs();
    return tabs;
}
