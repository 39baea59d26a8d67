// Benchmark: the whole compile (parse, syntax model, codec tables, file
// texts) of the largest module under ../shared/asn1 that compiles, against
// the target of two seconds. Log lines are discarded; results go to stderr.
// usage: asn1cc_syntax_compile_bench [asn1 dir] [method]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/config_info.h"
#include "ctabs/codec_tabs.h"
#include "peg_ctx/asn_rules.h"
#include "peg_ctx/peg_ctx.h"
#include "syntax/tree.h"

namespace {

// Seconds allowed for one whole compile; main exits with 1 when the best time is not below it.
constexpr double kTargetSeconds = 2.0;

// One complete compile of text held in memory; false when any stage fails.
bool CompileOnce(std::string& text)
{
    PegTracker tracker;
    std::unique_ptr<Token> root = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker);
    if (!root) {
        return false;
    }
    SyntaxTree tree;
    if (tree.FromToken(*root) != RET_OK) {
        return false;
    }
    // The token tree is released once the syntax tree is built, before the table stages run.
    root.reset();
    CodecTabs tabs("bench");
    if (tree.IntoTabs(tabs) != RET_OK) {
        return false;
    }
    tabs.UpdateAddrs();
    GeneratedFiles files;
    return tabs.GenerateCC(files) == RET_OK;
}

double SecondsOf(std::string& text)
{
    auto start = std::chrono::steady_clock::now();
    bool ok = CompileOnce(text);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return ok ? took.count() : -1.0;
}

}  // namespace

// Collects the .asn files in dir with their sizes, tries them largest first, and times only the
// first one that compiles. Its best of five runs decides the exit code. A missing directory or no
// compiling module exits with 0.
int main(int argc, char** argv)
{
    std::string dir = argc > 1 ? argv[1] : ASN1CC_SHARED_ASN1_DIR;
    // Only the exact argument "ber" selects BER; any other value, or none, selects UPER.
    ConfigInfo::GetInstance()->method = argc > 2 && std::string(argv[2]) == "ber" ? ASN_METHOD_BER : ASN_METHOD_UPER;
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) {
        fprintf(stderr, "skip: %s not found\n", dir.c_str());
        return 0;
    }
    std::vector<std::pair<size_t, std::string>> files;
    for (dirent* e = readdir(d); e != nullptr; e = readdir(d)) {
        std::string name = e->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".asn") == 0) {
            std::ifstream in(dir + "/" + name, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            // Each file is read here only to learn its size for the ordering.
            files.emplace_back(ss.str().size(), name);
        }
    }
    closedir(d);
    // Sorting through reverse iterators leaves the pairs in descending order: largest size first,
    // equal sizes by name descending.
    std::sort(files.rbegin(), files.rend());

    fflush(stdout);
    // stdout is flushed and then pointed at /dev/null, so log lines from the compile stages vanish
    // while results still reach stderr.
    FILE* quiet = freopen("/dev/null", "w", stdout);
    (void)quiet;
    for (const auto& [size, name] : files) {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        // The first run only checks that the module compiles and is not counted in the best time.
        if (SecondsOf(text) < 0) {
            fprintf(stderr, "%-32s %7zu bytes: does not compile, skipped\n", name.c_str(), size);
            continue;
        }
        double best = 1e9;
        for (int i = 0; i < 5; ++i) {
            best = std::min(best, SecondsOf(text));
        }
        fprintf(stderr, "%-32s %7zu bytes: whole compile %.3f s (best of 5), target %.1f s: %s\n", name.c_str(),
                size, best, kTargetSeconds, best < kTargetSeconds ? "met" : "MISSED");
        // Returning inside the loop means only the largest compiling module is ever timed.
        return best < kTargetSeconds ? 0 : 1;
    }
    fprintf(stderr, "no module compiled\n");
    return 0;
}
