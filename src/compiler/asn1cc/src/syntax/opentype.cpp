// Open types: one member per object of the constraining set that names a
// type, selected at run time by the key value.
#include <cctype>

#include "syntax/class_field.h"
#include "syntax/object.h"
#include "syntax/type_assign.h"

namespace {

constexpr size_t kMaxOpenTypeMembers = 255;

// OR with 0x20 maps an ASCII uppercase letter to lowercase and leaves lowercase letters unchanged.
// For example, "Integer" becomes "integer".
std::string LowerFirst(std::string s)
{
    if (!s.empty()) {
        s[0] = static_cast<char>(s[0] | 0x20);
    }
    return s;
}

// The type named by a setting such as "OCTET STRING (CONTAINING T)": the
// CONTAINING clause says what the octets hold, not the member's type.
std::string WithoutContaining(const std::string& text)
{
    // "OCTET STRING (CONTAINING T)" is cut at the last '(' before CONTAINING and trimmed, giving
    // "OCTET STRING". Without a '(', the cut is made at CONTAINING itself.
    size_t p = text.find("CONTAINING");
    if (p == std::string::npos) {
        return text;
    }
    size_t open = text.rfind('(', p);
    std::string head = text.substr(0, open == std::string::npos ? p : open);
    size_t end = head.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : head.substr(0, end + 1);
}

}  // namespace

// Whitespace is dropped, each word starts uppercase and the rest is lowercase. For example, "OCTET
// STRING" becomes "OctetString" and "INTEGER" becomes "Integer".
std::string CapitalizeKeyword(const std::string& keyword)
{
    std::string out;
    bool start = true;
    for (char c : keyword) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            start = true;
            continue;
        }
        out += static_cast<char>(start ? std::toupper(static_cast<unsigned char>(c))
                                       : std::tolower(static_cast<unsigned char>(c)));
        start = false;
    }
    return out;
}

// PER has its own open-type choice codecs, while BER and XER reuse the plain CHOICE codecs.
void OpenType::SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const
{
    static const CodecNames names = {"AsnPerEncodeOpenTypeChoice", "AsnPerDecodeOpenTypeChoice",
                                     "AsnBerEncodeChoice", "AsnBerDecodeChoice",
                                     "AsnXerEncodeChoice", "AsnXerDecodeChoice"};
    SetCodecNames(desc, ctx.method, names);
}

// Each pair is one object's key value and type text. The key is evaluated before objects without a
// type are skipped, so a bad key fails even there. Keys that repeat are rejected, so each key
// selects exactly one member.
Ret OpenType::GetMembers(ModCtx& mctx, std::vector<std::pair<ValueAssign, std::string>>& pairs)
{
    for (auto& [key, typeText] : pairs) {
        long value = 0;
        Ret r = key.GetValue(mctx, value);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to get key value of open type: %s", key.name.c_str());
            return r;
        }
        if (typeText == ClassAssign::NO_CLASS_FIELD_VALUE) {
            continue;
        }
        // Keys are stored in 32 bits and the all-ones value marks "no key":
        // refuse what would truncate or clash instead of selecting wrongly.
        if (value < 0 || static_cast<unsigned long>(value) >= kNoOpenTypeKey) {
            ASN_LOG(RET_IO_ERROR, "Open type key %ld is outside 0..%u", value, static_cast<unsigned>(kNoOpenTypeKey - 1));
            return RET_IO_ERROR;
        }
        for (const auto& member : members) {
            if (member.first == value) {
                ASN_LOG(RET_IO_ERROR, "Open type key %ld selects two types", value);
                return RET_IO_ERROR;
            }
        }
        members.emplace_back(value, WithoutContaining(typeText));
    }
    return RET_OK;
}

// Needs a table constraint to supply the alternatives. members is cleared so that each call starts
// fresh. descIndex is set only after the member count passes the limit. For n members, ub is n-1,
// so zero members give -1.
Ret OpenType::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                       unsigned long& descIndex, LTag* tag)
{
    descIndex = static_cast<unsigned long>(-1);
    if (!constrain.table) {
        ASN_LOG(RET_IO_ERROR, "OpenType %s without constrain", ctx.name.c_str());
        return RET_IO_ERROR;
    }
    unsigned long index = AllocTaggedDesc(tabs, ctx, tag, kAsnOpenType).index;
    members.clear();
    Ret r = GetMembers(mctx, constrain.table->alternatives);
    if (r != RET_OK) {
        return r;
    }
    size_t n = members.size();
    if (n > kMaxOpenTypeMembers) {
        ASN_LOG(RET_MEMBER_TABLE_ERROR, "OpenType %s member count(%zu) exceeds the maximum(%zu)", ctx.name.c_str(), n,
                kMaxOpenTypeMembers);
        return RET_MEMBER_TABLE_ERROR;
    }
    AsnTypeInfo& desc = tabs.types[index];
    desc.memberCount = static_cast<uint32_t>(n);
    desc.unionA = static_cast<int8_t>(n);
    desc.ub = static_cast<int64_t>(n) - 1;
    descIndex = index;
    SetCodecHookFunc(desc, ctx);
    // The codec hooks are set on the descriptor before its member rows are built.
    return MakeMembers(tabs, constrain, ctx, mctx, index, tag);
}

// The rows are reserved as one contiguous block starting at memberStart before any member type is
// converted. Nested conversions may append their own rows after this block, which is why the row
// reference is taken only after each nested call.
Ret OpenType::MakeMembers(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                          unsigned long descIdx, LTag* tag)
{
    size_t first = tabs.cmMembers.size();
    tabs.cmMembers.resize(first + members.size());
    tabs.types[descIdx].memberStart = static_cast<int64_t>(first);
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string& typeText = members[i].second;
        std::string memberName;
        unsigned long index = 0;
        Ret r = RET_OK;
        // A name with a type assignment is converted through that assignment. Otherwise the text
        // must be a builtin keyword.
        if (TypeAssign* assigned = mctx.GetType(typeText)) {
            memberName = typeText;
            r = assigned->IntoTabs(tabs, constrain, ctx, mctx, index);
        } else {
            std::unique_ptr<Builtin> builtin = Builtin::createInstance(typeText);
            if (!builtin) {
                ASN_LOG(RET_NOT_FOUND, "Type %s not found.", typeText.c_str());
                return RET_NOT_FOUND;
            }
            memberName = CapitalizeKeyword(typeText);
            // A builtin member is named after its owner, for example "Msg::Integer" for INTEGER
            // under Msg.
            TraverseCtx member{ctx.name + "::" + memberName, ctx.method, ctx.isMember};
            // Two objects naming the same keyword share one descriptor: a
            // second one of the same name would clash in the index header.
            auto known = tabs.typeIndex.find(member.name);
            if (known != tabs.typeIndex.end()) {
                index = static_cast<unsigned long>(known->second);
            } else {
                // The open type's own tag is explicit: the value inside
                // keeps its universal tag, as a named alternative does.
                r = builtin->IntoTabs(tabs, constrain, member, mctx, index, nullptr);
            }
        }
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to assigned type: %s", typeText.c_str());
            return r;
        }
        // The pool name matches the child valueName that AddValue builds. For example, "Integer"
        // is stored as "integer".
        int64_t nameOffset = tabs.AddPoolText(LowerFirst(memberName));
        AsnCmMemberInfo& row = tabs.cmMembers[first + i];
        row.descIndex = index;
        row.presenceBit = kNoPresenceBit;
        // The key fits in 32 bits because GetMembers refused anything at or above kNoOpenTypeKey.
        row.openTypeKey = static_cast<uint32_t>(members[i].first);
        row.name.offset = nameOffset;
    }
    return RET_OK;
}

// text must name a value. Its trimmed type name, with a builtin keyword capitalized and then
// lowered first, becomes the child's valueName. For example, an INTEGER value gets the child name
// "integer", matching the member name written by MakeMembers.
Ret OpenType::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    ValueAssign* value = mctx.GetValue(text);
    if (value == nullptr) {
        ASN_LOG(RET_GRAMMAR_ERROR, "Value %s not found", text.c_str());
        return RET_GRAMMAR_ERROR;
    }
    std::string typeName = value->GetTypeName();
    if (typeName.empty()) {
        return RET_IO_ERROR;
    }
    size_t b = typeName.find_first_not_of(" \t\r\n\f\v");
    size_t e = typeName.find_last_not_of(" \t\r\n\f\v");
    typeName = typeName.substr(b, e - b + 1);
    if (Builtin::isBuiltinType(typeName)) {
        typeName = CapitalizeKeyword(typeName);
    }
    ValueDef child;
    child.valueName = LowerFirst(typeName);
    Ret r = value->AddValue(mctx, child);
    if (r != RET_OK) {
        return r;
    }
    def.kind = kValueComplex;
    def.builtinName = BuiltinTypeName();
    def.children.push_back(child);
    return RET_OK;
}
