/*
 * Validates the output directory name before anything is written. A merge directory may be a
 * multi-level relative path, but a plain output name must be a single path component.
 * CheckOutputDir picks the check by isMergeDir, and on refusal it logs and returns
 * RET_BAD_ARGUMENTS.
 */
#include "ctabs/out_path.h"

#include "ctabs_log.h"

bool IsSafeMergeDir(const std::string& dir)
{
    if (dir.empty() || dir[0] == '/') {
        return false;
    }
    size_t start = 0;
    while (true) {
        size_t slash = dir.find('/', start);
        std::string component = dir.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // An empty component catches leading, trailing and doubled slashes, such as "a/" or
        // "a//b".
        if (component.empty() || component == "..") {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
        start = slash + 1;
    }
}

bool IsSafeOutputName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

Ret CheckOutputDir(const std::string& dir, bool isMergeDir)
{
    if (isMergeDir && !IsSafeMergeDir(dir)) {
        CTABS_LOG(RET_BAD_ARGUMENTS, "OutFiles",
                  "The merge directory %s must be a relative path without empty or \"..\" components", dir.c_str());
        return RET_BAD_ARGUMENTS;
    }
    if (!isMergeDir && !IsSafeOutputName(dir)) {
        CTABS_LOG(RET_BAD_ARGUMENTS, "OutFiles", "The output name \"%s\" is not a usable file name", dir.c_str());
        return RET_BAD_ARGUMENTS;
    }
    return RET_OK;
}
