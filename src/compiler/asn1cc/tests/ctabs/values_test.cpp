// Value files: what is refused, and the naming rules that golden files
// cannot show on their own.
#include <gtest/gtest.h>

#include "ctabs/value_limits.h"
#include "fixtures.h"

namespace {

// Each test starts from a fresh CodecTabs for module "m" with values and test cases switched on.
// TearDown applies default FixtureOptions so the switches set here do not carry into later tests.
class ValuesTest : public testing::Test {
protected:
    void SetUp() override
    {
        FixtureOptions options;
        options.values = true;
        options.testcases = true;
        ApplyOptions(options);
        // Array names carry a counter, and resetting it makes suffixes such as the 1 in g_aItem1
        // the same no matter which tests ran earlier.
        ResetValueArrayNames();
        tabs_ = std::make_unique<CodecTabs>("m");
    }
    void TearDown() override { ApplyOptions(FixtureOptions{}); }

    // Add marks the value as already resolved to typeName and registers it under its own value
    // name. If AddValue refuses, the ASSERT records a fatal failure and returns from Add only, not
    // from the calling test.
    void Add(ValueDef value, const std::string& typeName)
    {
        value.typeName = typeName;
        value.typeResolved = true;
        std::string key = value.valueName;
        ASSERT_EQ(tabs_->AddValue(value, key), RET_OK);
    }

    // Runs the value writers; returns the result and the log.
    Ret Write(std::string& log, GeneratedFiles& files)
    {
        tabs_->UpdateAddrs();
        // Stdout is captured across both writers, so log holds every message either printed. The
        // test-type update runs only when the value writer returned RET_OK.
        testing::internal::CaptureStdout();
        Ret ret = tabs_->AsnCCValue(files);
        if (ret == RET_OK) {
            ret = tabs_->AsnCCUpdateTestType();
        }
        log = testing::internal::GetCapturedStdout();
        return ret;
    }

    // Builds a bare ValueDef. Number and text default to 0 and empty, so callers give only what
    // the kind uses; a real, for example, carries its spelling in text.
    static ValueDef Value(const std::string& name, uint32_t kind, int64_t number = 0, const std::string& text = "")
    {
        ValueDef value;
        value.valueName = name;
        value.kind = kind;
        value.number = number;
        value.text = text;
        return value;
    }

    std::unique_ptr<CodecTabs> tabs_;
};

// Two values of list type L, each with two items, get array suffixes 1 for a and 4 for b. The
// counter keeps running across values instead of restarting for each one.
TEST_F(ValuesTest, ArrayNamesFollowTheRunCounter)
{
    TabsBuilder b(*tabs_, ASN_METHOD_BER);
    b.SequenceOf("L", b.Integer("I", 1, kDescBothBounds, 0, 9), 0, 4, 4, kDescBothBounds);
    for (const char* name : {"a", "b"}) {
        ValueDef list = Value(name, kValueComplex);
        list.children = {Value("item", kValueInteger, 1), Value("item", kValueInteger, 2)};
        Add(list, "L");
    }
    std::string log;
    GeneratedFiles files;
    ASSERT_EQ(Write(log, files), RET_OK);
    // The value C source is taken as the last entry of files.
    const std::string& c = files.back().second;
    EXPECT_NE(c.find("static I g_aItem1[2] = {"), std::string::npos) << c;
    EXPECT_NE(c.find("static I g_bItem4[2] = {"), std::string::npos) << c;
}

// Each refusal must print exactly its one message, return its own code and leave files empty. A
// refused value therefore yields no value file at all.
TEST_F(ValuesTest, RefusalsStopTheValueFile)
{
    struct Case {
        const char* what;
        ValueDef value;
        Ret ret;
        std::string log;
    };
    TabsBuilder b(*tabs_, ASN_METHOD_BER);
    b.Simple("R", kAsnReal);
    size_t integer = b.Integer("I", -8, kDescNoBound);
    b.Sequence("S", {{"x", integer}});

    ValueDef unknown = Value("u", kValueComplex);
    unknown.children = {Value("y", kValueInteger, 1)};
    const Case cases[] = {
        {"infinity spelled by strtod", Value("r", kValueReal, 0, "inf"), RET_LIMIT_EXCEEDED,
         "The Real value is error\n"},
        {"hex float", Value("r", kValueReal, 0, "0x1p3"), RET_LIMIT_EXCEEDED, "The Real value is error\n"},
        {"member the type lacks", unknown, RET_GRAMMAR_ERROR, "Undefine member name: y\n"},
        {"reference to nothing", Value("v", kValueReference, 0, "nowhere"), RET_IO_ERROR,
         "Not found value: nowhere\n"},
    };
    // Pairs with cases by index: both reals use R, the unknown member y goes to S (whose only
    // member is x), and the dangling reference goes to I.
    const char* types[] = {"R", "R", "S", "I"};
    tabs_->UpdateAddrs();
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        // Clearing values and valueOrder before each case leaves that case alone in the table, so
        // one refusal cannot hide behind another.
        tabs_->values.clear();
        tabs_->valueOrder.clear();
        Add(cases[i].value, types[i]);
        GeneratedFiles files;
        testing::internal::CaptureStdout();
        // Calls AsnCCValueC directly, skipping the test-type update that Write would run
        // afterwards.
        Ret ret = tabs_->AsnCCValueC(files);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), cases[i].log) << cases[i].what;
        EXPECT_EQ(ret, cases[i].ret) << cases[i].what;
        EXPECT_TRUE(files.empty()) << cases[i].what;
    }
}

// a and b refer to each other. Resolution stops at depth 256 and prints two lines: the general
// limit message, then one naming the value it started from.
TEST_F(ValuesTest, ReferenceCyclesStopAtTheDepthLimit)
{
    TabsBuilder(*tabs_, ASN_METHOD_BER).Integer("I", -8, kDescNoBound);
    Add(Value("a", kValueReference, 0, "b"), "I");
    Add(Value("b", kValueReference, 0, "a"), "I");
    std::string log;
    GeneratedFiles files;
    EXPECT_EQ(Write(log, files), RET_LIMIT_EXCEEDED);
    EXPECT_EQ(log, "Recursion depth exceeds the limit 256.\nValue a recurse depth over limit\n");
}

TEST_F(ValuesTest, DeepValueTreesStopAtTheDepthLimit)
{
    // T ::= SEQUENCE { next T OPTIONAL }, a value nested 300 levels deep.
    size_t t = tabs_->AllocDesc("T", ASN_METHOD_BER).index;
    // T is wired by hand with a single optional member whose descriptor is T itself. memberStart 0
    // relies on next becoming the first entry pushed to cmMembers.
    tabs_->types[t].asnType = kAsnSequence;
    tabs_->types[t].memberStart = 0;
    tabs_->types[t].memberCount = 1;
    AsnCmMemberInfo next;
    next.descIndex = t;
    next.flags = kMemberOptional;
    next.name.offset = tabs_->AddPoolText("next");
    tabs_->cmMembers.push_back(next);
    ValueDef value = Value("deep", kValueComplex);
    // Builds from the inside out. Each pass wraps the previous node and renames it next to match
    // T's member, and the 300th pass names the outermost node deep. 300 levels exceed the limit of
    // 256.
    for (int i = 0; i < 300; i++) {
        ValueDef outer = Value(i == 299 ? "deep" : "next", kValueComplex);
        outer.children.push_back(value);
        outer.children.back().valueName = "next";
        value = outer;
    }
    Add(value, "T");
    std::string log;
    GeneratedFiles files;
    EXPECT_EQ(Write(log, files), RET_LIMIT_EXCEEDED);
    EXPECT_EQ(log, "Recursion depth exceeds the limit 256.\nValue deep recurse depth over limit\n");
}

TEST_F(ValuesTest, TestCaseOfAMissingValueFails)
{
    TabsBuilder(*tabs_, ASN_METHOD_BER).Integer("I", -8, kDescNoBound);
    // The key t::missing points at value missing, which is never added. The write fails with
    // RET_IO_ERROR, the same code an unresolved reference gives.
    ValueDef test = Value("missing", kValueString, 0, "\x02\x01\x05");
    test.isTestCase = true;
    std::string key = "t::missing";
    ASSERT_EQ(tabs_->AddValue(test, key), RET_OK);
    std::string log;
    GeneratedFiles files;
    EXPECT_EQ(Write(log, files), RET_IO_ERROR);
    EXPECT_EQ(log, "Not found value: missing\n");
}

TEST_F(ValuesTest, TestCasesNeedValues)
{
    FixtureOptions options;
    options.testcases = true;
    ApplyOptions(options);
    // Uses a local CodecTabs with values off. GenerateCC still succeeds on the empty module and
    // yields three files; which three is not checked.
    CodecTabs tabs("m");
    tabs.UpdateAddrs();
    GeneratedFiles files;
    ASSERT_EQ(tabs.GenerateCC(files), RET_OK);
    EXPECT_EQ(files.size(), 3u);
}

}  // namespace
