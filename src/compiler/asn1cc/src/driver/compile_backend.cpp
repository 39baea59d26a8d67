// Default back end of the compile driver: the syntax model and the
// generator replace these bodies when they take over the parsed trees.
#include "command/compile_backend.h"

struct CompileBackend::Impl {};

CompileBackend::CompileBackend(size_t) : impl_(std::make_unique<Impl>()) {}

CompileBackend::~CompileBackend() = default;

Ret CompileBackend::TakeTree(size_t, Token&)
{
    return RET_OK;
}

Ret CompileBackend::Generate(const std::vector<std::string>&)
{
    return RET_OK;
}
