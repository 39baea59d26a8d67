// The version and help texts that codaracli prints on standard output.
#ifndef ASN1CC_COMMAND_HELP_TEXTS_H
#define ASN1CC_COMMAND_HELP_TEXTS_H

#include <string>

std::string VersionText();
std::string MainHelpText();
std::string CcHelpText();

#endif
