// Rendering a value tree as the C initialiser of its generated type, and
// binding its components to their descriptors first.
#include <set>
#include <unordered_map>

#include "common/config_info.h"
#include "ctabs/naming.h"
#include "ctabs/value_def.h"
#include "ctabs_log.h"
#include "table_text.h"
#include "value_limits.h"

using namespace ctabs;

// Run-wide counter for array names. It stays at -1 until a pointer-form SEQUENCE OF element moves
// it, after which later array names get a number appended. ResetValueArrayNames sets it back to
// -1.
int32_t g_seqOfValIdx = -1;

// Produces "g_" + stem + the PascalCase name with bit 0x20 of its first character cleared, which
// capitalises an ASCII lowercase letter. For example, stem "foo" with PascalCase "MyValue" gives
// g_fooMyValue. The extern declaration, the definition and the test row's userData all use it, so
// they agree.
std::string ValueGlobalName(const std::string& stem, const std::string& valueName)
{
    std::string pascal = StrToPascalCase(valueName);
    if (!pascal.empty()) {
        pascal[0] = static_cast<char>(pascal[0] & ~0x20);
    }
    return "g_" + stem + pascal;
}

// Without the prefix option, the stem is left out and only the PascalCase type name remains.
std::string ValueCTypeName(const std::string& stem, const std::string& typeName, bool prefix)
{
    return (prefix ? StrToPascalCase(stem) : "") + StrToPascalCase(typeName);
}

namespace {

// Nesting depths of UpdateChildIdx and Render. Each is raised on entry and lowered on every path
// out after that, so a failure deep inside leaves them balanced for the next value.
unsigned g_bindDepth = 0;
unsigned g_renderDepth = 0;
// Holds the most recent failure until TakeValueFailure reads and clears it.
ValueFailure g_failure;

// Logs a failure of binding or rendering and keeps its code for the writer.
#define VALUE_FAIL(ret, function, depth, ...) \
    do {                                        \
        g_failure = ValueFailure{(ret), (depth)}; \
        CTABS_LOG((ret), (function), __VA_ARGS__); \
    } while (0)

// Array names already defined in this run: two components of the same name
// and type in different values would otherwise define one array twice.
std::set<std::string>& UsedArrayNames()
{
    // The set is static, so names stay taken across every value rendered in the run until
    // ResetValueArrayNames clears them.
    static std::set<std::string> names;
    return names;
}

// Returns name itself if unused, otherwise the first free name among name_2, name_3 and so on, and
// records the result. For example, asking for "g_aB" twice yields "g_aB" and then "g_aB_2".
std::string UniqueArrayName(std::string name)
{
    std::set<std::string>& used = UsedArrayNames();
    std::string candidate = name;
    for (unsigned n = 2; used.count(candidate) != 0; n++) {
        candidate = name + "_" + std::to_string(n);
    }
    used.insert(candidate);
    return candidate;
}

std::string FieldName(const ValueDef& value) { return StrToCamelCase(value.valueName); }

// Builds the presence flag for an OPTIONAL member: for example, an identifier whose PascalCase
// form is "Opt" gives "bitOptPresent".
std::string PresenceField(const std::string& identifier)
{
    std::string pascal = StrToPascalCase(identifier);
    if (!pascal.empty()) {
        pascal[0] = static_cast<char>(pascal[0] & ~0x20);
    }
    return "bit" + pascal + "Present";
}

// The static-array form holds at most `capacity` elements inline; a longer
// value would leave C to truncate the initialiser below a count that says more.
bool FitsInline(const ValueDef& node, uint64_t count, uint64_t capacity)
{
    // In pointer form any count fits. In static form, 5 elements against a capacity of 4 records
    // RET_LIMIT_EXCEEDED as a non-depth failure.
    if (!ConfigInfo::GetInstance()->staticArray || count <= capacity) {
        return true;
    }
    VALUE_FAIL(RET_LIMIT_EXCEEDED, "GetCValue", false, "Value %s holds %llu elements, over its type's capacity %llu",
               node.valueName.c_str(), static_cast<unsigned long long>(count), static_cast<unsigned long long>(capacity));
    return false;
}

// Array definitions move upward from child to parent, so the top-level value ends up holding every
// array its initialiser names. AddValueContent writes them before the definition.
void AppendArrays(ValueDef& to, const ValueDef& from)
{
    to.arrayDefs.insert(to.arrayDefs.end(), from.arrayDefs.begin(), from.arrayDefs.end());
}

// A short-lived walker made for a single GetCValue call. It turns a value tree, already bound to
// type indices by UpdateChildIdx, into nested designated initialisers. It keeps references to the
// caller's type and member tables.
class Renderer {
public:
    Renderer(const std::string& stem, std::vector<AsnTypeInfo>& types, std::vector<AsnCmMemberInfo>& members,
             const std::unordered_map<std::string, ValueDef>* values)
        : stem_(stem), types_(types), members_(members), values_(values), config_(*ConfigInfo::GetInstance())
    {
    }

    // On success the rendered component is followed by ",\n" so it sits as a list entry. Reference
    // and AddValueContent strip or replace those two characters at the top. On failure, out may
    // hold partial text.
    bool Render(ValueDef& node, std::string& out, const std::string& indent)
    {
        if (g_renderDepth >= kMaxDepth) {
            VALUE_FAIL(RET_LIMIT_EXCEEDED, "GetCValue", true, "Recursion depth exceeds the limit %u.", kMaxDepth);
            return false;
        }
        g_renderDepth++;
        bool ok = RenderKind(node, out, indent);
        g_renderDepth--;
        if (ok) {
            out += ",\n";
        }
        return ok;
    }

private:
    // A negative or out-of-range descIndex yields null, which is how RenderKind detects a node
    // that was never bound.
    const AsnTypeInfo* TypeOf(const ValueDef& node) const
    {
        return node.descIndex >= 0 && static_cast<size_t>(node.descIndex) < types_.size() ? &types_[node.descIndex]
                                                                                           : nullptr;
    }

    // Returns false so it can sit inside the ternaries of RenderKind after recording the failure.
    bool Unbound(const ValueDef& node) const
    {
        VALUE_FAIL(RET_IO_ERROR, "GetCValue", false, "Not found value: %s's type", node.valueName.c_str());
        return false;
    }

    // NULL renders as 0. Strings, integers, constructed values and enumerations need a bound type.
    // REAL, references and OBJECT IDENTIFIERs are dispatched without that check. Any other kind
    // fails with RET_VALUE_PARSE_FAILED.
    bool RenderKind(ValueDef& node, std::string& out, const std::string& indent)
    {
        switch (node.kind) {
            case kValueNull:
                out += "0";
                return true;
            case kValueString:
                return TypeOf(node) != nullptr ? String(node, out, indent) : Unbound(node);
            case kValueInteger:
                return TypeOf(node) != nullptr ? (Integer(node, out), true) : Unbound(node);
            case kValueReal:
                return Real(node, out);
            case kValueComplex:
                return TypeOf(node) != nullptr ? Complex(node, out, indent) : Unbound(node);
            case kValueEnumerated:
                return TypeOf(node) != nullptr ? (Enumerated(node, out), true) : Unbound(node);
            case kValueReference:
                return Reference(node, out, indent);
            case kValueOid:
                return Oid(node, out, indent);
            default:
                VALUE_FAIL(RET_VALUE_PARSE_FAILED, "GetCValue", false, "Failed to parse %s", node.valueName.c_str());
                return false;
        }
    }

    // The referenced value's own initialiser, bound to this node's type: a
    // file-scope initialiser may not read another object.
    bool Reference(ValueDef& node, std::string& out, const std::string& indent)
    {
        const ValueDef* referenced = nullptr;
        if (values_ != nullptr) {
            auto found = values_->find(node.text);
            // Test-case entries are skipped, since their text holds an expected encoding rather
            // than a value to copy.
            referenced = found != values_->end() && !found->second.isTestCase ? &found->second : nullptr;
        }
        if (referenced == nullptr) {
            VALUE_FAIL(RET_IO_ERROR, "GetCValue", false, "Not found value: %s", node.text.c_str());
            return false;
        }
        // The referenced value is copied so that its own binding and names stay untouched. The
        // copy takes this node's type, names and an empty array list, and is rebound against this
        // node's type before rendering.
        ValueDef target = *referenced;
        target.descIndex = node.descIndex;
        target.valueName = node.valueName;
        target.typeName = node.typeName;
        target.arrayDefs.clear();
        if (!target.UpdateChildIdx(types_, members_)) {
            return false;
        }
        std::string text;
        if (!Render(target, text, indent)) {
            return false;
        }
        text.resize(text.size() - 2);  // Render's ",\n" is the caller's to add
        out += text;
        // Arrays produced while rendering the copy become this node's, so they still reach the
        // top-level value.
        AppendArrays(node, target);
        return true;
    }

    bool String(ValueDef& node, std::string& out, const std::string& indent) const
    {
        const AsnTypeInfo& type = *TypeOf(node);
        // Capacity is checked against the byte length of text.
        if (!FitsInline(node, node.text.size(), type.capacity)) {
            return false;
        }
        out += "{\n" + indent;
        // A CString takes its length from the text. Other string types with a nonzero unionB take
        // the count from node.number, written as .bitCnt for a BIT STRING and .len otherwise.
        if (type.asnType == kAsnCString) {
            out += node.indent + ".len = " + std::to_string(node.text.size()) + ",\n" + indent;
        } else if (type.unionB != 0) {
            out += node.indent + (type.asnType == kAsnBString ? ".bitCnt = " : ".len = ") +
                   std::to_string(node.number) + ",\n" + indent;
        }
        out += node.indent + ".item = ";
        // In pointer form item is a pointer, so the literal is cast. In static form the literal
        // initialises the inline array directly.
        if (!config_.staticArray) {
            out += "(uint8_t *)";
        }
        out += "\"";
        AddHexEscapes(reinterpret_cast<const uint8_t*>(node.text.data()), node.text.size(), out);
        out += "\",\n" + indent + "}";
        return true;
    }

    void Integer(ValueDef& node, std::string& out) const
    {
        const AsnTypeInfo& type = *TypeOf(node);
        // Unsigned with unionA 8: the number is reinterpreted as uint64_t with a ULL suffix, so -1
        // prints as 18446744073709551615ULL. Signed with unionA -8 goes through Int64Literal.
        // Every other case prints as plain decimal.
        if (type.isUnsigned && type.unionA == 8) {
            out += std::to_string(static_cast<uint64_t>(node.number)) + "ULL";
        } else if (type.isUnsigned || type.unionA != -8) {
            out += std::to_string(node.number);
        } else {
            out += Int64Literal(node.number);
        }
        if (type.unionB != 0) {
            // Only the low 32 bits are kept as the key that Sequence passes on to a following open
            // type.
            node.openTypeKey = static_cast<uint32_t>(node.number);
        }
    }

    // Only a plain decimal literal or one of the three specials reaches C.
    bool Real(const ValueDef& node, std::string& out) const
    {
        std::string literal;
        // The three special names are copied as written, leaving them to C's INFINITY and NAN
        // macros. Any other text must convert through RealLiteral, and its failure is reported as
        // RET_LIMIT_EXCEEDED.
        if (node.text == "INFINITY" || node.text == "-INFINITY" || node.text == "NAN") {
            literal = node.text;
        } else if (!RealLiteral(node.text, literal)) {
            VALUE_FAIL(RET_LIMIT_EXCEEDED, "GetCValue", false, "The Real value is error");
            return false;
        }
        out += literal;
        return true;
    }

    void Enumerated(const ValueDef& node, std::string& out) const
    {
        const AsnTypeInfo* type = TypeOf(node);
        // When structIndex is set, the constant is named after that other type's C name instead of
        // this node's type.
        if (type->structIndex != -1) {
            type = &types_[type->structIndex];
        }
        // For example, upper-snake forms COLOR and RED give the constant COLOR_RED.
        out += StrToUpperSnakeCase(type->cTypeName) + "_" + StrToUpperSnakeCase(node.text);
    }

    // Children are indented by indent plus node.indent. A type that is neither SEQUENCE, CHOICE,
    // open type nor SEQUENCE OF/SET OF yields empty braces and still succeeds.
    bool Complex(ValueDef& node, std::string& out, const std::string& indent)
    {
        out += "{\n";
        const std::string inner = indent + node.indent;
        bool ok = true;
        switch (TypeOf(node)->asnType) {
            case kAsnSequence:
                ok = Sequence(node, out, inner);
                break;
            case kAsnChoice:
            case kAsnOpenType:
                ok = Choice(node, out, inner);
                break;
            case kAsnSequenceOf:
            case kAsnSetOf:
                ok = SequenceOf(node, out, inner);
                break;
            default:
                break;
        }
        out += indent + "}";
        return ok;
    }

    bool Sequence(ValueDef& node, std::string& out, const std::string& indent)
    {
        const AsnTypeInfo& type = *TypeOf(node);
        // Presence lines follow member order, whatever order the value gives.
        for (uint32_t i = 0; type.memberStart >= 0 && i < type.memberCount; i++) {
            const AsnCmMemberInfo& member = members_[type.memberStart + i];
            std::string identifier = TextOrEmpty(member.name.str);
            if ((member.flags & kMemberOptional) == 0) {
                continue;
            }
            for (const ValueDef& child : node.children) {
                if (StrToPascalCase(child.valueName) == StrToPascalCase(identifier)) {
                    out += indent + "." + PresenceField(identifier) + " = 1,\n";
                    break;
                }
            }
        }
        for (ValueDef& child : node.children) {
            // A constructed child inherits the key seen so far in this SEQUENCE, so an open type
            // after a key INTEGER can choose its numbered alternative.
            if (child.kind == kValueComplex) {
                child.openTypeKey = node.openTypeKey;
            }
            out += indent + "." + FieldName(child) + " = ";
            if (!Render(child, out, indent)) {
                return false;
            }
            // A key INTEGER passes its value on to the open type after it.
            if (child.kind == kValueInteger) {
                node.openTypeKey = child.openTypeKey;
            }
            // In static form no component creates separate arrays, so there is nothing to collect.
            if (!config_.staticArray) {
                AppendArrays(node, child);
            }
        }
        return true;
    }

    bool Choice(ValueDef& node, std::string& out, const std::string& indent)
    {
        // A value with no alternative writes nothing between the braces and still succeeds.
        if (node.children.empty()) {
            return true;
        }
        const AsnTypeInfo& type = *TypeOf(node);
        // Without structIndex, the C type name is the value's typeName, prefixed by the stem when
        // the prefix option is on.
        std::string typeName = type.structIndex == -1 ? (config_.prefix ? stem_ : "") + node.typeName
                                                      : types_[type.structIndex].cTypeName;
        // Only the first child is rendered, as the chosen alternative.
        ValueDef& child = node.children.front();
        std::string constant = StrToUpperSnakeCase(typeName) + "_" + StrToUpperSnakeCase(child.valueName);
        std::string field = FieldName(child);
        // For an open type with a key, both constant and field gain the key: key 3 turns FOO_BAR
        // into FOO_BAR_3 and field bar into bar3.
        if (type.asnType == kAsnOpenType && node.openTypeKey != kNoOpenTypeKey) {
            constant += "_" + std::to_string(node.openTypeKey);
            field += std::to_string(node.openTypeKey);
        }
        out += indent + ".choice = " + constant + ",\n" + indent + ".u = {\n";
        out += indent + node.indent + "." + field + " = ";
        if (!Render(child, out, indent + node.indent)) {
            return false;
        }
        out += indent + "}\n";
        if (!config_.staticArray) {
            AppendArrays(node, child);
        }
        return true;
    }

    bool SequenceOf(ValueDef& node, std::string& out, const std::string& indent)
    {
        const size_t count = node.children.size();
        if (!FitsInline(node, count, TypeOf(node)->capacity)) {
            return false;
        }
        // In static form the elements are written inline in .item. In pointer form they go into a
        // separate static array that .item names.
        out += indent + ".cnt = " + std::to_string(count) + ",\n" + indent + ".item = ";
        if (count == 0) {
            // An empty list gives an empty inline initialiser in static form and a null pointer
            // otherwise.
            out += config_.staticArray ? "{}\n" : "NULL,\n";
            return true;
        }
        std::string elements = "{\n";
        for (ValueDef& child : node.children) {
            elements += node.indent;
            bool ok;
            if (config_.staticArray) {
                elements += indent;
                ok = Render(child, elements, indent + node.indent);
            } else {
                // Each pointer-form element advances the counter before it is rendered, which
                // turns on numbering for every array named afterwards.
                g_seqOfValIdx++;
                ok = Render(child, elements, node.indent);
                AppendArrays(node, child);
            }
            if (!ok) {
                return false;
            }
        }
        if (config_.staticArray) {
            out += elements + indent + "}\n";
            return true;
        }
        const ValueDef& first = node.children.front();
        // For example, a value whose CamelCase name is "list" with a first element "Item" gives
        // g_listItem, then a counter suffix if numbering is on, then a uniqueness suffix if
        // needed.
        std::string name = "g_" + StrToCamelCase(node.valueName) + StrToPascalCase(first.valueName);
        if (g_seqOfValIdx != -1) {
            name += std::to_string(static_cast<uint32_t>(g_seqOfValIdx));
            g_seqOfValIdx++;
        }
        name = UniqueArrayName(name);
        std::string elementType = ValueCTypeName(stem_, first.typeName, config_.prefix);
        // The elements are reached only through the value's pointer.
        node.arrayDefs.push_back("static " + elementType + " " + name + "[" + std::to_string(count) +
                                 "] = " + elements + "};");
        out += name + ",\n";
        return true;
    }

    bool Oid(ValueDef& node, std::string& out, const std::string& indent)
    {
        const std::string count = std::to_string(node.children.size());
        // The 64-arc limit applies only in static form, since FitsInline passes every count in
        // pointer form.
        if (!FitsInline(node, node.children.size(), kOidInlineArcs)) {
            return false;
        }
        if (config_.staticArray) {
            out += "{ \n" + indent + node.indent + ".cnt = " + count + ",\n" + indent + node.indent + ".item = {\n";
            for (const ValueDef& arc : node.children) {
                out += indent + node.indent + node.indent + std::to_string(arc.number) + ",\n";
            }
            out += indent + node.indent + "}\n" + indent + "}";
            return true;
        }
        // The pointer-form array is named from the type and value names, then numbered and made
        // unique the same way as SEQUENCE OF arrays.
        std::string name = "g_" + StrToCamelCase(node.typeName) + StrToPascalCase(node.valueName);
        if (g_seqOfValIdx != -1) {
            name += std::to_string(static_cast<uint32_t>(g_seqOfValIdx));
            g_seqOfValIdx++;
        }
        name = UniqueArrayName(name);
        out += "{\n" + indent + node.indent + ".cnt = " + count + ",\n" + indent + node.indent + ".item = " + name +
               ",\n" + indent + "}";
        std::string array = "static uint32_t " + name + "[" + count + "] = {\n";
        for (const ValueDef& arc : node.children) {
            array += node.indent + std::to_string(arc.number) + ",\n";
        }
        node.arrayDefs.push_back(array + "};");
        return true;
    }

    // All members are references or pointers into the caller's data, so a Renderer must not
    // outlive the GetCValue call that made it.
    const std::string& stem_;
    std::vector<AsnTypeInfo>& types_;
    std::vector<AsnCmMemberInfo>& members_;
    const std::unordered_map<std::string, ValueDef>* values_;
    const ConfigInfo& config_;
};

}  // namespace

// Binds each component of a constructed value to its member's descriptor by exact name match
// against the type's members. It fills typeName from the member's type unless already resolved,
// then recurses. An unknown name fails with RET_GRAMMAR_ERROR. Non-constructed or unbound nodes
// succeed unchanged.
bool ValueDef::UpdateChildIdx(std::vector<AsnTypeInfo>& types, std::vector<AsnCmMemberInfo>& members)
{
    if (g_bindDepth > kMaxDepth - 1) {
        VALUE_FAIL(RET_LIMIT_EXCEEDED, "UpdateChildIdx", true, "Recursion depth exceeds the limit %u.", kMaxDepth);
        return false;
    }
    // Only constructed values have components named after members; the
    // children of an OBJECT IDENTIFIER value are its arcs.
    if (kind != kValueComplex || descIndex < 0 || static_cast<size_t>(descIndex) >= types.size()) {
        return true;
    }
    g_bindDepth++;
    std::unordered_map<std::string, uint64_t> memberTypes;
    const AsnTypeInfo& type = types[descIndex];
    for (uint32_t i = 0; type.memberStart >= 0 && i < type.memberCount; i++) {
        const AsnCmMemberInfo& member = members[type.memberStart + i];
        // Member names are matched exactly here, unlike the PascalCase comparison in Sequence. If
        // two members share a name, the later one wins.
        memberTypes[TextOrEmpty(member.name.str)] = member.descIndex;
    }
    bool ok = true;
    for (ValueDef& child : children) {
        auto found = memberTypes.find(child.valueName);
        if (found == memberTypes.end()) {
            // Written out it would name a field the C type does not have.
            VALUE_FAIL(RET_GRAMMAR_ERROR, "UpdateChildIdx", false, "Undefine member name: %s", child.valueName.c_str());
            ok = false;
            break;
        }
        child.descIndex = static_cast<int64_t>(found->second);
        if (!child.typeResolved) {
            child.typeName = TextOrEmpty(types[found->second].name.str);
            child.typeResolved = true;
        }
        // Recursion is depth-first and stops at the first child that fails, leaving any later
        // children unbound.
        ok = child.UpdateChildIdx(types, members);
        if (!ok) {
            break;
        }
    }
    g_bindDepth--;
    return ok;
}

ValueFailure TakeValueFailure()
{
    // Reading resets the record, so a later value starts without a stale failure.
    ValueFailure failure = g_failure;
    g_failure = ValueFailure{};
    return failure;
}

void ResetValueArrayNames()
{
    // Clears both the numbering counter and the set of taken names, so array names repeat exactly
    // between runs.
    g_seqOfValIdx = -1;
    UsedArrayNames().clear();
}

bool ValueDef::GetCValue(std::string& out, const std::string& stem, const std::string& indent,
                         std::vector<AsnTypeInfo>& types, std::vector<AsnCmMemberInfo>& members,
                         const std::unordered_map<std::string, ValueDef>* values)
{
    // A fresh Renderer per call. On success out ends in ",\n", which AddValueContent turns into
    // the statement's end. The values map is what references resolve against.
    return Renderer(stem, types, members, values).Render(*this, out, indent);
}
