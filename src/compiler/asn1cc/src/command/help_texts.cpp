/*
 * Builds the version, main help and cc help texts that Command stores as its message. Each text is
 * plain lines joined by single newlines with no trailing newline, and the main help begins with
 * the version text.
 */
#include "command/help_texts.h"

#include "command/command.h"

namespace {

std::string JoinLines(std::initializer_list<const char*> lines)
{
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first) {
            text += '\n';
        }
        text += line;
        first = false;
    }
    return text;
}

}  // namespace

std::string VersionText()
{
    return std::string("ASN.1 Compiler, ") + g_codara_ravlib_version + "\n" +
           "Generates C codec tables for the libcodara ASN.1 runtime.";
}

std::string MainHelpText()
{
    // VersionText has no trailing newline, and the two leading empty entries join to "\n\n" before
    // USAGE:, which leaves one blank line after the version.
    return VersionText() + JoinLines({
        "",
        "",
        "USAGE:",
        "    codaracli [OPTIONS] [SUBCOMMANDS] ...",
        "",
        "OPTIONS:",
        "    -v, --version",
        "        Display version information.",
        "    -h, --help",
        "        Display this help information.",
        "    -i, --input <files>",
        "        Select ASN.1 files, such as -i a.asn b.asn, or use wildcards, such as -i *.asn",
        "    --merge <directory name>",
        "        Merge and compile all input ASN.1 files to generate target files.",
        "        Multi-level directories is supported, for example, a/b/c, the final output directory is exports/a/b/c.",
        "        Each ASN.1 file is compiled and exported independently without merging.",
        "    -m, --method <aper|uper|ber|der|xer>",
        "        Specifies the codec method.",
        "",
        "SUBCOMMANDS:",
        "    cc  Compiling ASN.1 files into C code.",
    });
}

std::string CcHelpText()
{
    // Shown only when "cc -h" or "cc --help" is the whole command line.
    return JoinLines({
        "Compiling ASN.1 files into C code.",
        "",
        "USAGE:",
        "    codaracli [OPTIONS] cc [FLAGS]",
        "",
        "FLAGS:",
        "    -h, --help      Display this subcommand help information.",
        "    --values        Generate definitions for all values.",
        "    --static-array  Define arrays using static array. Dynamic array are used by default.",
        "    --prefix        Add prefix to files and types.",
    });
}
