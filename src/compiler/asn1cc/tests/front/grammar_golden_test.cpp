// Token trees of one small module per grammar family: modules and imports,
// types and tags, values, constraints, classes with objects and object sets.
#include <gtest/gtest.h>

#include <vector>

#include "peg_ctx/asn_rules.h"
#include "token_dump.h"

namespace {

// Parses a whole file and returns its only module's tokens.
std::vector<Token> ParseModule(std::string& text, Token& module)
{
    // The tracker records how far parsing got, printed when the file fails to parse.
    PegTracker tracker;
    std::unique_ptr<Token> file = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. On failure, or a file with no modules, an empty vector comes back, and the caller's
    // checks then fail on size.
    EXPECT_NE(file, nullptr) << "stopped at " << tracker.furthest;
    if (file == nullptr || file->children.empty()) {
        return {};
    }
    // Only the first module is kept. It is moved into the caller's token and its children are
    // moved out again, so the returned vector, not module.children, holds the module's parts.
    module = std::move(file->children[0]);
    return std::move(module.children);
}

// The assignments of a module, by rule of the module's last child.
std::vector<Token> Assignments(std::vector<Token>& moduleChildren)
{
    // The module's last child must be its Assignments token. ADD_FAILURE records a non-fatal
    // failure for the same void-return reason, and the empty result makes ExpectAssignments fail
    // on size.
    if (moduleChildren.empty() || moduleChildren.back().RuleId() != RULE_Assignments) {
        ADD_FAILURE() << "no Assignments";
        return {};
    }
    // The assignments are moved out of the module's last child into the returned vector.
    return std::move(moduleChildren.back().children);
}

// Compares the dump of child `part` of each assignment with its golden.
void ExpectAssignments(std::vector<Token>& assignments, int part, const std::vector<const char*>& golden)
{
    // Stops before indexing when the counts differ. A part of -1 dumps whole assignments;
    // otherwise it dumps child part of each. 1 is the Type of a TypeAssignment, after its
    // TypeName; 2 is the Value of a ValueAssignment, after ValueName and Type. at throws if that
    // child is absent.
    ASSERT_EQ(assignments.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) {
        const Token& shown = part < 0 ? assignments[i] : assignments[i].children.at(part);
        EXPECT_EQ(DumpTokens(shown), golden[i]) << "assignment " << i;
    }
}

// Parses the file here rather than through ParseModule, because both modules are checked.
TEST(GrammarGoldenTest, ModulesImportsAndAssignments)
{
    // Covers a leading line comment and an object identifier with name-and-number and bare-name
    // components. It also has IMPORTS from two modules, where P{} names a parameterized symbol,
    // and a parameter list mixing a type and a governed value. A second module follows on one
    // line, ending in a block comment.
    std::string text =
        "-- two modules\n"
        "Mod-A {iso(1) member-body(2) etsi} DEFINITIONS AUTOMATIC TAGS ::= BEGIN\n"
        "IMPORTS T1, v1, P{} FROM Other-Mod\n"
        "        X FROM Third;\n"
        "T ::= INTEGER\n"
        "v T ::= 5\n"
        "P {Type, INTEGER: n} ::= SEQUENCE OF Type\n"
        "END\n"
        "Mod-B DEFINITIONS ::= BEGIN IMPORTS ; U ::= NULL END /* trailing */\n";
    PegTracker tracker;
    std::unique_ptr<Token> file = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker);
    ASSERT_NE(file, nullptr);
    // The trailing block comment must be consumed too, so the file token ends at the text's size.
    EXPECT_EQ(file->end, text.size());
    ASSERT_EQ(file->children.size(), 2u);

    // A reference, so Assignments(a) below moves the assignments out of the parsed file itself.
    std::vector<Token>& a = file->children[0].children;
    // Mod-A has four parts: identifier, tag mode, imports and assignments.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(DumpTokens(a[0]),
              "ModuleIdentifier(TypeName(Literal\"Mod-A\") DefinitiveIdentification("
              "DefinitiveObjIdComponentList(DefinitiveObjIdComponent(ValueName\"iso\" Number(Decimal\"1\")) "
              "DefinitiveObjIdComponent(ValueName\"member-body\" Number(Decimal\"2\")) "
              "DefinitiveObjIdComponent(ValueName\"etsi\"))))");
    EXPECT_EQ(DumpTokens(a[1]), "GlobalTags(GlobalTagMode(AutomaticTagMode\"AUTOMATIC\"))");
    EXPECT_EQ(DumpTokens(a[2]),
              "Imports(SymbolsImported("
              "SymbolsFromModule(SymbolList(Symbol(Reference(TypeName(Literal\"T1\"))) "
              "Symbol(Reference(ValueName\"v1\")) Symbol(Reference(TypeName(Literal\"P\")))) "
              "TypeName(Literal\"Other-Mod\")) "
              "SymbolsFromModule(SymbolList(Symbol(Reference(TypeName(Literal\"X\")))) "
              "TypeName(Literal\"Third\"))))");
    std::vector<Token> assignments = Assignments(a);
    // Token text keeps trailing whitespace. T's IntegerType dumps as "INTEGER\n" because a newline
    // follows it in the source, while P's INTEGER, directly followed by the colon, has none.
    ExpectAssignments(assignments, -1, {
        "TypeAssignment(TypeName(Literal\"T\") Type(Tags\"\" BuiltinType(IntegerType\"INTEGER\n\") "
        "Constraint\"\"))",
        "ValueAssignment(ValueName\"v\" Type(Tags\"\" ReferencedType(TypeName(Literal\"T\")) Constraint\"\") "
        "Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"5\"))))))",
        "ParameterizedAssignment(ParameterizedTypeAssignment(TypeName(Literal\"P\") "
        "ParameterList(Parameter(Reference(TypeName(Literal\"Type\"))) "
        "Parameter(Type(Tags\"\" BuiltinType(IntegerType\"INTEGER\") Constraint\"\") Reference(ValueName\"n\"))) "
        "Type(Tags\"\" BuiltinType(SequenceOfType(Type(Tags\"\" ReferencedType(TypeName(Literal\"Type\")) "
        "Constraint\"\"))) Constraint\"\")))",
    });

    std::vector<Token>& b = file->children[1].children;
    // Mod-B has no tag mode, so it has three parts. Its empty IMPORTS list dumps as a leaf holding
    // the text "IMPORTS ;". b[0], the identifier, is not compared.
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(DumpTokens(b[1]), "Imports\"IMPORTS ;\"");
    EXPECT_EQ(DumpTokens(b[2]),
              "Assignments(TypeAssignment(TypeName(Literal\"U\") Type(Tags\"\" BuiltinType(NullType\"NULL\") "
              "Constraint\"\")))");
}

// One assignment per type family, each compared at part 1, its Type.
TEST(GrammarGoldenTest, TypesAndTags)
{
    // Covers tags with class and mode, named numbers in decimal and hex, and extension markers in
    // ENUMERATED, SEQUENCE and CHOICE. It also covers a version bracket, SIZE on SEQUENCE OF,
    // actual parameters and a chain of class fields.
    std::string text =
        "Types DEFINITIONS ::= BEGIN\n"
        "A ::= [APPLICATION 3] IMPLICIT INTEGER {low(-1), high(0x10)} (0..7)\n"
        "B ::= ENUMERATED {a, b(5), ..., c}\n"
        "C ::= SEQUENCE {x BOOLEAN OPTIONAL, y OCTET STRING DEFAULT 'FF'H, ..., [[z NULL]], w REAL}\n"
        "D ::= CHOICE {...}\n"
        "E ::= SEQUENCE (SIZE (1..4)) OF BIT STRING {b0(0)}\n"
        "F ::= Container {UTF8String, {x}}\n"
        "G ::= OBJECT IDENTIFIER\n"
        "H ::= [PRIVATE 5] EXPLICIT CHARACTER STRING\n"
        "I ::= CLS.&id.&Type\n"
        "END";
    Token module;
    std::vector<Token> children = ParseModule(text, module);
    std::vector<Token> assignments = Assignments(children);
    // The ENUMERATED root and extension lists come out as RootNamedList and ExtensionNamedList
    // with no ExtensionMarker token, while SEQUENCE and CHOICE keep one. [[z NULL]] becomes a
    // GroupExtensionComponentType, and the actual parameter {x} reads as an object identifier
    // value.
    ExpectAssignments(assignments, 1, {
        "Type(Tags(LocalTag(TagClass(ApplicationTagClass\"APPLICATION\") TagNumber(Number(Decimal\"3\")) "
        "LocalTagMode(ImplicitTagMode\"IMPLICIT\"))) "
        "BuiltinType(IntegerType(NamedElements(RootNamedList(NamedList("
        "NamedElemValue(ValueName\"low\" Number(Decimal\"-1\")) "
        "NamedElemValue(ValueName\"high\" Number(Hexal\"0x10\"))))))) "
        "Constraint(SubtypeConstraint(ElementSetSpecs(RootElementSetSpec(ElementSetSpec(Elements("
        "SubtypeElements(ValueRange(LowerEndpoint(Number(Decimal\"0\")) "
        "UpperEndpoint(Number(Decimal\"7\")))))))))))",

        "Type(Tags\"\" BuiltinType(EnumeratedType(NamedElements("
        "RootNamedList(NamedList(NamedElemValue(ValueName\"a\") NamedElemValue(ValueName\"b\" Number(Decimal\"5\")))) "
        "ExtensionNamedList(NamedList(NamedElemValue(ValueName\"c\"))))))"
        " Constraint\"\")",

        "Type(Tags\"\" BuiltinType(SequenceType(Components(RootComponents("
        "ComponentType(NamedType(ValueName\"x\" Type(Tags\"\" BuiltinType(BooleanType\"BOOLEAN\") Constraint\"\")) "
        "ValueOptionalitySpec\"OPTIONAL\") "
        "ComponentType(NamedType(ValueName\"y\" Type(Tags\"\" BuiltinType(OctetStringType\"OCTET STRING\") "
        "Constraint\"\")) ValueOptionalitySpec(Value(BuiltinValue(OctetStringValue(HString\"'FF'H\")))))) "
        "ExtensionMarker\"...\" ExtensionComponents("
        "ExtensionComponentType(GroupExtensionComponentType(Components(RootComponents(ComponentType(NamedType("
        "ValueName\"z\" Type(Tags\"\" BuiltinType(NullType\"NULL\") Constraint\"\"))))))) "
        "ExtensionComponentType(ComponentType(NamedType(ValueName\"w\" Type(Tags\"\" BuiltinType(RealType\"REAL\") "
        "Constraint\"\")))))))) Constraint\"\")",

        "Type(Tags\"\" BuiltinType(ChoiceType(Components(ExtensionMarker\"...\"))) Constraint\"\")",

        "Type(Tags\"\" BuiltinType(SequenceOfType(ElementSetSpecs(RootElementSetSpec(ElementSetSpec(Elements("
        "SubtypeElements(ValueRange(LowerEndpoint(Number(Decimal\"1\")) UpperEndpoint(Number(Decimal\"4\")))))))) "
        "Type(Tags\"\" BuiltinType(BitStringType(NamedElements(RootNamedList(NamedList(NamedElemValue("
        "ValueName\"b0\" Number(Decimal\"0\"))))))) Constraint\"\"))) Constraint\"\")",

        "Type(Tags\"\" ReferencedType(ParameterizedType(TypeName(Literal\"Container\") ActualParameterList("
        "ActualParameter(Type(Tags\"\" BuiltinType(CharacterStringType(RestrictedCharacterStringType("
        "UTF8String\"UTF8String\"))) Constraint\"\")) "
        "ActualParameter(Value(BuiltinValue(ObjectIdentifierValue(ObjIdComponentsList(ObjIdComponents("
        "NameForm(ValueName\"x\")))))))))) Constraint\"\")",

        "Type(Tags\"\" BuiltinType(ObjectIdentifierType\"OBJECT IDENTIFIER\") Constraint\"\")",

        "Type(Tags(LocalTag(TagClass(PrivateTagClass\"PRIVATE\") TagNumber(Number(Decimal\"5\")) "
        "LocalTagMode(ExplicitTagMode\"EXPLICIT\"))) "
        "BuiltinType(CharacterStringType(UnrestrictedCharacterStringType\"CHARACTER STRING\")) Constraint\"\")",

        "Type(Tags\"\" BuiltinType(ObjectClassFieldType(DefinedObjectClass(ObjectClassName\"CLS\") FieldName("
        "PrimitiveFieldName(valuefieldreference(ValueName\"id\")) "
        "PrimitiveFieldName(typefieldreference(TypeName(Literal\"Type\")))))) Constraint\"\")",
    });
}

// Each value is compared at part 2, after its name and type. The dumps take their reading from the
// value's shape: v1 under INTEGER and v2 under REAL both read as RealValue.
TEST(GrammarGoldenTest, Values)
{
    std::string text =
        "Vals DEFINITIONS ::= BEGIN\n"
        "v1 INTEGER ::= -5\n"
        "v2 REAL ::= 3.14\n"
        "v3 BOOLEAN ::= TRUE\n"
        "v4 Oid ::= {iso(1) 2 member}\n"
        "v5 BIT STRING ::= '0101'B\n"
        "v6 S ::= {a 1, b \"txt\"}\n"
        "v7 L ::= {1, -+5, x}\n"
        "v8 C ::= alt : NULL\n"
        "v9 R ::= MINUS-INFINITY\n"
        "v10 E ::= enumItem\n"
        "v11 O ::= CONTAINING 5\n"
        "v12 L ::= {}\n"
        "END\n";
    Token module;
    std::vector<Token> children = ParseModule(text, module);
    std::vector<Token> assignments = Assignments(children);
    // 3.14 splits into Number 3 and Number 14 inside one RealNumericValue. "-+5" becomes an
    // IntegerValue whose number is "+5". "CONTAINING 5" dumps under BitStringValue with its inner
    // value, and "{}" is a SequenceOfValue leaf.
    ExpectAssignments(assignments, 2, {
        "Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"-5\")))))",
        "Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"3\") Number(Decimal\"14\")))))",
        "Value(BuiltinValue(BooleanValue(BooleanTrue\"TRUE\")))",
        "Value(BuiltinValue(ObjectIdentifierValue(ObjIdComponentsList("
        "ObjIdComponents(NameAndNumberForm(ValueName\"iso\" Number(Decimal\"1\"))) "
        "ObjIdComponents(NumberForm(Number(Decimal\"2\"))) ObjIdComponents(NameForm(ValueName\"member\"))))))",
        "Value(BuiltinValue(BitStringValue(BString\"'0101'B\")))",
        "Value(BuiltinValue(SequenceValue("
        "NamedValue(ValueName\"a\" Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"1\")))))) "
        "NamedValue(ValueName\"b\" Value(BuiltinValue(CharacterStringValue(RestrictedCharacterStringValue("
        "CString\"\"txt\"\"))))))))",
        "Value(BuiltinValue(SequenceOfValue(Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"1\"))))) "
        "Value(BuiltinValue(IntegerValue(Number(Decimal\"+5\")))) Value(ReferencedValue(ValueName\"x\")))))",
        "Value(BuiltinValue(ChoiceValue(ValueName\"alt\" Value(BuiltinValue(NullValue\"NULL\")))))",
        "Value(BuiltinValue(RealValue(RealSpecialValue\"MINUS-INFINITY\")))",
        "Value(ReferencedValue(ValueName\"enumItem\"))",
        "Value(BuiltinValue(BitStringValue(Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"5\"))))))))",
        "Value(BuiltinValue(SequenceOfValue\"{}\"))",
    });
}

// Only each assignment's constraint is compared, so every expected dump starts at Constraint.
TEST(GrammarGoldenTest, Constraints)
{
    std::string text =
        "Cons DEFINITIONS ::= BEGIN\n"
        "A ::= INTEGER (1 | 3..MAX, ..., 10)\n"
        "B ::= IA5String (SIZE (1..8, ...))\n"
        "C ::= IA5String (FROM (65..90))\n"
        "D ::= S (WITH COMPONENTS {..., a (1..2) PRESENT, b ABSENT})\n"
        "E ::= OCTET STRING (CONTAINING T ENCODED BY {joint-iso-itu-t asn1(1)})\n"
        "F ::= CLS.&Type ({Objs}{@id})\n"
        "G ::= L (WITH COMPONENT (MIN..lim))\n"
        "END\n";
    Token module;
    std::vector<Token> children = ParseModule(text, module);
    std::vector<Token> assignments = Assignments(children);
    // Child 2 of each Type: its Constraint.
    std::vector<Token> constraints;
    // Child 1 of a TypeAssignment is its Type. Child 2 of the Type is its Constraint, after Tags
    // and the type itself. at throws if either is missing.
    for (Token& assignment : assignments) {
        constraints.push_back(std::move(assignment.children.at(1).children.at(2)));
    }
    // The common head of every subtype constraint. Nested constraints repeat it inside: the FROM
    // alphabet, a component's value constraint and the inner constraint of WITH COMPONENT.
    const char* const subtypeHead = "Constraint(SubtypeConstraint(ElementSetSpecs(";
    // A root set and an additional set separated by ... give RootElementSetSpec, then
    // AdditionalElementSetSpec. A table constraint keeps the object set name, and the @ component
    // as a ValueName. MIN and MAX are leaf endpoints.
    std::vector<std::string> golden = {
        std::string(subtypeHead) +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(SingleValue(Number(Decimal\"1\")))) "
        "Elements(SubtypeElements(ValueRange(LowerEndpoint(Number(Decimal\"3\")) UpperEndpoint\"MAX\"))))) "
        "AdditionalElementSetSpec(ElementSetSpec(Elements(SubtypeElements(SingleValue(Number(Decimal\"10\")))))))))",

        std::string(subtypeHead) +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(ValueRange(LowerEndpoint(Number(Decimal\"1\")) "
        "UpperEndpoint(Number(Decimal\"8\"))))))))))",

        std::string(subtypeHead) +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(PermittedAlphabet(" + subtypeHead +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(ValueRange(LowerEndpoint(Number(Decimal\"65\")) "
        "UpperEndpoint(Number(Decimal\"90\"))))))))))))))))))",

        std::string(subtypeHead) +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(InnerTypeConstraints(MultipleTypeConstraints("
        "PartialSpecification(TypeConstraints("
        "NamedConstraint(ValueName\"a\" ComponentConstraint(ValueConstraint(" + subtypeHead +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(ValueRange(LowerEndpoint(Number(Decimal\"1\")) "
        "UpperEndpoint(Number(Decimal\"2\"))))))))))) PresenceConstraint\"PRESENT\")) "
        "NamedConstraint(ValueName\"b\" ComponentConstraint(ValueConstraint(Constraint\"\") "
        "PresenceConstraint\"ABSENT\")))))))))))))",

        "Constraint(GeneralConstraint(ContentsConstraint("
        "ContentsConstraintContaining(Type(Tags\"\" ReferencedType(TypeName(Literal\"T\")) Constraint\"\")) "
        "ContentsConstraintEncodedBy(Value(BuiltinValue(ObjectIdentifierValue(ObjIdComponentsList("
        "ObjIdComponents(NameForm(ValueName\"joint-iso-itu-t\")) "
        "ObjIdComponents(NameAndNumberForm(ValueName\"asn1\" Number(Decimal\"1\")))))))))))",

        "Constraint(GeneralConstraint(TableConstraint(ComponentRelationConstraint("
        "DefinedObjectSet(objectsetreference(TypeName(Literal\"Objs\"))) ValueName\"id\"))))",

        std::string(subtypeHead) +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(InnerTypeConstraints(SingleTypeConstraint(" +
        subtypeHead +
        "RootElementSetSpec(ElementSetSpec(Elements(SubtypeElements(ValueRange(LowerEndpoint\"MIN\" "
        "UpperEndpoint(ValueName\"lim\"))))))))))))))))))",
    };
    // ASSERT first, so a count mismatch stops the test before the loop compares each dump with its
    // expected one.
    ASSERT_EQ(constraints.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) {
        EXPECT_EQ(DumpTokens(constraints[i]), golden[i]) << "constraint " << i;
    }
}

// Covers a class with UNIQUE, OPTIONAL and DEFAULT fields and WITH SYNTAX, plus an object written
// in that syntax. The object set mixes a reference, an inline object and another set, and a last
// object is defined by reference.
TEST(GrammarGoldenTest, ClassesObjectsAndObjectSets)
{
    std::string text =
        "Cls DEFINITIONS ::= BEGIN\n"
        "CLS ::= CLASS {&id INTEGER UNIQUE, &Type OPTIONAL, &desc IA5String DEFAULT \"x\"}\n"
        "    WITH SYNTAX {ID &id [TYPE &Type] [DESC IS &desc]}\n"
        "obj1 CLS ::= {ID 1 TYPE BOOLEAN}\n"
        "Objs CLS ::= {obj1 | {ID 2} | Other, ...}\n"
        "obj2 CLS ::= obj1\n"
        "END\n";
    Token module;
    std::vector<Token> children = ParseModule(text, module);
    std::vector<Token> assignments = Assignments(children);
    // The two words DESC IS form one SyntaxName, and an object's settings split word by word into
    // Settings, with 1 read as a Value. Inside the set, obj1 is a SingleValue while Other is a
    // DefinedObjectSet. obj2 CLS ::= obj1 comes out as a ValueAssignment, and UNIQUE leaves no
    // token in the id field.
    ExpectAssignments(assignments, -1, {
        "ObjectClassAssignment(ObjectClassName\"CLS\" ObjectClass(ObjectClassDefn(FieldSpecList("
        "FieldSpec(FixedTypeValueFieldSpec(valuefieldreference(ValueName\"id\") "
        "Type(Tags\"\" BuiltinType(IntegerType\"INTEGER \") Constraint\"\"))) "
        "FieldSpec(TypeFieldSpec(typefieldreference(TypeName(Literal\"Type\")) TypeOptionalitySpec\"OPTIONAL\")) "
        "FieldSpec(FixedTypeValueFieldSpec(valuefieldreference(ValueName\"desc\") "
        "Type(Tags\"\" BuiltinType(CharacterStringType(RestrictedCharacterStringType(IA5String\"IA5String\"))) "
        "Constraint\"\") ValueOptionalitySpec(Value(BuiltinValue(CharacterStringValue("
        "RestrictedCharacterStringValue(CString\"\"x\"\")))))))) "
        "WithSyntaxSpec(SyntaxList("
        "TokenOrGroupSpec(RequiredToken(SyntaxName\"ID\" PrimitiveFieldName(valuefieldreference(ValueName\"id\")))) "
        "TokenOrGroupSpec(OptionalGroup(TokenOrGroupSpec(RequiredToken(SyntaxName\"TYPE\" "
        "PrimitiveFieldName(typefieldreference(TypeName(Literal\"Type\"))))))) "
        "TokenOrGroupSpec(OptionalGroup(TokenOrGroupSpec(RequiredToken(SyntaxName\"DESC IS\" "
        "PrimitiveFieldName(valuefieldreference(ValueName\"desc\")))))))))))",

        "ObjectAssignment(objectreference(ValueName\"obj1\") DefinedObjectClass(ObjectClassName\"CLS\") "
        "Object(ObjectDefn(Setting(Literal\"ID\") "
        "Setting(Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"1\")))))) "
        "Setting(Literal\"TYPE\") Setting(Literal\"BOOLEAN\"))))",

        "ObjectSetAssignment(objectsetreference(TypeName(Literal\"Objs\")) DefinedObjectClass(ObjectClassName\"CLS\") "
        "ObjectSet(ObjectSetSpec(ElementSetSpecs(RootElementSetSpec(ElementSetSpec("
        "Elements(SubtypeElements(SingleValue(ValueName\"obj1\"))) "
        "Elements(ObjectSetElements(Object(ObjectDefn(Setting(Literal\"ID\") "
        "Setting(Value(BuiltinValue(RealValue(RealNumericValue(Number(Decimal\"2\")))))))))) "
        "Elements(ObjectSetElements(DefinedObjectSet(objectsetreference(TypeName(Literal\"Other\")))))))))))",

        "ValueAssignment(ValueName\"obj2\" Type(Tags\"\" ReferencedType(TypeName(Literal\"CLS\")) Constraint\"\") "
        "Value(ReferencedValue(ValueName\"obj1\")))",
    });
}

}  // namespace
