// Checks on the names that become output paths under exports/.
#ifndef CTABS_OUT_PATH_H
#define CTABS_OUT_PATH_H

#include <string>

#include "common/ret.h"

// A --merge directory must stay inside exports/: relative, with no empty and
// no ".." component. An output named after an input file must be a usable
// name: not empty, ".", "..", and without "/". Logs and returns Ret 12 on
// refusal, 0 otherwise.
Ret CheckOutputDir(const std::string& dir, bool isMergeDir);

// The same checks without logging, for the command line.
bool IsSafeMergeDir(const std::string& dir);
bool IsSafeOutputName(const std::string& name);

// mkdir with mode 0755; an existing directory is accepted. Ret 10 otherwise.
Ret CreateDir(const char* path);

#endif
