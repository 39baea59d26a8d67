// References, aliases, values, modules and the compile passes.
#include <gtest/gtest.h>

#include "compile_helper.h"

namespace {

TEST(SyntaxReference, AliasChainsCopyTheirTarget)
{
    // A and C are plain aliases, B carries a constraint and D tags a reference, covering a chain
    // of two aliases and a tagged alias.
    auto c = CompileAsn(InModule("A ::= B\nB ::= INTEGER (0..7)\nC ::= A\nD ::= [2] B"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const AsnTypeInfo* a = c->Desc("A");
    const AsnTypeInfo* b = c->Desc("B");
    const AsnTypeInfo* cc = c->Desc("C");
    const AsnTypeInfo* d = c->Desc("D");
    EXPECT_EQ(a->aliasOf, b->index);
    // A copies B's descriptor fields (ub 7, unionA 1, the encoder) but keeps its own name.
    EXPECT_EQ(a->structIndex, b->index);
    EXPECT_EQ(a->ub, 7);
    EXPECT_EQ(a->unionA, 1);
    EXPECT_STREQ(a->encodeFn, "AsnBerEncodeUint32");
    EXPECT_EQ(c->Pool(a->name.offset), "A");
    EXPECT_EQ(cc->aliasOf, a->index);
    // C aliases A, yet its structIndex goes straight to B, the end of the chain.
    EXPECT_EQ(cc->structIndex, b->index);
    EXPECT_TRUE(d->tag.hasNumber);
    EXPECT_EQ(d->tag.number, 2);
    EXPECT_EQ(d->tag.tagClass, kTagClassContext);
    EXPECT_TRUE(d->tag.hasMode);
    EXPECT_EQ(d->tag.mode, kTagModeExplicit);
    // Four assignments give four descriptors; the constrained INTEGER inside B adds none.
    EXPECT_EQ(c->tabs->types.size(), 4u);
}

TEST(SyntaxReference, UnresolvableAliasesFail)
{
    const struct {
        const char* body;
        Ret ret;
        const char* message;
    } rows[] = {
        {"A ::= Undefined", RET_NOT_FOUND, "Type Undefined not found\nFailed to create tabs: A\n"},
        // A cycle would copy a descriptor that is never filled.
        {"A ::= B\nB ::= A", RET_NOT_FOUND, "Type B is an alias of itself"},
        {"A ::= A", RET_NOT_FOUND, "Type A is an alias of itself"},
        // Constrained uses bypass the generated-name table; the nesting is bounded.
        {"A ::= B (1..10)\nB ::= A (1..5)", RET_LIMIT_EXCEEDED, "Recursion depth exceeds the limit 256."},
    };
    // The last row's constrained references recurse until the depth limit of 256 ends them with
    // RET_LIMIT_EXCEEDED.
    for (const auto& row : rows) {
        auto c = CompileAsn(InModule(row.body));
        EXPECT_EQ(c->gen, row.ret) << row.body;
        EXPECT_NE(c->log.find(row.message), std::string::npos) << c->log;
    }
}

// Each body loops: the values a and b refer to each other, and v's type A is an alias cycle. The
// third body fails although nothing uses the values, so the cycle is found whether or not a value
// is used.
TEST(SyntaxValue, ReferenceCyclesEndWithAnError)
{
    const char* bodies[] = {
        "a INTEGER ::= b\nb INTEGER ::= a\nT ::= INTEGER (0..a)",
        "T ::= INTEGER (0..v)\nA ::= B\nB ::= A\nv A ::= 1",
        "a INTEGER ::= b\nb INTEGER ::= a",
    };
    for (const char* body : bodies) {
        auto c = CompileAsn(InModule(body));
        EXPECT_EQ(c->gen, RET_LIMIT_EXCEEDED) << body << c->log;
        EXPECT_NE(c->log.find("Recursion depth exceeds the limit 256.\n"), std::string::npos) << c->log;
    }
}

TEST(SyntaxValue, ValueRecords)
{
    auto c = CompileAsn(InModule("MyInt ::= INTEGER\nMyBool ::= BOOLEAN\nMyReal ::= REAL\n"
                               "okFlag BOOLEAN ::= TRUE\nx MyInt ::= 5\nneg INTEGER ::= -3\n"
                               "ref MyInt ::= x\nn NULL ::= NULL\nalias MyBool ::= FALSE\n"
                               "r1 MyReal ::= 1.5\nr2 REAL ::= -2\n"
                               "colour ENUMERATED { red, green(5) } ::= green"),
                        {ASN_METHOD_DER});
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    auto& v = c->tabs->values;
    // BOOLEAN values are stored as integer values: TRUE becomes 255 under DER (the BER run at the
    // end gives 1) and keeps BOOLEAN as its built-in name.
    EXPECT_EQ(v.at("okFlag").kind, kValueInteger);
    EXPECT_EQ(v.at("okFlag").number, 255);
    EXPECT_EQ(v.at("okFlag").builtinName, "BOOLEAN");
    EXPECT_EQ(v.at("x").number, 5);
    EXPECT_EQ(v.at("x").typeName, "MyInt");
    EXPECT_TRUE(v.at("x").typeResolved);
    EXPECT_EQ(v.at("neg").number, -3);
    // typeName holds a type reference only; neg is declared with the built-in INTEGER and gets "".
    EXPECT_EQ(v.at("neg").typeName, "");
    // ref takes both x's number and x's type name.
    EXPECT_EQ(v.at("ref").number, 5);
    EXPECT_EQ(v.at("ref").typeName, "MyInt");
    EXPECT_EQ(v.at("n").kind, kValueNull);
    EXPECT_EQ(v.at("alias").number, 0);
    // REAL values keep their literal text, so -2 stays "-2".
    EXPECT_EQ(v.at("r1").text, "1.5");
    EXPECT_EQ(v.at("r1").kind, kValueReal);
    EXPECT_EQ(v.at("r2").text, "-2");
    EXPECT_EQ(v.at("colour").kind, kValueEnumerated);
    // An ENUMERATED value records the number given in parentheses (green(5)) together with its
    // name.
    EXPECT_EQ(v.at("colour").number, 5);
    EXPECT_EQ(v.at("colour").text, "green");
    // No value here sets usesMath; only the REAL specials below do.
    EXPECT_FALSE(c->tabs->usesMath);

    auto ber = CompileAsn(InModule("okFlag BOOLEAN ::= TRUE"), {ASN_METHOD_BER});
    EXPECT_EQ(ber->tabs->values.at("okFlag").number, 1);
}

TEST(SyntaxValue, RealSpecialsAndRefusals)
{
    auto c = CompileAsn(InModule("a REAL ::= PLUS-INFINITY\nb REAL ::= MINUS-INFINITY\nc REAL ::= NOT-A-NUMBER"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    // The REAL specials become INFINITY, -INFINITY and NAN text and set usesMath.
    EXPECT_EQ(c->tabs->values.at("a").text, "INFINITY");
    EXPECT_EQ(c->tabs->values.at("b").text, "-INFINITY");
    EXPECT_EQ(c->tabs->values.at("c").text, "NAN");
    EXPECT_TRUE(c->tabs->usesMath);

    // Only plain decimal literals reach the generated C.
    const std::string overflow = "1" + std::string(400, '0');
    // A hex literal, a malformed decimal and a "1" followed by 400 zeros are all refused with
    // RET_LIMIT_EXCEEDED.
    for (const std::string& value : {std::string("0x10"), std::string("1.-5"), overflow}) {
        auto bad = CompileAsn(InModule("r REAL ::= " + value));
        EXPECT_EQ(bad->gen, RET_LIMIT_EXCEEDED) << value << bad->log;
        EXPECT_NE(bad->log.find("The Real value is error\nFailed to create tabs: r\n"), std::string::npos)
            << bad->log;
    }
}

struct OidRow {
    const char* value;
    Ret ret;
    std::vector<int64_t> arcs;
    const char* message;
};

TEST(SyntaxValue, ObjectIdentifierArcs)
{
    // Named arcs resolve to their numbers: iso 1, itu-t and ccitt 0, joint-iso-itu-t 2, with data
    // 9, recommendation 0 and standard 0 below them. A name with a number in parentheses uses the
    // number, so foo(7) passes and a bare foo fails. A second arc of 40 is allowed only under root
    // 2.
    const OidRow rows[] = {
        {"{ iso member-body(2) 156 }", RET_OK, {1, 2, 156}, ""},
        {"{ 1 3 6 1 }", RET_OK, {1, 3, 6, 1}, ""},
        {"{ itu-t data 9 }", RET_OK, {0, 9, 9}, ""},
        {"{ ccitt recommendation }", RET_OK, {0, 0}, ""},
        {"{ joint-iso-itu-t standard 5 }", RET_OK, {2, 0, 5}, ""},
        {"{ 2 40 }", RET_OK, {2, 40}, ""},
        {"{ iso foo(7) }", RET_OK, {1, 7}, ""},
        {"{ 2 4294967295 }", RET_OK, {2, 4294967295}, ""},
        {"{ 0 40 }", RET_BAD_OBJECT_IDENTIFIER, {},
         "If the first object identifier value is 0 or 1, the second value shall be less than 40"},
        {"{ 3 1 }", RET_BAD_OBJECT_IDENTIFIER, {}, "The first object identifier value shall be 0, 1 or 2"},
        {"{ 1 }", RET_BAD_OBJECT_IDENTIFIER, {}, "Object identifier value shall contain at least two components"},
        {"{ iso foo }", RET_BAD_OBJECT_IDENTIFIER, {}, "Invalid object identifier:  iso foo "},
        // Arcs are 32-bit: larger ones are refused, not wrapped.
        {"{ 2 4294967296 }", RET_BAD_OBJECT_IDENTIFIER, {}, "Invalid object identifier:  2 4294967296 "},
    };
    for (const auto& row : rows) {
        // w is a second OID in the same module; it must keep its two arcs whatever v does.
        auto c = CompileAsn(InModule(std::string("Oid ::= OBJECT IDENTIFIER\nv Oid ::= ") + row.value +
                                   "\nw OBJECT IDENTIFIER ::= { 1 2 }"));
        ASSERT_EQ(c->parse, RET_OK) << row.value << c->log;
        EXPECT_EQ(c->gen, row.ret) << row.value << c->log;
        if (row.ret != RET_OK) {
            EXPECT_NE(c->log.find(row.message), std::string::npos) << c->log;
            continue;
        }
        const ValueDef& v = c->tabs->values.at("v");
        EXPECT_EQ(v.kind, kValueOid);
        EXPECT_EQ(v.builtinName, "OBJECT_IDENTIFIER");
        ASSERT_EQ(v.children.size(), row.arcs.size()) << row.value;
        for (size_t i = 0; i < row.arcs.size(); ++i) {
            EXPECT_EQ(v.children[i].number, row.arcs[i]) << row.value;
            // Arcs are plain numbers and point at no type descriptor, hence -1.
            EXPECT_EQ(v.children[i].descIndex, -1);
        }
        EXPECT_EQ(c->tabs->values.at("w").children.size(), 2u);
    }
}

// Value names are global across modules: the second v fails while module B's tables are made, with
// RET_GRAMMAR_ERROR.
TEST(SyntaxValue, DuplicateValueNamesAcrossModules)
{
    auto c = CompileAsn("A DEFINITIONS ::= BEGIN v INTEGER ::= 1 END\n"
                        "B DEFINITIONS ::= BEGIN v INTEGER ::= 2 END\n");
    EXPECT_EQ(c->gen, RET_GRAMMAR_ERROR);
    EXPECT_NE(c->log.find("Duplicate value name: v\nFailed to create tabs: v\nFailed to generate tabs in module B\n"),
              std::string::npos)
        << c->log;
}

// A definitive identifier that names an encoding picks the method: packed-encoding basic unaligned
// gives UPER, and basic-encoding gives BER. The DER identifier clashes with the requested XER and
// fails with RET_BAD_ARGUMENTS. Identifiers that do not fully match keep the requested method:
// asn1 without its number, an extra arc, or an iso(1) root.
TEST(SyntaxModule, DefinitiveIdentifierMustAgreeWithTheMethod)
{
    const struct {
        const char* oid;
        AsnMethod method;  // the run's method
        Ret result;
        const char* encode;
    } rows[] = {
        {"{ joint-iso-itu-t asn1(1) packed-encoding(3) basic(0) unaligned(1) }", ASN_METHOD_UPER, RET_OK,
         "AsnPerEncodeUint"},
        {"{ joint-iso-itu-t(2) asn1(1) basic-encoding(1) }", ASN_METHOD_BER, RET_OK, "AsnBerEncodeUint32"},
        {"{ joint-iso-itu-t asn1(1) ber-derived(2) distinguished-encoding(1) }", ASN_METHOD_XER, RET_BAD_ARGUMENTS,
         nullptr},
        // These name no encoding: the run's method (xer) stays.
        {"{ joint-iso-itu-t(2) asn1 basic-encoding(1) }", ASN_METHOD_XER, RET_OK, "AsnXerEncodeUint"},
        {"{ joint-iso-itu-t asn1(1) packed-encoding(3) basic(0) aligned(0) extra(1) }", ASN_METHOD_XER, RET_OK,
         "AsnXerEncodeUint"},
        {"{ iso(1) asn1(1) basic-encoding(1) }", ASN_METHOD_XER, RET_OK, "AsnXerEncodeUint"},
    };
    for (const auto& row : rows) {
        auto c = CompileAsn(std::string("M ") + row.oid + " DEFINITIONS ::= BEGIN T ::= INTEGER (0..7) END",
                            {row.method});
        ASSERT_EQ(c->gen, row.result) << row.oid << c->log;
        if (row.encode != nullptr) {
            EXPECT_STREQ(c->Desc("T")->encodeFn, row.encode) << row.oid;
        } else {
            EXPECT_NE(c->log.find("Module M: its identifier selects der, -m asks for xer\n"), std::string::npos)
                << c->log;
        }
    }
}

// Missing is only logged; compilation still succeeds. W in M2 refers to U, which M2 does not
// import, so unimported names are still found in other modules.
TEST(SyntaxModule, ImportsAndCrossModuleLookup)
{
    // M0 imports T from M1, which imports it from M2; M2's T wins over M3's.
    auto c = CompileAsn(
        "M0 DEFINITIONS ::= BEGIN IMPORTS T FROM M1 Other FROM Missing; U ::= T END\n"
        "M1 DEFINITIONS ::= BEGIN IMPORTS T FROM M2; V ::= INTEGER END\n"
        "M3 DEFINITIONS ::= BEGIN T ::= BOOLEAN END\n"
        "M2 DEFINITIONS ::= BEGIN T ::= INTEGER (0..3) W ::= U END\n");
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    EXPECT_NE(c->log.find("External module Missing not found\n"), std::string::npos) << c->log;
    EXPECT_EQ(c->Desc("U")->asnType, kAsnInteger);
    // U resolves through M1 to M2's T and so gets ub 3.
    EXPECT_EQ(c->Desc("U")->ub, 3);
    // One descriptor per name: M3's T is taken as already generated.
    EXPECT_EQ(c->Desc("T")->asnType, kAsnInteger);
    EXPECT_EQ(c->Desc("W")->aliasOf, c->Desc("U")->index);
}

TEST(SyntaxModule, TreeShapeAndFailures)
{
    auto c = CompileAsn(InModule("a INTEGER ::= 1\nT ::= INTEGER\nb INTEGER ::= 2\nU ::= BOOLEAN", "AUTOMATIC TAGS"));
    ASSERT_EQ(c->tree.modules.size(), 1u);
    const Module& m = c->tree.modules[0];
    EXPECT_EQ(m.name, "M");
    // tagMode.first is set because the module header writes a tagging default.
    EXPECT_TRUE(m.tagMode.first);
    EXPECT_EQ(m.tagMode.second, TAG_MODE_AUTOMATIC);
    // Types and values are kept in separate lists, each in source order.
    ASSERT_EQ(m.types.size(), 2u);
    EXPECT_EQ(m.types[0].name, "T");
    EXPECT_EQ(m.types[1].name, "U");
    ASSERT_EQ(m.values.size(), 2u);
    EXPECT_EQ(m.values[1].name, "b");
    EXPECT_EQ(m.values[1].GetTypeName(), "INTEGER");

    auto imports = CompileAsn("M DEFINITIONS ::= BEGIN IMPORTS A, b, C{} FROM M1 X FROM M2; T ::= INTEGER END");
    ASSERT_EQ(imports->tree.modules[0].imports.size(), 2u);
    // The import "C{}" is recorded as the bare name C, and each FROM clause makes one entry.
    EXPECT_EQ(imports->tree.modules[0].imports[0].symbols, (std::vector<std::string>{"A", "b", "C"}));
    EXPECT_EQ(imports->tree.modules[0].imports[1].module, "M2");

    auto third = CompileAsn(InModule("A ::= INTEGER\nB ::= INTEGER\nC ::= [-1] INTEGER\nD ::= INTEGER"));
    // Parsing stops with the bad tag of C, so only three of the four types are recorded.
    EXPECT_EQ(third->parse, RET_INVALID_NUMBER);
    EXPECT_EQ(third->tree.modules[0].types.size(), 3u);
    EXPECT_NE(third->log.find("Failed to parse assignments: C ::= [-1] INTEGER\n"), std::string::npos) << third->log;
}

}  // namespace
