#include "command/command.h"

const char* const g_codara_ravlib_version = "codaracli 2.3.0";

Command::Command(int, const char**) : configInfo(ConfigInfo::GetInstance()) {}

Ret Command::AsnCompile()
{
    return RET_OK;
}
