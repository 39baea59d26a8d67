// Back end of the compile driver: one syntax tree per input file, joined
// for --merge, then one set of codec tables per output.
#include "command/compile_backend.h"

#include "command/command.h"
#include "common/config_info.h"
#include "common/logger.h"
#include "ctabs/codec_tabs.h"
#include "syntax/tree.h"

struct CompileBackend::Impl {
    std::vector<SyntaxTree> trees;
};

CompileBackend::CompileBackend(size_t fileCount) : impl_(std::make_unique<Impl>())
{
    impl_->trees.resize(fileCount);
}

CompileBackend::~CompileBackend() = default;

Ret CompileBackend::TakeTree(size_t fileIndex, Token& root)
{
    return impl_->trees[fileIndex].FromToken(root);
}

Ret CompileBackend::Generate(const std::vector<std::string>& inputFiles)
{
    std::vector<SyntaxTree>& trees = impl_->trees;
    const ConfigInfo* config = ConfigInfo::GetInstance();
    // Merged order: the first file's modules, then the last file's down to
    // the second's, each renumbered to its position.
    if (config->merge && trees.size() > 1) {
        for (size_t k = trees.size() - 1; k >= 1; --k) {
            trees[0].Append(trees[k]);
        }
        trees.resize(1);
    }
    for (size_t i = 0; i < trees.size(); ++i) {
        std::string name = FileStem(inputFiles[i]);
        CodecTabs tabs(name);
        const std::string& dir = config->merge ? config->mergeDir : name;
        Logger::Log(RET_OK, __FILE__, __LINE__, "AsnCompile", "Generating files to exports/%s", dir.c_str());
        Ret r = trees[i].IntoTabs(tabs);
        if (r != RET_OK) {
            Logger::Log(RET_OK, __FILE__, __LINE__, "AsnCompile",
                        "Failed to prepare the file content to be generated");
            return r;
        }
        tabs.UpdateAddrs();
        r = tabs.OutFiles();
        if (r != RET_OK) {
            Logger::Log(RET_OK, __FILE__, __LINE__, "AsnCompile", "Failed to generate files to exports/%s",
                        dir.c_str());
            return r;
        }
    }
    Logger::Log(RET_OK, __FILE__, __LINE__, "AsnCompile", "Compiled successfully");
    return RET_OK;
}
