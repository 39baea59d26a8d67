/*
 * Runs a program in a forked child with standard input from /dev/null, and output and error
 * written to two files in workDir. The parent waits, reads both files back, deletes them, and
 * returns them with the exit status. MakeTempDir provides a fresh directory suitable as workDir.
 */
#include "run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

std::string MakeTempDir()
{
    const char* base = std::getenv("TMPDIR");
    // mkdtemp rewrites the trailing XXXXXX in place, so it gets the string's writable buffer; an
    // empty string is returned when it fails.
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/asn1cc_front_XXXXXX";
    char* made = mkdtemp(pattern.data());
    return made != nullptr ? std::string(made) : std::string();
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir)
{
    std::string outPath = workDir + "/.stdout";
    std::string errPath = workDir + "/.stderr";
    pid_t child = fork();
    if (child == 0) {
        int in = open("/dev/null", O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A failure to open the streams or enter workDir ends the child with 127, the same status
        // as a failed exec.
        if (in < 0 || out < 0 || err < 0 || chdir(workDir.c_str()) != 0) {
            _exit(127);
        }
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    ProgramResult result;
    int raw = 0;
    // status keeps -1 when fork or waitpid fails or the child ends by a signal.
    if (child > 0 && waitpid(child, &raw, 0) == child && WIFEXITED(raw)) {
        result.status = WEXITSTATUS(raw);
    }
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return result;
}
