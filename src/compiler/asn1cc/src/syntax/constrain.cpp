// Reading tags and constraints from the parse tree, and the bound analysis
// of a subtype constraint's root ranges.
#include "syntax/constrain.h"

#include <cstring>
#include <limits>

#include "syntax/namedvalue.h"
#include "syntax/simple_types.h"
#include "syntax/type_assign.h"
#include "syntax/value.h"

namespace {

// The limit on SubtypeConstrain::FromToken calls that may be in progress at once, counted in
// g_subtypeNesting.
constexpr unsigned int kMaxNesting = 256;
// SubtypeConstrain::FromToken calls in progress (permitted alphabets nest).
unsigned int g_subtypeNesting = 0;

// Makes a deep copy, so the new Constrain owns its own part and never shares one with the source;
// a null part stays null.
template <class T>
std::unique_ptr<T> CopyPart(const std::unique_ptr<T>& p)
{
    return p ? std::make_unique<T>(*p) : nullptr;
}

}  // namespace

size_t SkipBlanks(const char* text, size_t pos, size_t end)
{
    while (pos < end) {
        char c = text[pos];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++pos;
        } else if (c == '-' && pos + 1 < end && text[pos + 1] == '-') {
            // "--" runs to the next "--" on its line or to the line end.
            pos += 2;
            while (pos < end && text[pos] != '\n' &&
                   !(text[pos] == '-' && pos + 1 < end && text[pos + 1] == '-')) {
                ++pos;
            }
            // Stopping on a closing "--" steps over it. Stopping on a newline leaves the newline
            // for the white space branch to consume.
            pos = (pos < end && text[pos] != '\n') ? pos + 2 : pos;
        } else if (c == '/' && pos + 1 < end && text[pos + 1] == '*') {
            const char* close = nullptr;
            for (size_t q = pos + 2; q + 1 < end; ++q) {
                if (text[q] == '*' && text[q + 1] == '/') {
                    close = text + q;
                    break;
                }
            }
            pos = close ? static_cast<size_t>(close - text) + 2 : end;
        } else {
            break;
        }
    }
    // A pos already past end is clamped to end.
    return pos < end ? pos : end;
}

// True when the first non-blank text after the root spec is a comma, as in (1..10, ...).
bool HasOwnExtensionMarker(const Token& whole, uint64_t afterRoot)
{
    size_t pos = SkipBlanks(whole.textBase, afterRoot, whole.end);
    return pos < whole.end && whole.textBase[pos] == ',';
}

// ---- Tags ---------------------------------------------------------------

Ret Constrain::ParseTagsToken(Token& tags, LTag& tag)
{
    if (!IsRule(tags, RULE_Tags)) {
        SYN_LOG(RET_UNEXPECTED_ELEMENT, "ParseTagsToken", "Parsing unexpected rule: %s",
                TokText(tags).c_str());
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(tags);
    // An empty Tags token leaves tag untouched.
    if (children.children.empty()) {
        return RET_OK;
    }
    Token localTag = children.Next();
    return ParseLTag(localTag, tag);
}

Ret Constrain::ParseLTag(Token& localTag, LTag& tag)
{
    Tokens children(localTag);
    for (Token child = children.Next(); child.rule; child = children.Next()) {
        std::string text = TokText(child);
        // Children are applied in order, and each one overwrites anything an earlier child set.
        switch (child.RuleId()) {
        case RULE_TagNumber: {
            long number = 0;
            Ret r = Integer::ParseValue(text, number);
            // A number with no class yet defaults to the context class, and a TagClass child read
            // later still replaces that default.
            if (!tag.tagClass.first) {
                tag.tagClass = {true, kTagClassContext};
            }
            // A tag number is never negative; refusing it here keeps a
            // nonsensical tag out of the descriptors.
            if (r == RET_OK && number < 0) {
                r = RET_INVALID_NUMBER;
            }
            if (r != RET_OK) {
                SYN_LOG(r, "ParseLTag", "Parsing unexpected tag member: %s", text.c_str());
                return r;
            }
            tag.number = {true, number};
            break;
        }
        case RULE_LocalTagMode: {
            Tokens mode(child);
            Token m = mode.Next();
            if (IsRule(m, RULE_ExplicitTagMode)) {
                tag.mode = {true, TAG_MODE_EXPLICIT};
            } else if (IsRule(m, RULE_ImplicitTagMode)) {
                tag.mode = {true, TAG_MODE_IMPLICIT};
            } else {
                SYN_LOG(RET_UNEXPECTED_ELEMENT, "ParseLTag", "Parsing unexpected tag member: %s",
                        text.c_str());
                return RET_UNEXPECTED_ELEMENT;
            }
            break;
        }
        case RULE_TagClass: {
            Tokens cls(child);
            Token c = cls.Next();
            if (IsRule(c, RULE_UniversalTagClass)) {
                tag.tagClass = {true, kTagClassUniversal};
            } else if (IsRule(c, RULE_ApplicationTagClass)) {
                tag.tagClass = {true, kTagClassApplication};
            } else if (IsRule(c, RULE_PrivateTagClass)) {
                tag.tagClass = {true, kTagClassPrivate};
            } else {
                SYN_LOG(RET_UNEXPECTED_ELEMENT, "ParseLTag", "Parsing unexpected tag member: %s",
                        text.c_str());
                return RET_UNEXPECTED_ELEMENT;
            }
            break;
        }
        default:
            SYN_LOG(RET_UNEXPECTED_ELEMENT, "ParseLTag", "Parsing unexpected rule: %s", text.c_str());
            return RET_UNEXPECTED_ELEMENT;
        }
    }
    return RET_OK;
}

// ---- Constrain ----------------------------------------------------------

Constrain& Constrain::operator=(const Constrain& other)
{
    // The self-assignment check keeps the parts from being reset from themselves.
    if (this != &other) {
        subtype = CopyPart(other.subtype);
        table = CopyPart(other.table);
        contents = CopyPart(other.contents);
    }
    return *this;
}

// Each call fills only the part it finds and leaves the other parts as they are. An empty
// constraint, and any general constraint other than table or contents, is accepted with nothing
// stored.
Ret Constrain::FromToken(Token& constraint)
{
    if (!IsRule(constraint, RULE_Constraint)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(constraint);
    Token first = children.Next();
    if (!first.rule) {
        return RET_OK;
    }
    if (IsRule(first, RULE_GeneralConstraint)) {
        Tokens general(first);
        Token part = general.Next();
        if (IsRule(part, RULE_TableConstraint)) {
            table = std::make_unique<TableConstrain>();
            return table->FromToken(part);
        }
        if (IsRule(part, RULE_ContentsConstraint)) {
            contents = std::make_unique<ContentsConstrain>();
            return contents->FromToken(part);
        }
        return RET_OK;
    }
    if (IsRule(first, RULE_SubtypeConstraint)) {
        subtype = std::make_unique<SubtypeConstrain>();
        return subtype->FromToken(first);
    }
    return RET_OK;
}

Ret Constrain::AnalyzeBoundInfo(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names)
{
    // Without a subtype constraint both bounds are marked absent, while lb and ub are left
    // untouched.
    if (!subtype) {
        info.hasLb = false;
        info.hasUb = false;
        return RET_OK;
    }
    return subtype->AnalyzeBoundInfo(info, ctx, names);
}

// ---- Subtype constraints --------------------------------------------------

Ret SubtypeConstrain::FromToken(Token& token)
{
    // A call is refused once 256 calls are already in progress, so at most 256 calls nest.
    if (g_subtypeNesting > kMaxNesting - 1) {
        SYN_LOG(RET_LIMIT_EXCEEDED, "FromToken", "Recursion depth exceeds the limit %u.", kMaxNesting);
        return RET_LIMIT_EXCEEDED;
    }
    if (!IsRule(token, RULE_SubtypeConstraint)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    // The counter is decremented on every path that follows this increment, so no return can leave
    // it raised.
    ++g_subtypeNesting;
    Tokens children(token);
    Token first = children.Next();
    Ret r = IsRule(first, RULE_ElementSetSpecs) ? FromElemSpecsToken(first) : RET_UNEXPECTED_ELEMENT;
    --g_subtypeNesting;
    return r;
}

Ret SubtypeConstrain::FromElemSpecsToken(Token& token)
{
    if (!IsRule(token, RULE_ElementSetSpecs)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    uint64_t start = token.start;
    Token whole(token.textBase, token.start, token.end);
    Tokens children(token);
    Token root = children.Next();
    if (!IsRule(root, RULE_RootElementSetSpec)) {
        // The alternative "..." alone.
        extensible = SkipBlanks(whole.textBase, start, whole.end) < whole.end;
        return RET_OK;
    }
    extensible = HasOwnExtensionMarker(whole, root.end);
    Tokens rootSpec(root);
    Token spec = rootSpec.Next();
    // Root elements go to rootRanges, and the elements after the extension marker go to extRanges.
    FromElemSpecToken(spec, rootRanges);
    Token additional = children.Next();
    if (IsRule(additional, RULE_AdditionalElementSetSpec)) {
        Tokens addSpec(additional);
        Token s = addSpec.Next();
        FromElemSpecToken(s, extRanges);
    }
    return RET_OK;
}

Ret SubtypeConstrain::FromElemSpecToken(Token& spec, std::vector<EndpointRange>& ranges)
{
    Tokens children(spec);
    // A problem inside one element is logged and that element skipped, so this function returns
    // RET_OK in every case.
    for (Token elements = children.Next(); elements.rule; elements = children.Next()) {
        if (!IsRule(elements, RULE_Elements)) {
            SYN_LOG(RET_UNEXPECTED_ELEMENT, "FromElemSpecToken", "Unexpected element");
            continue;
        }
        Tokens elem(elements);
        Token subtypeElems = elem.Next();
        if (!IsRule(subtypeElems, RULE_SubtypeElements)) {
            continue;   // an object set element
        }
        Tokens sub(subtypeElems);
        Token e = sub.Next();
        bool lowUnsigned = false;
        bool highUnsigned = false;
        // A token without a rule maps to an id that no case uses, so it falls to the default
        // branch.
        switch (e.rule ? e.RuleId() : 0xFFFFFFFFu) {
        case RULE_InnerTypeConstraints:
            // Inner type constraints, permitted alphabets and unsupported elements add no range
            // and leave isUnsigned alone.
            hasInnerType = true;
            continue;
        case RULE_ValueRange: {
            Tokens ends(e);
            Token lower = ends.Next();
            Token upper = ends.Next();
            ValueEndpoint lo(TokText(lower), lowUnsigned);
            ValueEndpoint hi(TokText(upper), highUnsigned);
            ranges.emplace_back(lo, hi);
            break;
        }
        case RULE_SingleValue: {
            Tokens one(e);
            std::string text = TokText(one.Next());
            ValueEndpoint lo(text, lowUnsigned);
            // A single value becomes a range with equal ends, so (5) becomes 5..5.
            ValueEndpoint hi(text, highUnsigned);
            ranges.emplace_back(lo, hi);
            break;
        }
        case RULE_PermittedAlphabet:
            ParsePermittedAlphabet(e);
            continue;
        default:
            SYN_LOG(RET_UNEXPECTED_ELEMENT, "FromElemSpecToken", "Unsupported constrain element: %s",
                    TokText(e).c_str());
            continue;
        }
        // isUnsigned is sticky: once any endpoint parses as unsigned, it stays true for the whole
        // constraint.
        if (!isUnsigned) {
            isUnsigned = lowUnsigned || highUnsigned;
        }
    }
    return RET_OK;
}

Ret SubtypeConstrain::ParsePermittedAlphabet(Token& token)
{
    Tokens children(token);
    Token inner = children.Next();
    // The alphabet is parsed into a local Constrain that is discarded on return, so no alphabet is
    // kept. The descent still counts toward the nesting limit.
    Constrain scratch;
    return scratch.FromToken(inner);
}

// ---- Endpoints ------------------------------------------------------------

ValueEndpoint::ValueEndpoint(const std::string& text, bool& isUnsignedOut)
{
    // MIN and MAX leave value and name unset.
    if (text == "MIN" || text == "MAX") {
        kind = UNBOUNDED;
        return;
    }
    // Integer::ParseValue may also set isUnsignedOut. Any text it rejects is kept as a name to
    // resolve later, with value 0.
    if (Integer::ParseValue(text, value, isUnsignedOut) == RET_OK) {
        kind = LITERAL;
    } else {
        kind = NAMED;
        value = 0;
        name = text;
    }
}

// present is false only for MIN and MAX, and every other kind sets it to true.
Ret ValueEndpoint::IntoValue(ModCtx& ctx, bool& present, long& out, const NamedValueList* names) const
{
    present = true;
    out = 0;
    switch (kind) {
    case NAMED: {
        // INTEGER { min(-1), max(1) } (min..max): the type's own names win
        // over value assignments of the same name.
        std::string key = name;
        if (names != nullptr && names->GetValue(key, out) == RET_OK) {
            return RET_OK;
        }
        return IntoValueByName(ctx, out);
    }
    case UNBOUNDED:
        present = false;
        return RET_OK;
    default:
        out = value;
        return RET_OK;
    }
}

Ret ValueEndpoint::IntoValueByName(ModCtx& ctx, long& out) const
{
    // Looks up a module value assignment by name and returns RET_NOT_FOUND when none has that
    // name.
    ValueAssign* v = ctx.GetValue(name);
    if (v == nullptr) {
        return RET_NOT_FOUND;
    }
    return v->GetValue(ctx, out);
}

// ---- Bound analysis -------------------------------------------------------
//
// The hull of the root ranges. A side counts as bounded only when every root
// range is bounded on it: (MIN..10 | 20..30) has no lower bound, since
// values below 0 are permitted.

Ret SubtypeConstrain::AnalyzeBoundInfo(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names)
{
    info.isUnsigned = isUnsigned;
    return isUnsigned ? AnalyzeBoundInfoUnsigned(info, ctx, names) : AnalyzeBoundInfoSigned(info, ctx, names);
}

Ret SubtypeConstrain::AnalyzeBoundInfoSigned(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names)
{
    // The bounds start at the opposite extremes, so the first present endpoint always replaces
    // them.
    long lb = std::numeric_limits<long>::max();
    long ub = std::numeric_limits<long>::min();
    bool allLb = true;
    bool allUb = true;
    for (const auto& range : rootRanges) {
        bool present = false;
        long lo = 0;
        long hi = 0;
        Ret r = range.first.IntoValue(ctx, present, lo, names);
        if (r != RET_OK) {
            SYN_LOG(r, "AnalyzeBoundInfoSigned", "Failed to parse lb");
            return r;
        }
        // A single open lower end in any range makes the whole lower side open.
        allLb = allLb && present;
        if (present && lo < lb) {
            lb = lo;
        }
        r = range.second.IntoValue(ctx, present, hi, names);
        if (r != RET_OK) {
            SYN_LOG(r, "AnalyzeBoundInfoSigned", "Failed to parse ub");
            return r;
        }
        allUb = allUb && present;
        if (present && hi > ub) {
            ub = hi;
        }
    }
    // With no root ranges, hasLb and hasUb keep their old values and lb and ub keep the starting
    // extremes. Worked example (MIN..10 | 20..30): hasLb is false and lb is 0, while hasUb is true
    // and ub is 30.
    if (!rootRanges.empty()) {
        info.hasLb = allLb;
        info.hasUb = allUb;
        // An open side reads as 0, as a lone MIN or MAX always has.
        lb = allLb ? lb : 0;
        ub = allUb ? ub : 0;
    }
    info.lb = lb;
    info.ub = ub;
    return RET_OK;
}

namespace {

// Resolves one endpoint for the unsigned reading; present is false for MIN/MAX.
Ret UnsignedEnd(const ValueEndpoint& end, ModCtx& ctx, bool& present, unsigned long& out,
                const char* failText, const NamedValueList* names)
{
    present = true;
    out = 0;
    if (end.kind == ValueEndpoint::UNBOUNDED) {
        present = false;
        return RET_OK;
    }
    if (end.kind == ValueEndpoint::LITERAL) {
        // Literals, named numbers and assigned values are all converted to unsigned long as they
        // stand.
        out = static_cast<unsigned long>(end.value);
        return RET_OK;
    }
    long named = 0;
    std::string key = end.name;
    // The lookup order matches IntoValue: the type's named numbers first, then module value
    // assignments.
    if (names != nullptr && names->GetValue(key, named) == RET_OK) {
        out = static_cast<unsigned long>(named);
        return RET_OK;
    }
    ValueAssign* v = ctx.GetValue(end.name);
    if (v == nullptr) {
        SYN_LOG(RET_NOT_FOUND, "AnalyzeBoundInfoUnsigned", "%s", failText);
        return RET_NOT_FOUND;
    }
    long value = 0;
    Ret r = v->GetValue(ctx, value);
    if (r != RET_OK) {
        SYN_LOG(r, "AnalyzeBoundInfoUnsigned", "%s", failText);
        return r;
    }
    out = static_cast<unsigned long>(value);
    return RET_OK;
}

}  // namespace

Ret SubtypeConstrain::AnalyzeBoundInfoUnsigned(SubtypeBoundInfo& info, ModCtx& ctx, const NamedValueList* names)
{
    unsigned long minimum = std::numeric_limits<unsigned long>::max();
    unsigned long maximum = 0;
    bool allLb = true;
    bool allUb = true;
    for (const auto& range : rootRanges) {
        bool present = false;
        unsigned long lo = 0;
        unsigned long hi = 0;
        Ret r = UnsignedEnd(range.first, ctx, present, lo, "Failed to parse lb", names);
        if (r != RET_OK) {
            return r;
        }
        allLb = allLb && present;
        // MIN of an unsigned range is 0 all the same.
        if (lo < minimum) {
            minimum = lo;
        }
        r = UnsignedEnd(range.second, ctx, present, hi, "Failed to parse ub", names);
        if (r != RET_OK) {
            return r;
        }
        allUb = allUb && present;
        if (present && hi > maximum) {
            maximum = hi;
        }
    }
    if (!rootRanges.empty()) {
        info.hasLb = allLb;
        info.hasUb = allUb;
        // Only an open upper side is zeroed. The lower side keeps minimum, which is already 0
        // after any MIN.
        maximum = allUb ? maximum : 0;
    }
    // With no root ranges, minimum and maximum keep their starting values and the has-flags are
    // not touched.
    info.lb = static_cast<long>(minimum);
    info.ub = static_cast<long>(maximum);
    return RET_OK;
}

// ---- Table and contents constraints -----------------------------------------

Ret TableConstrain::FromToken(Token& token)
{
    Tokens children(token);
    Token relation = children.Next();
    Tokens parts(relation);
    // The first part of the relation names the object set, and Expand later looks that name up in
    // the module context.
    objectSet = TokText(parts.Next());
    Token component = parts.Next();
    if (component.rule) {
        // The component text is appended after a leading &. Because this uses +=, a second call
        // extends keyField rather than replacing it.
        keyField += "&" + TokText(component);
    }
    return RET_OK;
}

Ret ContentsConstrain::FromToken(Token& token)
{
    if (!IsRule(token, RULE_ContentsConstraint)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(token);
    Token child = children.Next();
    // CONTAINING is optional and comes first. When it is absent, the same first child is tested
    // for ENCODED BY.
    if (IsRule(child, RULE_ContentsConstraintContaining)) {
        Tokens containing(child);
        Token type = containing.Next();
        TypeDef contained;
        TagDefault explicitTags{false, TAG_MODE_EXPLICIT};
        // The contained type is read with explicit tagging as the default, and only its builtin
        // name is kept.
        contained.FromToken(type, explicitTags);
        if (contained.builtin) {
            containedType = contained.builtin->BuiltinTypeName();
        }
        child = children.Next();
    }
    if (IsRule(child, RULE_ContentsConstraintEncodedBy)) {
        hasEncodedBy = true;
        Tokens encoded(child);
        encodedBy = TokText(encoded.Next());
    }
    return RET_OK;
}
