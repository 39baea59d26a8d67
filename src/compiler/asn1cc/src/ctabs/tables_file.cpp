// codec_tables.c: default values, member rows, name values, descriptors and
// the module's thread-local context, as positional C initialisers.
#include <cstdlib>

#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "table_text.h"
#include "table_writers.h"

namespace ctabs {
namespace {

// (parent C type, member designator) of each common member row.
using Designator = std::pair<std::string, std::string>;

// Picks which encoder and decoder headers are included. APER and UPER share the per pair; DER, BER
// and unknown methods use the ber pair.
const char* RuleWord(int32_t method)
{
    switch (method) {
        case ASN_METHOD_APER:
        case ASN_METHOD_UPER:
            return "per";
        case ASN_METHOD_XER:
            return "xer";
        default:
            return "ber";
    }
}

// This is the rule constant placed in the thread-local context; an unknown method writes ASN_BER.
const char* RuleName(int32_t method)
{
    switch (method) {
        case ASN_METHOD_APER:
            return "ASN_APER";
        case ASN_METHOD_UPER:
            return "ASN_UPER";
        case ASN_METHOD_DER:
            return "ASN_DER";
        case ASN_METHOD_XER:
            return "ASN_XER";
        default:
            return "ASN_BER";
    }
}

void AddHeadLines(const CodecTabs& tabs, std::string& text)
{
    std::string rule = RuleWord(tabs.config->method);
    text += "#include \"asn_codec_types.h\"\n#include \"asn_" + rule + "_enc.h\"\n#include \"asn_" + rule +
            "_dec.h\"\n";
    // The includes use the same prefix that OutFiles puts on each written file name, so they name
    // the files actually written.
    std::string prefix = tabs.config->prefix ? tabs.FilePrefix() + "_" : "";
    text += "#include \"" + prefix + "codec_interfaces.h\"\n#include \"" + prefix + "codec_index.h\"\n\n";
}

// Builds one (parent C type, field) pair per cmMembers row for offsetof. CHOICE and open-type
// members point at union u, SEQUENCE OF members at item, and all others at their camelCase field.
// Alias types are skipped. Rows that no type claims stay as empty pairs, and a block running past
// the table end stops at the end.
std::vector<Designator> MemberDesignators(const CodecTabs& tabs)
{
    std::vector<Designator> designators(tabs.cmMembers.size());
    for (const AsnTypeInfo& type : tabs.types) {
        if (type.memberCount == 0 || type.aliasOf != -1 || type.memberStart < 0) {
            continue;
        }
        for (uint32_t p = 0; p < type.memberCount; p++) {
            size_t row = static_cast<size_t>(type.memberStart) + p;
            if (row >= designators.size()) {
                break;
            }
            std::string designator;
            if (type.asnType == kAsnChoice || type.asnType == kAsnOpenType) {
                designator = "u";
            } else if (type.asnType == kAsnSequenceOf) {
                designator = "item";
            } else {
                designator = StrToCamelCase(TextOrEmpty(tabs.cmMembers[row].name.str));
            }
            designators[row] = {type.cTypeName, designator};
        }
    }
    return designators;
}

std::string DefaultPointer(const CodecTabs& tabs, int64_t defaultIndex)
{
    // A negative index writes NULL. Otherwise it is a pointer into the defaults table; for
    // example, index 3 gives g_<stem>DefaultValues + 3.
    return defaultIndex < 0 ? "NULL" : "g_" + tabs.stem + "DefaultValues + " + std::to_string(defaultIndex);
}

void AddBerMemberRow(const CodecTabs& tabs, const AsnBerMemberInfo& row, std::string& text)
{
    text += kRowIndent;
    text += "g_" + tabs.stem + "Descs + " + std::to_string(row.descIndex) + ", offsetof(" + row.parentTypeName +
            ", " + row.offsetPath + "), " + std::to_string(row.position) + ", " + std::to_string(row.flags) +
            ", " + std::to_string(row.presenceBit) + ",\n";
    text += kRowIndent;
    AddTagInfo(text, row.tag);
    // The tag and default pointer go on the row's second line, and the trailing "{ 0 }" zero-fills
    // the remaining fields.
    text += ", " + DefaultPointer(tabs, row.defaultIndex) + ", { 0 }\n";
}

void AddCmMemberRow(const CodecTabs& tabs, const AsnCmMemberInfo& row, const Designator& designator,
                    std::string& text)
{
    std::string name = TextOrEmpty(row.name.str);
    text += kRowIndent;
    text += "g_" + tabs.stem + "Descs + " + std::to_string(row.descIndex) + ", " + std::to_string(row.flags) + ", " +
            std::to_string(row.presenceBit) + ", " +
            (row.openTypeKey == kNoOpenTypeKey ? std::string("UINT32_MAX") : std::to_string(row.openTypeKey)) +
            ", offsetof(" + designator.first + ", " + designator.second + "), { \"" + name + "\", " +
            std::to_string(name.size()) + " }, " + DefaultPointer(tabs, row.defaultIndex) + ", { 0 }\n";
}

std::string UnionPart(const AsnTypeInfo& type)
{
    // unionA is written as an unsigned byte, except for INTEGER. There its signed width code is
    // written as an absolute value, so -4 gives 4; signedness is carried separately by the
    // isUnsigned field.
    std::string a = std::to_string(static_cast<uint8_t>(type.unionA));
    std::string b = std::to_string(type.unionB);
    switch (type.asnType) {
        case kAsnCString:
        case kAsnOString:
        case kAsnBString:
            return ".vstr = { " + a + ", " + b + " }";
        case kAsnEnumerated:
            return ".venum = { " + a + ", " + b + " }";
        case kAsnInteger:
            return ".vint = { " + std::to_string(std::abs(static_cast<int>(type.unionA))) + ", " + b + " }";
        case kAsnSequence:
            return ".vstru = { " + a + " }";
        case kAsnChoice:
        case kAsnOpenType:
            return ".vchoice = { " + a + " }";
        default:
            return ".vdefault = 0";
    }
}

// AddMemInfo: where the descriptor's member block starts, if it has one.
std::string MemberPart(const CodecTabs& tabs, const AsnTypeInfo& type)
{
    // A memberStart of -1 or a zero member count gives no member pointer.
    if (type.memberStart == -1 || type.memberCount == 0) {
        return ".noMember = NULL";
    }
    std::string start = std::to_string(type.memberStart);
    // The pointer goes into whichever member table is written: the BER rows when any exist, the
    // common rows otherwise. This matches the choice made in AsnCCTables.
    return tabs.berMembers.empty() ? ".cm = g_" + tabs.stem + "CmMembers + " + start
                                   : ".ber = g_" + tabs.stem + "BerMembers + " + start;
}

std::string FunctionName(const char* name) { return name != nullptr ? name : "NULL"; }

void AddDescRow(const CodecTabs& tabs, const AsnTypeInfo& type, std::string& text)
{
    text += kRowIndent;
    text += std::to_string(type.index) + ", " + std::to_string(type.flags) + ", " + std::to_string(type.capacity) +
            ", " + std::to_string(type.memberCount) + ", { " + UnionPart(type) + " }, " +
            std::to_string(type.extCount) + ", 0, sizeof(" + type.cTypeName + "),\n";
    text += kRowIndent;
    text += "{ " + MemberPart(tabs, type) + " }, { " + Int64Literal(type.lb) + ", " + Int64Literal(type.ub) + ", " +
            (type.isUnsigned ? "true" : "false") + ", { 0 } },\n";
    text += kRowIndent;
    AddTagInfo(text, type.tag);
    text += ",\n";
    std::string name = TextOrEmpty(type.name.str);
    text += kRowIndent;
    text += std::string(AsnTypeName(type.asnType)) + ", { \"" + name + "\", " + std::to_string(name.size()) + " }, ";
    // nameValueStart and nameValueCount are filled by GenerateCCGNameValues. That is why
    // AsnCCTables calls it before the descriptor table.
    text += type.nameValueCount != 0 ? "{ g_" + tabs.stem + "NameValues + " + std::to_string(type.nameValueStart) +
                                           ", " + std::to_string(type.nameValueCount) + " },\n"
                                     : "{ NULL, 0 },\n";
    text += kRowIndent;
    text += FunctionName(type.encodeFn) + ", " + FunctionName(type.decodeFn) + ", { 0 }\n";
}

// One table: its frame, then every row between "    {" and "    },".
template <class Row, class WriteRow>
void AddTable(const CodecTabs& tabs, const char* kind, const std::vector<Row>& rows, WriteRow writeRow,
              std::string& text)
{
    // The row type is AsnDesc for "Desc" and Asn<kind>Desc otherwise. For example, "CmMember"
    // declares AsnCmMemberDesc g_<stem>CmMembers[n].
    std::string typeName = std::string("Asn") + kind + (std::string(kind) == "Desc" ? "" : "Desc");
    text += typeName + " g_" + tabs.stem + kind + "s[" + std::to_string(rows.size()) + "] = {\n";
    for (size_t i = 0; i < rows.size(); i++) {
        text += "    {\n";
        writeRow(i, rows[i]);
        text += "    },\n";
    }
    text += "};\n\n";
}

}  // namespace
}  // namespace ctabs

using namespace ctabs;

Ret CodecTabs::AsnCCTables(GeneratedFiles& files)
{
    std::string text;
    AddFileHeader(text);
    AddHeadLines(*this, text);
    std::vector<Designator> designators = MemberDesignators(*this);

    // Default values come first because they fill the defaultIndex fields read by the member rows
    // and may clear DEFAULT bits. If they are refused, no file is added.
    Ret ret = GenerateCCGDefValues(*this, text);
    if (ret != RET_OK) {
        return ret;
    }
    // Only one member table is written, and the BER rows win when both tables are filled.
    if (!berMembers.empty()) {
        AddTable(*this, "BerMember", berMembers,
                 [&](size_t, const AsnBerMemberInfo& row) { AddBerMemberRow(*this, row, text); }, text);
    } else if (!cmMembers.empty()) {
        AddTable(*this, "CmMember", cmMembers,
                 [&](size_t i, const AsnCmMemberInfo& row) { AddCmMemberRow(*this, row, designators[i], text); },
                 text);
    }
    // The name values must come before the descriptor table, whose rows point into them.
    GenerateCCGNameValues(*this, text);
    AddTable(*this, "Desc", types, [&](size_t, const AsnTypeInfo& row) { AddDescRow(*this, row, text); }, text);

    // Each thread gets its own context. The flag after the rule constant is the negation of
    // staticArray, so it is true when values hold pointers.
    text += "__thread AsnCtx g_" + stem + "Ctx = { NULL, ASN1_SUCC, " + RuleName(config->method) + ", 0, " +
            (config->staticArray ? "false" : "true") + ", 0, NULL, 0, 0, { 0 } };\n";
    files.emplace_back("codec_tables.c", std::move(text));
    return RET_OK;
}
