// The polymorphic model of a type proper: every type kind answers expansion,
// constraint notification, descriptor generation and value handling.
#ifndef SYNTAX_BUILTIN_H
#define SYNTAX_BUILTIN_H

#include <cstdint>
#include <memory>
#include <string>

#include "common/ret.h"
#include "ctabs/codec_tabs.h"
#include "syntax/mod_ctx.h"
#include "syntax/tag.h"
#include "syntax/traverse_ctx.h"

class TypeDef;
class Constrain;
struct SubtypeBoundInfo;

class Builtin {
public:
    virtual ~Builtin() = default;

    // Non-null asks the owning TypeDef to take over the result's builtin and
    // constraint (placeholders); null keeps this builtin.
    virtual std::unique_ptr<TypeDef> Expand(ModCtx& mctx);
    virtual void NotifyConstrain(Constrain& constrain) { (void)constrain; }
    // Writes the type into the tables; descIndex receives its descriptor.
    virtual Ret IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                         unsigned long& descIndex, LTag* tag) = 0;
    virtual Ret BuildValue(std::string& text, ModCtx& mctx, long& value);
    virtual Ret AddValue(std::string& text, ModCtx& mctx, ValueDef& def);
    virtual std::string BuiltinTypeName() { return "anonymous"; }
    // 1 character string, 2 OCTET STRING, 0 anything else.
    virtual uint32_t BuiltinType(ModCtx& mctx) { (void)mctx; return 0; }

    // The keyword factory of the open types: an empty object of the kind, or
    // null for a word that is no type keyword.
    static std::unique_ptr<Builtin> createInstance(const std::string& keyword);
    static bool isBuiltinType(const std::string& word);

    // Size bounds of strings and lists: checks them against the limits of
    // the runtime's C structures, stores them and sets the capacity.
    static Ret ProcBoundary(const SubtypeBoundInfo& bound, AsnTypeInfo& desc);
    static void ProcNoUbBoundary(const SubtypeBoundInfo& bound, AsnTypeInfo& desc);
    // An extensible size with both bounds may exceed them by 255 units under
    // every rule; a fixed root size then still needs its length field.
    static void ProcExtSizeRoom(const SubtypeBoundInfo& bound, AsnTypeInfo& desc);
};

// The flag bits of a value or size range: 2 for an extensible constraint,
// then 4 (both bounds), 8 (lower bound only), 16 (neither), nothing more for
// an upper bound alone.
uint16_t RangeFlags(bool extensible, bool hasLb, bool hasUb);

// Copies the present parts of tag into a descriptor's tag and sets each
// presence flag that is present.
void ApplyTag(LocalTag& dst, const LTag& tag);

// Encode/decode function names of a kind that only varies by rule family.
struct CodecNames {
    const char* perEnc;
    const char* perDec;
    const char* berEnc;
    const char* berDec;
    const char* xerEnc;
    const char* xerDec;
};
// False for a method outside aper..xer.
bool SetCodecNames(AsnTypeInfo& desc, AsnMethod method, const CodecNames& names);

// Allocates a descriptor for ctx, lays the type's own tag over it and stores
// the type code: the first steps of every kind that makes a descriptor.
AsnTypeInfo& AllocTaggedDesc(CodecTabs& tabs, TraverseCtx& ctx, const LTag* tag, uint32_t asnType);

// The whole generation of a kind whose descriptor holds nothing but tag, type
// code and codec functions (NULL, BOOLEAN, REAL, OBJECT IDENTIFIER). 10 for a
// method outside aper..xer, the descriptor staying allocated.
Ret AllocSimpleDesc(CodecTabs& tabs, TraverseCtx& ctx, const LTag* tag, uint32_t asnType,
                    const CodecNames& names, unsigned long& descIndex);

#endif
