// SEQUENCE, CHOICE and SEQUENCE OF: components, tags, member rows, values.
#include <gtest/gtest.h>

#include "compile_helper.h"

namespace {

// Expected content of one member row, compared field by field by ExpectRows.
struct RowExpect {
    const char* name;
    uint16_t flags;
    uint16_t presence;
    const char* defaultText;
};

// d must own exactly rows.size() consecutive rows from memberStart in cmMembers, and each is
// compared in order; every row must also carry kNoOpenTypeKey.
void ExpectRows(const Compiled& c, const AsnTypeInfo& d, const std::vector<RowExpect>& rows)
{
    ASSERT_EQ(d.memberCount, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const AsnCmMemberInfo& m = c.tabs->cmMembers[d.memberStart + i];
        EXPECT_EQ(c.Pool(m.name.offset), rows[i].name);
        EXPECT_EQ(m.flags, rows[i].flags) << rows[i].name;
        EXPECT_EQ(m.presenceBit, rows[i].presence) << rows[i].name;
        EXPECT_EQ(m.defaultText, rows[i].defaultText) << rows[i].name;
        EXPECT_EQ(m.openTypeKey, kNoOpenTypeKey);
    }
}

// Root components a, b and c are followed by the additions d and the [[ ]] group after the marker.
// Presence bits run 0 to 3 over b, c, d and the group, while a gets 255.
TEST(SyntaxSequence, DescriptorAndMemberRows)
{
    const char* body = "T ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL, c INTEGER DEFAULT 5, ..., "
                       "d INTEGER, [[ e INTEGER ]] }";
    // Both methods must yield the same descriptor and rows; only the encode function name depends
    // on the method.
    for (AsnMethod method : {ASN_METHOD_UPER, ASN_METHOD_DER}) {
        auto c = CompileAsn(InModule(body), {method});
        ASSERT_EQ(c->gen, RET_OK) << c->log;
        const AsnTypeInfo* d = c->Desc("T");
        EXPECT_EQ(d->asnType, kAsnSequence);
        EXPECT_EQ(d->unionA, 2);
        EXPECT_EQ(d->extCount, 2);
        EXPECT_EQ(d->flags, kDescExtensible);
        EXPECT_STREQ(d->encodeFn, method == ASN_METHOD_UPER ? "AsnPerEncodeSequenceExt" : "AsnBerEncodeSequence");
        ExpectRows(*c, *d,
                   {{"a", 0, 255, ""}, {"b", 1, 0, "OPTIONAL"}, {"c", 5, 1, "5"}, {"d", 3, 2, ""},
                    {"groupExtension1", 3, 3, ""}});
        // The [[ ]] group becomes its own SEQUENCE descriptor, T::groupExtension1, and the fifth
        // row refers to it through descIndex.
        const AsnTypeInfo* group = c->Desc("T::groupExtension1");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->asnType, kAsnSequence);
        EXPECT_EQ(c->tabs->cmMembers[d->memberStart + 4].descIndex, group->index);
    }
    // An empty SEQUENCE has no rows, and one holding only the marker is still flagged extensible.
    auto empty = CompileAsn(InModule("T ::= SEQUENCE {}\nU ::= SEQUENCE { ... }"));
    ASSERT_EQ(empty->gen, RET_OK) << empty->log;
    EXPECT_EQ(empty->Desc("T")->memberCount, 0u);
    EXPECT_EQ(empty->Desc("U")->flags, kDescExtensible);
}

// Member tags as [number class mode], "-" for an unset part.
std::string TagOf(const LocalTag& t)
{
    // A tag with number 5, class 2 and mode 1 prints "5 2 1"; a tag with nothing set prints "- -
    // -".
    return (t.hasNumber ? std::to_string(t.number) : "-") + " " + (t.hasClass ? std::to_string(t.tagClass) : "-") +
           " " + (t.hasMode ? std::to_string(t.mode) : "-");
}

// Under AUTOMATIC TAGS untagged components are numbered 0, 1 and 2 in row order, the group row
// included. Once one component carries its own tag, the rest stay unset. A plain [5] gets mode 1
// under EXPLICIT TAGS or an empty header, and mode 2 under IMPLICIT or AUTOMATIC TAGS. An IMPLICIT
// keyword gives mode 2 even in an EXPLICIT module.
TEST(SyntaxSequence, TaggingDefaults)
{
    const struct {
        const char* header;
        const char* body;
        std::vector<std::string> tags;
    } rows[] = {
        {"AUTOMATIC TAGS", "{ a INTEGER, ..., [[ b INTEGER, c BOOLEAN ]], d INTEGER }", {"0 2 2", "1 2 2", "2 2 2"}},
        {"AUTOMATIC TAGS", "{ a [5] INTEGER, b INTEGER }", {"5 2 2", "- - -"}},
        {"EXPLICIT TAGS", "{ a [5] INTEGER, b [APPLICATION 1] IMPLICIT BOOLEAN }", {"5 2 1", "1 1 2"}},
        {"IMPLICIT TAGS", "{ a [5] INTEGER }", {"5 2 2"}},
        {"", "{ a [5] INTEGER }", {"5 2 1"}},
    };
    for (const auto& row : rows) {
        auto c = CompileAsn(InModule(std::string("T ::= SEQUENCE ") + row.body, row.header));
        ASSERT_EQ(c->gen, RET_OK) << row.body << c->log;
        const AsnTypeInfo* d = c->Desc("T");
        ASSERT_EQ(d->memberCount, row.tags.size()) << row.body;
        for (size_t i = 0; i < row.tags.size(); ++i) {
            EXPECT_EQ(TagOf(c->tabs->cmMembers[d->memberStart + i].tag), row.tags[i]) << row.body << " #" << i;
        }
    }
    // Components inside the group's own descriptor receive no automatic tag.
    auto group = CompileAsn(InModule("T ::= SEQUENCE { a INTEGER, ..., [[ b INTEGER ]] }", "AUTOMATIC TAGS"));
    const AsnTypeInfo* g = group->Desc("T::groupExtension1");
    EXPECT_EQ(TagOf(group->tabs->cmMembers[g->memberStart].tag), "- - -");
    // Components of an element SEQUENCE are tagged like any others.
    auto element = CompileAsn(InModule("T ::= SEQUENCE OF SEQUENCE { a INTEGER, b BOOLEAN }", "AUTOMATIC TAGS"));
    ASSERT_EQ(element->gen, RET_OK) << element->log;
    // The anonymous element type is registered as T::SEQUENCE, and its second component b gets
    // automatic number 1.
    const AsnTypeInfo* e = element->Desc("T::SEQUENCE");
    ASSERT_NE(e, nullptr) << element->log;
    EXPECT_EQ(TagOf(element->tabs->cmMembers[e->memberStart + 1].tag), "1 2 2");
    // An instance of a parameterised type keeps the tagging of the module
    // that defines it, not that of the module using it.
    auto instance = CompileAsn("D DEFINITIONS AUTOMATIC TAGS ::= BEGIN\nP {X} ::= SEQUENCE { a X, b BOOLEAN }\nEND\n"
                               "U DEFINITIONS EXPLICIT TAGS ::= BEGIN\nIMPORTS P FROM D;\nT ::= P {INTEGER}\nEND\n");
    ASSERT_EQ(instance->gen, RET_OK) << instance->log;
    const AsnTypeInfo* t = instance->Desc("T");
    ASSERT_EQ(t->memberCount, 2u);
    EXPECT_EQ(TagOf(instance->tabs->cmMembers[t->memberStart].tag), "0 2 2");
    EXPECT_EQ(TagOf(instance->tabs->cmMembers[t->memberStart + 1].tag), "1 2 2");
}

// Anonymous inner types are named by path, A::b and A::b::c. Plain references to B share B's
// descriptor, while the constrained z gets its own descriptor A::z with ub 3. The self-reference
// next points back at A.
TEST(SyntaxSequence, NamesReferencesAndRecursion)
{
    auto c = CompileAsn(InModule("A ::= SEQUENCE { b SEQUENCE { c INTEGER }, x B, y B, z B (1..3), "
                                 "next A OPTIONAL }\nB ::= INTEGER"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const AsnTypeInfo* a = c->Desc("A");
    ASSERT_NE(c->Desc("A::b"), nullptr);
    ASSERT_NE(c->Desc("A::b::c"), nullptr);
    const auto& rows = c->tabs->cmMembers;
    EXPECT_EQ(rows[a->memberStart + 1].descIndex, c->Desc("B")->index);
    EXPECT_EQ(rows[a->memberStart + 2].descIndex, c->Desc("B")->index);
    ASSERT_NE(c->Desc("A::z"), nullptr);
    EXPECT_EQ(rows[a->memberStart + 3].descIndex, c->Desc("A::z")->index);
    EXPECT_EQ(c->Desc("A::z")->ub, 3);
    EXPECT_EQ(rows[a->memberStart + 4].descIndex, a->index);

    // A self-use under a size constraint is generated afresh at each level.
    auto self = CompileAsn(InModule("A ::= SEQUENCE OF SEQUENCE { a INTEGER, inner A (SIZE(1)) }"));
    // The compile must fail, and the log must hold the depth-limit message.
    EXPECT_NE(self->gen, RET_OK);
    EXPECT_NE(self->log.find("Recursion depth exceeds the limit 256."), std::string::npos) << self->log.substr(0, 300);

    // An unknown referenced type fails with RET_MEMBER_TABLE_ERROR, and the log names the type and
    // the member path A->a.
    auto broken = CompileAsn(InModule("A ::= SEQUENCE { a Missing }"));
    EXPECT_EQ(broken->gen, RET_MEMBER_TABLE_ERROR);
    EXPECT_NE(broken->log.find("Type Missing not found\nFailed to generate named type: A->a\n"), std::string::npos)
        << broken->log;
}

// Value components are kept in written order, so b comes before a in v. An empty value has no
// children. The group is set by its name, which puts g one level deeper. SEQUENCE values may also
// serve as INTEGER range bounds, and the test fixes the resulting lb and ub.
TEST(SyntaxSequence, Values)
{
    auto c = CompileAsn(InModule("S ::= SEQUENCE { a INTEGER, b BOOLEAN, ..., [[ g INTEGER ]] }\n"
                                 "v S ::= { b TRUE, a 1 }\nw S ::= {}\nx S ::= { groupExtension1 { g 7 } }\n"
                                 "Version ::= SEQUENCE { major INTEGER, minor INTEGER }\n"
                                 "ver Version ::= { major 1, minor 2 }\nrev Version ::= { minor 2, major 1 }\n"
                                 "T ::= INTEGER (ver..rev)"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const ValueDef& v = c->tabs->values.at("v");
    EXPECT_EQ(v.kind, kValueComplex);
    EXPECT_EQ(v.builtinName, "SEQUENCE");
    ASSERT_EQ(v.children.size(), 2u);
    EXPECT_EQ(v.children[0].valueName, "b");
    EXPECT_EQ(v.children[1].valueName, "a");
    EXPECT_EQ(v.children[1].number, 1);
    EXPECT_EQ(v.children[0].indent, "    ");
    EXPECT_TRUE(c->tabs->values.at("w").children.empty());
    EXPECT_EQ(c->tabs->values.at("x").children.at(0).children.at(0).number, 7);
    EXPECT_EQ(c->Desc("T")->lb, 258);
    EXPECT_EQ(c->Desc("T")->ub, 513);

    // A value naming a component the type lacks fails with RET_GRAMMAR_ERROR.
    auto bad = CompileAsn(InModule("S ::= SEQUENCE { a INTEGER }\nv S ::= { c 1 }"));
    EXPECT_EQ(bad->gen, RET_GRAMMAR_ERROR);
    EXPECT_NE(bad->log.find("Undefine member name: c\n"), std::string::npos) << bad->log;
}

// Under APER the extensible CHOICE uses AsnPerEncodeChoiceExt. Both alternatives have presenceBit
// 255, and the extension alternative b still gets automatic number 1. The value b : TRUE stores b
// with number 1.
TEST(SyntaxChoice, DescriptorRowsAndValues)
{
    auto c = CompileAsn(InModule("C ::= CHOICE { a INTEGER, ..., b BOOLEAN }\nv C ::= b : TRUE", "AUTOMATIC TAGS"),
                        {ASN_METHOD_APER});
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const AsnTypeInfo* d = c->Desc("C");
    EXPECT_EQ(d->asnType, kAsnChoice);
    EXPECT_EQ(d->unionA, 1);
    EXPECT_EQ(d->ub, 0);
    EXPECT_EQ(d->extCount, 1);
    EXPECT_EQ(d->flags, kDescExtensible);
    EXPECT_STREQ(d->encodeFn, "AsnPerEncodeChoiceExt");
    ExpectRows(*c, *d, {{"a", 0, 255, ""}, {"b", 2, 255, ""}});
    EXPECT_EQ(TagOf(c->tabs->cmMembers[d->memberStart + 1].tag), "1 2 2");
    const ValueDef& v = c->tabs->values.at("v");
    ASSERT_EQ(v.children.size(), 1u);
    EXPECT_EQ(v.children[0].valueName, "b");
    EXPECT_EQ(v.children[0].number, 1);

    // A CHOICE without alternatives fails with RET_MEMBER_TABLE_ERROR, whether or not it holds an
    // extension marker.
    for (const char* empty : {"C ::= CHOICE {}", "C ::= CHOICE { ... }"}) {
        auto e = CompileAsn(InModule(empty));
        EXPECT_EQ(e->gen, RET_MEMBER_TABLE_ERROR) << empty;
        EXPECT_NE(e->log.find("Choice C is empty"), std::string::npos) << e->log;
    }
    // Choosing an alternative the CHOICE lacks fails as RET_VALUE_PARSE_FAILED.
    auto noAlt = CompileAsn(InModule("C ::= CHOICE { a INTEGER }\nv C ::= c : 1"));
    EXPECT_EQ(noAlt->gen, RET_VALUE_PARSE_FAILED);
}

// A SEQUENCE OF has one row for its element and no presence bit. Its pool name is the referenced
// type (Foo) with that type's descriptor, or the built-in (INTEGER) with a descriptor of its own,
// I::INTEGER. SIZE(1..10) becomes lb and ub, and each value child is named after the element.
TEST(SyntaxSequenceOf, ElementAndValues)
{
    auto c = CompileAsn(InModule("L ::= SEQUENCE (SIZE(1..10)) OF Foo\nFoo ::= INTEGER\n"
                                 "I ::= SEQUENCE OF INTEGER\nv I ::= { 1, 2, 3 }\nw I ::= { }"));
    ASSERT_EQ(c->gen, RET_OK) << c->log;
    const AsnTypeInfo* l = c->Desc("L");
    EXPECT_EQ(l->lb, 1);
    EXPECT_EQ(l->ub, 10);
    EXPECT_EQ(l->memberCount, 1u);
    const AsnCmMemberInfo& item = c->tabs->cmMembers[l->memberStart];
    EXPECT_EQ(c->Pool(item.name.offset), "Foo");
    EXPECT_EQ(item.descIndex, c->Desc("Foo")->index);
    EXPECT_EQ(item.presenceBit, kNoPresenceBit);
    const AsnTypeInfo* i = c->Desc("I");
    EXPECT_EQ(c->Pool(c->tabs->cmMembers[i->memberStart].name.offset), "INTEGER");
    ASSERT_NE(c->Desc("I::INTEGER"), nullptr);
    const ValueDef& v = c->tabs->values.at("v");
    EXPECT_EQ(v.builtinName, "SEQUENCE_OF");
    ASSERT_EQ(v.children.size(), 3u);
    EXPECT_EQ(v.children[2].valueName, "INTEGER");
    EXPECT_EQ(v.children[2].number, 3);
    EXPECT_TRUE(c->tabs->values.at("w").children.empty());
}

}  // namespace
