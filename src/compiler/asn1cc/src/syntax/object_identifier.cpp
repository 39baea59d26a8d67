// OBJECT IDENTIFIER: arc-name tables and value conversion.
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "syntax/simple_types.h"

namespace {

// Codec function names in pairs: PER encode and decode, then BER, then XER.
const CodecNames kOidNames = {"AsnPerEncodeObjectIdentifier", "AsnPerDecodeObjectIdentifier",
                              "AsnBerEncodeObjectIdentifier", "AsnBerDecodeObjectIdentifier",
                              "AsnXerEncodeObjectIdentifier", "AsnXerDecodeObjectIdentifier"};

// A whole decimal arc below 2^32. Arcs are 32-bit in the generated values,
// so a larger number or trailing garbage is refused rather than wrapped.
bool ParseArc(const std::string& digits, uint32_t& arc)
{
    // strtoull would also accept a leading sign or whitespace, such as "-1", so the first byte
    // must be a digit. "4294967296" fails the UINT32_MAX test, and "12x" fails because stop points
    // at 'x'.
    if (digits.empty() || digits[0] < '0' || digits[0] > '9') {
        return false;
    }
    errno = 0;
    char* stop = nullptr;
    unsigned long long v = strtoull(digits.c_str(), &stop, 10);
    if (errno == ERANGE || *stop != '\0' || v > UINT32_MAX) {
        return false;
    }
    arc = static_cast<uint32_t>(v);
    return true;
}

}  // namespace

// Table 0 names the first arc. Table 1 names second arcs under itu-t, and table 2 names second
// arcs under iso and joint-iso-itu-t.
void ObjectIdentifier::SetObjIdValMaps()
{
    names.assign(3, {});
    names[0] = {{"itu-t", 0}, {"ccitt", 0}, {"iso", 1}, {"joint-iso-itu-t", 2}, {"joint-iso-ccitt", 2}};
    names[1] = {{"recommendation", 0}, {"question", 1}, {"administration", 2}, {"network-operator", 3},
                {"identified-organization", 4}, {"r-recommendation", 5}, {"data", 9}};
    names[2] = {{"standard", 0}, {"registration-authority", 1}, {"member-body", 2},
                {"identified-organization", 3}};
}

bool ObjectIdentifier::FindObjIdVal(unsigned int level, const std::string& name, unsigned int& arc) const
{
    size_t table = 0;
    if (level == 0) {
        table = 0;
    } else if (level == 1) {
        // The second-arc table depends on the first arc already parsed. For "{iso member-body
        // ...}", iso gives 1, so member-body is looked up in table 2 and gives 2.
        table = (!arcs.empty() && arcs[0] == 0) ? 1 : 2;
    } else {
        // Names past the second arc are never looked up, so they need a number in parentheses.
        return false;
    }
    auto it = names[table].find(name);
    if (it == names[table].end()) {
        return false;
    }
    arc = it->second;
    return true;
}

Ret ObjectIdentifier::ParseObjIdVal(std::string& text)
{
    // "{0 0}" has five characters. Four or fewer cannot hold braces and two arcs.
    if (text.size() <= 4) {
        ASN_LOG(RET_BAD_OBJECT_IDENTIFIER, "Invalid object identifier: %s", text.c_str());
        return RET_BAD_OBJECT_IDENTIFIER;
    }
    // Strips the braces, and writes the result back into the caller's string.
    text = text.substr(1, text.size() - 2);
    std::istringstream words(text);
    std::string word;
    for (unsigned int i = 0; words >> word; ++i) {
        unsigned int arc = 0;
        bool ok = FindObjIdVal(i, word, arc);
        if (!ok) {
            std::string digits = word;
            size_t open = word.find('(');
            // A word starting with a digit is parsed whole. Otherwise only name(number), with ')'
            // as the last byte, is read: "foo(12)" gives "12", while "foo" or "foo(12)x" leave
            // digits empty and fail.
            if (word[0] < '0' || word[0] > '9') {
                size_t close = open == std::string::npos ? open : word.find(')', open);
                // name(number): exactly the number between the parentheses.
                digits = (close == std::string::npos || close + 1 != word.size())
                    ? std::string() : word.substr(open + 1, close - open - 1);
            }
            uint32_t value = 0;
            ok = ParseArc(digits, value);
            arc = value;
        }
        if (!ok) {
            ASN_LOG(RET_BAD_OBJECT_IDENTIFIER, "Invalid object identifier: %s", text.c_str());
            return RET_BAD_OBJECT_IDENTIFIER;
        }
        arcs.push_back(arc);
    }
    // These checks run on the arcs once the whole value has been read.
    if (arcs.size() < 2) {
        ASN_LOG(RET_BAD_OBJECT_IDENTIFIER, "Object identifier value shall contain at least two components");
        return RET_BAD_OBJECT_IDENTIFIER;
    }
    if (arcs[0] >= 3) {
        ASN_LOG(RET_BAD_OBJECT_IDENTIFIER, "The first object identifier value shall be 0, 1 or 2");
        return RET_BAD_OBJECT_IDENTIFIER;
    }
    if (arcs[0] <= 1 && arcs[1] > 39) {
        ASN_LOG(RET_BAD_OBJECT_IDENTIFIER,
                "If the first object identifier value is 0 or 1, the second value shall be less than 40");
        return RET_BAD_OBJECT_IDENTIFIER;
    }
    return RET_OK;
}

// arcs serves as scratch space and is emptied before and after. Each arc becomes a child ValueDef
// carrying its number, so "{1 2 840}" yields three children: 1, 2 and 840.
Ret ObjectIdentifier::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    (void)mctx;
    arcs.clear();
    Ret r = ParseObjIdVal(text);
    if (r != RET_OK) {
        arcs.clear();
        return r;
    }
    for (uint32_t arc : arcs) {
        ValueDef child;
        child.number = arc;
        def.children.push_back(std::move(child));
    }
    arcs.clear();
    def.builtinName = BuiltinTypeName();
    def.kind = kValueOid;
    return RET_OK;
}

void ObjectIdentifier::SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const
{
    SetCodecNames(desc, ctx.method, kOidNames);
}

Ret ObjectIdentifier::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                               unsigned long& descIndex, LTag* tag)
{
    (void)constrain;
    (void)mctx;
    return AllocSimpleDesc(tabs, ctx, tag, kAsnObjectIdentifier, kOidNames, descIndex);
}
