// INTEGER: integer literals, value range, C width and codec functions.
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "syntax/simple_types.h"
#include "syntax/value.h"

namespace {

bool StartsWith(const std::string& text, const char* prefix)
{
    // compare clamps the length to the text, so a prefix longer than the text is simply no match.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// strtoll/strtoull with the conditions of a whole-number conversion: at least
// one digit and a result inside the target type's range.
template <class T, class Conv>
bool Convert(const std::string& text, int base, Conv conv, T& out)
{
    const char* begin = text.c_str();
    char* stop = nullptr;
    // errno is cleared first because the conversion only sets it on overflow, so a stale ERANGE
    // would otherwise fail a good number.
    errno = 0;
    out = conv(begin, &stop, base);
    return stop != begin && errno != ERANGE;
}

}  // namespace

Ret Integer::ParseValue(const std::string& text, long& value, bool& isUnsigned)
{
    if (StartsWith(text, "-")) {
        // Other texts are always read in base 10, so a leading zero never means octal: "-010"
        // gives -10.
        int base = (StartsWith(text, "-0x") || StartsWith(text, "-0X")) ? 16 : 10;
        long long v = 0;
        if (!Convert(text, base, strtoll, v)) {
            value = 0;
            return RET_INVALID_NUMBER;
        }
        value = v;
        isUnsigned = false;
        return RET_OK;
    }
    int base = (StartsWith(text, "0x") || StartsWith(text, "0X")) ? 16 : 10;
    unsigned long long v = 0;
    // strtoull accepts a minus sign after leading blanks and negates; such a
    // text is no unsigned number.
    size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first != std::string::npos && text[first] == '-') {
        value = 0;
        return RET_INVALID_NUMBER;
    }
    if (!Convert(text, base, strtoull, v)) {
        value = 0;
        return RET_INVALID_NUMBER;
    }
    // A number above LONG_MAX is kept by its bit pattern and flagged. With a 64-bit long,
    // "0xFFFFFFFFFFFFFFFF" gives value -1 and isUnsigned true.
    isUnsigned = v > static_cast<unsigned long long>(std::numeric_limits<long>::max());
    value = static_cast<long>(v);
    return RET_OK;
}

Ret Integer::ParseValue(const std::string& text, long& value)
{
    bool isUnsigned = false;
    return ParseValue(text, value, isUnsigned);
}

Ret Integer::FromToken(Token& integerType)
{
    Tokens children(integerType);
    Token* named = children.NextRule(RULE_NamedElements);
    // A named number that cannot be read fails the type rather than leaving
    // it quietly without that name.
    return named ? namedNumbers.FromToken(*named) : RET_OK;
}

Ret Integer::BuildValue(std::string& text, ModCtx& mctx, long& value)
{
    // A literal is tried first; only text that is no number is looked up as a value reference in
    // mctx.
    if (ParseValue(text, value) == RET_OK) {
        return RET_OK;
    }
    ValueAssign* v = mctx.GetValue(text);
    if (v == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Value %s not found", text.c_str());
        return RET_NOT_FOUND;
    }
    return v->GetValue(mctx, value);
}

Ret Integer::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    long number = 0;
    if (ParseValue(text, number) == RET_OK) {
        def.kind = kValueInteger;
        def.builtinName = BuiltinTypeName();
        def.number = number;
        return RET_OK;
    }
    // A reference fills def through the referenced assignment, so def.kind comes from there rather
    // than being set here.
    ValueAssign* v = mctx.GetValue(text);
    if (v == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Type %s not found", text.c_str());
        return RET_NOT_FOUND;
    }
    return v->AddValue(mctx, def);
}

// A negative result means a signed C type and a positive one an unsigned type, the magnitude being
// bytes; a missing bound gives signed 8 bytes. For example, lb 0 and ub 300 give 2, and lb -1 and
// ub 200 give -2 because 200 exceeds INT8_MAX.
int8_t GetSize(const SubtypeBoundInfo& info)
{
    if (!info.hasUb || !info.hasLb) {
        return -8;
    }
    // When the lower bound is not negative, only ub decides the width, and it is read as unsigned.
    if (info.isUnsigned || info.lb >= 0) {
        unsigned long ub = static_cast<unsigned long>(info.ub);
        if (ub > 0xFFFFFFFFul) {
            return 8;
        }
        if (ub > 0xFFFFul) {
            return 4;
        }
        return ub > 0xFFul ? 2 : 1;
    }
    if (info.lb < INT32_MIN || info.ub > INT32_MAX) {
        return -8;
    }
    if (info.lb < INT16_MIN || info.ub > INT16_MAX) {
        return -4;
    }
    return (info.lb < INT8_MIN || info.ub > INT8_MAX) ? -2 : -1;
}

bool SetPerHookFunc(AsnTypeInfo& desc, const SubtypeBoundInfo& info)
{
    auto set = [&desc](const char* enc, const char* dec) {
        desc.encodeFn = enc;
        desc.decodeFn = dec;
        return true;
    };
    // An unbounded range gives the unconstrained pair and a lower bound alone the semi-constrained
    // pair. An upper bound alone, or lb above ub, yields no functions and makes the caller fail.
    if (!info.hasLb && !info.hasUb) {
        return set("AsnPerEncodeIntUc", "AsnPerDecodeIntUc");
    }
    if (!info.hasLb) {
        return false;
    }
    if (!info.hasUb) {
        return set("AsnPerEncodeIntSc", "AsnPerDecodeIntSc");
    }
    // Flagged unsigned bounds are compared as unsigned long, so lb 0 with ub stored as -1 (all
    // bits set) counts as ordered.
    bool inverted = info.isUnsigned
        ? static_cast<unsigned long>(info.lb) > static_cast<unsigned long>(info.ub)
        : info.lb > info.ub;
    if (inverted) {
        return false;
    }
    if (desc.flags & kDescExtConstraint) {
        return set("AsnPerEncodeIntExt", "AsnPerDecodeIntExt");
    }
    // Below this point the range is closed, and the sign of the width from GetSize picks signed or
    // unsigned PER functions, so unionA and flags must be set before this call.
    if (desc.unionA < 0) {
        return set("AsnPerEncodeInt", "AsnPerDecodeInt");
    }
    return set("AsnPerEncodeUint", "AsnPerDecodeUint");
}

bool Integer::SetCodecHookFunc(AsnTypeInfo& desc, const SubtypeBoundInfo& info, const TraverseCtx& ctx)
{
    // The BER/DER and XER branches cannot fail; only the PER path can return false.
    int8_t width = desc.unionA;
    switch (ctx.method) {
    case ASN_METHOD_BER:
    case ASN_METHOD_DER:
        // -8 is the only signed 64-bit width; other negative widths share the 32-bit signed pair,
        // and 8 alone selects the unsigned 64-bit pair.
        if (width == -8) {
            desc.encodeFn = "AsnBerEncodeInt64";
            desc.decodeFn = "AsnBerDecodeInt64";
        } else if (width < 0) {
            desc.encodeFn = "AsnBerEncodeInt32";
            desc.decodeFn = "AsnBerDecodeInt32";
        } else if (width == 8) {
            desc.encodeFn = "AsnBerEncodeUint64";
            desc.decodeFn = "AsnBerDecodeUint64";
        } else {
            desc.encodeFn = "AsnBerEncodeUint32";
            desc.decodeFn = "AsnBerDecodeUint32";
        }
        return true;
    case ASN_METHOD_XER:
        desc.encodeFn = width < 0 ? "AsnXerEncodeInt" : "AsnXerEncodeUint";
        desc.decodeFn = width < 0 ? "AsnXerDecodeInt" : "AsnXerDecodeUint";
        return true;
    default:
        return SetPerHookFunc(desc, info);
    }
}

Ret Integer::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                      unsigned long& descIndex, LTag* tag)
{
    descIndex = static_cast<unsigned long>(-1);
    SubtypeBoundInfo info;
    Ret r = constrain.AnalyzeBoundInfo(info, mctx, &namedNumbers);
    // A failed bound analysis returns before any descriptor is allocated.
    if (r != RET_OK) {
        return r;
    }
    AsnTypeInfo& desc = AllocTaggedDesc(tabs, ctx, tag, kAsnInteger);
    // A missing bound is stored as 0 here; whether it exists is passed separately to RangeFlags
    // below.
    desc.lb = info.hasLb ? info.lb : 0;
    desc.ub = info.hasUb ? info.ub : 0;
    desc.isUnsigned = info.isUnsigned;
    bool extensible = constrain.subtype && constrain.subtype->extensible;
    desc.flags = RangeFlags(extensible, info.hasLb, info.hasUb);
    uint16_t index = desc.index;
    if (namedNumbers.Count() > 0) {
        int64_t offset = tabs.AddPoolText(namedNumbers.toString());
        tabs.types[index].nameValueText.offset = offset;
    }
    AsnTypeInfo& d = tabs.types[index];
    // An extensible constraint forces the signed 64-bit width whatever the bounds. unionA is set
    // before SetCodecHookFunc, which reads it.
    d.unionA = extensible ? -8 : GetSize(info);
    // unionB is 1 only when a table constraint marks this integer as an open-type key.
    d.unionB = (constrain.table && constrain.table->isOpenTypeKey) ? 1 : 0;
    if (!SetCodecHookFunc(d, info, ctx)) {
        // The bounds are logged unsigned or signed to match how SetPerHookFunc compared them.
        if (info.isUnsigned) {
            ASN_LOG(RET_IO_ERROR, "Failed to make functions for %s. hasLb(%u) hasUb(%u) lb(%lu) ub(%lu)",
                    ctx.name.c_str(), unsigned(info.hasLb), unsigned(info.hasUb), static_cast<unsigned long>(info.lb),
                    static_cast<unsigned long>(info.ub));
        } else {
            ASN_LOG(RET_IO_ERROR, "Failed to make functions for %s. hasLb(%u) hasUb(%u) lb(%ld) ub(%ld)",
                    ctx.name.c_str(), unsigned(info.hasLb), unsigned(info.hasUb), info.lb, info.ub);
        }
        return RET_IO_ERROR;
    }
    descIndex = index;
    return RET_OK;
}
