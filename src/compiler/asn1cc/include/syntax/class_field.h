// Class field types (CLASS.&field) and open types: placeholders that a
// table constraint turns into the field's type or into an open type.
#ifndef SYNTAX_CLASS_FIELD_H
#define SYNTAX_CLASS_FIELD_H

#include <string>
#include <utility>
#include <vector>

#include "syntax/builtin.h"
#include "syntax/constrain.h"
#include "syntax/value.h"

class ClassField : public Builtin {
public:
    Ret FromToken(Token& token);
    std::unique_ptr<TypeDef> Expand(ModCtx& mctx) override;
    void NotifyConstrain(Constrain& constrain) override { table = constrain.table.get(); }
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;

    std::string className;
    std::string fieldName;
    TableConstrain* table = nullptr;   // owned by the enclosing type's constraint
};

// The value of whichever type the object selected by the key names.
class OpenType : public Builtin {
public:
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "OPEN_TYPE"; }

    Ret GetMembers(ModCtx& mctx, std::vector<std::pair<ValueAssign, std::string>>& pairs);
    Ret MakeMembers(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx, unsigned long descIdx,
                    LTag* tag);
    void SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const;

    std::vector<std::pair<long, std::string>> members;   // (key, type text)
};

// OCTET STRING -> OctetString: the member name stem of a keyword alternative.
std::string CapitalizeKeyword(const std::string& keyword);

#endif
