// Shared helpers of the syntax model: grammar rule ids, token text access and
// the logging macro for call sites whose logged function name is fixed.
#ifndef SYNTAX_SYNTAX_COMMON_H
#define SYNTAX_SYNTAX_COMMON_H

#include <cstddef>
#include <string>

#include "common/logger.h"
#include "common/ret.h"
#include "peg_ctx/asn_rules.h"
#include "peg_ctx/peg_node.h"

// Logs under an explicit function name (the name the record must show).
#define SYN_LOG(ret, fn, ...) Logger::Log((ret), __FILE__, __LINE__, (fn), __VA_ARGS__)

// Whether a token was made by the rule with this id.
inline bool IsRule(const Token& t, uint32_t id) { return t.rule && static_cast<uint32_t>(t.rule->id) == id; }
inline const char* RuleName(const Token& t) { return t.rule ? t.rule->name : "unknown"; }

// The source text a token covers.
inline std::string TokText(const Token& t) { return t.Text(); }

// The same without the blanks a token may end with (those skipped before an
// optional part that turned out absent), for messages that quote source.
inline std::string TokTextTrimmed(const Token& t)
{
    std::string text = t.Text();
    return text.substr(0, text.find_last_not_of(" \t\r\n\f\v") + 1);
}

// Skips white space and comments ("--" to the next "--" or line end, and
// "/* */", which does not nest) from pos on, stopping at end; returns the
// position of the next real byte (end when there is none).
size_t SkipBlanks(const char* text, size_t pos, size_t end);

// Bounds a recursion that input can make endless, such as values or types
// that refer to each other in a cycle. Logs 9 once the limit is reached.
class DepthGuard {
public:
    static constexpr unsigned int LIMIT = 256;

    explicit DepthGuard(unsigned int& counter) : counter_(counter) { ++counter_; }
    ~DepthGuard() { --counter_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

    // True (after logging) when this level is beyond the limit.
    bool Exceeded() const
    {
        if (counter_ <= LIMIT) {
            return false;
        }
        Logger::Log(RET_LIMIT_EXCEEDED, __FILE__, __LINE__, "DepthGuard", "Recursion depth exceeds the limit %u.",
                    LIMIT);
        return true;
    }

private:
    unsigned int& counter_;
};

#endif
