// Command: the parsed command line of codaracli and the compile it drives.
#ifndef ASN1CC_COMMAND_COMMAND_H
#define ASN1CC_COMMAND_COMMAND_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/config_info.h"
#include "common/ret.h"

// Version string of the compiler.
extern const char* const g_codara_ravlib_version;

class Command {
public:
    enum State : int32_t {
        STATE_ERROR = 0,
        STATE_HELP = 1,
        STATE_COMPILE = 2,
        STATE_VERSION = 3,
    };

    // Parses the arguments into one end state; never fails loudly.
    Command(int argc, const char** argv);
    ~Command() = default;

    // Reads and parses every input file, then hands the trees on (see
    // compile_backend.h). Returns the run's result code.
    Ret AsnCompile();

    int32_t state = STATE_ERROR;
    std::string message;                  // error, help or version text
    std::vector<std::string> inputFiles;
    std::vector<std::string> fileTexts;   // kept for the whole run: tokens point into them
    ConfigInfo* configInfo;

private:
    void CheckDebugMode(int& index, int argc, const char** argv);
    bool CheckVersion(int index, int argc, const char** argv);
    bool CheckHelps(int index, int argc, const char** argv);
    bool CheckInputFiles(int& index, int argc, const char** argv);
    bool CheckFlags(int& index, int argc, const char** argv);
    bool CheckCode(int& index, int argc, const char** argv);
    bool CheckSubFlags(int& index, int argc, const char** argv);
    bool ParseArguments(std::unordered_map<std::string, std::string>& args);
    bool ParseSubArguments(std::unordered_map<std::string, std::string>& args);

    Ret ReadInputFile(size_t i);
};

// The part of a path after its last '/' or '\', cut at its last '.'.
std::string FileStem(const std::string& path);

#endif
