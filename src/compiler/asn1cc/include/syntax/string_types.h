// BIT STRING, OCTET STRING and the character string types: sized kinds
// whose SIZE constraint becomes bounds, capacity and a length field.
#ifndef SYNTAX_STRING_TYPES_H
#define SYNTAX_STRING_TYPES_H

#include <string>

#include "syntax/builtin.h"
#include "syntax/constrain.h"
#include "syntax/namedvalue.h"

class BitString : public Builtin {
public:
    Ret FromToken(Token& bitStringType);
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "BIT_STRING"; }

    NamedValueList namedBits;
};

class OctetString : public Builtin {
public:
    Ret FromToken(Token& octetStringType) { (void)octetStringType; return RET_OK; }
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "OCTET_STRING"; }
    uint32_t BuiltinType(ModCtx& mctx) override { (void)mctx; return 2; }
};

class CharacterString : public Builtin {
public:
    Ret FromToken(Token& characterStringType);
    bool MapFromRestrictedStringTypeTok(const Token& t);
    bool MapFromUnrestrictedStringTypeTok(Token& t);
    uint8_t ToCodecStringType() const { return (kind >= 0 && kind <= 15) ? static_cast<uint8_t>(kind) : 13; }
    void NotifyConstrain(Constrain& constrain) override;
    bool SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const;
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "CHARACTER_STRING"; }
    uint32_t BuiltinType(ModCtx& mctx) override { (void)mctx; return 1; }

    bool restricted = true;
    int32_t kind = 13;
};

// The descriptor of a sized kind: bounds from the constraint (PER assumes a
// lower bound of 0), capacity and limits, range flags and the length-field
// width (0 for a fixed size unless alwaysLengthField). index receives the
// descriptor; bounds the summary it was made from.
Ret AllocSizedDesc(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx, const LTag* tag,
                   uint32_t asnType, bool alwaysLengthField, SubtypeBoundInfo& bounds, unsigned long& index);

// Whether a size summary is one fixed size.
inline bool IsFixedSize(const SubtypeBoundInfo& b) { return b.hasLb && b.hasUb && b.lb == b.ub; }

// Parses a value text again from one grammar rule; null when it does not match.
std::unique_ptr<Token> ParseValueText(std::string& text, uint32_t rule);

#endif
