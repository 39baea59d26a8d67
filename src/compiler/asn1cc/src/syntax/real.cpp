// REAL: values become C source text.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "syntax/simple_types.h"

namespace {

const CodecNames kRealNames = {"AsnPerEncodeReal", "AsnPerDecodeReal", "AsnBerEncodeReal",
                               "AsnBerDecodeReal", "AsnXerEncodeReal", "AsnXerDecodeReal"};

// A plain decimal literal: optional sign, digits, optional fraction and
// exponent. The text is copied into generated C, so the wider forms that
// strtod also reads (hex floats, "inf", "nan(...)") must not pass.
bool IsPlainDecimal(const std::string& text)
{
    size_t i = 0;
    auto digits = [&text, &i]() {
        size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i > from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    if (!digits()) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

std::string Real::ProcSpecialValue(const std::string& text, ModCtx& mctx)
{
    static const std::pair<const char*, const char*> kSpecials[] = {
        {"PLUS-INFINITY", "INFINITY"},
        {"MINUS-INFINITY", "-INFINITY"},
        {"NOT-A-NUMBER", "NAN"},
    };
    for (const auto& [asn, c] : kSpecials) {
        if (text == asn) {
            mctx.hasSpecialReal = true;
            return c;
        }
    }
    if (IsPlainDecimal(text)) {
        errno = 0;
        double v = strtod(text.c_str(), nullptr);
        // An overflowing literal would turn into an infinity in the C file.
        if (!(errno == ERANGE && std::isinf(v))) {
            return text;
        }
    }
    SYN_LOG(RET_LIMIT_EXCEEDED, "ProcSpecialValue", "The Real value is error");
    return "";
}

Ret Real::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    std::string c = ProcSpecialValue(text, mctx);
    if (c.empty()) {
        return RET_LIMIT_EXCEEDED;
    }
    def.text = c;
    def.builtinName = BuiltinTypeName();
    def.kind = kValueReal;
    return RET_OK;
}

Ret Real::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                   unsigned long& descIndex, LTag* tag)
{
    (void)constrain;
    (void)mctx;
    return AllocSimpleDesc(tabs, ctx, tag, kAsnReal, kRealNames, descIndex);
}
