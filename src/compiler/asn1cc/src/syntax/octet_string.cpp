// OCTET STRING: sized descriptor; values in hex, in binary or CONTAINING.
#include "syntax/string_types.h"

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// descIndex holds the all-ones sentinel until the descriptor is complete. Fixed-size bounds select
// the PER "Eq" codecs, while BER and XER use the same codecs either way.
Ret OctetString::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                          unsigned long& descIndex, LTag* tag)
{
    SubtypeBoundInfo bounds;
    unsigned long index = 0;
    descIndex = static_cast<unsigned long>(-1);
    Ret r = AllocSizedDesc(tabs, constrain, ctx, mctx, tag, kAsnOString, false, bounds, index);
    if (r != RET_OK) {
        return r;
    }
    bool fixed = IsFixedSize(bounds);
    const CodecNames names = {fixed ? "AsnPerEncodeOctStringEq" : "AsnPerEncodeOctString",
                              fixed ? "AsnPerDecodeOctStringEq" : "AsnPerDecodeOctString",
                              "AsnBerEncodeOctString", "AsnBerDecodeOctString",
                              "AsnXerEncodeOctString", "AsnXerDecodeOctString"};
    SetCodecNames(tabs.types[index], ctx.method, names);
    descIndex = index;
    return RET_OK;
}

Ret OctetString::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    // Three forms are accepted: a bstring (parsed as BIT STRING, then sized in bytes), a value
    // reference (kept as text), and an hstring (decoded to raw bytes).
    std::unique_ptr<Token> value = ParseValueText(text, RULE_OctetStringValue);
    if (!value) {
        ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
        return RET_VALUE_PARSE_FAILED;
    }
    Tokens children(*value);
    Token form = children.Next();
    if (IsRule(form, RULE_BString)) {
        BitString bits;
        if (bits.AddValue(text, mctx, def) != RET_OK) {
            return RET_VALUE_PARSE_FAILED;
        }
        def.builtinName = BuiltinTypeName();
        // For n bits written as 'bits'B (n+3 characters), adding 4 and dividing by 8 rounds the
        // bits up to whole bytes. For example, '0101'B has 7 characters, and 11/8 gives 1.
        def.number = static_cast<int64_t>((text.size() + 4) / 8);
        return RET_OK;
    }
    if (IsRule(form, RULE_Value)) {
        def.kind = kValueReference;
        def.builtinName = BuiltinTypeName();
        def.text = text;
        return RET_OK;
    }
    if (IsRule(form, RULE_HString)) {
        // Drops the opening quote and the trailing quote plus H. For example, 'A1F0'H becomes
        // "A1F0", which decodes to bytes 0xA1 and 0xF0, with number set to 2.
        std::string hex = text.size() >= 3 ? text.substr(1, text.size() - 3) : std::string();
        std::string bytes;
        // An odd digit count is refused before the loop, because the loop reads digits in pairs.
        bool ok = hex.size() % 2 == 0;
        for (size_t i = 0; ok && i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]);
            int lo = HexDigit(hex[i + 1]);
            ok = hi >= 0 && lo >= 0;
            bytes.push_back(static_cast<char>((hi << 4) | (lo & 0xF)));
        }
        if (ok) {
            def.text = bytes;
            def.kind = kValueString;
            def.builtinName = BuiltinTypeName();
            def.number = static_cast<int64_t>(hex.size() / 2);
            return RET_OK;
        }
    }
    ASN_LOG(RET_VALUE_PARSE_FAILED, "Failed to parse %s", text.c_str());
    return RET_VALUE_PARSE_FAILED;
}
