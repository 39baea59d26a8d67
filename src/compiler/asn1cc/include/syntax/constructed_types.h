// SEQUENCE, CHOICE and SEQUENCE OF: the kinds with member rows.
#ifndef SYNTAX_CONSTRUCTED_TYPES_H
#define SYNTAX_CONSTRUCTED_TYPES_H

#include <memory>
#include <string>
#include <vector>

#include "syntax/builtin.h"
#include "syntax/namedtype.h"

// The component list SEQUENCE and CHOICE share: root components, the
// extension marker and extension additions (a group "[[ ... ]]" becomes one
// addition named groupExtension<N> whose type is a SEQUENCE).
class ComponentsType : public Builtin {
public:
    struct Component {
        NamedType member;
        std::string marker;   // SEQUENCE root: "", "OPTIONAL" or the DEFAULT value text
    };

    std::unique_ptr<TypeDef> Expand(ModCtx& mctx) override;
    // The local tags of all members, root first, for the tagging default.
    std::vector<LTag*> GetLTagPtrVec();

    std::vector<Component> rootMembers;
    std::vector<Component> extMembers;
    bool extensible = false;
    bool hasOwnTag = false;

protected:
    // SEQUENCE reports malformed lists and unreadable additions; CHOICE skips
    // them silently.
    enum class Flavour { SEQUENCE, CHOICE };

    Ret ReadComponents(Token& token, TagDefault& tagMode, Flavour flavour);
    Ret BuildRoot(Token& token, TagDefault& tagMode, Flavour flavour);
    Ret BuildExt(Token& token, TagDefault& tagMode, Flavour flavour);
    // Reserves the member rows of descriptor descIdx and generates every
    // member's type into them.
    Ret MakeCmMembers(unsigned long descIdx, CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx,
                      ModCtx& mctx, Flavour flavour);
    void NoteOwnTag(const NamedType& member);
    // 8 with "Duplicate member name" when two members, root or extension,
    // share a name: the generated C would declare that field twice.
    Ret CheckMemberNames(const TraverseCtx& ctx) const;
};

class Sequence : public ComponentsType {
public:
    Ret FromToken(Token& token, TagDefault& tagMode);
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret BuildValue(std::string& text, ModCtx& mctx, long& value) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "SEQUENCE"; }
    void SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const;
};

class Choice : public ComponentsType {
public:
    Ret FromToken(Token& token, TagDefault& tagMode);
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "CHOICE"; }
    void SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const;
};

class SequenceOf : public Builtin {
public:
    Ret FromToken(Token& token, TagDefault& tagMode);
    std::unique_ptr<TypeDef> Expand(ModCtx& mctx) override;
    void NotifyConstrain(Constrain& constrain) override;
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "SEQUENCE_OF"; }

    std::unique_ptr<NamedType> item;
    std::unique_ptr<SubtypeConstrain> sizeConstrain;
};

#endif
