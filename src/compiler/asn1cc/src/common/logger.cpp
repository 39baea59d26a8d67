// Logger: every record of codaracli, progress and failures alike, goes to
// standard output through here, one flushed line per call.
#include "common/logger.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "boundscheck.h"

// Formats each record into a fixed 1024-byte buffer before printing it. g_debug is set by a
// leading --debug, and it adds a prefix with the local time, the source file's base name, the
// line, the function and the return code.
bool g_debug = false;

bool IsDebug()
{
    return g_debug;
}

namespace {

constexpr size_t LOG_BUFFER_SIZE = 1024;

const char* SourceName(const char* file)
{
    // Only '/' counts as a separator, so a path with backslashes is printed whole.
    const char* slash = std::strrchr(file, '/');
    return slash == nullptr ? file : slash + 1;
}

void PrintDebugPrefix(Ret ret, const char* file, unsigned int line, const char* function)
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    char stamp[64] = "";
    // If the local time cannot be computed, the stamp stays empty and the rest of the prefix is
    // still printed.
    if (localtime_r(&now, &local) != nullptr) {
        std::strftime(stamp, sizeof(stamp), "[%Y-%m-%d %H:%M:%S]", &local);
    }
    std::printf("%s[%s:%u %s(%u)] ", stamp, SourceName(file), line, function,
                static_cast<unsigned int>(ret));
}

}  // namespace

void Logger::Log(Ret ret, const char* file, unsigned int line, const char* function,
                 const char* format, ...)
{
    // A null file, function or format drops the record without printing anything.
    if (file == nullptr || function == nullptr || format == nullptr) {
        return;
    }
    char message[LOG_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    int written = vsnprintf_s(message, LOG_BUFFER_SIZE, LOG_BUFFER_SIZE, format, args);
    va_end(args);
    // A negative result replaces the text with a fixed message, so a line is still printed.
    const char* text = written < 0 ? "Fill log buffer error" : message;

    if (IsDebug()) {
        PrintDebugPrefix(ret, file, line, function);
    }
    std::printf("%s\n", text);
    std::fflush(stdout);
}
