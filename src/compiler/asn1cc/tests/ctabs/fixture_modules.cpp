// The modules behind the golden files. Each comment gives the ASN.1 that
// the records stand for.
#include "fixtures.h"

namespace {

using Member = TabsBuilder::Member;

TabsBuilder Builder(CodecTabs& tabs) { return TabsBuilder(tabs, tabs.config->method); }

LocalTag ContextTag(int64_t number, uint32_t mode = 0)
{
    LocalTag tag;
    tag.number = number;
    tag.hasNumber = true;
    tag.tagClass = kTagClassContext;
    tag.hasClass = true;
    tag.mode = mode;
    tag.hasMode = mode != 0;
    return tag;
}

// Any ::= INTEGER; Byte ::= INTEGER (0..255); Small ::= INTEGER (-128..127);
// Port ::= INTEGER (0..65535); Mid ::= INTEGER (-40000..40000);
// Word ::= INTEGER (0..4294967295); Huge ::= INTEGER (0..18446744073709551615);
// Min5 ::= INTEGER (-5..MAX); Ext ::= INTEGER (0..10, ...);
// Deep ::= INTEGER (-9223372036854775808..0); Named ::= INTEGER { one(1), minus-two(-2) }
void BuildIntegers(CodecTabs& tabs)
{
    TabsBuilder b = Builder(tabs);
    b.Integer("Any", -8, kDescNoBound);
    b.Integer("Byte", 1, kDescBothBounds, 0, 255);
    b.Integer("Small", -1, kDescBothBounds, -128, 127);
    b.Integer("Port", 2, kDescBothBounds, 0, 65535);
    b.Integer("Mid", -4, kDescBothBounds, -40000, 40000);
    b.Integer("Word", 4, kDescBothBounds, 0, 4294967295LL);
    b.Integer("Huge", 8, kDescBothBounds, 0, -1, true);
    b.Integer("Min5", -8, kDescLowerBoundOnly, -5, 0);
    b.Integer("Ext", -8, kDescExtConstraint | kDescBothBounds, 0, 10);
    b.Integer("Deep", -8, kDescBothBounds, INT64_MIN, 0);
    b.Integer("Named", -8, kDescNoBound, 0, 0, false, "one(1),minus-two(-2)");
}

// Colour ::= ENUMERATED { red(5), green(7) }
// Shade ::= ENUMERATED { red(5), green(7) }     -- shares Colour's run
// Mode ::= ENUMERATED { off(0), on(1), ..., auto-mode(5) }
// Holder ::= SEQUENCE { c Colour DEFAULT green, m Mode OPTIONAL }
void BuildEnums(CodecTabs& tabs)
{
    TabsBuilder b = Builder(tabs);
    size_t colour = b.Enumerated("Colour", "red(5),green(7)", 2, false);
    b.Enumerated("Shade", "red(5),green(7)", 2, false);
    size_t mode = b.Enumerated("Mode", "off(0),on(1),auto-mode(5)", 2, true);
    b.Sequence("Holder", {{"c", colour, kMemberOptional | kMemberDefault, "green"},
                          {"m", mode, kMemberOptional, "OPTIONAL"}});
}

// M DEFINITIONS AUTOMATIC TAGS ::= BEGIN
// App ::= [APPLICATION 3] IMPLICIT BOOLEAN; Priv ::= [PRIVATE 7] EXPLICIT NULL;
// Ctx ::= [5] REAL;   -- class and number given, mode left to the default
// Pair ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] EXPLICIT BOOLEAN, c NULL }
void BuildTags(CodecTabs& tabs)
{
    TabsBuilder b = Builder(tabs);
    size_t app = b.Simple("App", kAsnBoolean);
    b.Tag(app, 3, kTagClassApplication, kTagModeImplicit);
    size_t priv = b.Simple("Priv", kAsnNull);
    b.Tag(priv, 7, kTagClassPrivate, kTagModeExplicit);
    size_t ctx = b.Simple("Ctx", kAsnReal);
    b.Tag(ctx, 5, kTagClassContext, 0);
    size_t integer = b.Integer("Pair::a", -8, kDescNoBound);
    size_t boolean = b.Simple("Pair::b", kAsnBoolean);
    size_t null = b.Simple("Pair::c", kAsnNull);
    b.Sequence("Pair", {{"a", integer, 0, "", ContextTag(0, kTagModeImplicit)},
                        {"b", boolean, 0, "", ContextTag(1, kTagModeExplicit)},
                        {"c", null}});
}

// C ::= INTEGER (0..7); B ::= C; A ::= B
// Rec ::= SEQUENCE { x C, y BOOLEAN OPTIONAL }; RecAlias ::= Rec
// UseAlias ::= SEQUENCE { r RecAlias }
void BuildAliases(CodecTabs& tabs)
{
    TabsBuilder b = Builder(tabs);
    size_t c = b.Integer("C", 1, kDescBothBounds, 0, 7);
    size_t bAlias = b.Alias("B", c);
    b.Alias("A", bAlias);
    size_t boolean = b.Simple("Rec::y", kAsnBoolean);
    size_t rec = b.Sequence("Rec", {{"x", c}, {"y", boolean, kMemberOptional, "OPTIONAL"}});
    size_t recAlias = b.Alias("RecAlias", rec);
    b.Sequence("UseAlias", {{"r", recAlias}});
}

// Every kind of type, with DEFAULT values of the kinds that have default rows.
// Msg ::= SEQUENCE {
//   id INTEGER (0..255), flag BOOLEAN DEFAULT TRUE, name IA5String OPTIONAL,
//   data OCTET STRING (SIZE (1..4)) DEFAULT '0aFF'H, fix OCTET STRING (SIZE (4)),
//   bits BIT STRING (SIZE (0..12)) DEFAULT '101'B, ratio REAL DEFAULT MINUS-INFINITY,
//   oid OBJECT IDENTIFIER, list SEQUENCE (SIZE (0..3)) OF INTEGER (0..255),
//   pick Pick OPTIONAL, nil NULL DEFAULT NULL, count INTEGER DEFAULT -9223372036854775808,
//   big INTEGER (0..18446744073709551615) DEFAULT 18446744073709551615,
//   txt UTF8String DEFAULT "hi", sub Pick DEFAULT first : 1,   -- no default row
//   ..., extra INTEGER (0..255) DEFAULT 7 }
// Pick ::= CHOICE { first INTEGER (0..255), second-alt BOOLEAN, ..., third NULL }
// Any ::= OPEN TYPE with alternatives INTEGER (0..255) (key 1) and BOOLEAN (key 3)
// Many ::= SEQUENCE (SIZE (0..65536)) OF BOOLEAN
void BuildStructures(CodecTabs& tabs)
{
    TabsBuilder b = Builder(tabs);
    size_t byte = b.Integer("Byte", 1, kDescBothBounds, 0, 255);
    size_t boolean = b.Simple("Bool", kAsnBoolean);
    size_t null = b.Simple("Nil", kAsnNull);
    size_t pick = b.Choice("Pick", {{"first", byte}, {"second-alt", boolean}, {"third", null, kMemberExtension}}, 1);
    size_t ia5 = b.CharString("Msg::name", 3, 16);
    size_t utf8 = b.CharString("Msg::txt", 10, 8);
    size_t data = b.ByteString("Msg::data", kAsnOString, 1, 4, 4, false);
    size_t fix = b.ByteString("Msg::fix", kAsnOString, 4, 4, 4, true);
    size_t bits = b.ByteString("Msg::bits", kAsnBString, 0, 12, 2, false);
    size_t real = b.Simple("Msg::ratio", kAsnReal);
    size_t oid = b.Simple("Msg::oid", kAsnObjectIdentifier);
    size_t list = b.SequenceOf("Msg::list", byte, 0, 3, 3, kDescBothBounds);
    size_t any = b.Integer("Msg::count", -8, kDescNoBound);
    size_t huge = b.Integer("Msg::big", 8, kDescBothBounds, 0, -1, true);
    const uint16_t opt = kMemberOptional;
    const uint16_t def = kMemberOptional | kMemberDefault;
    b.Sequence("Msg",
               {{"id", byte},
                {"flag", boolean, def, "TRUE"},
                {"name", ia5, opt, "OPTIONAL"},
                {"data", data, def, "'0aFF'H"},
                {"fix", fix},
                {"bits", bits, def, "'101'B"},
                {"ratio", real, def, "MINUS-INFINITY"},
                {"oid", oid},
                {"list", list},
                {"pick", pick, opt, "OPTIONAL"},
                {"nil", null, def, "NULL"},
                {"count", any, def, "-9223372036854775808"},
                {"big", huge, def, "18446744073709551615"},
                {"txt", utf8, def, "\"hi\""},
                {"sub", pick, def, "first : 1"},
                {"extra", byte, def | kMemberExtension, "7"}},
               1, true);
    Member key1{"integer", byte};
    key1.openTypeKey = 1;
    Member key3{"boolean", boolean};
    key3.openTypeKey = 3;
    b.OpenType("Any", {key1, key3});
    b.OpenType("None", {});
    b.SequenceOf("Many", boolean, 0, 65536, 65536, kDescBothBounds);
    b.Sequence("Empty", {});
}

// Two-member module for the naming options.
// my-rec ::= SEQUENCE { my-field INTEGER (0..255), kind Kind }; Kind ::= ENUMERATED { a-b(0), c(1) }
void BuildNaming(CodecTabs& tabs)
{
    TabsBuilder b = Builder(tabs);
    size_t kind = b.Enumerated("Kind", "a-b(0),c(1)", 2, false);
    size_t byte = b.Integer("my-rec::my-field", 1, kDescBothBounds, 0, 255);
    size_t rec = b.Sequence("my-rec", {{"my-field", byte}, {"kind", kind}});
    b.Alias("Rec2", rec);
}

ValueDef Value(const std::string& name, uint32_t kind, const std::string& text = "", int64_t number = 0)
{
    ValueDef value;
    value.valueName = name;
    value.kind = kind;
    value.text = text;
    value.number = number;
    return value;
}

// A top-level value of a named type, as ValueAssign registers it.
void AddTopValue(CodecTabs& tabs, ValueDef value, const std::string& typeName)
{
    value.typeName = typeName;
    value.typeResolved = !typeName.empty();
    std::string key = value.valueName;
    tabs.AddValue(value, key);
}

ValueDef WithChildren(ValueDef value, std::vector<ValueDef> children)
{
    value.children = std::move(children);
    return value;
}

// The structures module with values:
// Colour ::= ENUMERATED { red(0), dark-blue(3) }
// Keyed ::= SEQUENCE { key INTEGER (0..255) -- open-type key --, val Any }
// v-byte Byte ::= 200          v-ref Byte ::= v-byte       v-colour Colour ::= dark-blue
// v-msg Msg ::= { id 1, name "ab", data 'A0FF'H, fix '01020304'H, bits '101'B, ratio 1.5,
//                 oid { 1 2 840 }, list { 1, 2 }, pick first : 5, count -9223372036854775808,
//                 big 18446744073709551615 }
// v-keyed Keyed ::= { key 3, val boolean : TRUE }     v-empty Msg::list-like SEQUENCE OF ::= {}
// v-builtin INTEGER ::= 5 (not declared)      v-elsewhere Unknown ::= 1 (declared only)
// two test cases of v-byte, one of them from a module that names another rule
void BuildValues(CodecTabs& tabs)
{
    BuildStructures(tabs);
    TabsBuilder b = Builder(tabs);
    b.Enumerated("Colour", "red(0),dark-blue(3)", 2, false);
    size_t key = b.Integer("Keyed::key", 1, kDescBothBounds, 0, 255);
    tabs.types[key].unionB = 1;
    b.Sequence("Keyed", {{"key", key}, {"val", tabs.typeIndex.at("Any")}});
    b.SequenceOf("Bytes", tabs.typeIndex.at("Byte"), 0, 8, 8, kDescBothBounds);

    AddTopValue(tabs, Value("v-byte", kValueInteger, "", 200), "Byte");
    AddTopValue(tabs, Value("v-ref", kValueReference, "v-byte"), "Byte");
    AddTopValue(tabs, Value("v-colour", kValueEnumerated, "dark-blue", 3), "Colour");
    ValueDef oid = WithChildren(Value("oid", kValueOid),
                                {Value("", kValueInteger, "", 1), Value("", kValueInteger, "", 2),
                                 Value("", kValueInteger, "", 840)});
    ValueDef msg = WithChildren(
        Value("v-msg", kValueComplex),
        {Value("id", kValueInteger, "", 1), Value("name", kValueString, "ab", 2),
         Value("data", kValueString, std::string("\xA0\xFF", 2), 2),
         Value("fix", kValueString, std::string("\x01\x02\x03\x04", 4), 4),
         Value("bits", kValueString, std::string("\xA0", 1), 3), Value("ratio", kValueReal, "1.5"), oid,
         WithChildren(Value("list", kValueComplex), {Value("item", kValueInteger, "", 1),
                                                     Value("item", kValueInteger, "", 2)}),
         WithChildren(Value("pick", kValueComplex), {Value("first", kValueInteger, "", 5)}),
         Value("count", kValueInteger, "", INT64_MIN), Value("big", kValueInteger, "", -1)});
    AddTopValue(tabs, msg, "Msg");
    ValueDef keyed = WithChildren(
        Value("v-keyed", kValueComplex),
        {Value("key", kValueInteger, "", 3),
         WithChildren(Value("val", kValueComplex), {Value("boolean", kValueInteger, "", 1)})});
    AddTopValue(tabs, keyed, "Keyed");
    AddTopValue(tabs, Value("v-empty", kValueComplex), "Bytes");
    AddTopValue(tabs, Value("v-builtin", kValueInteger, "", 5), "");
    AddTopValue(tabs, Value("v-elsewhere", kValueInteger, "", 1), "Unknown");

    // 200 as INTEGER (0..255): 02 02 00 c8 in BER, one octet c8 in PER.
    bool per = tabs.config->method == ASN_METHOD_APER || tabs.config->method == ASN_METHOD_UPER;
    ValueDef test = per ? Value("v-byte", kValueString, "\xc8", 1)
                        : Value("v-byte", kValueString, std::string("\x02\x02\x00\xc8", 4), 4);
    test.isTestCase = true;
    std::string key1 = "tc1::v-byte";
    tabs.AddValue(test, key1);
    // The same value from a module that names another rule: the row carries
    // that rule, which these tables (made for one rule) cannot run.
    test.hasOwnMethod = true;
    test.ownMethod = per ? ASN_METHOD_BER : ASN_METHOD_APER;
    std::string key2 = "tc2::v-byte";
    tabs.AddValue(test, key2);
}

void BuildEmpty(CodecTabs&) {}

FixtureOptions Options(AsnMethod method, bool staticArray = false, bool prefix = false, uint64_t enumSize = 0,
                       bool values = false)
{
    FixtureOptions options;
    options.values = values;
    options.testcases = values;
    options.method = method;
    options.staticArray = staticArray;
    options.prefix = prefix;
    options.enumSize = enumSize;
    return options;
}

}  // namespace

const std::vector<Fixture>& AllFixtures()
{
    static const std::vector<Fixture> fixtures = {
        {"integers_ber", Options(ASN_METHOD_BER), BuildIntegers},
        {"integers_uper", Options(ASN_METHOD_UPER), BuildIntegers},
        {"enums_ber", Options(ASN_METHOD_BER), BuildEnums},
        {"enums_aper", Options(ASN_METHOD_APER), BuildEnums},
        {"enums_u16", Options(ASN_METHOD_DER, false, false, 2), BuildEnums},
        {"tags_der", Options(ASN_METHOD_DER), BuildTags},
        {"aliases_ber", Options(ASN_METHOD_BER), BuildAliases},
        {"aliases_xer", Options(ASN_METHOD_XER), BuildAliases},
        {"structures_ber", Options(ASN_METHOD_BER), BuildStructures},
        {"structures_uper_static", Options(ASN_METHOD_UPER, true), BuildStructures},
        {"my_module", Options(ASN_METHOD_APER, false, true, 1), BuildNaming},
        {"empty", Options(ASN_METHOD_BER), BuildEmpty},
        {"values_ber", Options(ASN_METHOD_BER, false, false, 0, true), BuildValues},
        // Same names as values_ber for its private arrays: both must link together.
        {"values_der", Options(ASN_METHOD_DER, false, false, 0, true), BuildValues},
        {"values_uper_static", Options(ASN_METHOD_UPER, true, false, 0, true), BuildValues},
        {"values_prefix", Options(ASN_METHOD_APER, false, true, 1, true), BuildValues},
        {"values_empty", Options(ASN_METHOD_XER, false, true, 0, true), BuildEmpty},
    };
    return fixtures;
}
