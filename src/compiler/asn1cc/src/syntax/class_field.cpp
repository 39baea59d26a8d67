// Information object classes, class field types and the expansion of table
// constraints into concrete or open types.
#include "syntax/class_field.h"

#include <algorithm>
#include <cctype>

#include "syntax/object.h"
#include "syntax/type_assign.h"

// Recorded by AnalyzeSettings as the value of a WITH SYNTAX keyword that it cannot find in the
// object text.
const std::string ClassAssign::NO_CLASS_FIELD_VALUE = "--";

namespace {

// Splits a text at white space into its words.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // A run of white space counts as a single break, and leading or trailing space makes no empty
    // word; for example, "  a  b " gives [a, b].
    for (char ch : text) {
        if (std::isspace(static_cast<unsigned char>(ch))) {
            if (!word.empty()) {
                words.push_back(word);
                word.clear();
            }
        } else {
            word += ch;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// The first index at or after from where the words of keyword stand as whole
// words of text, or npos: "SUCCESSFUL OUTCOME" is not found in
// "UNSUCCESSFUL OUTCOME", nor NAME in NAMES-1.
size_t FindWords(const std::vector<std::string>& text, const std::vector<std::string>& keyword, size_t from)
{
    // An empty keyword never matches. A from index past the end simply makes the loop run zero
    // times.
    if (keyword.empty() || text.size() < keyword.size()) {
        return std::string::npos;
    }
    for (size_t i = from; i + keyword.size() <= text.size(); ++i) {
        if (std::equal(keyword.begin(), keyword.end(), text.begin() + static_cast<std::ptrdiff_t>(i))) {
            return i;
        }
    }
    return std::string::npos;
}

// Joins words[begin, end) with single spaces, and begin equal to end gives an empty string.
std::string JoinWords(const std::vector<std::string>& words, size_t begin, size_t end)
{
    std::string text;
    for (size_t i = begin; i < end; ++i) {
        text += (i > begin ? " " : "") + words[i];
    }
    return text;
}

}  // namespace

// ---- Classes ------------------------------------------------------------------

Ret ClassFieldSpec::FromToken(Token& token)
{
    if (!IsRule(token, RULE_FieldSpec)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(token);
    Token spec = children.Next();
    // A type field keeps only its name. Any other kind of field spec passes through with an empty
    // name and still returns RET_OK.
    if (IsRule(spec, RULE_TypeFieldSpec)) {
        Tokens parts(spec);
        name = TokText(parts.Next());
    } else if (IsRule(spec, RULE_FixedTypeValueFieldSpec)) {
        Tokens parts(spec);
        name = TokText(parts.Next());
        type = parts.Next();
        // UNIQUE is the keyword right after the field's type; the same letters
        // inside a type name (UNIQUE-Code) mark nothing.
        if (type.rule != nullptr && type.end <= spec.end) {
            // For example, "&id INTEGER UNIQUE" leaves the words [UNIQUE] after the type INTEGER,
            // so unique becomes true.
            std::vector<std::string> after = SplitWords(std::string(spec.textBase + type.end, spec.end - type.end));
            unique = !after.empty() && after[0] == "UNIQUE";
        }
    }
    return RET_OK;
}

Ret ClassAssign::FromToken(Token& token, unsigned long id)
{
    moduleId = id;
    Tokens children(token);
    name = TokText(children.Next());
    Token objectClass = children.Next();
    Tokens classChildren(objectClass);
    Token defn = classChildren.Next();
    Tokens parts(defn);
    Token list = parts.Next();
    if (!IsRule(list, RULE_FieldSpecList)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    // Specs are read in their written order, and Find depends on that order to return the first of
    // any fields with the same name.
    for (Token& spec : list.children) {
        fields.emplace_back();
        fields.back().FromToken(spec);
    }
    Token withSyntax = parts.Next();
    // A class without WITH SYNTAX leaves syntaxOrder empty, so AnalyzeSettings has no keywords to
    // search for.
    if (!withSyntax.rule) {
        return RET_OK;
    }
    Tokens syntaxParts(withSyntax);
    Token syntaxList = syntaxParts.Next();
    return ReadSyntaxElements(syntaxList);
}

// Reads the WITH SYNTAX elements in their written order; an optional group is
// read whole, nested groups included, so every keyword of
// [ARGUMENT &Arg RESULT &Res] names its field.
Ret ClassAssign::ReadSyntaxElements(Token& list)
{
    for (Token& element : list.children) {
        Token* x = element.children.empty() ? nullptr : &element.children[0];
        if (x != nullptr && IsRule(*x, RULE_OptionalGroup)) {
            Ret r = ReadSyntaxElements(*x);
            if (r != RET_OK) {
                return r;
            }
            continue;
        }
        if (x == nullptr || !IsRule(*x, RULE_RequiredToken)) {
            return RET_UNEXPECTED_ELEMENT;
        }
        // A required token with fewer than two children names no field, so it is skipped.
        if (x->children.size() < 2) {
            continue;
        }
        // The keyword is normalised to single spaces, so "ARGUMENT  TYPE" is stored as "ARGUMENT
        // TYPE".
        std::vector<std::string> keywordWords = SplitWords(TokTextTrimmed(x->children[0]));
        std::string keyword = JoinWords(keywordWords, 0, keywordWords.size());
        std::string field = TokTextTrimmed(x->children[1]);
        for (auto& f : fields) {
            if (f.name == field) {
                // A field keeps only the first keyword given to it and enters syntaxOrder only
                // once. A field name that is not among fields is ignored.
                if (f.syntax.empty()) {
                    f.syntax = keyword;
                    syntaxOrder.push_back(keyword);
                }
                break;
            }
        }
    }
    return RET_OK;
}

const ClassFieldSpec* ClassAssign::Find(const std::string& field) const
{
    for (const auto& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

// Only fields that received a WITH SYNTAX keyword can match.
const std::string* ClassAssign::FindAvailableSyntax(const std::string& field) const
{
    for (const auto& f : fields) {
        if (!f.syntax.empty() && f.name == field) {
            return &f.syntax;
        }
    }
    return nullptr;
}

// A type field stores no Type token, so it gives nullptr here, just as an unknown name does.
const Token* ClassAssign::FindTypeToken(const std::string& field) const
{
    const ClassFieldSpec* f = Find(field);
    return (f != nullptr && IsRule(f->type, RULE_Type)) ? &f->type : nullptr;
}

bool ClassAssign::IsUnique(const std::string& field) const
{
    const ClassFieldSpec* f = Find(field);
    return f != nullptr && f->unique;
}

void ClassAssign::AnalyzeSettings(const std::vector<std::string>& words,
                                  std::vector<std::pair<std::string, std::string>>& settings) const
{
    // The keywords are searched in the order the WITH SYNTAX list gives
    // them, each as whole words after the previous one found; the words up
    // to the next keyword found are the pending keyword's value.
    std::vector<std::string> text;
    for (const auto& w : words) {
        for (auto& part : SplitWords(w)) {
            text.push_back(std::move(part));
        }
    }
    std::string key;
    size_t p = 0;
    // Worked example with syntaxOrder [ID, TYPE] and the text "ID 5 TYPE Foo": ID is found at 0
    // with nothing before it; TYPE is found at 2 and emits (ID, "5"); the tail then emits (TYPE,
    // "Foo").
    for (const auto& keyword : syntaxOrder) {
        std::vector<std::string> kw = SplitWords(keyword);
        size_t a = FindWords(text, kw, p);
        if (a == std::string::npos) {
            // A missing keyword is emitted at once, so its entry can come before the value of the
            // keyword still pending ahead of it.
            settings.emplace_back(keyword, NO_CLASS_FIELD_VALUE);
            continue;
        }
        if (a > p) {
            // Words before the first keyword found are emitted under an empty key.
            settings.emplace_back(key, JoinWords(text, p, a));
        }
        key = keyword;
        p = a + kw.size();
    }
    // The last pending keyword takes all remaining words. When no keyword was found at all, the
    // whole text is emitted under an empty key.
    settings.emplace_back(key, JoinWords(text, p, text.size()));
}

// ---- Class field types ----------------------------------------------------------

Ret ClassField::FromToken(Token& token)
{
    if (!IsRule(token, RULE_ObjectClassFieldType)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    Tokens children(token);
    className = TokText(children.Next());
    Token path = children.Next();
    Tokens names(path);
    // Only the first name of the field path is kept.
    fieldName = TokTextTrimmed(names.Next());
    return RET_OK;
}

std::unique_ptr<TypeDef> ClassField::Expand(ModCtx& mctx)
{
    // table must be set before Expand is called; without it the result is nullptr.
    if (table == nullptr) {
        ASN_LOG(RET_IO_ERROR, "Class field %s.%s without table constrain", className.c_str(), fieldName.c_str());
        return nullptr;
    }
    return table->Expand(fieldName, mctx);
}

Ret ClassField::IntoTabs(CodecTabs& tabs, Constrain& constrain, TraverseCtx& ctx, ModCtx& mctx,
                         unsigned long& descIndex, LTag* tag)
{
    (void)tabs;
    (void)constrain;
    (void)ctx;
    (void)mctx;
    (void)tag;
    // A class field type makes no descriptor itself: descIndex gets the all-ones sentinel and
    // RET_LIMIT_EXCEEDED is returned.
    descIndex = static_cast<unsigned long>(-1);
    return RET_LIMIT_EXCEEDED;
}

// ---- Table constraints ------------------------------------------------------------

std::unique_ptr<TypeDef> TableConstrain::Expand(const std::string& field, ModCtx& ctx)
{
    ObjectSetAssign* set = ctx.GetObjectSet(objectSet);
    if (set == nullptr) {
        ASN_LOG(RET_IO_ERROR, "Object set %s not found", objectSet.c_str());
        return nullptr;
    }
    std::vector<CollectedObject> objects;
    Ret r = set->CollectObjects(field, ctx, objects);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to collect object for field %s", field.c_str());
        return nullptr;
    }
    // When the set yields no objects for the field, the result is nullptr and nothing is logged.
    if (objects.empty()) {
        return nullptr;
    }
    // The first object decides the case. An object with no type means the field holds values, and
    // those values become the alternatives of an open type.
    if (objects[0].type == nullptr) {
        std::vector<CollectedObject> keys;
        if (set->CollectObjects(keyField, ctx, keys) != RET_OK) {
            ASN_LOG(RET_IO_ERROR, "Failed to collect keys: %s", keyField.c_str());
            return nullptr;
        }
        // Keys and values are paired by index, so the two collections must be the same length.
        if (keys.size() != objects.size()) {
            ASN_LOG(RET_IO_ERROR, "%zu != %zu", keys.size(), objects.size());
            return nullptr;
        }
        for (size_t i = 0; i < objects.size(); ++i) {
            // A pair is left out when its value is empty or its key has no type.
            if (!objects[i].value.empty() && keys[i].type != nullptr) {
                alternatives.emplace_back(ValueAssign(keys[i].value, *keys[i].type, ctx), objects[i].value);
            }
        }
        auto open = std::make_unique<TypeDef>();
        open->builtin = std::make_unique<OpenType>();
        open->constrain = Constrain(*this);
        return open;
    }
    if (keyField.empty()) {
        isOpenTypeKey = true;
    }
    // For a type field, only the first object's type is used, and it is read with explicit tagging
    // as the default.
    auto fixed = std::make_unique<TypeDef>();
    fixed->constrain = Constrain(*this);
    Token type = *objects[0].type;
    std::string typeText = TokTextTrimmed(type);
    TagDefault none{false, TAG_MODE_EXPLICIT};
    r = fixed->FromToken(type, none);
    if (r != RET_OK) {
        ASN_LOG(r, "Failed to get value's type: %s", typeText.c_str());
        return nullptr;
    }
    return fixed;
}
