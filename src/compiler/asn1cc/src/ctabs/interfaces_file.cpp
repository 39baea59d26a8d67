// codec_interfaces.h: the packed C type of every descriptor, in dependency
// order. These declarations are the value format the runtime reads and
// writes through sizeof and offsetof.
#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "ctabs_log.h"
#include "table_text.h"

using namespace ctabs;

namespace {

// Struct fields are indented by one kIndent; union fields inside a CHOICE are indented by two.
const char kIndent[] = "    ";

// The inline array of a static-array value, or the pointer to its elements.
std::string ItemPart(bool staticArray, uint64_t capacity)
{
    // Static arrays embed the elements, so capacity becomes the array length; for example,
    // capacity 32 gives " item[32];". Otherwise only a pointer is declared.
    return staticArray ? " item[" + std::to_string(capacity) + "];\n" : " *item;\n";
}

// Presence-bit field of an OPTIONAL or DEFAULT member: my-field -> bitMyFieldPresent.
std::string PresenceName(const std::string& identifier)
{
    // The name is PascalCased first. The first character then has bit 0x20 cleared, which raises
    // an ASCII lowercase letter; for example, "my-field" gives "MyField" and then
    // "bitMyFieldPresent".
    std::string pascal = StrToPascalCase(identifier);
    if (!pascal.empty()) {
        pascal[0] = static_cast<char>(pascal[0] & ~0x20);
    }
    return "bit" + pascal + "Present";
}

// The width code comes from unionA. A positive byte count means unsigned and a negative one means
// signed. Any other code, -8 included, falls to int64_t.
const char* IntegerCType(int8_t width)
{
    switch (width) {
        case 1: return "uint8_t";
        case 2: return "uint16_t";
        case 4: return "uint32_t";
        case 8: return "uint64_t";
        case -1: return "int8_t";
        case -2: return "int16_t";
        case -4: return "int32_t";
        default: return "int64_t";
    }
}

// The argument is the configured enum size in bytes. 1 and 2 pick matching widths; any other value
// gives uint32_t.
const char* UnsignedCType(uint64_t bytes)
{
    return bytes == 1 ? "uint8_t" : bytes == 2 ? "uint16_t" : "uint32_t";
}

}  // namespace

namespace ctabs {

// The per-kind declaration writers; each appends one declaration that ends
// with a blank line.
class TypeWriter {
public:
    // staticArray is read once here, so every declaration written by this writer agrees on inline
    // arrays versus pointers.
    explicit TypeWriter(CodecTabs& tabs) : tabs_(tabs), staticArray_(tabs.config->staticArray) {}

    // An alias is written as an alias whatever its ASN.1 kind is. Kinds not listed in the switch
    // append nothing.
    void Write(unsigned long index, std::string& out)
    {
        const AsnTypeInfo& type = tabs_.types[index];
        if (type.aliasOf != -1) {
            return Alias(type, out);
        }
        switch (type.asnType) {
            case kAsnNull:
            case kAsnBoolean:
                // NULL and BOOLEAN both take a one-byte value.
                return Scalar(type, "uint8_t", out);
            case kAsnReal:
                return Scalar(type, "double", out);
            case kAsnInteger:
                return Scalar(type, IntegerCType(type.unionA), out);
            case kAsnCString:
                return CharString(type, out);
            case kAsnOString:
            case kAsnBString:
                return BitOrOctetString(type, out);
            case kAsnEnumerated:
                return Enumerated(type, out);
            case kAsnChoice:
            case kAsnOpenType:
                return Choice(type, out);
            case kAsnSetOf:
            case kAsnSequenceOf:
                return SequenceOf(type, out);
            case kAsnSequence:
                return Sequence(type, out);
            case kAsnObjectIdentifier:
                return ObjectIdentifier(type, out);
            default:
                return;
        }
    }

private:
    // memberStart is the first row of this type's block in cmMembers. Callers keep i below
    // MemberCount.
    const AsnCmMemberInfo& Member(const AsnTypeInfo& type, uint32_t i) const
    {
        return tabs_.cmMembers[static_cast<size_t>(type.memberStart) + i];
    }
    const std::string& MemberCType(const AsnCmMemberInfo& member) const
    {
        return tabs_.types[member.descIndex].cTypeName;
    }
    static std::string MemberName(const AsnCmMemberInfo& member) { return TextOrEmpty(member.name.str); }
    // A negative memberStart means the type has no member block, so the count reads as zero
    // whatever memberCount holds.
    uint32_t MemberCount(const AsnTypeInfo& type) const { return type.memberStart < 0 ? 0 : type.memberCount; }

    static void Scalar(const AsnTypeInfo& type, const char* cType, std::string& out)
    {
        out += std::string("typedef ") + cType + " " + type.cTypeName + ";\n\n";
    }

    void CharString(const AsnTypeInfo& type, std::string& out) const
    {
        out += std::string("typedef struct {\n") + kIndent + "uint16_t len;\n" + kIndent + "uint8_t" +
               ItemPart(staticArray_, type.capacity) + "} " + type.cTypeName + ";\n\n";
    }

    void BitOrOctetString(const AsnTypeInfo& type, std::string& out) const
    {
        out += "typedef struct {\n";
        // A nonzero unionB adds a 16-bit length field: bitCnt for BIT STRING, len for OCTET
        // STRING. When unionB is zero the struct holds only the bytes.
        if (type.unionB != 0) {
            out += std::string(kIndent) + "uint16_t " + (type.asnType == kAsnBString ? "bitCnt" : "len") + ";\n";
        }
        out += std::string(kIndent) + "uint8_t" + ItemPart(staticArray_, type.capacity) + "} " + type.cTypeName +
               ";\n\n";
    }

    void ObjectIdentifier(const AsnTypeInfo& type, std::string& out) const
    {
        // Arcs are uint32_t, and a static array always holds 64 of them whatever capacity says.
        out += std::string("typedef struct {\n    uint16_t cnt;\n    uint32_t ") +
               (staticArray_ ? "item[64];\n" : "*item;\n") + "} " + type.cTypeName + ";\n\n";
    }

    void SequenceOf(const AsnTypeInfo& type, std::string& out) const
    {
        // The element type is the C type of the first member row. With no member block, items fall
        // back to uint8_t.
        std::string itemType = MemberCount(type) != 0 ? MemberCType(Member(type, 0)) : "uint8_t";
        // The counter widens once capacity passes 65535; for example, capacity 70000 gives
        // uint32_t cnt.
        out += std::string("typedef struct {\n") + kIndent + (type.capacity <= 65535 ? "uint16_t" : "uint32_t") +
               " cnt;\n" + kIndent + itemType + ItemPart(staticArray_, type.capacity) + "} " + type.cTypeName +
               ";\n\n";
    }

    void Sequence(const AsnTypeInfo& type, std::string& out) const
    {
        out += "typedef struct {\n";
        uint32_t count = MemberCount(type);
        // An empty SEQUENCE still gets a one-byte field, so the struct has at least one member.
        if (count == 0) {
            out += std::string(kIndent) + "uint8_t spare;\n} " + type.cTypeName + ";\n\n";
            return;
        }
        unsigned presenceBits = 0;
        // First pass: each OPTIONAL member gets a one-bit flag, in member order, and all flags
        // come before any data field.
        for (uint32_t i = 0; i < count; i++) {
            const AsnCmMemberInfo& member = Member(type, i);
            if (member.flags & kMemberOptional) {
                out += std::string(kIndent) + "uint8_t " + PresenceName(MemberName(member)) + " : 1;\n";
                presenceBits++;
            }
        }
        // For example, 3 presence bits add an unnamed 5-bit field, while 8 bits add nothing.
        if (presenceBits % 8 != 0) {
            // Fills the last presence byte so the members start on a byte.
            out += std::string(kIndent) + "uint8_t : " + std::to_string(8 - presenceBits % 8) + ";\n";
        }
        // Second pass: every member, optional or not, becomes a camelCase field of its member
        // type.
        for (uint32_t i = 0; i < count; i++) {
            const AsnCmMemberInfo& member = Member(type, i);
            out += std::string(kIndent) + MemberCType(member) + " " + StrToCamelCase(MemberName(member)) + ";\n";
        }
        out += "} " + type.cTypeName + ";\n\n";
    }

    void Choice(const AsnTypeInfo& type, std::string& out) const
    {
        bool openType = type.asnType == kAsnOpenType;
        // Each alternative gets a macro named prefix_MEMBER, with the alternative's position as
        // its value. Open types append the key to both the macro and the union field; for example,
        // member "alt" with key 5 at position 0 gives MY_CHOICE_ALT_5 0 and field alt5.
        std::string prefix = StrToUpperSnakeCase(type.cTypeName);
        // choice holds the position of the chosen alternative, the same number the #define lines
        // below give it.
        out += std::string("typedef struct {\n") + kIndent + "uint8_t choice;\n";
        uint32_t count = MemberCount(type);
        for (uint32_t i = 0; i < count; i++) {
            const AsnCmMemberInfo& member = Member(type, i);
            out += "#define " + prefix + "_" + StrToUpperSnakeCase(MemberName(member));
            if (openType) {
                out += "_" + std::to_string(member.openTypeKey);
            }
            out += " " + std::to_string(i) + "\n";
        }
        out += std::string(kIndent) + "union {\n";
        for (uint32_t i = 0; i < count; i++) {
            const AsnCmMemberInfo& member = Member(type, i);
            out += std::string(kIndent) + kIndent + MemberCType(member) + " " + StrToCamelCase(MemberName(member));
            if (openType) {
                out += std::to_string(member.openTypeKey);
            }
            out += ";\n";
        }
        // An open type with no members still gets a placeholder, so the union is never empty.
        if (openType && count == 0) {
            out += std::string(kIndent) + kIndent + "uint8_t dummy;\n";
        }
        out += std::string(kIndent) + "} u;\n} " + type.cTypeName + ";\n\n";
    }

    void Enumerated(const AsnTypeInfo& type, std::string& out) const
    {
        std::vector<std::pair<std::string, std::string>> items;
        // GetEnumValue splits nameValueText into (name, number) pairs in item order.
        CodecTabs::GetEnumValue(type.nameValueText.str, items);
        std::string prefix = StrToUpperSnakeCase(type.cTypeName);
        // PER codes an item by its position; the other rules by its number.
        bool byPosition = type.method == ASN_METHOD_APER || type.method == ASN_METHOD_UPER;
        out += "typedef enum {\n";
        // For example, items red(5) and blue(9) give RED = 0 and BLUE = 1 under APER or UPER, but
        // RED = 5 and BLUE = 9 otherwise.
        for (size_t i = 0; i < items.size(); i++) {
            out += std::string(kIndent) + prefix + "_" + StrToUpperSnakeCase(items[i].first) + " = " +
                   (byPosition ? std::to_string(i) : items[i].second);
            if (i + 1 < items.size()) {
                out += ",\n";
            }
        }
        // An extensible ENUMERATED gets an _EXTENSION constant after the listed items; it has no
        // explicit value.
        if (type.flags & kDescExtConstraint) {
            out += std::string(",\n") + kIndent + prefix + "_EXTENSION";
        }
        // With enumSize 0, the C enum itself is the type. Otherwise the enum is renamed with a
        // U<bits> suffix and the type becomes a fixed-width unsigned integer; for example,
        // enumSize 2 gives FooU16 and "typedef uint16_t Foo".
        uint64_t enumSize = tabs_.config->enumSize;
        if (enumSize == 0) {
            out += "\n} " + type.cTypeName + ";\n\n";
        } else {
            out += "\n} " + type.cTypeName + "U" + std::to_string(8 * enumSize) + ";\n\n";
            out += std::string("typedef ") + UnsignedCType(enumSize) + " " + type.cTypeName + ";\n\n";
        }
    }

    void Alias(const AsnTypeInfo& type, std::string& out) const
    {
        // Both alias names are built from the ASN.1 names, not from cTypeName. The PascalCase stem
        // is prepended only when prefixing is on.
        std::string prefix = tabs_.config->prefix ? StrToPascalCase(tabs_.stem) : "";
        const AsnTypeInfo& target = tabs_.types[static_cast<size_t>(type.aliasOf)];
        out += "typedef " + prefix + StrToPascalCase(TextOrEmpty(target.name.str)) + " " + prefix +
               StrToPascalCase(TextOrEmpty(type.name.str)) + ";\n\n";
    }

    CodecTabs& tabs_;
    bool staticArray_;
};

}  // namespace ctabs

void CodecTabs::GetTypeContent(unsigned long index, std::string& out)
{
    // Each call builds a new writer, so it reads the current staticArray setting.
    TypeWriter(*this).Write(index, out);
}

Ret CodecTabs::AsnCCFullInterfaces(GeneratedFiles& files)
{
    std::vector<unsigned long> order;
    // GetOrder yields the descriptors in dependency order, so each member type is declared before
    // the types that use it. If it fails, no file is added.
    if (!GetOrder(order)) {
        return RET_LIMIT_EXCEEDED;
    }
    // With prefixing, the include guard carries the stem so that several modules' headers can be
    // included together.
    const std::string guard =
        config->prefix ? StrToUpperSnakeCase(stem) + "_CODEC_INTERFACE_H" : "CODEC_INTERFACE_H";
    std::string text;
    AddFileHeader(text);
    text += "#ifndef " + guard + "\n#define " + guard + "\n\n";
    if (usesMath) {
        text += "#include <math.h>\n";
    }
    text += "#include \"asn_codec_types.h\"\n\n";
    text += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    text += "#pragma pack(" + std::to_string(pack) + ")\n\n";
    TypeWriter writer(*this);
    for (unsigned long index : order) {
        writer.Write(index, text);
    }
    text += "#pragma pack()\n\n";
    text += "#ifdef __cplusplus\n}\n#endif\n\n";
    text += "#endif /* " + guard + " */\n";
    files.emplace_back("codec_interfaces.h", std::move(text));
    return RET_OK;
}

Ret CodecTabs::AsnCCFull(GeneratedFiles& files)
{
    // The index file is generated first, and the interfaces are generated only if that succeeds.
    Ret ret = AsnCCFullIndex(files);
    return ret != RET_OK ? ret : AsnCCFullInterfaces(files);
}
