// The Builtin defaults, the keyword factory, and the two kinds without any
// source of their own: NULL and BOOLEAN.
#include "syntax/builtin.h"

#include <functional>
#include <utility>

#include "syntax/constructed_types.h"
#include "syntax/simple_types.h"
#include "syntax/string_types.h"
#include "syntax/type_assign.h"

// The base Expand produces no new type, so a builtin that does not override it is used as it
// stands.
std::unique_ptr<TypeDef> Builtin::Expand(ModCtx& mctx)
{
    (void)mctx;
    return nullptr;
}

// A builtin with no value syntax of its own refuses values: the base BuildValue and AddValue leave
// their outputs untouched and return RET_LIMIT_EXCEEDED.
Ret Builtin::BuildValue(std::string& text, ModCtx& mctx, long& value)
{
    (void)text;
    (void)mctx;
    (void)value;
    return RET_LIMIT_EXCEEDED;
}

Ret Builtin::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    (void)text;
    (void)mctx;
    (void)def;
    return RET_LIMIT_EXCEEDED;
}

namespace {

using Factory = std::function<std::unique_ptr<Builtin>()>;

// Make<T> gives every table entry the same factory signature, whatever the concrete type is.
template <class T>
std::unique_ptr<Builtin> Make() { return std::make_unique<T>(); }

// Keywords in lookup order.
const std::pair<const char*, Factory> kKeywords[] = {
    {"INTEGER", Make<Integer>},
    {"BOOLEAN", Make<Boolean>},
    {"NULL", Make<Null>},
    {"ENUMERATED", Make<Enumerated>},
    {"REAL", Make<Real>},
    {"BIT STRING", Make<BitString>},
    {"OCTET STRING", Make<OctetString>},
    {"CHARACTER STRING", Make<CharacterString>},
    {"OBJECT IDENTIFIER", Make<ObjectIdentifier>},
    {"SEQUENCE", Make<Sequence>},
    {"SEQUENCE OF", Make<SequenceOf>},
    {"CHOICE", Make<Choice>},
};

}  // namespace

// The whole keyword is compared exactly, so a multi-word keyword matches only with a single space
// between its words ("OCTET  STRING" finds nothing). Each call builds a new object, and an unknown
// keyword gives nullptr.
std::unique_ptr<Builtin> Builtin::createInstance(const std::string& keyword)
{
    for (const auto& [word, make] : kKeywords) {
        if (keyword == word) {
            return make();
        }
    }
    return nullptr;
}

// Scans the same table as createInstance, so a word counts as builtin here exactly when
// createInstance can build it.
bool Builtin::isBuiltinType(const std::string& word)
{
    for (const auto& entry : kKeywords) {
        if (word == entry.first) {
            return true;
        }
    }
    return false;
}

// Only the parts the parsed tag carries overwrite dst, each one setting its has-flag. For example,
// a tag with only number 3 sets number and hasNumber and leaves class and mode as dst already had
// them.
void ApplyTag(LocalTag& dst, const LTag& tag)
{
    if (tag.number.first) {
        dst.number = tag.number.second;
        dst.hasNumber = true;
    }
    if (tag.tagClass.first) {
        dst.tagClass = tag.tagClass.second;
        dst.hasClass = true;
    }
    if (tag.mode.first) {
        dst.mode = static_cast<uint32_t>(tag.mode.second);
        dst.hasMode = true;
    }
}

// The descriptor is allocated in tabs for the current traversal, and the reference returned stays
// owned by tabs. The tag is applied only when one is given, and the ASN type is stamped after it.
AsnTypeInfo& AllocTaggedDesc(CodecTabs& tabs, TraverseCtx& ctx, const LTag* tag, uint32_t asnType)
{
    AsnTypeInfo& desc = tabs.AllocDesc(ctx);
    if (tag != nullptr) {
        ApplyTag(desc.tag, *tag);
    }
    desc.asnType = asnType;
    return desc;
}

// APER and UPER share the PER names, and BER and DER share the BER names. Any other method leaves
// desc untouched and returns false.
bool SetCodecNames(AsnTypeInfo& desc, AsnMethod method, const CodecNames& names)
{
    switch (method) {
    case ASN_METHOD_APER:
    case ASN_METHOD_UPER:
        desc.encodeFn = names.perEnc;
        desc.decodeFn = names.perDec;
        return true;
    case ASN_METHOD_BER:
    case ASN_METHOD_DER:
        desc.encodeFn = names.berEnc;
        desc.decodeFn = names.berDec;
        return true;
    case ASN_METHOD_XER:
        desc.encodeFn = names.xerEnc;
        desc.decodeFn = names.xerDec;
        return true;
    default:
        return false;
    }
}

// ---- NULL and BOOLEAN ---------------------------------------------------------

Ret AllocSimpleDesc(CodecTabs& tabs, TraverseCtx& ctx, const LTag* tag, uint32_t asnType,
                    const CodecNames& names, unsigned long& descIndex)
{
    AsnTypeInfo& desc = AllocTaggedDesc(tabs, ctx, tag, asnType);
    // When the method has no codec names, the descriptor stays allocated in tabs and descIndex
    // keeps its old value.
    if (!SetCodecNames(desc, ctx.method, names)) {
        return RET_IO_ERROR;
    }
    descIndex = desc.index;
    return RET_OK;
}

Ret Null::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                   unsigned long& descIndex, LTag* tag)
{
    (void)constrain;
    (void)mctx;
    // NULL takes no constraints. The static names table is built on the first call and reused
    // after that.
    static const CodecNames names = {"AsnPerEncodeNull", "AsnPerDecodeNull", "AsnBerEncodeNull",
                                     "AsnBerDecodeNull", "AsnXerEncodeNull", "AsnXerDecodeNull"};
    return AllocSimpleDesc(tabs, ctx, tag, kAsnNull, names, descIndex);
}

Ret Null::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    (void)mctx;
    // Only the exact text NULL is accepted, and no blanks are trimmed here.
    if (text != "NULL") {
        return RET_VALUE_PARSE_FAILED;
    }
    def.kind = kValueNull;
    def.builtinName = BuiltinTypeName();
    return RET_OK;
}

Ret Boolean::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                      unsigned long& descIndex, LTag* tag)
{
    (void)constrain;
    (void)mctx;
    // BOOLEAN likewise ignores its constraints and builds its names table once, on the first call.
    static const CodecNames names = {"AsnPerEncodeBool", "AsnPerDecodeBool", "AsnBerEncodeBool",
                                     "AsnBerDecodeBool", "AsnXerEncodeBool", "AsnXerDecodeBool"};
    return AllocSimpleDesc(tabs, ctx, tag, kAsnBoolean, names, descIndex);
}

Ret Boolean::AddValue(std::string& text, ModCtx& mctx, ValueDef& def)
{
    // A boolean is stored as an integer value. The encoding method is read from the module context
    // here, not from a traversal context.
    if (text == "TRUE") {
        // DER encodes TRUE as all ones.
        def.number = mctx.method == ASN_METHOD_DER ? 255 : 1;
    } else if (text == "FALSE") {
        def.number = 0;
    } else {
        return RET_VALUE_PARSE_FAILED;
    }
    def.kind = kValueInteger;
    def.builtinName = BuiltinTypeName();
    return RET_OK;
}
