// Benchmark: parse time of the ASN.1 modules in the shared folder (or the
// files named on the command line) with the file-level rule and tracker.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "peg_ctx/asn_rules.h"

namespace {

// Each file is parsed this many times, and only the fastest round is reported.
constexpr int ROUNDS = 20;

bool ReadFile(const std::string& path, std::string& text)
{
    // Binary mode keeps every byte, CR LF included, exactly as it is on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        files.emplace_back(argv[i]);
    }
    // With no arguments, three files from the shared folder are used.
    if (files.empty()) {
        const std::string dir = ASN1CC_SHARED_ASN1_DIR;
        files = {dir + "/s1ap_14_4_0.asn", dir + "/rrc_8_6_0.asn", dir + "/its_container_1_2_1.asn"};
    }
    for (const std::string& path : files) {
        std::string text;
        if (!ReadFile(path, text)) {
            std::printf("%s: not found, skipped\n", path.c_str());
            continue;
        }
        // The large start value means the first round always replaces it.
        double best = 1e30;
        bool parsed = false;
        for (int round = 0; round < ROUNDS; ++round) {
            // A fresh tracker each round, so no state carries over between rounds.
            PegTracker tracker;
            auto start = std::chrono::steady_clock::now();
            std::unique_ptr<Token> root = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker);
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            best = ms < best ? ms : best;
            // This reflects the last round only.
            parsed = root != nullptr;
        }
        // Bytes divided by ms divided by 1000 gives MB/s: 1,000,000 bytes in 10 ms gives 100.
        std::printf("%s: %zu bytes, %s, best of %d: %.2f ms (%.1f MB/s)\n", path.c_str(), text.size(),
                    parsed ? "parsed" : "grammar error", ROUNDS, best, text.size() / best / 1000.0);
    }
    return 0;
}
