// The single log sink of codaracli: one record per call on standard output.
#ifndef ASN1CC_COMMON_LOGGER_H
#define ASN1CC_COMMON_LOGGER_H

#include "common/ret.h"

// Set once by a leading --debug; never cleared.
extern bool g_debug;
bool IsDebug();

class Logger {
public:
    // Formats one record (at most 1023 characters, else "Fill log buffer
    // error"), prefixes it with time and call site under --debug, writes it
    // with a line feed and flushes. Null file, function or format: no output.
    static void Log(Ret ret, const char* file, unsigned int line, const char* function,
                    const char* format, ...) __attribute__((format(printf, 5, 6)));
};

// Logs with the caller's source position and function name. Text taken from
// the input must always travel as a "%s" argument, never as the format.
#define ASN_LOG(ret, ...) Logger::Log((ret), __FILE__, __LINE__, __func__, __VA_ARGS__)

#endif
