// codec_values.h and codec_values.c: one global per value assignment, with
// the initialiser of its generated C type.
#include <unordered_map>

#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "ctabs_log.h"
#include "table_text.h"
#include "value_limits.h"

using namespace ctabs;

namespace {

// The code of the failure already logged; a depth failure also names the value.
Ret ReportValueFailure(const char* function, const ValueDef& value)
{
    // If nothing was recorded, RET_LIMIT_EXCEEDED is returned. A depth failure gets an extra log
    // line that names the value at the top rather than the nested component.
    ValueFailure failure = TakeValueFailure();
    if (failure.depth) {
        CTABS_LOG(RET_LIMIT_EXCEEDED, function, "Value %s recurse depth over limit", value.valueName.c_str());
    }
    return failure.ret != RET_OK ? failure.ret : RET_LIMIT_EXCEEDED;
}

}  // namespace

void ValueDef::GetHContent(std::string& out, const std::string& stem, bool prefix) const
{
    // Test cases and values without a type get no extern declaration.
    if (isTestCase || typeName.empty()) {
        return;
    }
    out += "extern " + ValueCTypeName(stem, typeName, prefix) + " " + ValueGlobalName(stem, valueName) + ";\n\n";
}

Ret CodecTabs::AsnCCValueH(GeneratedFiles& files)
{
    const std::string guard = config->prefix ? StrToUpperSnakeCase(stem) + "_CODEC_VALUES_H" : "CODEC_VALUES_H";
    const std::string prefix = config->prefix ? FilePrefix() + "_" : "";
    std::string text;
    AddFileHeader(text);
    text += "#ifndef " + guard + "\n#define " + guard + "\n\n";
    text += "#include \"" + prefix + "codec_interfaces.h\"\n\n";
    text += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    text += "#pragma pack(" + std::to_string(pack) + ")\n\n";
    for (const std::string& key : valueOrder) {
        auto found = values.find(key);
        // A value of a type this output does not declare could not be
        // declared either; codec_values.c leaves it out as well.
        if (found != values.end() && typeIndex.count(found->second.typeName) != 0) {
            found->second.GetHContent(text, stem, config->prefix);
        }
    }
    text += "#pragma pack()\n\n";
    text += "#ifdef __cplusplus\n}\n#endif\n\n";
    text += "#endif /* " + guard + " */\n";
    files.emplace_back("codec_values.h", std::move(text));
    return RET_OK;
}

Ret CodecTabs::AddValueContent(ValueDef& value, std::string& out)
{
    std::string definition =
        ValueCTypeName(stem, value.typeName, config->prefix) + " " + ValueGlobalName(stem, value.valueName) + " = ";
    // The initialiser is appended after "Type g_name = ". For example, "Foo g_fooX = {...},\n"
    // becomes "...};\n\n" once the trailing ",\n" is replaced.
    if (!value.GetCValue(definition, stem, "", types, cmMembers, &values)) {
        return ReportValueFailure("AddValueContent", value);
    }
    definition.replace(definition.size() - 2, 2, ";\n\n");
    // In pointer form the collected arrays come first, so the definition below can name them.
    if (!config->staticArray) {
        for (const std::string& array : value.arrayDefs) {
            out += array + "\n\n";
        }
    }
    out += definition;
    return RET_OK;
}

Ret CodecTabs::AsnCCValueC(GeneratedFiles& files)
{
    const std::string prefix = config->prefix ? FilePrefix() + "_" : "";
    std::string text;
    AddFileHeader(text);
    text += "#include \"" + prefix + "codec_values.h\"\n\n";
    std::unordered_map<std::string, size_t> descByName;
    for (const AsnTypeInfo& type : types) {
        // emplace keeps the first index seen for each type name.
        descByName.emplace(TextOrEmpty(type.name.str), type.index);
    }
    for (const std::string& key : valueOrder) {
        auto entry = values.find(key);
        if (entry == values.end() || entry->second.isTestCase) {
            continue;
        }
        ValueDef& value = entry->second;
        auto desc = descByName.find(value.typeName);
        if (value.typeName.empty() || desc == descByName.end()) {
            // Its type is not generated here: nothing to define, nothing to test.
            values.erase(entry);
            continue;
        }
        // The root is bound to its descriptor before UpdateChildIdx binds the children, and
        // rendering then relies on those indices.
        value.descIndex = static_cast<int64_t>(desc->second);
        if (!value.UpdateChildIdx(types, cmMembers)) {
            return ReportValueFailure("AsnCCValueC", value);
        }
        Ret ret = AddValueContent(value, text);
        if (ret != RET_OK) {
            return ret;
        }
    }
    // Every block here ends in "\n\n", so removing the last character leaves the file ending in a
    // single newline, even when no value was written.
    text.pop_back();
    files.emplace_back("codec_values.c", std::move(text));
    return RET_OK;
}

Ret CodecTabs::AsnCCValue(GeneratedFiles& files)
{
    Ret ret = AsnCCValueH(files);
    // The source file is produced only if the header succeeded.
    return ret != RET_OK ? ret : AsnCCValueC(files);
}
