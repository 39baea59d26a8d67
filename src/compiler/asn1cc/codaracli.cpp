// codaracli entry point: act on the command line's end state.
#include <cstdio>

#include "command/command.h"
#include "common/logger.h"

int main(int argc, char** argv)
{
    Command command(argc, const_cast<const char**>(argv));
    switch (command.state) {
        case Command::STATE_ERROR:
            // The message holds no text from the command line except option
            // names, but it still goes through "%s" like every other text.
            Logger::Log(RET_BAD_ARGUMENTS, __FILE__, __LINE__, "main", "%s", command.message.c_str());
            return RET_BAD_ARGUMENTS;
        case Command::STATE_HELP:
        case Command::STATE_VERSION:
            std::fputs(command.message.c_str(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            return 0;
        case Command::STATE_COMPILE:
            return command.AsnCompile();
        default:
            return RET_BAD_ARGUMENTS;
    }
}
