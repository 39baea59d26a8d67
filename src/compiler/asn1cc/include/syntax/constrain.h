// The constraint written after a type: its subtype part (ranges, single
// values, extension marker), table part and contents part, and the bound
// summary the types derive from the subtype part.
#ifndef SYNTAX_CONSTRAIN_H
#define SYNTAX_CONSTRAIN_H

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ret.h"
#include "syntax/mod_ctx.h"
#include "syntax/syntax_common.h"
#include "syntax/tag.h"
#include "syntax/value.h"

class NamedValueList;

// One end of a range.
struct ValueEndpoint {
    enum Kind : int32_t { LITERAL = 0, NAMED = 1, UNBOUNDED = 2 };

    ValueEndpoint() = default;
    // "MIN"/"MAX" are unbounded, a number a literal, anything else a value
    // name. Sets isUnsigned for a literal of 2^63 or more; never clears it.
    ValueEndpoint(const std::string& text, bool& isUnsigned);

    // present is false for MIN/MAX; 14 for a name that names no value. A name
    // is first looked up among the constrained type's own named numbers.
    Ret IntoValue(ModCtx& ctx, bool& present, long& value, const NamedValueList* names = nullptr) const;
    Ret IntoValueByName(ModCtx& ctx, long& value) const;

    Kind kind = LITERAL;
    long value = 0;
    std::string name;
};

using EndpointRange = std::pair<ValueEndpoint, ValueEndpoint>;

// Summary of the root ranges: the hull of their ends.
struct SubtypeBoundInfo {
    bool hasLb = false;
    bool hasUb = false;
    bool isUnsigned = false;
    long lb = 0;
    long ub = 0;
};

class SubtypeConstrain {
public:
    Ret FromToken(Token& subtypeConstraint);
    Ret FromElemSpecsToken(Token& elementSetSpecs);
    Ret FromElemSpecToken(Token& elementSetSpec, std::vector<EndpointRange>& ranges);
    Ret ParsePermittedAlphabet(Token& permittedAlphabet);

    // names: the named numbers of the constrained INTEGER, if any.
    Ret AnalyzeBoundInfo(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names = nullptr);
    Ret AnalyzeBoundInfoSigned(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names = nullptr);
    Ret AnalyzeBoundInfoUnsigned(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names = nullptr);

    std::vector<EndpointRange> rootRanges;
    std::vector<EndpointRange> extRanges;
    bool extensible = false;
    bool isUnsigned = false;
    bool hasInnerType = false;
};

class TypeDef;

// {ObjectSet} or {ObjectSet}{@component}: turns a class field type into the
// field's type (a value field) or an open type (a type field).
class TableConstrain {
public:
    Ret FromToken(Token& tableConstraint);
    // The replacement of the class field type `field`, or null after logging.
    std::unique_ptr<TypeDef> Expand(const std::string& field, ModCtx& ctx);

    std::string objectSet;
    std::string keyField;
    // Per object of a type field: its key value and its type text.
    std::vector<std::pair<ValueAssign, std::string>> alternatives;
    bool isOpenTypeKey = false;
};

// CONTAINING Type and/or ENCODED BY Value.
class ContentsConstrain {
public:
    Ret FromToken(Token& contentsConstraint);

    std::string containedType;
    bool hasEncodedBy = false;
    std::string encodedBy;
};

class Constrain {
public:
    Constrain() = default;
    explicit Constrain(const TableConstrain& t) : table(std::make_unique<TableConstrain>(t)) {}
    Constrain(const Constrain& other) { *this = other; }
    Constrain& operator=(const Constrain& other);
    Constrain(Constrain&&) = default;
    Constrain& operator=(Constrain&&) = default;

    Ret FromToken(Token& constraint);
    Ret AnalyzeBoundInfo(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names = nullptr);

    // Tag readers (they touch only the token and the tag).
    static Ret ParseTagsToken(Token& tags, LTag& tag);
    static Ret ParseLTag(Token& localTag, LTag& tag);

    std::unique_ptr<SubtypeConstrain> subtype;
    std::unique_ptr<TableConstrain> table;
    std::unique_ptr<ContentsConstrain> contents;
};

// Whether an element set's own extension marker follows `afterRoot` in
// `whole`: the tail, past blanks and comments, begins with a comma (the
// grammar allows nothing else there). Markers inside nested constraints,
// comments or strings do not count.
bool HasOwnExtensionMarker(const Token& whole, uint64_t afterRoot);

#endif
