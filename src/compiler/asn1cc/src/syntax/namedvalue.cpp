// Lists of named numbers, named bits and enumeration items.
#include "syntax/namedvalue.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>

#include "syntax/constrain.h"
#include "syntax/simple_types.h"

Ret NamedValueList::FromToken(Token& namedElements)
{
    Token whole(namedElements.textBase, namedElements.start, namedElements.end);
    Tokens children(namedElements);
    Token root = children.Next();
    // Only the list's own marker counts, not "..." in a comment.
    extensible = HasOwnExtensionMarker(whole, root.end);
    Tokens rootChildren(root);
    Token list = rootChildren.Next();
    if (!IsRule(list, RULE_NamedList)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    // this->root is needed because the local Token named root hides the member.
    Ret r = ParseNamedList(list, this->root);
    if (r != RET_OK) {
        return r;
    }
    // The extension list is optional; without it only root items are read.
    Token ext = children.Next();
    if (!IsRule(ext, RULE_ExtensionNamedList)) {
        return RET_OK;
    }
    Tokens extChildren(ext);
    Token extList = extChildren.Next();
    if (!IsRule(extList, RULE_NamedList)) {
        return RET_UNEXPECTED_ELEMENT;
    }
    return ParseNamedList(extList, extension);
}

Ret NamedValueList::ParseNamedList(Token& namedList, std::vector<NamedValue>& items)
{
    // running starts at -1 so the first unnumbered item gets 0, and later ones count on from the
    // last number seen: a, b(5), c gives 0, 5, 6. Only explicit numbers are marked numbered.
    long running = -1;
    Tokens children(namedList);
    for (Token elem = children.Next(); elem.rule; elem = children.Next()) {
        Tokens parts(elem);
        Token* name = parts.NextRule(RULE_ValueName);
        if (name == nullptr) {
            // Elements with no ValueName are skipped without taking a number.
            continue;
        }
        NamedValue item{TokText(*name), false, 0};
        Token* number = parts.NextRule(RULE_Number);
        if (number != nullptr) {
            std::string text = TokText(*number);
            long value = 0;
            Ret r = Integer::ParseValue(text, value);
            if (r != RET_OK) {
                // Dropping the item would renumber its successors silently.
                ASN_LOG(r, "Invalid number syntax: %s", text.c_str());
                return r;
            }
            item.numbered = true;
            running = value;
        } else {
            running = running + 1;
        }
        item.value = running;
        items.push_back(std::move(item));
    }
    return RET_OK;
}

Ret NamedValueList::UpdateValues()
{
    // Explicit root numbers must be distinct. Unnumbered root items then take the lowest free
    // numbers in order, so a, b(0), c gives a 1 and c 2.
    std::set<long> used;
    for (const auto& item : root) {
        if (item.numbered && !used.insert(item.value).second) {
            SYN_LOG(RET_VALUE_PARSE_FAILED, "AddDefVal", "Duplicate enum value: %s %ld",
                    item.name.c_str(), item.value);
            return RET_VALUE_PARSE_FAILED;
        }
    }
    long n = 0;
    for (auto& item : root) {
        if (item.numbered) {
            continue;
        }
        while (used.count(n) != 0) {
            ++n;
        }
        item.value = n;
        item.numbered = true;
        used.insert(n);
        ++n;
    }
    // Explicit extension numbers must differ from every root number and from each other.
    for (const auto& item : extension) {
        if (item.numbered && !used.insert(item.value).second) {
            SYN_LOG(RET_VALUE_PARSE_FAILED, "AddDefVal", "Duplicate enum value: %s %ld",
                    item.name.c_str(), item.value);
            return RET_VALUE_PARSE_FAILED;
        }
    }
    // Unnumbered extension items continue from where root numbering stopped, or from one past the
    // preceding explicit number, and a clash fails instead of skipping ahead. For example, root a,
    // b with extension c, d(7), e gives c 2 and e 8.
    for (auto& item : extension) {
        if (item.numbered) {
            n = item.value + 1;
            continue;
        }
        if (used.count(n) != 0) {
            SYN_LOG(RET_VALUE_PARSE_FAILED, "UpdateValues", "Duplicate enum value: %s %ld",
                    item.name.c_str(), n);
            return RET_VALUE_PARSE_FAILED;
        }
        item.value = n;
        item.numbered = true;
        used.insert(n);
        ++n;
    }
    auto byValue = [](const NamedValue& a, const NamedValue& b) { return a.value < b.value; };
    // Both lists end in ascending order of value.
    std::stable_sort(root.begin(), root.end(), byValue);
    std::stable_sort(extension.begin(), extension.end(), byValue);
    return RET_OK;
}

const NamedValue* NamedValueList::Find(const std::string& name) const
{
    // Root items are searched before extension items, and the first name match wins.
    for (const auto* list : {&root, &extension}) {
        for (const auto& item : *list) {
            if (item.name == name) {
                return &item;
            }
        }
    }
    return nullptr;
}

Ret NamedValueList::GetValue(std::string& name, long& value) const
{
    // A missing name leaves value 0.
    value = 0;
    const NamedValue* item = Find(name);
    if (item == nullptr) {
        return RET_VALUE_PARSE_FAILED;
    }
    value = item->value;
    return RET_OK;
}

Ret NamedValueList::AddValue(std::string& name, ModCtx& mctx, ValueDef& def) const
{
    (void)mctx;
    const NamedValue* item = Find(name);
    if (item == nullptr) {
        return RET_VALUE_PARSE_FAILED;
    }
    // def.text keeps the item name as written; def.kind is left to the caller.
    def.number = item->value;
    def.text = name;
    return RET_OK;
}

const NamedValue* NamedValueList::FindRepeatedName() const
{
    // The views point at names in the two lists, which do not change while the set is in use. The
    // second occurrence across both lists is returned, so a name found in both root and extension
    // counts as repeated.
    std::set<std::string_view> seen;
    for (const auto* list : {&root, &extension}) {
        for (const auto& item : *list) {
            if (!seen.insert(item.name).second) {
                return &item;
            }
        }
    }
    return nullptr;
}

long NamedValueList::MaxValue() const
{
    // Empty lists give LONG_MIN.
    long m = std::numeric_limits<long>::min();
    for (const auto* list : {&root, &extension}) {
        for (const auto& item : *list) {
            m = std::max(m, item.value);
        }
    }
    return m;
}

std::string NamedValueList::toString() const
{
    std::string out;
    for (const auto* list : {&root, &extension}) {
        for (const auto& item : *list) {
            out += item.name + "(" + std::to_string(item.value) + "),";
        }
    }
    if (!out.empty()) {
        // This drops the trailing comma: two items give "a(0),b(1)", and empty lists give an empty
        // string.
        out.pop_back();
    }
    return out;
}
