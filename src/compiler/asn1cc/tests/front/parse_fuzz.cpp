// Mutation fuzzing of the file-level parse: random edits of ASN.1 texts
// must never crash, hang or leave the depth tracker unbalanced, and a
// successful parse must span the whole text.
// Usage: asn1cc_front_parse_fuzz [iterations] [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "peg_ctx/asn_rules.h"

namespace {

// Small built-in seeds, so the run does not depend on the shared folder.
const char* const BUILTIN_SEEDS[] = {
    "M DEFINITIONS AUTOMATIC TAGS ::= BEGIN\nIMPORTS A FROM B;\n"
    "T ::= SEQUENCE { a INTEGER (0..7, ...), b [1] IMPLICIT OCTET STRING (SIZE (1..4)) OPTIONAL, ... }\n"
    "v T ::= { a 1, b 'FF'H }\nC ::= CHOICE { x BOOLEAN, y SEQUENCE OF T }\nEND\n",
    "N DEFINITIONS ::= BEGIN\nCLS ::= CLASS { &id INTEGER UNIQUE, &Type } WITH SYNTAX { ID &id TYPE &Type }\n"
    "obj CLS ::= { ID 1 TYPE BOOLEAN }\nSet CLS ::= { obj | { ID 2 TYPE NULL }, ... }\n"
    "F ::= SEQUENCE { id CLS.&id ({Set}), val CLS.&Type ({Set}{@id}) }\n"
    "P { X } ::= SEQUENCE { p X }\nQ ::= P { INTEGER }\nEND\n",
};

// Pieces spliced in by Mutate: openers and closers of brackets, comments and strings that
// unbalance the text, plus keywords and separators.
const char* const FRAGMENTS[] = {
    "{", "}", "(", ")", "[[", "]]", "--", "/*", "*/", "\"", "'", "...", "..", "::=", ",", "|",
    "SEQUENCE ", "OF ", "SIZE ", "INTEGER ", "CHOICE ", "END", "BEGIN", "\n", " ", "&", "@", "-",
};

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// Applies 1 to 8 random edits in a row to a copy of the seed. Each edit picks a position in [0,
// size], so the position may equal the text length.
std::string Mutate(const std::string& seed, std::mt19937_64& rng)
{
    std::string text = seed;
    int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // An empty text always uses position 0.
        size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
        switch (rng() % 5) {
            case 0:   // flip a byte
                if (!text.empty()) {
                    // The modulo keeps a position equal to the size inside the string.
                    text[at % text.size()] = static_cast<char>(rng() & 0xFF);
                }
                break;
            case 1:   // delete a run
                // std::string::erase clamps the count to the end of the string, so a run past the
                // end just removes the tail.
                text.erase(at, rng() % 16);
                break;
            case 2:   // insert a grammar fragment
                text.insert(at, FRAGMENTS[rng() % (sizeof(FRAGMENTS) / sizeof(FRAGMENTS[0]))]);
                break;
            case 3: {  // duplicate a run (deepens nesting)
                size_t length = rng() % 64;
                // substr clamps the length, and at the very end it yields an empty run.
                std::string run = text.substr(at, length);
                text.insert(at, run);
                break;
            }
            default:  // truncate
                // A position equal to the size leaves the text unchanged.
                text.resize(at);
                break;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    // Defaults: 1000 iterations and seed 12345. The seed is printed on failure so the run can be
    // repeated.
    long iterations = argc > 1 ? std::atol(argv[1]) : 1000;
    uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 12345;
    // The built-in seeds are always present, so the modulo on seeds.size() never divides by zero.
    std::vector<std::string> seeds(std::begin(BUILTIN_SEEDS), std::end(BUILTIN_SEEDS));
#ifdef ASN1CC_SHARED_ASN1_DIR
    // Shared files are added only when the folder macro is defined and a file can be read. Missing
    // files are skipped without a message.
    for (const char* name : {"x683.asn", "parameterization.asn", "complex.asn", "named_numbers.asn"}) {
        std::string text;
        if (ReadFile(std::string(ASN1CC_SHARED_ASN1_DIR) + "/" + name, text)) {
            seeds.push_back(text);
        }
    }
#endif
    // One generator drives both the seed choice and every edit, so the same seed replays the same
    // inputs.
    std::mt19937_64 rng(seed);
    long parsed = 0;
    // Parses log the depth message to stdout; keep the run's own output short.
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations; ++i) {
        std::string text = Mutate(seeds[rng() % seeds.size()], rng);
        // A fresh tracker per input, so its depth and furthest position belong to this parse
        // alone.
        PegTracker tracker;
        std::unique_ptr<Token> root = g_asnPegRules[RULE_AsnFile].Parse(PegCtx(text), g_asnPegRules, &tracker);
        // The three checks: depth must return to zero, the furthest position must not pass the end
        // of the text, and a successful parse must end exactly at the text size.
        if (tracker.depth != 0 || tracker.furthest > text.size() || (root && root->end != text.size())) {
            std::fprintf(stderr, "iteration %ld (seed %llu): inconsistent parse result\n", i,
                         static_cast<unsigned long long>(seed));
            return 1;
        }
        // The bool adds 1 for each parse that succeeded.
        parsed += root != nullptr;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Inputs per second is iterations divided by the elapsed wall time.
    std::fprintf(stderr, "%ld inputs (%ld parsed whole) in %.2f s, %.0f per second\n", iterations, parsed,
                 seconds, iterations / seconds);
    (void)quiet;
    return 0;
}
