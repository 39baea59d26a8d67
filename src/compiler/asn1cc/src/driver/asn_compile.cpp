// The compile driver: read and parse every input file, then hand the parse
// trees to the back end (syntax model and generator).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "command/command.h"
#include "command/compile_backend.h"
#include "common/logger.h"
#include "peg_ctx/asn_rules.h"

namespace {

// Reads a whole regular file. Directories, FIFOs and devices are refused:
// they would otherwise look like grammar errors or block the run.
bool ReadRegularFile(const std::string& path, std::string& contents)
{
    // O_NONBLOCK keeps open from waiting on a FIFO before the type check can refuse it. O_CLOEXEC
    // keeps the descriptor out of any child process.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The type is checked on the open descriptor, so the object checked is the object read.
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        contents.clear();
        char chunk[65536];
        for (;;) {
            // Reads in 64 KiB chunks until read returns 0. A read error returns false after
            // keeping any partial contents.
            ssize_t got = read(fd, chunk, sizeof(chunk));
            if (got == 0) {
                break;
            }
            if (got < 0) {
                ok = false;
                break;
            }
            contents.append(chunk, static_cast<size_t>(got));
        }
    }
    close(fd);
    return ok;
}

}  // namespace

Ret Command::ReadInputFile(size_t i)
{
    // fileTexts must already hold an entry for i, which AsnCompile arranges before the loop.
    if (!ReadRegularFile(inputFiles[i], fileTexts[i])) {
        Logger::Log(RET_IO_ERROR, __FILE__, __LINE__, "AsnParse", "Failed to open file %s",
                    inputFiles[i].c_str());
        return RET_IO_ERROR;
    }
    return RET_OK;
}

Ret Command::AsnCompile()
{
    size_t count = inputFiles.size();
    // One text slot per input, so index i lines up with inputFiles[i] and with the backend's tree
    // slot.
    fileTexts.assign(count, std::string());
    CompileBackend backend(count);

    // Files are handled in order, and the first read, parse or hand-over failure ends the run.
    // Generate is reached only if every file succeeded.
    for (size_t i = 0; i < count; ++i) {
        const char* path = inputFiles[i].c_str();
        Logger::Log(RET_OK, __FILE__, __LINE__, "AsnCompile", "Parsing ASN.1 file %s", path);
        Ret ret = ReadInputFile(i);
        if (ret == RET_OK) {
            // The tracker records how far the parse got, which is reported as the error position
            // when parsing fails.
            PegTracker tracker;
            std::unique_ptr<Token> root =
                g_asnPegRules[RULE_AsnFile].Parse(PegCtx(fileTexts[i]), g_asnPegRules, &tracker);
            if (root != nullptr) {
                ret = backend.TakeTree(i, *root);
            } else {
                size_t line = 0;
                size_t column = 0;
                // Converts the furthest offset reached into the line and column shown in the
                // grammar error.
                PegCtx::LineColumn(fileTexts[i], tracker.furthest, line, column);
                Logger::Log(RET_GRAMMAR_ERROR, __FILE__, __LINE__, "AsnParse",
                            "Grammar error at %s:%zu:%zu", path, line, column);
                ret = RET_GRAMMAR_ERROR;
            }
        }
        if (ret != RET_OK) {
            Logger::Log(RET_OK, __FILE__, __LINE__, "AsnCompile", "Parsing ASN.1 file %s failed", path);
            return ret;
        }
    }
    return backend.Generate(inputFiles);
}
