// Collecting records, resolving them and ordering them for the C header.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures.h"

namespace {

class RecordsTest : public testing::Test {
protected:
    // Options are reset before and after each test so that no test's options reach another.
    void SetUp() override { ApplyOptions(FixtureOptions{}); }
    void TearDown() override { ApplyOptions(FixtureOptions{}); }
};

TEST_F(RecordsTest, AllocDescStartsFromTheDefaults)
{
    CodecTabs tabs("my_module");
    EXPECT_EQ(tabs.name, "my_module");
    // The stem is the camel case of the module name, and records are packed to 1 by default.
    EXPECT_EQ(tabs.stem, "myModule");
    EXPECT_EQ(tabs.pack, 1u);
    AsnTypeInfo& first = tabs.AllocDesc("Outer::inner", ASN_METHOD_UPER);
    // A value of -1 marks each link or text that is not yet set. The name is an offset into
    // namePool, and 0 is the first name.
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.name.offset, 0);
    EXPECT_EQ(first.nameValueText.offset, -1);
    EXPECT_EQ(first.memberStart, -1);
    EXPECT_EQ(first.aliasOf, -1);
    EXPECT_EQ(first.structIndex, -1);
    EXPECT_EQ(first.cTypeName, "OuterInner");
    EXPECT_EQ(first.method, static_cast<uint32_t>(ASN_METHOD_UPER));
    AsnTypeInfo& second = tabs.AllocDesc("B", ASN_METHOD_BER);
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(second.name.offset, 13);  // "Outer::inner" and its NUL
    // Names are stored back to back, each ended by a NUL: 13 + 2 = 15 bytes.
    EXPECT_EQ(tabs.namePool, std::string("Outer::inner\0B\0", 15));
}

TEST_F(RecordsTest, PrefixPutsTheStemBeforeTypeNames)
{
    FixtureOptions options;
    options.prefix = true;
    ApplyOptions(options);
    CodecTabs tabs("my_module");
    // The prefixed name is the Pascal-case stem followed by the Pascal-case type name.
    EXPECT_EQ(tabs.AllocDesc("Outer::inner", ASN_METHOD_BER).cTypeName, "MyModuleOuterInner");
}

TEST_F(RecordsTest, MergeNamesTheOutputAfterTheMergeDirectory)
{
    FixtureOptions options;
    options.merge = true;
    options.mergeDir = "out/all-in.one";
    options.mergeName = "all-in";
    ApplyOptions(options);
    CodecTabs tabs("ignored");
    // Under merge the name comes from mergeName, and the stem is its camel case: all-in becomes
    // allIn.
    EXPECT_EQ(tabs.name, "all-in");
    EXPECT_EQ(tabs.stem, "allIn");
}

TEST_F(RecordsTest, FirstRecordOfANameKeepsTheIndex)
{
    CodecTabs tabs("m");
    tabs.AllocDesc("T", ASN_METHOD_BER);
    tabs.AllocDesc("T", ASN_METHOD_BER);
    // Both duplicates get a record, but typeIndex keeps the first index, 0.
    EXPECT_EQ(tabs.types.size(), 2u);
    EXPECT_EQ(tabs.typeIndex.at("T"), 0u);
}

TEST_F(RecordsTest, UpdateAddrsResolvesNamesAndEnumWidths)
{
    struct Case {
        uint64_t enumSize;
        int8_t width;
    };
    // Each case pairs an enumSize option with the width expected in unionA. A value of 0 falls
    // back to 4 bytes, and 1, 2 and 4 are used as given.
    for (Case c : {Case{0, 4}, Case{1, 1}, Case{2, 2}, Case{4, 4}}) {
        FixtureOptions options;
        options.enumSize = c.enumSize;
        ApplyOptions(options);
        CodecTabs tabs("m");
        TabsBuilder b(tabs, ASN_METHOD_BER);
        size_t e = b.Enumerated("E", "a(0),b(1)", 2, false);
        size_t i = b.Integer("I", 1, kDescBothBounds, 0, 3);
        tabs.UpdateAddrs();
        EXPECT_EQ(tabs.types[e].unionA, c.width) << c.enumSize;
        EXPECT_STREQ(tabs.types[e].name.str, "E");
        EXPECT_STREQ(tabs.types[e].nameValueText.str, "a(0),b(1)");
        // Only the enumeration has value text. The integer's text stays null, and its range 0..3
        // gives a 1-byte unionA.
        EXPECT_EQ(tabs.types[i].nameValueText.str, nullptr);
        EXPECT_EQ(tabs.types[i].unionA, 1);
    }
}

// A module with one member of each container kind and an alias of a SEQUENCE.
void BuildContainers(TabsBuilder& b)
{
    // The three containers hold one member each, so BER gives three rows. The alias adds none of
    // its own.
    size_t byte = b.Integer("Byte", 1, kDescBothBounds, 0, 255);
    b.SequenceOf("List", byte, 0, 3, 3, kDescBothBounds);
    b.Choice("Pick", {{"my-alt", byte}});
    size_t rec = b.Sequence("Rec", {{"my-field", byte}});
    b.Alias("RecAlias", rec);
}

TEST_F(RecordsTest, BerRowsNameTheirDesignatorAndOwner)
{
    CodecTabs tabs("m");
    TabsBuilder b(tabs, ASN_METHOD_BER);
    BuildContainers(b);
    tabs.UpdateAddrs();
    ASSERT_EQ(tabs.berMembers.size(), 3u);
    struct Expect {
        const char* parent;
        const char* path;
        const char* field;
    };
    // A SEQUENCE OF uses item for both path and field. A CHOICE reaches its member through u. A
    // SEQUENCE uses the camel-case name for both: my-field becomes myField.
    const Expect expected[] = {{"List", "item", "item"}, {"Pick", "u", "myAlt"}, {"Rec", "myField", "myField"}};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(tabs.berMembers[i].parentTypeName, expected[i].parent);
        EXPECT_EQ(tabs.berMembers[i].offsetPath, expected[i].path);
        EXPECT_EQ(tabs.berMembers[i].fieldName, expected[i].field);
        // Each container has a single member, at position 0, whose type is Byte, which has index
        // 0.
        EXPECT_EQ(tabs.berMembers[i].position, 0u);
        EXPECT_EQ(tabs.berMembers[i].descIndex, 0u);
    }
}

TEST_F(RecordsTest, AliasMembersBelongToTheTargetStructure)
{
    // RecAlias is allocated before Rec, as when Rec is generated through it.
    CodecTabs tabs("m");
    TabsBuilder b(tabs, ASN_METHOD_BER);
    size_t byte = b.Integer("Byte", 1, kDescBothBounds, 0, 255);
    // The alias takes index 1 before Rec is built, so Rec gets index 2.
    size_t alias = tabs.AllocDesc("RecAlias", ASN_METHOD_BER).index;
    size_t rec = b.Sequence("Rec", {{"x", byte}, {"y", byte}});
    // The alias slot becomes a copy of Rec's record that keeps the alias's own index and name,
    // with aliasOf and structIndex pointing at Rec, so both share Rec's members.
    AsnTypeInfo copy = tabs.types[rec];
    copy.index = tabs.types[alias].index;
    copy.name = tabs.types[alias].name;
    copy.aliasOf = copy.structIndex = static_cast<int64_t>(rec);
    tabs.types[alias] = copy;
    tabs.UpdateAddrs();
    // Only Rec's two members become rows. Going through the alias does not duplicate them.
    ASSERT_EQ(tabs.berMembers.size(), 2u);
    EXPECT_EQ(tabs.berMembers[1].parentTypeName, "Rec");
    EXPECT_EQ(tabs.berMembers[1].position, 1u);
}

TEST_F(RecordsTest, MemberWithoutParentIsReportedAndKeepsDefaults)
{
    CodecTabs tabs("m");
    TabsBuilder b(tabs, ASN_METHOD_BER);
    b.Integer("Byte", 1, kDescBothBounds, 0, 255);
    // The orphan has only a name, and no type's member range covers it.
    AsnCmMemberInfo orphan;
    orphan.name.offset = tabs.AddPoolText("lost");
    tabs.cmMembers.push_back(orphan);
    testing::internal::CaptureStdout();
    tabs.UpdateAddrs();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Parent type of member lost is not found\n");
    // Byte has no members, so the single row is the orphan's. It keeps its field name, and its
    // parent and path stay empty.
    ASSERT_EQ(tabs.berMembers.size(), 1u);
    EXPECT_EQ(tabs.berMembers[0].fieldName, "lost");
    EXPECT_EQ(tabs.berMembers[0].parentTypeName, "");
    EXPECT_EQ(tabs.berMembers[0].offsetPath, "");
}

TEST_F(RecordsTest, OnlyBerAndDerGetBerRows)
{
    for (AsnMethod method : {ASN_METHOD_APER, ASN_METHOD_UPER, ASN_METHOD_BER, ASN_METHOD_DER, ASN_METHOD_XER}) {
        FixtureOptions options;
        options.method = method;
        ApplyOptions(options);
        CodecTabs tabs("m");
        TabsBuilder b(tabs, method);
        BuildContainers(b);
        tabs.UpdateAddrs();
        bool ber = method == ASN_METHOD_BER || method == ASN_METHOD_DER;
        // The same module gives three BER rows under BER and DER, and none under the other
        // methods.
        EXPECT_EQ(tabs.berMembers.size(), ber ? 3u : 0u) << method;
    }
}

TEST_F(RecordsTest, OrderPutsMembersAndTargetsFirst)
{
    // Outer's block is filled before the types inside it, as the syntax model
    // does: Outer (0), Outer::list::item (1), Outer::list (2), Leaf (3), Alias (4) of Outer.
    CodecTabs tabs("m");
    TabsBuilder b(tabs, ASN_METHOD_BER);
    // Outer is allocated by hand with a member range of 0..1. cmMembers is sized so those two
    // slots exist before any member is linked.
    size_t outer = tabs.AllocDesc("Outer", ASN_METHOD_BER).index;
    tabs.types[outer].asnType = kAsnSequence;
    tabs.types[outer].memberStart = 0;
    tabs.types[outer].memberCount = 2;
    tabs.cmMembers.resize(2);
    // Leaf will be the fourth record, index 3, after Outer, item and list.
    size_t leaf = 3;
    size_t item = b.Integer("Outer::list::item", 1, kDescBothBounds, 0, 1);
    (void)item;
    // The element type index 1 is Outer::list::item.
    size_t list = b.SequenceOf("Outer::list", 1, 0, 1, 1, kDescBothBounds);
    tabs.cmMembers[0].descIndex = list;
    tabs.cmMembers[1].descIndex = leaf;
    b.Simple("Leaf", kAsnBoolean);
    b.Alias("Alias", outer);
    std::vector<unsigned long> order;
    ASSERT_TRUE(tabs.GetOrder(order));
    ASSERT_EQ(order.size(), tabs.types.size());
    auto pos = [&](unsigned long i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
    for (unsigned long i = 0; i < tabs.types.size(); i++) {
        // Every record appears exactly once in the order.
        EXPECT_EQ(std::count(order.begin(), order.end(), i), 1) << i;
    }
    // Members come before their container, the element before its list, and the alias target Outer
    // before Alias, index 4.
    EXPECT_LT(pos(list), pos(outer));
    EXPECT_LT(pos(leaf), pos(outer));
    EXPECT_LT(pos(1), pos(list));
    EXPECT_LT(pos(outer), pos(4));
}

TEST_F(RecordsTest, SelfContainingTypeFailsTheOrderAtTheDepthLimit)
{
    // T ::= SEQUENCE OF T
    CodecTabs tabs("m");
    TabsBuilder b(tabs, ASN_METHOD_BER);
    // The element index 0 is T itself, so the walk never ends before the depth limit.
    b.SequenceOf("T", 0, 0, 1, 1, kDescBothBounds);
    std::vector<unsigned long> order;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tabs.GetOrder(order));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Recursion depth exceeds the limit 256.\n");
    GeneratedFiles files;
    testing::internal::CaptureStdout();
    // Generating the interfaces fails the same way and leaves files empty. The captured message is
    // discarded.
    EXPECT_EQ(tabs.AsnCCFullInterfaces(files), RET_LIMIT_EXCEEDED);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(files.empty());
    // The walk recovers: an acyclic table orders again afterwards.
    CodecTabs other("m");
    TabsBuilder(other, ASN_METHOD_BER).Simple("X", kAsnNull);
    EXPECT_TRUE(other.GetOrder(order));
}

TEST_F(RecordsTest, EnumValueSplitsIdentifierAndNumber)
{
    std::vector<std::pair<std::string, std::string>> items;
    // The identifier and the number are split at the parentheses. Hyphens and a minus sign are
    // kept as written.
    CodecTabs::GetEnumValue("red(5),dark-green(-7),x(0)", items);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"red", "5"}, {"dark-green", "-7"}, {"x", "0"}};
    EXPECT_EQ(items, expected);
}

TEST_F(RecordsTest, ValueNamesAreRegisteredOnce)
{
    CodecTabs tabs("m");
    ValueDef value;
    value.valueName = "v";
    std::string key = "v";
    EXPECT_EQ(tabs.AddValue(value, key), RET_OK);
    testing::internal::CaptureStdout();
    // A second value under the same key is refused as a grammar error, and values keeps only the
    // first.
    EXPECT_EQ(tabs.AddValue(value, key), RET_GRAMMAR_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Duplicate value name: v\n");
    EXPECT_EQ(tabs.values.size(), 1u);
}

}  // namespace

namespace {

TEST(RecordsLimitTest, MoreTypesThanIndexesIsRefused)
{
    ApplyOptions(FixtureOptions{});
    CodecTabs tabs("m");
    // The loop runs from 0 to 65536 inclusive, making 65537 records, one more than the limit. The
    // repeated name T does not stop the allocation.
    for (int i = 0; i <= 65536; i++) {
        tabs.AllocDesc("T", ASN_METHOD_BER).asnType = kAsnNull;
    }
    tabs.UpdateAddrs();
    GeneratedFiles files;
    testing::internal::CaptureStdout();
    EXPECT_EQ(tabs.GenerateCC(files), RET_LIMIT_EXCEEDED);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Type count(65537) exceeds the maximum(65536)\n");
    // The count check fails before anything is generated, so no file is produced.
    EXPECT_TRUE(files.empty());
}

}  // namespace
