// Command: the command line of codaracli, checked in a fixed order into one
// of four end states (error, help, compile, version).
#include "command/command.h"

#include <cstring>

#include "command/help_texts.h"
#include "common/logger.h"

// Turns argv into settings on the shared ConfigInfo and into a state and message for the caller,
// and holds the name and version that VersionText prints. The constructor starts at argv[1], takes
// an optional leading --debug, then runs its checks in a fixed chain: version, help, input files,
// options with the method, the cc subcommand, then the flags after it. Every check but the debug
// one returns false to stop the chain, leaving its message and whatever state it set. Only a run
// through every check sets STATE_COMPILE. The checks that consume words advance one shared index,
// so each starts where the previous one stopped.
const char* const g_codara_ravlib_version = "codaracli 2.3.0";

namespace {

bool StartsWithDash(const char* argument)
{
    // An empty argument has '\0' here, so it counts as a file name, not as an option.
    return argument[0] == '-';
}

bool Is(const char* argument, const char* shortForm, const char* longForm)
{
    // Exact, case-sensitive match against either spelling; a prefix such as -mx never matches.
    return std::strcmp(argument, shortForm) == 0 || std::strcmp(argument, longForm) == 0;
}

// Options before the subcommand, by their spelling, with the long name they
// are recorded under.
const char* FlagKey(const char* argument)
{
    // -m and --method are recorded under the same key, so giving both is caught as a redefinition.
    if (Is(argument, "-m", "--method")) {
        return "--method";
    }
    if (std::strcmp(argument, "--merge") == 0) {
        return "--merge";
    }
    // nullptr ends the option loop in CheckFlags; an unknown option is then left for CheckCode,
    // which reports it as a wrong subcommand.
    return nullptr;
}

// One flag allowed after cc; when takesValue is false the flag's own name is recorded as its
// value.
struct SubFlag {
    const char* name;
    bool takesValue;
};

// Only --enum-as-uint reads the next word as its value; lookups compare whole arguments.
const SubFlag SUB_FLAGS[] = {
    {"--values", false},
    {"--testcases", false},
    {"--static-array", false},
    {"--prefix", false},
    {"--enum-as-uint", true},
};

const SubFlag* FindSubFlag(const char* argument)
{
    for (const SubFlag& flag : SUB_FLAGS) {
        if (std::strcmp(argument, flag.name) == 0) {
            return &flag;
        }
    }
    return nullptr;
}

struct NamedNumber {
    const char* name;
    int64_t number;
};

// Method names accepted after --method, lower case only, mapped to the AsnMethod value stored in
// ConfigInfo.
const NamedNumber METHODS[] = {
    {"aper", ASN_METHOD_APER}, {"uper", ASN_METHOD_UPER}, {"ber", ASN_METHOD_BER},
    {"der", ASN_METHOD_DER},   {"xer", ASN_METHOD_XER},
};

// Values of --enum-as-uint as a width in bytes, which UpdateAddrs writes into each enumerated
// descriptor.
const NamedNumber ENUM_SIZES[] = {{"u8", 1}, {"u16", 2}, {"u32", 4}};

template <size_t N>
const NamedNumber* FindNamed(const NamedNumber (&table)[N], const std::string& name)
{
    for (const NamedNumber& entry : table) {
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

std::string FileStem(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = last.rfind('.');
    return dot == std::string::npos ? last : last.substr(0, dot);
}

Command::Command(int argc, const char** argv) : configInfo(ConfigInfo::GetInstance())
{
    // Index 0 is the program name.
    int index = 1;
    CheckDebugMode(index, argc, argv);
    // || short-circuits, so each check runs only when all before it passed, and it receives the
    // index where the previous one stopped.
    if (!CheckVersion(index, argc, argv) || !CheckHelps(index, argc, argv) ||
        !CheckInputFiles(index, argc, argv) || !CheckFlags(index, argc, argv) ||
        !CheckCode(index, argc, argv) || !CheckSubFlags(index, argc, argv)) {
        return;
    }
    state = STATE_COMPILE;
}

void Command::CheckDebugMode(int& index, int argc, const char** argv)
{
    // --debug is recognised only as the very first argument; anywhere else it is an unknown
    // option.
    if (index < argc && std::strcmp(argv[index], "--debug") == 0) {
        g_debug = true;
        ++index;
    }
}

bool Command::CheckVersion(int index, int argc, const char** argv)
{
    // Anything after -v is ignored: "-v extra" still prints the version.
    if (index < argc && Is(argv[index], "-v", "--version")) {
        state = STATE_VERSION;
        message = VersionText();
        return false;
    }
    return true;
}

bool Command::CheckHelps(int index, int argc, const char** argv)
{
    // No arguments left is not a help request; CheckInputFiles reports it.
    if (index >= argc) {
        return true;
    }
    bool last = index + 1 == argc;
    if (Is(argv[index], "-h", "--help")) {
        // -h must be the last argument: "-h" alone shows the main help, while "-h x" is an error.
        message = last ? MainHelpText() : "Redundant parameters exist";
        state = last ? STATE_HELP : STATE_ERROR;
        return false;
    }
    // A leading cc asks only for subcommand help; "cc" alone falls through and then fails in
    // CheckInputFiles because it is not -i.
    if (std::strcmp(argv[index], "cc") == 0 && !last) {
        if (!Is(argv[index + 1], "-h", "--help")) {
            // cc followed by anything but -h or --help, as in "cc --values", stops here.
            message = "Error option, should be --help or -h";
            return false;
        }
        bool helpIsLast = index + 2 == argc;
        // "cc -h" shows the cc help; "cc -h x" is an error.
        message = helpIsLast ? CcHelpText() : "Redundant parameters exist";
        state = helpIsLast ? STATE_HELP : STATE_ERROR;
        return false;
    }
    return true;
}

bool Command::CheckInputFiles(int& index, int argc, const char** argv)
{
    if (index >= argc) {
        message = "Please add input files";
        return false;
    }
    if (!Is(argv[index], "-i", "--input")) {
        message = "First parameter is error, it should be -i or --input";
        return false;
    }
    ++index;
    if (index >= argc) {
        message = "Need more parameter, next is input files";
        return false;
    }
    // The list ends at the next option, and at the subcommand word, so that
    // a forgotten --method reads as such ("-i a.asn cc").
    for (; index < argc && !StartsWithDash(argv[index]) && std::strcmp(argv[index], "cc") != 0; ++index) {
        inputFiles.emplace_back(argv[index]);
    }
    // "-i -m uper" reaches here with nothing collected.
    if (inputFiles.empty()) {
        message = "Lack asn1 files";
        return false;
    }
    return true;
}

bool Command::CheckFlags(int& index, int argc, const char** argv)
{
    if (index >= argc) {
        message = "Need more parameter, next is flags";
        return false;
    }
    std::unordered_map<std::string, std::string> args;
    // Each recognised option consumes two words, the option and its value. The value is taken as
    // written, so "-m --merge" sets the method to "--merge", which ParseArguments then refuses.
    for (const char* key = nullptr; index < argc && (key = FlagKey(argv[index])) != nullptr;) {
        ++index;
        if (index >= argc) {
            message = std::string("Lack ") + key + "'s value";
            return false;
        }
        // "-m uper --method ber" maps both to --method and fails here.
        if (args.count(key) != 0) {
            message = std::string("Redefine ") + key;
            return false;
        }
        args[key] = argv[index];
        ++index;
    }
    return ParseArguments(args);
}

bool Command::ParseArguments(std::unordered_map<std::string, std::string>& args)
{
    // Only the method is required; --merge is optional.
    auto method = args.find("--method");
    if (method == args.end()) {
        message = "Lack method set";
        return false;
    }
    const NamedNumber* known = FindNamed(METHODS, method->second);
    if (known == nullptr) {
        message = "Method's value set error";
        return false;
    }
    configInfo->method = static_cast<AsnMethod>(known->number);
    auto merge = args.find("--merge");
    // "--merge a/b/c" records the directory a/b/c and the name c, which CodecTabs then uses as the
    // output name in place of each input's own.
    if (merge != args.end()) {
        configInfo->merge = true;
        configInfo->mergeDir = merge->second;
        configInfo->mergeName = FileStem(merge->second);
    }
    return true;
}

bool Command::CheckCode(int& index, int argc, const char** argv)
{
    if (index >= argc) {
        message = "Not set subcommand";
        return false;
    }
    // cc is the only subcommand; an unknown option left over by CheckFlags also lands here.
    if (std::strcmp(argv[index++], "cc") != 0) {
        message = "Subcommand set error";
        return false;
    }
    configInfo->subcommand = ASN_CODE_CC;
    return true;
}

bool Command::CheckSubFlags(int& index, int argc, const char** argv)
{
    // Nothing after cc: ParseSubArguments is not run, so ConfigInfo keeps its earlier flag values.
    if (index >= argc) {
        return true;
    }
    std::unordered_map<std::string, std::string> args;
    // Stops at the first word that is not a known sub flag; -h after cc is not one, so it ends up
    // reported as redundant.
    for (const SubFlag* flag = nullptr; index < argc && (flag = FindSubFlag(argv[index])) != nullptr;) {
        std::string value = flag->name;
        if (flag->takesValue) {
            ++index;
            if (index >= argc) {
                message = std::string("Lack ") + flag->name + "'s value";
                return false;
            }
            value = argv[index];
        }
        // The duplicate check comes after the value is read, so "--enum-as-uint u8 --enum-as-uint
        // u16" fails on the second.
        if (args.count(flag->name) != 0) {
            message = std::string("Redefine ") + flag->name;
            return false;
        }
        args[flag->name] = value;
        ++index;
    }
    // Values are checked before leftovers, so a bad --enum-as-uint is reported even when extra
    // words follow it.
    if (!ParseSubArguments(args)) {
        return false;
    }
    if (index < argc) {
        message = "Redundant parameters exist";
        return false;
    }
    return true;
}

bool Command::ParseSubArguments(std::unordered_map<std::string, std::string>& args)
{
    // Flags present in args only turn settings on; an absent flag leaves the earlier value.
    if (args.count("--values") != 0) {
        configInfo->values = true;
    }
    auto enumSize = args.find("--enum-as-uint");
    if (enumSize != args.end()) {
        // u8, u16 or u32 become 1, 2 or 4. Without the flag, enumSize keeps its prior value, and
        // UpdateAddrs falls back to 4 when it is 0.
        const NamedNumber* known = FindNamed(ENUM_SIZES, enumSize->second);
        if (known == nullptr) {
            message = "EnumSize value set error";
            return false;
        }
        configInfo->enumSize = static_cast<uint64_t>(known->number);
    }
    configInfo->testcases = configInfo->testcases || args.count("--testcases") != 0;
    configInfo->staticArray = configInfo->staticArray || args.count("--static-array") != 0;
    configInfo->prefix = configInfo->prefix || args.count("--prefix") != 0;
    return true;
}
