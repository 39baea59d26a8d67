// Turns rule definitions in PEG notation into node trees, once, before main.
#include "parser/grammar_builder.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>

namespace {

// Prints the rule's name, the problem, the offset into its expression and the whole expression to
// stderr, then aborts; because it never returns, callers need no code after the call.
[[noreturn]] void GrammarFault(const GrammarRuleDef& def, const char* what, size_t at)
{
    std::fprintf(stderr, "grammar rule %s: %s at offset %zu of \"%s\"\n", def.name, what, at,
                 def.expression);
    std::abort();
}

// Literal nodes keep a pointer to their text, so each distinct text is
// stored once for the life of the process.
const char* InternLiteral(const std::string& text)
{
    // A std::set never moves its elements, so the returned c_str stays valid; inserting a text
    // already present returns the stored one, so equal literals share one pointer.
    static std::set<std::string> pool;
    return pool.insert(text).first->c_str();
}

// Maps the word after '%' to its inner matcher kind; the table is built on first use and only read
// afterwards.
const std::unordered_map<std::string, PegInnerRule>& InnerMatchers()
{
    static const std::unordered_map<std::string, PegInnerRule> matchers = {
        {"digit", PEG_INNER_DIGIT}, {"hexdigit", PEG_INNER_HEXDIGIT}, {"apos", PEG_INNER_APOS},
        {"quote", PEG_INNER_QUOTE}, {"letter", PEG_INNER_LETTER},     {"lower", PEG_INNER_LOWER},
        {"upper", PEG_INNER_UPPER}, {"alnum", PEG_INNER_ALNUM},       {"end", PEG_INNER_END},
    };
    return matchers;
}

bool IsNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Recursive-descent reader of one definition.
class ExpressionReader {
public:
    // One reader per definition: at_ is the only state that changes, an offset into def.expression
    // that every Read step advances.
    ExpressionReader(const GrammarRuleDef& def, const std::unordered_map<std::string, int32_t>& ids)
        : def_(def), text_(def.expression), ids_(ids) {}

    // The whole expression must be used: a stray ')' at top level ends ReadSequence and ReadChoice
    // early and is then caught here.
    std::unique_ptr<PegNode> ReadAll()
    {
        std::unique_ptr<PegNode> node = ReadChoice();
        SkipBlanks();
        if (text_[at_] != '\0') {
            GrammarFault(def_, "unexpected character", at_);
        }
        return node;
    }

private:
    // Only the space character separates elements; a tab or line feed falls through to ReadPrimary
    // and faults there with "name expected".
    void SkipBlanks()
    {
        while (text_[at_] == ' ') {
            ++at_;
        }
    }

    // Ordered choice over '/'-separated sequences; a single alternative is returned unwrapped, so
    // "A" yields just the reference node for A.
    std::unique_ptr<PegNode> ReadChoice()
    {
        std::vector<std::unique_ptr<PegNode>> alternatives;
        alternatives.push_back(ReadSequence());
        for (SkipBlanks(); text_[at_] == '/'; SkipBlanks()) {
            ++at_;
            alternatives.push_back(ReadSequence());
        }
        if (alternatives.size() == 1) {
            return std::move(alternatives[0]);
        }
        return std::make_unique<PegNodeChoice>(PEG_ATTR_ONCE, Share(alternatives));
    }

    // Elements run until the end, a '/' or a ')', so "A / / B" or "()" is an empty sequence and
    // faults.
    std::unique_ptr<PegNode> ReadSequence()
    {
        std::vector<std::unique_ptr<PegNode>> elements;
        for (SkipBlanks(); text_[at_] != '\0' && text_[at_] != '/' && text_[at_] != ')'; SkipBlanks()) {
            elements.push_back(ReadMarked());
        }
        if (elements.empty()) {
            GrammarFault(def_, "empty sequence", at_);
        }
        if (elements.size() == 1) {
            return std::move(elements[0]);
        }
        return std::make_unique<PegNodeSequence>(PEG_ATTR_ONCE, Share(elements));
    }

    // At most one mark per element, either a '!' or '&' prefix or a '?', '+' or '*' suffix; no
    // blank may follow a prefix, since ReadPrimary would then find no name.
    std::unique_ptr<PegNode> ReadMarked()
    {
        PegAttr attr = PEG_ATTR_ONCE;
        if (text_[at_] == '!' || text_[at_] == '&') {
            attr = text_[at_] == '!' ? PEG_ATTR_NOT : PEG_ATTR_AND;
            ++at_;
        }
        std::unique_ptr<PegNode> node = ReadPrimary();
        char suffix = text_[at_];
        if (suffix == '?' || suffix == '+' || suffix == '*') {
            if (attr != PEG_ATTR_ONCE) {
                GrammarFault(def_, "element with both a prefix and a suffix mark", at_);
            }
            attr = suffix == '?' ? PEG_ATTR_OPTIONAL
                 : suffix == '+' ? PEG_ATTR_ONE_OR_MORE : PEG_ATTR_ZERO_OR_MORE;
            ++at_;
        }
        // The mark replaces the node's own attr, which is why ReadPrimary refuses one-element
        // groups: without that check "(A?)*" would silently become A*.
        node->attr = attr;
        return node;
    }

    std::unique_ptr<PegNode> ReadPrimary()
    {
        char c = text_[at_];
        if (c == '(') {
            ++at_;
            std::unique_ptr<PegNode> group = ReadChoice();
            SkipBlanks();
            if (text_[at_] != ')') {
                GrammarFault(def_, "missing ')'", at_);
            }
            ++at_;
            // A group is a node of its own only as a sequence or a choice.
            if (dynamic_cast<PegNodeSequence*>(group.get()) == nullptr &&
                dynamic_cast<PegNodeChoice*>(group.get()) == nullptr) {
                GrammarFault(def_, "group of a single element", at_);
            }
            return group;
        }
        if (c == '"') {
            return std::make_unique<PegNodeLiteral>(PEG_ATTR_ONCE, InternLiteral(ReadQuoted()));
        }
        if (c == '%') {
            ++at_;
            std::string word = ReadName();
            auto found = InnerMatchers().find(word);
            if (found == InnerMatchers().end()) {
                GrammarFault(def_, "unknown inner matcher", at_);
            }
            return std::make_unique<PegNodeRuleInner>(PEG_ATTR_ONCE, found->second);
        }
        // Any rule name in the table may be referenced, including later ones, because BuildGrammar
        // collects every name before reading any expression.
        std::string name = ReadName();
        auto found = ids_.find(name);
        if (found == ids_.end()) {
            GrammarFault(def_, "unknown rule name", at_);
        }
        return std::make_unique<PegNodeRuleRefer>(PEG_ATTR_ONCE, found->second);
    }

    std::string ReadName()
    {
        size_t begin = at_;
        while (IsNameChar(text_[at_])) {
            ++at_;
        }
        if (at_ == begin) {
            GrammarFault(def_, "name expected", at_);
        }
        return std::string(text_ + begin, at_ - begin);
    }

    // Starts on the opening quote and ends past the closing one; only \n, \r and \t are escapes,
    // so a literal cannot hold a double quote or a backslash.
    std::string ReadQuoted()
    {
        std::string bytes;
        for (++at_; text_[at_] != '"'; ++at_) {
            if (text_[at_] == '\0') {
                GrammarFault(def_, "unterminated literal", at_);
            }
            if (text_[at_] != '\\') {
                bytes.push_back(text_[at_]);
                continue;
            }
            ++at_;
            switch (text_[at_]) {
                case 'n': bytes.push_back('\n'); break;
                case 'r': bytes.push_back('\r'); break;
                case 't': bytes.push_back('\t'); break;
                default: GrammarFault(def_, "unknown escape", at_);
            }
        }
        ++at_;
        return bytes;
    }

    // Children of a group are held by shared pointers, one owner each.
    static std::vector<PegNodePtr> Share(std::vector<std::unique_ptr<PegNode>>& nodes)
    {
        // Moves each unique pointer into a shared one, leaving the input vector holding nulls.
        std::vector<PegNodePtr> shared;
        shared.reserve(nodes.size());
        for (std::unique_ptr<PegNode>& node : nodes) {
            shared.emplace_back(std::move(node));
        }
        return shared;
    }

    const GrammarRuleDef& def_;
    const char* text_;
    size_t at_ = 0;
    const std::unordered_map<std::string, int32_t>& ids_;
};

}  // namespace

// Two passes: the first checks that defs[i].id equals i, since rule references index the rule
// array by id, and maps names to ids; the second builds each rule. A repeated name keeps its first
// id.
void BuildGrammar(const GrammarRuleDef* defs, size_t count, PegRule* rules)
{
    std::unordered_map<std::string, int32_t> ids;
    for (size_t i = 0; i < count; ++i) {
        if (defs[i].id != static_cast<int32_t>(i)) {
            GrammarFault(defs[i], "rule listed out of id order", 0);
        }
        ids.emplace(defs[i].name, defs[i].id);
    }
    for (size_t i = 0; i < count; ++i) {
        rules[i].id = defs[i].id;
        rules[i].name = defs[i].name;
        rules[i].lexical = (defs[i].flags & LEXICAL) != 0;
        rules[i].unlabelled = (defs[i].flags & UNLABELLED) != 0;
        rules[i].top = ExpressionReader(defs[i], ids).ReadAll();
    }
}
