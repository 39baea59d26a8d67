// The grammar table: ids, names, flags and the shape of the node trees.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "peg_ctx/asn_rules.h"

namespace {

// Expected name of every rule, listed by id, so index 24 must read "AsnFile" (pinned again below).
// The static_assert in IdsNamesAndFlags fails the build if this list and the rule count differ in
// length.
const char* const RULE_NAMES[] = {
    "NEWLINE", "Decimal", "Hexal", "Number", "Word", "WordMore", "WordUpper", "WHITESPACE",
    "ReservedLiteral", "ExtensionMarker", "Literal", "ValueName", "TypeName",
    "typefieldreference", "valuefieldreference", "objectreference", "objectsetreference",
    "cstring", "hstring", "bstring", "CString", "HString", "BString", "ObjectClassName",
    "AsnFile", "TopElement", "ModuleDefinition", "ModuleIdentifier", "DefinitiveIdentification",
    "DefinitiveObjIdComponentList", "DefinitiveObjIdComponent", "GlobalTags", "GlobalTagMode",
    "AutomaticTagMode", "ExplicitTagMode", "ImplicitTagMode", "Assignments", "Assignment",
    "ValueAssignment", "Value", "ReferencedValue", "BuiltinValue", "BooleanTrue",
    "BooleanFalse", "BooleanValue", "RealValue", "RealNumericValue", "RealSpecialValue",
    "ObjectIdentifierValue", "ObjIdComponentsList", "ObjIdComponents", "NameForm", "NumberForm",
    "NameAndNumberForm", "OctetStringValue", "BitStringValue", "CharacterStringValue",
    "RestrictedCharacterStringValue", "SequenceValue", "SequenceOfValue", "ChoiceValue",
    "NullValue", "ComponentValueList", "NamedValue", "IntegerValue", "TypeAssignment",
    "Imports", "SymbolsImported", "SymbolsFromModule", "SymbolList", "Symbol", "Reference",
    "GlobalModuleReference", "NamedType", "Tags", "LocalTag", "TagClass", "UniversalTagClass",
    "ApplicationTagClass", "PrivateTagClass", "TagNumber", "LocalTagMode", "ElementSizeSpecs",
    "ElementSetSpecs", "RootElementSetSpec", "AdditionalElementSetSpec", "ElementSetSpec",
    "Elements", "SubtypeElements", "InnerTypeConstraints", "SingleTypeConstraint",
    "MultipleTypeConstraints", "FullSpecification", "PartialSpecification", "TypeConstraints",
    "NamedConstraint", "ComponentConstraint", "ValueConstraint", "PresenceConstraint",
    "ValueRange", "LowerEndpoint", "UpperEndpoint", "SingleValue", "PermittedAlphabet", "Type",
    "Constraint", "ConstraintSpec", "SubtypeConstraint", "ReferencedType", "BuiltinType",
    "CharacterStringType", "RestrictedCharacterStringType", "UnrestrictedCharacterStringType",
    "GeneralString", "GraphicString", "TeletexString", "T61String", "UTF8String",
    "VideotexString", "NumericString", "PrintableString", "VisibleString", "ISO646String",
    "IA5String", "BMPString", "UniversalString", "UTCTime", "GeneralizedTime", "NamedElements",
    "RootNamedList", "ExtensionNamedList", "NamedList", "NamedElemValue", "OctetStringType",
    "BooleanType", "NullType", "RealType", "ObjectIdentifierType", "BitStringType",
    "IntegerType", "EnumeratedType", "SequenceType", "Components", "RootComponents",
    "ExtensionComponents", "ExtensionComponentType", "ComponentType",
    "GroupExtensionComponentType", "ChoiceType", "SequenceOfType", "ObjectClassFieldType",
    "FieldName", "ObjectSetElements", "DefinedObjectSet", "Object", "ObjectDefn",
    "DefinedSyntaxSetting", "Setting", "DefinedObject", "ObjectClassAssignment", "ObjectClass",
    "DefinedObjectClass", "ObjectClassDefn", "WithSyntaxSpec", "FieldSpecList", "FieldSpec",
    "PrimitiveFieldName", "TypeFieldSpec", "TypeOptionalitySpec", "FixedTypeValueFieldSpec",
    "ValueOptionalitySpec", "SyntaxList", "TokenOrGroupSpec", "OptionalGroup", "RequiredToken",
    "SyntaxName", "ObjectSetAssignment", "ObjectSet", "ObjectSetSpec", "ObjectAssignment",
    "ParameterizedAssignment", "ParameterizedTypeAssignment", "ParameterList", "Parameter",
    "ParameterizedType", "ActualParameterList", "ActualParameter", "GeneralConstraint",
    "ContentsConstraintContaining", "ContentsConstraintEncodedBy", "ContentsConstraint",
    "TableConstraint", "ComponentRelationConstraint",
};

// Per-kind tallies filled by CountNodes; Total() adds the five kinds, so any node it visits lands
// in exactly one field.
struct NodeCounts {
    int sequences = 0;
    int choices = 0;
    int literals = 0;
    int references = 0;
    int inners = 0;
    int Total() const { return sequences + choices + literals + references + inners; }
};

// Walks one rule's node tree depth-first. It recurses only into sequences and choices, and counts
// a rule reference without following it, so recursive rules cannot make the walk loop. Each
// literal node adds one to literals, but its text goes into a set, so a keyword used in many rules
// is stored once there.
void CountNodes(const PegNode& node, NodeCounts& counts, std::set<std::string>& texts)
{
    if (auto* seq = dynamic_cast<const PegNodeSequence*>(&node)) {
        ++counts.sequences;
        // The table is expected never to hold a sequence with fewer than two elements.
        EXPECT_GE(seq->elements.size(), 2u);
        for (const PegNodePtr& child : seq->elements) {
            CountNodes(*child, counts, texts);
        }
    } else if (auto* choice = dynamic_cast<const PegNodeChoice*>(&node)) {
        ++counts.choices;
        // The same two-child minimum applies to choices.
        EXPECT_GE(choice->alternatives.size(), 2u);
        for (const PegNodePtr& child : choice->alternatives) {
            CountNodes(*child, counts, texts);
        }
    } else if (auto* literal = dynamic_cast<const PegNodeLiteral*>(&node)) {
        ++counts.literals;
        texts.insert(literal->text);
    } else if (auto* reference = dynamic_cast<const PegNodeRuleRefer*>(&node)) {
        ++counts.references;
        // The index is a signed int32_t. The count is cast so both sides compare as signed, and
        // every reference must name a rule in [0, ASN_PEG_RULE_COUNT).
        EXPECT_GE(reference->index, 0);
        EXPECT_LT(reference->index, static_cast<int32_t>(ASN_PEG_RULE_COUNT));
    } else if (dynamic_cast<const PegNodeRuleInner*>(&node) != nullptr) {
        ++counts.inners;
    } else {
        // Any node that is none of the five known kinds fails the test where it is found.
        ADD_FAILURE() << "unknown node kind";
    }
}

TEST(GrammarTableTest, IdsNamesAndFlags)
{
    // Ids run 0 to 192, which gives the 193 entries named in the message.
    static_assert(sizeof(RULE_NAMES) / sizeof(RULE_NAMES[0]) == ASN_PEG_RULE_COUNT, "193 rules");
    // Ids whose rule must carry the lexical flag, for example 1 Decimal, 12 TypeName and 23
    // ObjectClassName. Every id outside this set must have the flag clear, because the check
    // compares against count()==1 in both directions.
    const std::set<int> lexical = {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 23, 46, 53, 64, 175};
    // Ids whose rule must be unlabelled, for example 0 NEWLINE, 7 WHITESPACE, 17 cstring and 37
    // Assignment.
    const std::set<int> unlabelled = {0, 4, 5, 6, 7, 17, 18, 19, 25, 37, 62, 72, 82, 106, 156};
    for (int id = 0; id < static_cast<int>(ASN_PEG_RULE_COUNT); ++id) {
        const PegRule& rule = g_asnPegRules[id];
        // The stored id must equal the rule's position, so that g_asnPegRules[RULE_x] finds rule
        // x.
        EXPECT_EQ(rule.id, id);
        // ASSERT rather than EXPECT, so the test stops before EXPECT_STREQ reads a null name.
        ASSERT_NE(rule.name, nullptr) << id;
        EXPECT_STREQ(rule.name, RULE_NAMES[id]) << id;
        EXPECT_EQ(rule.lexical, lexical.count(id) == 1) << rule.name;
        EXPECT_EQ(rule.unlabelled, unlabelled.count(id) == 1) << rule.name;
        // Every rule needs a root node, because NodeCounts dereferences rule.top without a check.
        EXPECT_NE(rule.top, nullptr) << rule.name;
    }
    EXPECT_STREQ(g_asnPegRules[RULE_AsnFile].name, "AsnFile");
    // Pins the enum value of the file-level rule used by the benchmark and the fuzzer.
    EXPECT_EQ(RULE_AsnFile, 24u);
    EXPECT_EQ(RULE_ComponentRelationConstraint, 192u);
}

// all sums node kinds over every tree. tops records only the kind of each rule's root, so its five
// counts must add up to the rule count: 82+47+32+29+3 = 193.
TEST(GrammarTableTest, NodeCounts)
{
    NodeCounts all;
    NodeCounts tops;
    std::set<std::string> texts;
    for (const PegRule& rule : g_asnPegRules) {
        CountNodes(*rule.top, all, texts);
        const PegNode& top = *rule.top;
        // Anything that is not one of the four listed kinds counts as an inner node here. An
        // unknown kind would already have failed inside CountNodes on the line above.
        if (dynamic_cast<const PegNodeSequence*>(&top)) ++tops.sequences;
        else if (dynamic_cast<const PegNodeChoice*>(&top)) ++tops.choices;
        else if (dynamic_cast<const PegNodeLiteral*>(&top)) ++tops.literals;
        else if (dynamic_cast<const PegNodeRuleRefer*>(&top)) ++tops.references;
        else ++tops.inners;
    }
    // This total must equal the sum of the parts: 301+217+131+52+12 = 713.
    EXPECT_EQ(all.Total(), 713);
    EXPECT_EQ(all.references, 301);
    EXPECT_EQ(all.literals, 217);
    EXPECT_EQ(all.sequences, 131);
    EXPECT_EQ(all.choices, 52);
    EXPECT_EQ(all.inners, 12);
    EXPECT_EQ(tops.sequences, 82);
    EXPECT_EQ(tops.choices, 47);
    EXPECT_EQ(tops.references, 32);
    EXPECT_EQ(tops.literals, 29);
    EXPECT_EQ(tops.inners, 3);
    // The 217 literal nodes share 99 distinct texts.
    EXPECT_EQ(texts.size(), 99u);
}

TEST(GrammarTableTest, MarksBelongToTheirNodes)
{
    // "Tags = LocalTag?": the mark of a whole expression is the top's own.
    const PegNode& tags = *g_asnPegRules[RULE_Tags].top;
    // The optional mark of "LocalTag?" sits on the rule reference that is the root itself, with no
    // wrapping node.
    EXPECT_NE(dynamic_cast<const PegNodeRuleRefer*>(&tags), nullptr);
    EXPECT_EQ(tags.attr, PEG_ATTR_OPTIONAL);
    // "TypeName = !(ReservedLiteral WHITESPACE) Literal"
    auto* typeName = dynamic_cast<const PegNodeSequence*>(g_asnPegRules[RULE_TypeName].top.get());
    ASSERT_NE(typeName, nullptr);
    ASSERT_EQ(typeName->elements.size(), 2u);
    // The NOT mark sits on the first element, and that element is itself the inner sequence
    // "ReservedLiteral WHITESPACE".
    EXPECT_EQ(typeName->elements[0]->attr, PEG_ATTR_NOT);
    EXPECT_NE(dynamic_cast<const PegNodeSequence*>(typeName->elements[0].get()), nullptr);
    // "NEWLINE = \"\\n\" / \"\\r\\n\"": escapes become the bytes.
    auto* newline = dynamic_cast<const PegNodeChoice*>(g_asnPegRules[RULE_NEWLINE].top.get());
    ASSERT_NE(newline, nullptr);
    // A reference dynamic_cast throws if the node is not a literal, and gtest reports that as an
    // error. The second alternative must hold the two bytes CR LF, not the escape text.
    EXPECT_STREQ(dynamic_cast<const PegNodeLiteral&>(*newline->alternatives[1]).text, "\r\n");
    EXPECT_EQ(g_asnPegRules[RULE_Constraint].top->attr, PEG_ATTR_OPTIONAL);
}

}  // namespace
