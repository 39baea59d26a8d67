// Where the grammar stops: notation it refuses and choices it resolves in
// a fixed order, per family.
#include <gtest/gtest.h>

#include "peg_ctx/asn_rules.h"
#include "token_dump.h"

namespace {

// True when the AsnFile rule returns any token for text. The token's end is not checked, so each
// false in Modules means the rule itself returned null.
bool ParsesAsFile(std::string text)
{
    PegTracker tracker;
    return g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker) != nullptr;
}

TEST(GrammarEdgesTest, Modules)
{
    // Each row pairs a whole file with whether it parses. An unclosed block comment after END and
    // a second module are accepted, but a stray word after END is not.
    const struct {
        const char* text;
        bool parses;
    } cases[] = {
        {"M DEFINITIONS ::= BEGIN T ::= NULL END", true},
        {"M DEFINITIONS ::= BEGIN T ::= NULL END /* never closed", true},
        {"M DEFINITIONS ::= BEGIN T ::= NULL END -- x -- END", false},   // END after the comment
        {"M DEFINITIONS ::= BEGIN T ::= NULL END x", false},
        {"", false},
        {"M DEFINITIONS ::= BEGIN END", false},                           // no assignment
        {"M DEFINITIONS ::= BEGIN EXPORTS T; T ::= NULL END", false},
        {"M {iso 2} DEFINITIONS ::= BEGIN T ::= NULL END", false},        // bare number component
        {"M {iso (2)} DEFINITIONS ::= BEGIN T ::= NULL END", true},
        {"M DEFINITIONS IMPLICIT TAGS ::= BEGIN T ::= NULL END", true},
        {"M DEFINITIONS TAGS ::= BEGIN T ::= NULL END", false},
        {"M DEFINITIONS ::= BEGIN IMPORTS A FRON X; T ::= NULL END", false},
        {"M DEFINITIONS ::= BEGIN IMPORTS A FROM X {iso}; T ::= NULL END", false},
        {"M DEFINITIONS ::= BEGIN IMPORTS A FROM X b FROM Y; T ::= NULL END", true},
        {"M DEFINITIONS ::= BEGIN T ::= NULL END N DEFINITIONS ::= BEGIN U ::= NULL END", true},
        {"M DEFINITIONS ::= BEGIN Lower-case ::= CLASS {&id INTEGER} END", false},
        {"M DEFINITIONS ::= BEGIN v {T} INTEGER ::= 1 END", false},       // only types take parameters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsesAsFile(c.text), c.parses) << c.text;
    }
}

// One parse of text by a single rule of g_asnPegRules, where rule is the rule's index, with the
// dump ParseAndDump must return.
struct RuleCase {
    unsigned rule;
    const char* text;
    const char* expected;   // a dump, "NO MATCH" or "PARTIAL <end>"
};

// EXPECT continues after a mismatch, so one call reports every failing case, each labelled with
// its rule's name and text.
void ExpectAll(std::initializer_list<RuleCase> cases)
{
    for (const RuleCase& c : cases) {
        EXPECT_EQ(ParseAndDump(c.rule, c.text), c.expected) << g_asnPegRules[c.rule].name << " on [" << c.text << "]";
    }
}

// The one child of BuiltinType or ReferencedType in a Type, as a dump prefix.
std::string TypeKind(const char* text)
{
    // The text is copied into a string whose size marks full consumption. A token ending earlier
    // gives "PARTIAL <end>": "INTEGER (1) (2)" gives PARTIAL 11, the length of "INTEGER (1)".
    std::string source = text;
    std::unique_ptr<Token> type = ParseRule(RULE_Type, source);
    if (type == nullptr) {
        return "NO MATCH";
    }
    if (type->end != source.size()) {
        return "PARTIAL " + std::to_string(type->end);
    }
    // Child 0 of a Type is its Tags and child 2 its Constraint, as the dumps show, so child 1 is
    // the BuiltinType or ReferencedType. at throws if a child is missing. For example,
    // "INTEGER(0..1)" gives BuiltinType/IntegerType.
    const Token& kind = type->children.at(1);
    return std::string(kind.rule->name) + "/" + kind.children.at(0).rule->name;
}

// Each text is parsed by Type alone and reduced to its kind, so tag and constraint details are not
// compared. Whitespace inside two-word keywords decides several rows.
TEST(GrammarEdgesTest, Types)
{
    const struct {
        const char* text;
        const char* kind;
    } cases[] = {
        {"INTEGERType", "ReferencedType/TypeName"},
        {"INTEGER(0..1)", "BuiltinType/IntegerType"},
        {"OBJECT IDENTIFIER", "BuiltinType/ObjectIdentifierType"},
        {"OBJECT  IDENTIFIER", "NO MATCH"},       // one blank only
        {"BIT\tSTRING", "PARTIAL 4"},            // BIT alone, as a reference
        {"OCTET -- c --\n STRING", "BuiltinType/OctetStringType"},
        {"CHARACTER\nSTRING", "BuiltinType/CharacterStringType"},
        {"SET OF INTEGER", "NO MATCH"},
        {"EXTERNAL ", "NO MATCH"},
        {"SEQUENCE OF INTEGER", "BuiltinType/SequenceOfType"},
        {"SEQUENCE SIZE (1..2) OF INTEGER", "NO MATCH"},
        {"SEQUENCE OF a INTEGER", "NO MATCH"},
        {"SEQUENCE {}", "BuiltinType/SequenceType"},
        {"SEQUENCE {..., a NULL, ...}", "NO MATCH"},       // nothing after the additions
        {"SEQUENCE {[[2: a NULL]]}", "NO MATCH"},
        {"CHOICE {a NULL OPTIONAL}", "BuiltinType/ChoiceType"},
        {"INTEGER (1) (2)", "PARTIAL 11"},                // one constraint per type
        {"[x] INTEGER", "NO MATCH"},                       // tag numbers are numbers
        {"[APPLICATION 0x1F] AUTOMATIC INTEGER", "BuiltinType/IntegerType"},
        {"INTEGER {a(b)}", "PARTIAL 8"},          // named numbers are numbers
        {"CLS.&id", "BuiltinType/ObjectClassFieldType"},
        {"CLS", "ReferencedType/TypeName"},
        {"Pt {", "PARTIAL 3"},                             // the brace is left over
        {"Pt {{Objs}}", "ReferencedType/ParameterizedType"},
    };
    // A mismatch names the text, since TypeKind returns only the kind.
    for (const auto& c : cases) {
        EXPECT_EQ(TypeKind(c.text), c.kind) << c.text;
    }
    // An upper-case class reference as a governor is read as a Type.
    ExpectAll({
        {RULE_Parameter, "CLS : Objs",
         "Parameter(Type(Tags\"\" ReferencedType(TypeName(Literal\"CLS\")) Constraint\"\") "
         "Reference(TypeName(Literal\"Objs\")))"},
        {RULE_ActualParameter, "{Objs}",
         "ActualParameter(ObjectSet(ObjectSetSpec(ElementSetSpecs(RootElementSetSpec(ElementSetSpec(Elements("
         "ObjectSetElements(DefinedObjectSet(objectsetreference(TypeName(Literal\"Objs\")))))))))))"},
    });
}

// "{a 1}" is read as an object identifier value, a name form followed by a number form, and a bare
// 1 as a RealValue; these are the readings Value settles on. The last four cases call value rules
// directly, where an empty brace pair dumps as a leaf.
TEST(GrammarEdgesTest, Values)
{
    ExpectAll({
        {RULE_Value, "{a 1}", "Value(BuiltinValue(ObjectIdentifierValue(ObjIdComponentsList("
                              "ObjIdComponents(NameForm(ValueName\"a\")) ObjIdComponents(NumberForm(Number(Decimal\"1\")))))))"},
        {RULE_Value, "{iso (1)}", "NO MATCH"},           // a name and its number stand together
        {RULE_Value, "1.", "PARTIAL 1"},
        {RULE_Value, "0x1.-2", "Value(BuiltinValue(RealValue(RealNumericValue(Number(Hexal\"0x1\") Number(Decimal\"-2\")))))"},
        {RULE_Value, "TRUEx", "NO MATCH"},
        {RULE_Value, "NOT-A-NUMBER", "Value(BuiltinValue(RealValue(RealSpecialValue\"NOT-A-NUMBER\")))"},
        {RULE_Value, "{a, b}", "Value(BuiltinValue(SequenceOfValue(Value(ReferencedValue(ValueName\"a\")) "
                               "Value(ReferencedValue(ValueName\"b\")))))"},
        {RULE_Value, "a: 1", "Value(BuiltinValue(ChoiceValue(ValueName\"a\" Value(BuiltinValue(RealValue("
                             "RealNumericValue(Number(Decimal\"1\"))))))))"},
        {RULE_Value, "{\"a\", \"b\"}", "Value(BuiltinValue(SequenceOfValue("
                                       "Value(BuiltinValue(CharacterStringValue(RestrictedCharacterStringValue(CString\"\"a\"\")))) "
                                       "Value(BuiltinValue(CharacterStringValue(RestrictedCharacterStringValue(CString\"\"b\"\")))))))"},
        {RULE_Value, "'0F'H", "Value(BuiltinValue(OctetStringValue(HString\"'0F'H\")))"},
        {RULE_Value, "{", "NO MATCH"},
        // The value entry rules.
        {RULE_SequenceValue, "{}", "SequenceValue\"{}\""},
        {RULE_SequenceOfValue, "{ }", "SequenceOfValue\"{ }\""},
        {RULE_OctetStringValue, "CONTAINING 1", "OctetStringValue(Value(BuiltinValue(RealValue(RealNumericValue("
                                                "Number(Decimal\"1\"))))))"},
        {RULE_ChoiceValue, "a 1", "NO MATCH"},
    });
}

// Constraint matches empty text, as its first case shows. Notation it refuses therefore leaves an
// empty match ending at 0, reported as PARTIAL 0 rather than NO MATCH.
TEST(GrammarEdgesTest, Constraints)
{
    ExpectAll({
        {RULE_Constraint, "", "Constraint\"\""},
        {RULE_Constraint, "(SIZE (1) | 2)", "PARTIAL 0"},          // SIZE is the whole constraint
        {RULE_Constraint, "(1 UNION 2)", "PARTIAL 0"},
        {RULE_Constraint, "(1 ^ 2)", "PARTIAL 0"},
        {RULE_Constraint, "(MAX..1)", "PARTIAL 0"},
        {RULE_Constraint, "(1<..2)", "PARTIAL 0"},
        {RULE_Constraint, "(\"a\")", "PARTIAL 0"},                  // no strings as single values
        {RULE_Constraint, "({Set}{@.id})", "PARTIAL 0"},            // one plain component name
        {RULE_Constraint, "(...)", "Constraint(SubtypeConstraint(ElementSetSpecs\"...\"))"},
        {RULE_Constraint, "(ENCODED BY x)", "Constraint(GeneralConstraint(ContentsConstraint("
                                            "ContentsConstraintEncodedBy(Value(ReferencedValue(ValueName\"x\"))))))"},
        {RULE_Constraint, "(WITH COMPONENTS {a})", "Constraint(SubtypeConstraint(ElementSetSpecs(RootElementSetSpec("
                                                   "ElementSetSpec(Elements(SubtypeElements(InnerTypeConstraints("
                                                   "MultipleTypeConstraints(FullSpecification(TypeConstraints("
                                                   "NamedConstraint(ValueName\"a\" ComponentConstraint(ValueConstraint("
                                                   "Constraint\"\"))))))))))))))"},
    });
}

// Class syntax, field specs and objects. In a syntax list, one blank may join the words of a name
// while two end it, and optional groups nest. Each word of an object's settings becomes its own
// Setting, and a CONTAINING constraint keeps only the two type names.
TEST(GrammarEdgesTest, ClassesAndObjects)
{
    ExpectAll({
        {RULE_SyntaxList, "{ID &id}", "SyntaxList(TokenOrGroupSpec(RequiredToken(SyntaxName\"ID\" "
                                      "PrimitiveFieldName(valuefieldreference(ValueName\"id\")))))"},
        {RULE_SyntaxList, "{ID  IS &id}", "NO MATCH"},    // two blanks end the name
        {RULE_SyntaxList, "{ID-X &id}", "NO MATCH"},
        {RULE_SyntaxList, "{ID}", "NO MATCH"},            // a syntax word needs a field
        {RULE_SyntaxList, "{[A &a [B &b]]}", "SyntaxList(TokenOrGroupSpec(OptionalGroup("
                                             "TokenOrGroupSpec(RequiredToken(SyntaxName\"A\" PrimitiveFieldName("
                                             "valuefieldreference(ValueName\"a\")))) "
                                             "TokenOrGroupSpec(OptionalGroup(TokenOrGroupSpec(RequiredToken("
                                             "SyntaxName\"B\" PrimitiveFieldName(valuefieldreference(ValueName\"b\")))))))))"},
        {RULE_FieldSpec, "&Set CLS", "PARTIAL 5"},       // object set fields are not accepted
        {RULE_FieldSpec, "&obj CLS", "FieldSpec(FixedTypeValueFieldSpec(valuefieldreference(ValueName\"obj\") "
                                     "Type(Tags\"\" ReferencedType(TypeName(Literal\"CLS\")) Constraint\"\")))"},
        {RULE_Object, "{}", "NO MATCH"},
        {RULE_Object, "{TYPE OCTET STRING}", "Object(ObjectDefn(Setting(Literal\"TYPE\") Setting(Literal\"OCTET\") "
                                             "Setting(Literal\"STRING\")))"},
        {RULE_Object, "{TYPE T (CONTAINING U)}", "Object(ObjectDefn(Setting(Literal\"TYPE\") "
                                                 "Setting(Literal\"T\" Literal\"U\")))"},
        {RULE_Object, "{TYPE T (SIZE (1))}", "NO MATCH"},
    });
}

}  // namespace
