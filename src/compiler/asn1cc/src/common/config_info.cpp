/*
 * Every caller gets the same ConfigInfo, built on first use and shared by command parsing and
 * generation.
 */
#include "common/config_info.h"

ConfigInfo* ConfigInfo::GetInstance()
{
    static ConfigInfo instance;
    return &instance;
}
