// Generating every file of one output in memory, then writing them under
// exports/<name>/. Nothing touches the disk until every writer succeeded.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "ctabs/out_path.h"
#include "ctabs_log.h"

using namespace ctabs;

Ret CreateDir(const char* path)
{
    if (mkdir(path, 0755) == 0) {
        return RET_OK;
    }
    // An existing level is fine only when it is a directory; anything else
    // would make every later open fail or land somewhere unexpected.
    struct stat info;
    if (errno == EEXIST && stat(path, &info) == 0 && S_ISDIR(info.st_mode)) {
        return RET_OK;
    }
    CTABS_LOG(RET_IO_ERROR, "CreateDir", "Failed to create the directory %s", path);
    return RET_IO_ERROR;
}

namespace {

Ret CreateDirLevels(const std::string& path)
{
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        Ret ret = CreateDir(path.substr(0, slash).c_str());
        if (ret != RET_OK) {
            return ret;
        }
    }
    return CreateDir(path.c_str());
}

// Writes one file whole; a short write or a failing close is an error, so a
// run never reports success over a truncated file.
Ret WriteFile(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        CTABS_LOG(RET_IO_ERROR, "OutFiles", "Failed to open file %s", path.c_str());
        return RET_IO_ERROR;
    }
    bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    bool closed = fclose(file) == 0;
    if (!written || !closed) {
        CTABS_LOG(RET_IO_ERROR, "OutFiles", "Failed to write file %s", path.c_str());
        return RET_IO_ERROR;
    }
    return RET_OK;
}

}  // namespace

Ret CodecTabs::GenerateCC(GeneratedFiles& files)
{
    // Descriptor indexes are 16 bits wide in the tables and the index macros;
    // beyond that they would repeat and name the wrong types.
    const size_t maxTypes = 65536;
    if (types.size() > maxTypes) {
        CTABS_LOG(RET_LIMIT_EXCEEDED, "GenerateCC", "Type count(%zu) exceeds the maximum(%zu)", types.size(),
                  maxTypes);
        return RET_LIMIT_EXCEEDED;
    }
    Ret ret = AsnCCTables(files);
    if (ret == RET_OK) {
        ret = AsnCCFullIndex(files);
    }
    if (ret == RET_OK) {
        ret = AsnCCFullInterfaces(files);
    }
    if (ret == RET_OK && config->values) {
        ret = AsnCCValue(files);
    }
    // Test cases need the values they test, so --testcases alone writes none.
    if (ret == RET_OK && config->values && config->testcases) {
        ret = AsnCCUpdateTestType();
        if (ret == RET_OK) {
            ret = AsnCCTestCasesH(files);
        }
    }
    return ret;
}

Ret CodecTabs::OutFiles()
{
    if (config->subcommand != ASN_CODE_CC) {
        CTABS_LOG(RET_LIMIT_EXCEEDED, "OutFiles", "The subcommand is not supported. Only cc is supported.");
        return RET_LIMIT_EXCEEDED;
    }
    const std::string& dirName = config->merge ? config->mergeDir : name;
    Ret ret = CheckOutputDir(dirName, config->merge);
    if (ret != RET_OK) {
        return ret;
    }
    GeneratedFiles files;
    ret = GenerateCC(files);
    if (ret != RET_OK) {
        return ret;
    }
    const std::string dir = "exports/" + dirName;
    ret = CreateDirLevels(dir);
    if (ret != RET_OK) {
        return ret;
    }
    const std::string prefix = config->prefix ? FilePrefix() + "_" : "";
    for (const auto& file : files) {
        ret = WriteFile(dir + "/" + prefix + file.first, file.second);
        if (ret != RET_OK) {
            return ret;
        }
    }
    return RET_OK;
}
