// The generator object of one output: collects the records the syntax model
// describes, resolves their cross-references and writes the generated C files.
#ifndef CTABS_CODEC_TABS_H
#define CTABS_CODEC_TABS_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ctabs/asn_type_info.h"
#include "ctabs/value_def.h"
#include "common/config_info.h"
#include "common/ret.h"

using GeneratedFiles = std::vector<std::pair<std::string, std::string>>;

class CodecTabs {
public:
    std::vector<AsnTypeInfo> types;
    std::vector<AsnBerMemberInfo> berMembers;   // only for ber and der
    std::vector<AsnCmMemberInfo> cmMembers;
    std::string namePool;                       // NUL-terminated texts, one after another
    ConfigInfo* config;
    uint64_t pack = 1;
    std::string name;                           // output name
    std::string stem;                           // identifier stem of every generated global
    std::unordered_map<std::string, uint64_t> typeIndex;
    std::unordered_map<std::string, ValueDef> values;
    std::vector<std::string> valueOrder;        // keys of `values` in registration order
    bool usesMath = false;

    explicit CodecTabs(const std::string& outputName);
    ~CodecTabs() = default;
    CodecTabs(const CodecTabs&) = delete;
    CodecTabs& operator=(const CodecTabs&) = delete;

    // Appends a fresh descriptor named ctx.name for ctx.method. The reference
    // is valid only until the next allocation.
    template <class Ctx>
    AsnTypeInfo& AllocDesc(Ctx& ctx) { return AllocDesc(ctx.name, static_cast<uint32_t>(ctx.method)); }
    AsnTypeInfo& AllocDesc(const std::string& typeName, uint32_t method);

    // Appends text and a NUL byte to the name pool; returns the text's offset.
    int64_t AddPoolText(const std::string& text);

    // Registers a value under key; Ret 8 when the key is already taken.
    Ret AddValue(ValueDef& def, std::string& key);

    // Turns pool offsets into addresses, fixes ENUMERATED widths and builds
    // the BER member rows. Runs once, before OutFiles.
    void UpdateAddrs();

    // Writes every generated file under exports/<name>/.
    Ret OutFiles();
    Ret GenerateCC(GeneratedFiles& files);

    // Dependency order of the descriptors: members before their containers.
    bool GetOrder(std::vector<unsigned long>& order);
    bool TravelTypeDepends(unsigned long index, std::vector<bool>& emitted,
                           std::vector<unsigned long>& stack);
    static void GetEnumValue(const char* text,
                             std::vector<std::pair<std::string, std::string>>& items);

    // codec_tables.c
    Ret AsnCCTables(GeneratedFiles& files);
    // codec_index.h
    Ret AsnCCFullIndex(GeneratedFiles& files);
    // codec_interfaces.h
    Ret AsnCCFullInterfaces(GeneratedFiles& files);
    Ret AsnCCFull(GeneratedFiles& files);
    void GetTypeContent(unsigned long index, std::string& out);

    // codec_values.h and codec_values.c (--values)
    Ret AsnCCValueH(GeneratedFiles& files);
    Ret AsnCCValueC(GeneratedFiles& files);
    Ret AsnCCValue(GeneratedFiles& files);
    Ret AddValueContent(ValueDef& value, std::string& out);
    // codec_testcases.h (--values with --testcases)
    Ret AsnCCUpdateTestType();
    Ret AsnCCTestCasesH(GeneratedFiles& files);

    // Lower snake case of the stem: the prefix of file names under --prefix.
    std::string FilePrefix() const;
};

#endif
