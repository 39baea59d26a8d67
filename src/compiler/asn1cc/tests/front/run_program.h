// Runs a program and collects its exit status and both output streams.
#ifndef ASN1CC_TESTS_FRONT_RUN_PROGRAM_H
#define ASN1CC_TESTS_FRONT_RUN_PROGRAM_H

#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;   // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs program (looked up in PATH when it holds no slash) with args in
// directory workDir, standard input /dev/null.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir);

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir();

#endif
