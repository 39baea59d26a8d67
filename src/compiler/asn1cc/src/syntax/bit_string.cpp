// BIT STRING, and the sized-descriptor steps every string kind shares.
#include <cctype>
#include <string>

#include "syntax/string_types.h"

#include "peg_ctx/peg_ctx.h"

// Parses text against the single grammar rule with the given id; the null tracker means no
// recursion limit and no furthest-position record.
std::unique_ptr<Token> ParseValueText(std::string& text, uint32_t rule)
{
    return g_asnPegRules[rule].Parse(PegCtx(text), g_asnPegRules, nullptr);
}

// index and bounds are reset first, so a failure leaves index at the largest unsigned long. The
// descriptor is allocated, bounds are checked and stored, then the length-field choice and range
// flags are set; ProcExtSizeRoom reads those flags, so it must come last.
Ret AllocSizedDesc(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx, const LTag* tag,
                   uint32_t asnType, bool alwaysLengthField, SubtypeBoundInfo& bounds, unsigned long& index)
{
    index = static_cast<unsigned long>(-1);
    bounds = SubtypeBoundInfo();
    Ret r = constrain.AnalyzeBoundInfo(bounds, mctx);
    if (r != RET_OK) {
        return r;
    }
    AsnTypeInfo& desc = AllocTaggedDesc(tabs, ctx, tag, asnType);
    // Under APER or UPER a size with only an upper bound is treated as 0..ub.
    if ((ctx.method == ASN_METHOD_APER || ctx.method == ASN_METHOD_UPER) && !bounds.hasLb) {
        bounds.hasLb = true;
        bounds.lb = 0;
    }
    r = Builtin::ProcBoundary(bounds, desc);
    if (r != RET_OK) {
        return r;
    }
    bool extensible = constrain.subtype && constrain.subtype->extensible;
    // unionB is 0 for a fixed size unless the caller demands a length field, else 2.
    desc.unionB = (!alwaysLengthField && IsFixedSize(bounds)) ? 0 : 2;
    desc.flags = RangeFlags(extensible, bounds.hasLb, bounds.hasUb);
    Builtin::ProcExtSizeRoom(bounds, desc);
    index = desc.index;
    return RET_OK;
}

Ret BitString::FromToken(Token& bitStringType)
{
    Tokens children(bitStringType);
    Token* named = children.NextRule(RULE_NamedElements);
    // A named bit whose number cannot be read fails the type.
    return named ? namedBits.FromToken(*named) : RET_OK;
}

Ret BitString::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                        unsigned long& descIndex, LTag* tag)
{
    SubtypeBoundInfo bounds;
    unsigned long index = 0;
    descIndex = static_cast<unsigned long>(-1);
    Ret r = AllocSizedDesc(tabs, constrain, ctx, mctx, tag, kAsnBString, false, bounds, index);
    if (r != RET_OK) {
        return r;
    }
    // Named bits, if any, are stored once in the text pool and the descriptor records the pool
    // offset.
    if (namedBits.Count() > 0) {
        int64_t offset = tabs.AddPoolText(namedBits.toString());
        tabs.types[index].nameValueText.offset = offset;
    }
    // Fixed sizes get the "Eq" PER codec pair; the BER and XER names do not depend on size.
    bool fixed = IsFixedSize(bounds);
    const CodecNames names = {fixed ? "AsnPerEncodeBitStringEq" : "AsnPerEncodeBitString",
                              fixed ? "AsnPerDecodeBitStringEq" : "AsnPerDecodeBitString",
                              "AsnBerEncodeBitString", "AsnBerDecodeBitString",
                              "AsnXerEncodeBitString", "AsnXerDecodeBitString"};
    SetCodecNames(tabs.types[index], ctx.method, names);
    descIndex = index;
    return RET_OK;
}

// text is the quoted form, e.g. '1010'B or '0F'H; three characters or fewer means no digits and an
// empty value. Bits are packed most significant first, the last byte padded with zeros, and number
// holds the bit count.
Ret BitString::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    (void)mctx;
    def.kind = kValueString;
    def.builtinName = BuiltinTypeName();
    if (text.size() <= 3) {
        def.text.clear();
        def.number = 0;
        return RET_OK;
    }
    // The digits as bits: a bstring gives one bit a digit, an hstring four.
    std::string bits = text.substr(1, text.size() - 3);
    // Example: '0F'H expands to 00001111.
    if (text.back() == 'H') {
        std::string hexBits;
        for (char h : bits) {
            int nibble = std::isxdigit(static_cast<unsigned char>(h)) ? std::stoi(std::string(1, h), nullptr, 16) : -1;
            if (nibble < 0) {
                ASN_LOG(RET_VALUE_PARSE_FAILED, "Parsing bit string value failed: %s", text.c_str());
                return RET_VALUE_PARSE_FAILED;
            }
            for (int b = 3; b >= 0; --b) {
                hexBits.push_back((nibble >> b) & 1 ? '1' : '0');
            }
        }
        bits = hexBits;
    }
    std::string bytes;
    unsigned char current = 0;
    size_t count = bits.size();
    // '1010'B gives one byte 0xA0 and number 4; nine bits give two bytes.
    for (size_t k = 0; k < count; ++k) {
        char c = bits[k];
        if (c != '0' && c != '1') {
            ASN_LOG(RET_VALUE_PARSE_FAILED, "Parsing bit string value failed: %s", text.c_str());
            return RET_VALUE_PARSE_FAILED;
        }
        if (c == '1') {
            current |= static_cast<unsigned char>(0x80u >> (k % 8));
        }
        if (k % 8 == 7) {
            bytes.push_back(static_cast<char>(current));
            current = 0;
        }
    }
    if (count % 8 != 0) {
        bytes.push_back(static_cast<char>(current));
    }
    def.text = bytes;
    def.number = static_cast<int64_t>(count);
    return RET_OK;
}
