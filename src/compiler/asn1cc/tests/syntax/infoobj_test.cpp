// Parameterised types, information object classes, object sets and open types.
#include <gtest/gtest.h>

#include "compile_helper.h"
#include "syntax/param.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

const ClassAssign& FirstClass(const Compiled& c)
{
    // Both at() calls throw std::out_of_range when the tree has no module or the first module has
    // no class, so a class that did not parse ends the test with an exception rather than reading
    // past the vector.
    return c.tree.modules.at(0).classes.at(0);
}

// Each row's words are the setting tokens of one object, already split. In the expected pairs a
// keyword keeps its spaces ("SUCCESSFUL OUTCOME"). A keyword absent from the words pairs with
// "--", as PRIORITY and SUCCESSFUL OUTCOME do. A keyword with no word after it pairs with "", as
// in the last row.
TEST(SyntaxClass, SettingsAreCutByWholeKeywordsInSyntaxOrder)
{
    const struct {
        const char* cls;
        std::vector<std::string> words;
        // In the first row the absent PRIORITY is expected ahead of the matched ID and TYPE pairs,
        // although it sits between them in the syntax.
        Pairs pairs;
    } rows[] = {
        {"CLASS { &id INTEGER, &priority INTEGER, &Type } WITH SYNTAX { ID &id PRIORITY &priority TYPE &Type }",
         {"ID", "1", "TYPE", "INTEGER"},
         {{"PRIORITY", "--"}, {"ID", "1"}, {"TYPE", "INTEGER"}}},
        // The WITH SYNTAX order rules, not the order the fields are declared in.
        {"CLASS { &Type, &id INTEGER } WITH SYNTAX { ID &id TYPE &Type }",
         {"ID", "1", "TYPE", "INTEGER"},
         {{"ID", "1"}, {"TYPE", "INTEGER"}}},
        // Keywords match whole words only.
        {"CLASS { &code INTEGER, &name INTEGER } WITH SYNTAX { CODE &code NAME &name }",
         {"CODE", "NAMES-1", "NAME", "x"},
         {{"CODE", "NAMES-1"}, {"NAME", "x"}}},
        {"CLASS { &Ok, &Bad } WITH SYNTAX { [SUCCESSFUL OUTCOME &Ok] [UNSUCCESSFUL OUTCOME &Bad] }",
         {"UNSUCCESSFUL", "OUTCOME", "Failure"},
         {{"SUCCESSFUL OUTCOME", "--"}, {"UNSUCCESSFUL OUTCOME", "Failure"}}},
        {"CLASS { &Ok, &Bad } WITH SYNTAX { [SUCCESSFUL OUTCOME &Ok] [UNSUCCESSFUL OUTCOME &Bad] }",
         {"SUCCESSFUL", "OUTCOME", "Done", "UNSUCCESSFUL", "OUTCOME", "Failure"},
         {{"SUCCESSFUL OUTCOME", "Done"}, {"UNSUCCESSFUL OUTCOME", "Failure"}}},
        // A group is read whole, nested groups included.
        {"CLASS { &id INTEGER, &Arg, &Res, &Err } WITH SYNTAX { ID &id [ARGUMENT &Arg RESULT &Res [ERROR &Err]] }",
         {"ID", "7", "ARGUMENT", "A", "RESULT", "R", "ERROR", "E"},
         {{"ID", "7"}, {"ARGUMENT", "A"}, {"RESULT", "R"}, {"ERROR", "E"}}},
        {"CLASS { &code INTEGER } WITH SYNTAX { CODE &code }", {"CODE"}, {{"CODE", ""}}},
    };
    for (const auto& row : rows) {
        // Only the parse result is checked, because AnalyzeSettings works on the parsed class in
        // the tree.
        auto c = CompileAsn(InModule(std::string("MY-CLASS ::= ") + row.cls));
        ASSERT_EQ(c->parse, RET_OK) << row.cls << c->log;
        // got starts empty for each row, so the comparison covers exactly what AnalyzeSettings
        // writes for that row.
        Pairs got;
        FirstClass(*c).AnalyzeSettings(row.words, got);
        EXPECT_EQ(got, row.pairs) << row.cls;
    }
}

// UNIQUE counts only as a word of its own after the field's type. A field gets a keyword only from
// the WITH SYNTAX text: &Plain is declared but appears there nowhere. A type token exists only for
// fields declared with a type, so the type field &Arg and an unknown name both give null.
TEST(SyntaxClass, FieldSpecs)
{
    // The UNIQUE-Code assignment defines &code's type, so the module parses and only the UNIQUE
    // marking is under test.
    auto c = CompileAsn(InModule("C ::= CLASS { &id INTEGER UNIQUE, &code UNIQUE-Code, &opt INTEGER OPTIONAL, "
                                 "&Arg, &Res, &Plain } WITH SYNTAX { ID &id [ARGUMENT &Arg RESULT &Res] }\n"
                                 "UNIQUE-Code ::= INTEGER"));
    ASSERT_EQ(c->parse, RET_OK) << c->log;
    const ClassAssign& cls = FirstClass(*c);
    EXPECT_TRUE(cls.IsUnique("&id"));
    EXPECT_FALSE(cls.IsUnique("&code"));   // UNIQUE inside a type name marks nothing
    EXPECT_FALSE(cls.IsUnique("&opt"));
    // ASSERT_NE comes before each dereference, so a null result stops the test instead of crashing
    // it.
    ASSERT_NE(cls.FindAvailableSyntax("&Arg"), nullptr);
    EXPECT_EQ(*cls.FindAvailableSyntax("&Arg"), "ARGUMENT");
    ASSERT_NE(cls.FindAvailableSyntax("&Res"), nullptr);
    EXPECT_EQ(*cls.FindAvailableSyntax("&Res"), "RESULT");
    EXPECT_EQ(cls.FindAvailableSyntax("&Plain"), nullptr);
    EXPECT_NE(cls.FindTypeToken("&id"), nullptr);
    EXPECT_EQ(cls.FindTypeToken("&Arg"), nullptr);
    EXPECT_EQ(cls.FindTypeToken("&missing"), nullptr);
}

// Both open-type tests share this module. The Errors set mixes inline objects, the object
// reference err3, an object without TYPE (CODE 4), an extension marker and the nested set More, so
// every way of naming an object feeds one open type.
const char* kErrors =
    "ERROR-CLASS ::= CLASS { &code INTEGER UNIQUE, &Type OPTIONAL } WITH SYNTAX { CODE &code [TYPE &Type] }\n"
    "MyType ::= BOOLEAN\n"
    "Errors ERROR-CLASS ::= { { CODE 1 TYPE INTEGER } | { CODE 2 TYPE MyType } | err3 | { CODE 4 }, ..., More }\n"
    "More ERROR-CLASS ::= { { CODE 5 TYPE OCTET STRING (CONTAINING MyType) } | { CODE 6 TYPE INTEGER } }\n"
    "err3 ERROR-CLASS ::= { CODE 3 TYPE OCTET STRING }\n";

TEST(SyntaxOpenType, MembersKeysAndNames)
{
    auto c = CompileAsn(InModule(std::string(kErrors) +
                                 "Msg ::= SEQUENCE { code ERROR-CLASS.&code ({Errors}), "
                                 "value ERROR-CLASS.&Type ({Errors}{@code}) }\n"
                                 "flag MyType ::= TRUE\nm Msg ::= { code 2, value flag }"),
                        {ASN_METHOD_DER});
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const AsnTypeInfo* open = c->Desc("Msg::value");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->asnType, kAsnOpenType);
    // Five members, for codes 1, 2, 3, 5 and 6. CODE 4 sets no &Type and adds no alternative. The
    // rows below show err3 taking its place in the set and More's objects coming after it.
    EXPECT_EQ(open->memberCount, 5u);
    EXPECT_EQ(open->ub, 4);
    EXPECT_EQ(open->unionA, 5);
    // Under DER the open type is encoded through the CHOICE encoder.
    EXPECT_STREQ(open->encodeFn, "AsnBerEncodeChoice");
    const std::pair<uint32_t, const char*> rows[] = {
        {1, "integer"}, {2, "myType"}, {3, "octetString"}, {5, "octetString"}, {6, "integer"}};
    for (size_t i = 0; i < 5; ++i) {
        // The open type's members are contiguous in cmMembers, starting at memberStart.
        const AsnCmMemberInfo& m = c->tabs->cmMembers[open->memberStart + i];
        EXPECT_EQ(m.openTypeKey, rows[i].first) << i;
        // Alternatives written as a built-in type take the type's name in lower camel case
        // ("octetString"). A type reference takes the reference with its first letter lowered
        // ("myType").
        EXPECT_EQ(c->Pool(m.name.offset), rows[i].second) << i;
    }
    // Members named by a keyword are generated under the open type's name,
    // once per keyword; a type reference shares that type's descriptor.
    EXPECT_EQ(c->tabs->cmMembers[open->memberStart].descIndex, c->Desc("Msg::value::Integer")->index);
    EXPECT_EQ(c->tabs->cmMembers[open->memberStart + 4].descIndex, c->Desc("Msg::value::Integer")->index);
    EXPECT_EQ(c->tabs->cmMembers[open->memberStart + 1].descIndex, c->Desc("MyType")->index);
    EXPECT_EQ(c->Desc("Msg::value::OctetString")->asnType, kAsnOString);
    // The key component is an INTEGER marked as the open type's key.
    EXPECT_EQ(c->Desc("Msg::code")->unionB, 1);
    // m's second child is the open-type value. It names the chosen alternative, and its number is
    // the DER value of TRUE (255, where BER gives 1, as ValueRecords also shows).
    const ValueDef& m = c->tabs->values.at("m");
    ASSERT_EQ(m.children.size(), 2u);
    EXPECT_EQ(m.children[1].builtinName, "OPEN_TYPE");
    ASSERT_EQ(m.children[1].children.size(), 1u);
    EXPECT_EQ(m.children[1].children[0].valueName, "myType");
    EXPECT_EQ(m.children[1].children[0].number, 255);
}

// Each body is added to kErrors, so it parses. Generation must then fail and log the given
// message. The rows cover a missing table constraint, an unknown set, a duplicate UNIQUE value, an
// unknown type inside an object and an unknown object reference.
TEST(SyntaxOpenType, Failures)
{
    const struct {
        const char* body;
        const char* message;
    } rows[] = {
        {"T ::= SEQUENCE { v ERROR-CLASS.&Type }", "Class field ERROR-CLASS.&Type without table constrain"},
        {"T ::= SEQUENCE { v ERROR-CLASS.&Type ({Undefined}) }", "Object set Undefined not found"},
        {"Dup ERROR-CLASS ::= { { CODE 1 } | { CODE 1 } }\nT ::= SEQUENCE { c ERROR-CLASS.&code ({Dup}) }",
         "The field \"CODE\" has duplicate value \"1\", which is marked with UNIQUE. class: ERROR-CLASS, set: Dup"},
        {"Bad ERROR-CLASS ::= { { CODE 1 TYPE Nowhere } }\n"
         "T ::= SEQUENCE { code ERROR-CLASS.&code ({Bad}), v ERROR-CLASS.&Type ({Bad}{@code}) }",
         "Type Nowhere not found.\nFailed to generate named type: T->v\n"},
        {"Ref ERROR-CLASS ::= { missing }\nT ::= SEQUENCE { c ERROR-CLASS.&code ({Ref}) }",
         "Defined object missing not found"},
    };
    for (const auto& row : rows) {
        auto c = CompileAsn(InModule(std::string(kErrors) + row.body));
        ASSERT_EQ(c->parse, RET_OK) << row.body << c->log;
        // Only "not OK" is checked here, since these rows fail with different return codes.
        EXPECT_NE(c->gen, RET_OK) << row.body;
        EXPECT_NE(c->log.find(row.message), std::string::npos) << c->log;
    }
    // Keys must fit 32 bits below the "no key" marker and select one type each.
    const struct {
        const char* objects;
        const char* message;
    } keyRows[] = {
        {"{ KEY 4294967295 TYPE INTEGER }", "Open type key 4294967295 is outside 0..4294967294"},
        {"{ KEY 4294967296 TYPE INTEGER }", "Open type key 4294967296 is outside 0..4294967294"},
        {"{ KEY -1 TYPE INTEGER }", "Open type key -1 is outside 0..4294967294"},
        {"{ KEY 7 TYPE INTEGER } | { KEY 7 TYPE BOOLEAN }", "Open type key 7 selects two types"},
    };
    // K's &key carries no UNIQUE, so the duplicate key 7 row reaches the open type's own check
    // rather than the UNIQUE check above. Keys 4294967295 and 4294967296 and -1 are all refused;
    // none is wrapped into range.
    for (const auto& row : keyRows) {
        auto c = CompileAsn(InModule(std::string("K ::= CLASS { &key INTEGER, &Type } WITH SYNTAX { KEY &key TYPE &Type }\n"
                                                 "Set K ::= { ") + row.objects + " }\n"
                                     "T ::= SEQUENCE { key K.&key ({Set}), v K.&Type ({Set}{@key}) }"));
        ASSERT_EQ(c->parse, RET_OK) << row.objects << c->log;
        // The enclosing SEQUENCE reports its member's refusal as a member-table failure.
        EXPECT_EQ(c->gen, RET_MEMBER_TABLE_ERROR) << row.objects << c->log;
        EXPECT_NE(c->log.find(row.message), std::string::npos) << c->log;
    }
    // The limits themselves are accepted: 4294967294 and 0 each select a type, and the first
    // member keeps 4294967294 in set order.
    auto top = CompileAsn(InModule("K ::= CLASS { &key INTEGER, &Type } WITH SYNTAX { KEY &key TYPE &Type }\n"
                                   "Set K ::= { { KEY 4294967294 TYPE INTEGER } | { KEY 0 TYPE BOOLEAN } }\n"
                                   "T ::= SEQUENCE { key K.&key ({Set}), v K.&Type ({Set}{@key}) }"));
    ASSERT_EQ(top->gen, RET_OK) << top->log;
    EXPECT_EQ(top->tabs->cmMembers[top->Desc("T::v")->memberStart].openTypeKey, 4294967294u);

    // A class field used directly as a type, with no enclosing component or table constraint,
    // fails generation with RET_LIMIT_EXCEEDED.
    auto direct = CompileAsn(InModule(std::string(kErrors) + "T ::= ERROR-CLASS.&code"));
    EXPECT_EQ(direct->gen, RET_LIMIT_EXCEEDED) << direct->log;
}

// Instances are made by substituting argument text into the body. U gets BOOLEAN for a, and V's q
// gets INTEGER and Set for X and Y.
TEST(SyntaxParam, Instances)
{
    auto c = CompileAsn(InModule("P{T} ::= SEQUENCE { a T, b INTEGER }\nU ::= P{BOOLEAN}\n"
                                 "Q{X, Y} ::= SEQUENCE { x X, y Y }\nV ::= SEQUENCE { q Q{INTEGER, {Set}} }\n"
                                 "Set ::= BOOLEAN"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const AsnTypeInfo* u = c->Desc("U");
    EXPECT_EQ(u->asnType, kAsnSequence);
    // The first member of U, a, resolves to BOOLEAN through the substituted T.
    EXPECT_EQ(c->tabs->types[c->tabs->cmMembers[u->memberStart].descIndex].asnType, kAsnBoolean);
    // Only whole words are substituted: b keeps its INTEGER.
    ASSERT_NE(c->Desc("U::b"), nullptr);
    EXPECT_EQ(c->Desc("U::b")->asnType, kAsnInteger);
    // {Set} is passed as the text Set, a reference shared with its type.
    const AsnTypeInfo* q = c->Desc("V::q");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(c->tabs->cmMembers[q->memberStart + 1].descIndex, c->Desc("Set")->index);

    // The hyphen joins T-2 into one word, so only the bare T's are replaced.
    EXPECT_EQ(SubstituteWord("SEQUENCE { a T, b INTEGER, c T-2 }", "T", "BOOLEAN"),
              "SEQUENCE { a BOOLEAN, b INTEGER, c T-2 }");
    EXPECT_EQ(SubstituteWord("SEQUENCE { a T -- T here -- , b T /* T */, c IA5String DEFAULT \"T\", d BIT STRING DEFAULT 'T'H }",
                             "T", "X"),
              "SEQUENCE { a X -- T here -- , b X /* T */, c IA5String DEFAULT \"T\", d BIT STRING DEFAULT 'T'H }");
    // A "--" comment ends at the newline, so the T on the next line is substituted again.
    EXPECT_EQ(SubstituteWord("a T -- T\nb T", "T", "X"), "a X -- T\nb X");

    // The failures are an argument count that differs from the parameter count, an unknown
    // parameterised type, and an argument {1} whose braces are stripped to give "SEQUENCE OF 1".
    // The last is a body that names its own instance, which stops at a depth of 32.
    const struct {
        const char* body;
        const char* message;
    } rows[] = {
        {"Q{X, Y} ::= SEQUENCE { x X }\nU ::= Q{INTEGER}", "params size: 2, args size: 1"},
        {"U ::= SEQUENCE { a Nowhere{INTEGER} }", "Param type Nowhere not found"},
        {"P{T} ::= SEQUENCE OF T\nU ::= P{{1}}", "ParamTypeSyntaxError: SEQUENCE OF 1"},
        // A body that uses itself would instantiate without end.
        {"L{E} ::= SEQUENCE { e E, next L{E} OPTIONAL }\nU ::= L{INTEGER}", "Recursion depth exceeds the limit 32."},
    };
    for (const auto& row : rows) {
        auto bad = CompileAsn(InModule(row.body));
        EXPECT_NE(bad->gen, RET_OK) << row.body;
        // Only the first 400 characters of the log are printed on failure.
        EXPECT_NE(bad->log.find(row.message), std::string::npos) << bad->log.substr(0, 400);
    }
}

}  // namespace
