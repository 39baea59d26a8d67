// codec_testcases.h: rows pairing a value with the encoding it must have,
// for a test program to run against the runtime.
#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "ctabs_log.h"

using namespace ctabs;

namespace {

const char* RuleConstant(uint32_t method)
{
    static const char* const kRules[] = {"ASN_APER", "ASN_UPER", "ASN_BER", "ASN_DER", "ASN_XER"};
    return method < 5 ? kRules[method] : "ASN_BER";
}

}  // namespace

void ValueDef::GetTestContent(std::string& out, const std::string& stem, int& count, uint32_t method) const
{
    if (!isTestCase) {
        return;
    }
    // A per-value method, when set, overrides the run-wide one, so one test case can use a
    // different encoding rule from the rest.
    const uint32_t rule = hasOwnMethod ? ownMethod : method;
    const std::string rowIndent = indent + indent;
    const std::string upper = StrToUpperSnakeCase(stem);
    out += indent + "{ \\\n";
    // The name is itself a C string literal with escaped quotes inside, so at run time it reads
    // like <Type="T" Value="v">.
    out += rowIndent + ".name = \"<Type=\\\"" + typeName + "\\\" Value=\\\"" + valueName + "\\\">\", \\\n";
    // The descriptor comes from macros built from the upper-snake forms of the stem and type name:
    // for example, forms FOO and MY_TYPE give CODEC_GET_FOO_DESC(CODEC_IDX_FOO_MY_TYPE), so
    // typeName must already be resolved when this runs.
    out += rowIndent + ".desc = CODEC_GET_" + upper + "_DESC(CODEC_IDX_" + upper + "_" +
           StrToUpperSnakeCase(typeName) + "), \\\n";
    // For a test case, valueName names the tested value, as AsnCCUpdateTestType looks it up. So
    // userData points at that value's global in codec_values.c.
    out += rowIndent + ".userData = &" + ValueGlobalName(stem, valueName) + ", \\\n";
    out += rowIndent + ".encoded = \"";
    // text holds the expected encoding bytes, written as hex escapes so that any byte, NUL
    // included, survives in the literal. That is also why encodedBytes carries the length
    // separately.
    AddHexEscapes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), out);
    out += "\", \\\n";
    out += rowIndent + ".encodedBytes = " + std::to_string(text.size()) + ", \\\n";
    out += rowIndent + ".encodingRule = " + RuleConstant(rule) + ", \\\n";
    out += rowIndent + ".testMethod = TEST_ENC_DEC, \\\n";
    out += rowIndent + ".expectOk = 1, \\\n";
    out += indent + "}, \\\n";
    count++;
}

// Gives each test case the type name of the value it tests, unless its type is already resolved.
// It stops with RET_IO_ERROR at the first test case whose tested value is missing from the map.
// GetTestContent builds its desc macro from this typeName.
Ret CodecTabs::AsnCCUpdateTestType()
{
    for (const std::string& key : valueOrder) {
        auto entry = values.find(key);
        // A key can remain in valueOrder after its entry was erased, as AsnCCValueC does for
        // values of ungenerated types, so a failed lookup is skipped rather than reported.
        if (entry == values.end() || !entry->second.isTestCase) {
            continue;
        }
        ValueDef& testCase = entry->second;
        auto tested = values.find(testCase.valueName);
        if (tested == values.end()) {
            CTABS_LOG(RET_IO_ERROR, "AsnCCUpdateTestType", "Not found value: %s", testCase.valueName.c_str());
            return RET_IO_ERROR;
        }
        if (!testCase.typeResolved) {
            testCase.typeName = tested->second.typeName;
            testCase.typeResolved = true;
        }
    }
    return RET_OK;
}

Ret CodecTabs::AsnCCTestCasesH(GeneratedFiles& files)
{
    // With the prefix option on, the guard carries the stem, so headers generated for different
    // stems can be included together.
    const std::string guard =
        config->prefix ? StrToUpperSnakeCase(stem) + "_CODEC_TESTCASES_H" : "CODEC_TESTCASES_H";
    const std::string prefix = config->prefix ? FilePrefix() + "_" : "";
    std::string text;
    AddFileHeader(text);
    text += "#ifndef " + guard + "\n#define " + guard + "\n\n";
    text += "#include \"" + prefix + "codec_values.h\"\n#include \"" + prefix + "codec_index.h\"\n\n";
    text += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    text += "#pragma pack(" + std::to_string(pack) + ")\n\n";
    text += "typedef struct {\n"
            "    const char *name;\n"
            "    AsnDesc *desc;\n"
            "    void *userData;\n"
            "    const char *encoded;\n"
            "    size_t encodedBytes;\n"
            "    uint8_t encodingRule;\n"
            "#define TEST_ENC_DEC    1\n"
            "#define TEST_DEC_ENC    2\n"
            "    uint8_t testMethod;\n"
            "    uint8_t expectOk;\n"
            "} CodecTestCase;\n\n";
    text += "#define CODEC_TESTSUITE_TEMPLATE { \\\n";
    int count = 0;
    for (const std::string& key : valueOrder) {
        auto entry = values.find(key);
        if (entry != values.end()) {
            // GetTestContent ignores values that are not test cases, so every present entry can be
            // passed to it.
            entry->second.GetTestContent(text, stem, count, static_cast<uint32_t>(config->method));
        }
    }
    // count equals the number of rows written into the template, so a test program can size its
    // loop over the array built from CODEC_TESTSUITE_TEMPLATE.
    text += "}\n\n#define CODEC_TESTCASE_NUM " + std::to_string(count) + "\n\n";
    text += "#pragma pack()\n\n#ifdef __cplusplus\n}\n#endif\n\n#endif /* " + guard + " */\n";
    files.emplace_back("codec_testcases.h", std::move(text));
    return RET_OK;
}
