// The type kinds without components: NULL, BOOLEAN, INTEGER, ENUMERATED,
// REAL, OBJECT IDENTIFIER, and the reference to a type assignment.
#ifndef SYNTAX_SIMPLE_TYPES_H
#define SYNTAX_SIMPLE_TYPES_H

#include <string>
#include <unordered_map>
#include <vector>

#include "syntax/builtin.h"
#include "syntax/constrain.h"
#include "syntax/namedvalue.h"

// Each builtin kind overrides IntoTabs, which gets the tables, the constraint, the traversal
// context and an optional tag and hands back the index it produced through descIndex, and
// AddValue, which turns value text into a ValueDef; BuiltinTypeName gives the kind's name as text.
class Null : public Builtin {
public:
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "NULL"; }
};

class Boolean : public Builtin {
public:
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "BOOLEAN"; }
};

// BuildValue reads a value text into a long, so a value assignment of this type can be used as a
// number, for instance as a range endpoint.
class Integer : public Builtin {
public:
    Ret FromToken(Token& integerType);
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret BuildValue(std::string& text, ModCtx& mctx, long& value) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "INTEGER"; }

    static bool SetCodecHookFunc(AsnTypeInfo& desc, const SubtypeBoundInfo& info,
                                 const TraverseCtx& ctx);
    // The one reader of integer literals: 6 for a text that is no number.
    static Ret ParseValue(const std::string& text, long& value, bool& isUnsigned);
    // The same reading for callers that do not need the unsigned flag.
    static Ret ParseValue(const std::string& text, long& value);

    // Pass these names to SubtypeConstrain::AnalyzeBoundInfo so that a range endpoint written as a
    // name is looked up among them before any value assignment.
    NamedValueList namedNumbers;
};

// The signed C width code (1, 2, 4, 8 unsigned; -1 .. -8 signed) for bounds.
int8_t GetSize(const SubtypeBoundInfo& info);
// Works from the same bound summary as GetSize, which must be complete (both ends analysed) before
// either is called.
bool SetPerHookFunc(AsnTypeInfo& desc, const SubtypeBoundInfo& info);

// items must go through NamedValueList::UpdateValues before numbers are read, since unnumbered
// items only get their numbers there.
class Enumerated : public Builtin {
public:
    Ret FromToken(Token& enumeratedType);
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret BuildValue(std::string& text, ModCtx& mctx, long& value) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "ENUMERATED"; }
    uint16_t GetAttrs() const;
    void SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const;

    // Root and extension items are kept apart; items.extensible records the extension marker.
    NamedValueList items;
};

class Real : public Builtin {
public:
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    // An empty result from ProcSpecialValue means the value was refused, so callers must test for
    // it before emitting the text.
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "REAL"; }
    // The C text of a REAL value, or empty when the value is refused.
    static std::string ProcSpecialValue(const std::string& text, ModCtx& mctx);
};

class ObjectIdentifier : public Builtin {
public:
    // The name tables are filled at construction, so FindObjIdVal works on any instance without
    // another setup call.
    ObjectIdentifier() { SetObjIdValMaps(); }
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return "OBJECT_IDENTIFIER"; }

    void SetObjIdValMaps();
    // Returns false when name is not among the names known at that level, and arc is then not to
    // be relied on.
    bool FindObjIdVal(unsigned int level, const std::string& name, unsigned int& arc) const;
    Ret ParseObjIdVal(std::string& text);
    void SetCodecHookFunc(AsnTypeInfo& desc, const TraverseCtx& ctx) const;

    std::vector<std::unordered_map<std::string, uint32_t>> names;
    // The numeric arcs of the value read last by ParseObjIdVal.
    std::vector<uint32_t> arcs;
};

// A reference to a type assignment: BuiltinTypeName returns the referenced name, not a kind name.
class DefinedType : public Builtin {
public:
    Ret FromToken(Token& t);
    Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                 unsigned long& descIndex, LTag* tag) override;
    Ret AliasIntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                      unsigned long& descIndex, LTag* tag);
    Ret BuildValue(std::string& text, ModCtx& mctx, long& value) override;
    Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def) override;
    std::string BuiltinTypeName() override { return name; }

    std::string name;
};

#endif
