// Information objects and object sets, and collecting one field from them.
#include "syntax/object.h"

#include <unordered_set>

namespace {

constexpr unsigned int kMaxReferenceNesting = 256;
unsigned int g_objectNesting = 0;   // chains of object references
unsigned int g_setNesting = 0;      // chains of object set references

// Raises a process-wide nesting counter for the life of a scope.
struct Nesting {
    unsigned int& counter;
    explicit Nesting(unsigned int& c) : counter(c) { ++counter; }
    ~Nesting() { --counter; }
};

}  // namespace

// An object is either a reference to a named object, stored in name, or an inline definition,
// stored as the trimmed text of each setting in words. Any other first child yields
// RET_UNEXPECTED_ELEMENT. CollectObjects later tells the two forms apart by whether name is empty.
Ret Object::FromToken(Token& token)
{
    Tokens children(token);
    Token first = children.Next();
    if (IsRule(first, RULE_DefinedObject)) {
        name = TokText(first);
        return RET_OK;
    }
    if (IsRule(first, RULE_ObjectDefn)) {
        for (const Token& setting : first.children) {
            words.push_back(TokTextTrimmed(setting));
        }
        return RET_OK;
    }
    return RET_UNEXPECTED_ELEMENT;
}

// The whole trimmed text of a subtype element becomes name, so the object is always treated as a
// reference.
Ret Object::FromSubtypeElemToken(Token& token)
{
    name = TokTextTrimmed(token);
    return RET_OK;
}

// Reads one field of this object into out. A reference is resolved through ObjectAssign, which
// enforces the nesting bound. An inline object maps its words to keyword and value pairs using the
// class's syntax, then appends the value for the field's keyword together with the field's type
// token.
Ret Object::CollectObjects(const std::string& className, const std::string& field, ModCtx& ctx,
                           std::vector<CollectedObject>& out) const
{
    // A non-empty name takes precedence: words are ignored for references.
    if (!name.empty()) {
        ObjectAssign* referenced = ctx.GetObject(name);
        if (referenced == nullptr) {
            ASN_LOG(RET_NOT_FOUND, "Defined object %s not found", name.c_str());
            return RET_NOT_FOUND;
        }
        return referenced->CollectObjects(className, field, ctx, out);
    }
    ClassAssign* cls = ctx.GetClass(className);
    if (cls == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Object class %s not found", className.c_str());
        return RET_NOT_FOUND;
    }
    // A field with no syntax keyword in the class adds nothing, yet still returns RET_OK.
    const std::string* keyword = cls->FindAvailableSyntax(field);
    if (keyword == nullptr) {
        return RET_OK;
    }
    std::vector<std::pair<std::string, std::string>> settings;
    cls->AnalyzeSettings(words, settings);
    for (const auto& [key, value] : settings) {
        if (key == *keyword) {
            out.push_back({value, cls->FindTypeToken(field)});
            // Only the first matching setting counts, so each object contributes at most one
            // entry.
            break;
        }
    }
    return RET_OK;
}

// The children come in the order name, class name, object body. On a parse failure, name and
// className stay set while the error is returned.
Ret ObjectAssign::FromToken(Token& token, unsigned long id)
{
    moduleId = id;
    Tokens children(token);
    name = TokText(children.Next());
    className = TokText(children.Next());
    Token body = children.Next();
    Ret r = object.FromToken(body);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to parse Object");
    }
    return r;
}

Ret ObjectAssign::CollectObjects(const std::string& cls, const std::string& field, ModCtx& ctx,
                                 std::vector<CollectedObject>& out) const
{
    // The check runs before the increment, so at most 256 object references nest. A loop such as A
    // naming B naming A stops with RET_LIMIT_EXCEEDED instead of overflowing the stack.
    if (g_objectNesting >= kMaxReferenceNesting) {
        ASN_LOG(RET_LIMIT_EXCEEDED, "Recursion depth exceeds the limit %u.", kMaxReferenceNesting);
        return RET_LIMIT_EXCEEDED;
    }
    // The guard restores the counter when this call returns, including on every error path.
    Nesting nesting(g_objectNesting);
    return object.CollectObjects(cls, field, ctx, out);
}

// ---- Object sets ------------------------------------------------------------

Ret ObjectSetDef::FromToken(Token& token)
{
    // An element is a set reference (setReference), an inline object, or a subtype element naming
    // an object. An ObjectSetElements child of any other rule sets nothing and returns RET_OK.
    if (IsRule(token, RULE_ObjectSetElements)) {
        Tokens children(token);
        Token first = children.Next();
        if (IsRule(first, RULE_DefinedObjectSet)) {
            setReference = TokText(first);
        } else if (IsRule(first, RULE_Object)) {
            return object.FromToken(first);
        }
        return RET_OK;
    }
    if (IsRule(token, RULE_SubtypeElements)) {
        return object.FromSubtypeElemToken(token);
    }
    ASN_LOG(RET_UNEXPECTED_ELEMENT, "Unexpected token: %s", TokText(token).c_str());
    return RET_UNEXPECTED_ELEMENT;
}

// Descends set, spec and specs to reach the optional root part and the additional part. Both are
// appended to the same elements list, so the root and the extension are not told apart afterwards.
Ret ObjectSetAssign::FromToken(Token& token, unsigned long id)
{
    moduleId = id;
    Tokens children(token);
    name = TokText(children.Next());
    className = TokText(children.Next());
    Token set = children.Next();
    Tokens setChildren(set);
    Token spec = setChildren.Next();
    Tokens specChildren(spec);
    Token specs = specChildren.Next();
    Tokens parts(specs);
    Token part = parts.Next();
    if (IsRule(part, RULE_RootElementSetSpec)) {
        Tokens root(part);
        Token elements = root.Next();
        std::string text = TokTextTrimmed(elements);
        Ret r = AppendObject(elements);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to parse root elements: %s", text.c_str());
            return r;
        }
        // The cursor moves on only after a root part is consumed, so a set holding only an
        // additional part is still read.
        part = parts.Next();
    }
    if (IsRule(part, RULE_AdditionalElementSetSpec)) {
        Tokens additional(part);
        Token elements = additional.Next();
        std::string text = TokTextTrimmed(elements);
        Ret r = AppendObject(elements);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to parse additional elements: %s", text.c_str());
            return r;
        }
    }
    return RET_OK;
}

Ret ObjectSetAssign::AppendObject(Token& elementSetSpec)
{
    Tokens children(elementSetSpec);
    const size_t count = children.children.size();
    // Every child of the spec is one element. The loop is driven by the index against the child
    // count.
    while (children.index < count) {
        Token element = children.Next();
        Tokens inner(element);
        Token c = inner.Next();
        std::string text = TokTextTrimmed(c);
        // The slot is created before parsing, and the element fills it in place.
        elements.emplace_back();
        Ret r = elements.back().FromToken(c);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to append object define: %s", text.c_str());
            return r;
        }
    }
    return RET_OK;
}

// Gathers the field from each element in order into one shared out vector. Nested set references
// recurse first, then the UNIQUE rule is checked. A result that is still empty gets one
// placeholder row, so a successful call always leaves at least one entry.
Ret ObjectSetAssign::CollectObjects(const std::string& field, ModCtx& ctx, std::vector<CollectedObject>& out) const
{
    for (const auto& element : elements) {
        if (!element.setReference.empty()) {
            ObjectSetAssign* nested = ctx.GetObjectSet(element.setReference);
            if (nested == nullptr) {
                // An unresolved set reference returns RET_NOT_FOUND without logging.
                return RET_NOT_FOUND;
            }
            // The counter is raised only around the nested call. It is back down before the error
            // check and the next element.
            if (g_setNesting >= kMaxReferenceNesting) {
                ASN_LOG(RET_LIMIT_EXCEEDED, "Recursion depth exceeds the limit %u.", kMaxReferenceNesting);
                return RET_LIMIT_EXCEEDED;
            }
            Ret r = RET_OK;
            {
                Nesting nesting(g_setNesting);
                r = nested->CollectObjects(field, ctx, out);
            }
            if (r != RET_OK) {
                ASN_LOG(r, "Failed to collect objects for field: %s", field.c_str());
                return r;
            }
            continue;
        }
        // Inline objects are read against this set's class, not the class of any set that
        // references this one.
        Ret r = element.object.CollectObjects(className, field, ctx, out);
        if (r != RET_OK) {
            ASN_LOG(r, "Failed to collect objects for %s.%s", className.c_str(), field.c_str());
            return r;
        }
    }
    ClassAssign* cls = ctx.GetClass(className);
    if (cls == nullptr) {
        ASN_LOG(RET_NOT_FOUND, "Object class %s not found", className.c_str());
        return RET_NOT_FOUND;
    }
    std::string duplicate;
    // The check covers everything in out, including rows gathered before this call. For example,
    // two objects giving &id the value "1" fail with duplicate "1". The keyword, when one exists,
    // is what the message names.
    if (cls->IsUnique(field) && CheckFiledIsDuplicate(out, duplicate)) {
        const std::string* keyword = cls->FindAvailableSyntax(field);
        ASN_LOG(RET_UNEXPECTED_ELEMENT,
                "The field \"%s\" has duplicate value \"%s\", which is marked with UNIQUE. class: %s, set: %s",
                keyword ? keyword->c_str() : field.c_str(), duplicate.c_str(), className.c_str(), name.c_str());
        return RET_UNEXPECTED_ELEMENT;
    }
    // The placeholder has an empty value and the field's type token.
    if (out.empty()) {
        out.push_back({"", cls->FindTypeToken(field)});
    }
    return RET_OK;
}

// Returns the first value seen twice, in order. For a, b, a it sets duplicate to "a" and returns
// true. Empty values compare like any other string.
bool ObjectSetAssign::CheckFiledIsDuplicate(const std::vector<CollectedObject>& objects, std::string& duplicate)
{
    std::unordered_set<std::string> seen;
    for (const auto& o : objects) {
        if (!seen.insert(o.value).second) {
            duplicate = o.value;
            return true;
        }
    }
    return false;
}
