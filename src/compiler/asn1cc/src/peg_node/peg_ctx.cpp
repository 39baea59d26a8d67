// The PEG input cursor: whitespace and comment skipping, literal, character
// and quoted-run matchers. Everything is byte-wise; nothing allocates.
#include "peg_ctx/peg_ctx.h"

#include <cstring>

namespace {

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Single bytes only: 0xC2 0xA0 (UTF-8 no-break space) is not whitespace as a
// pair, so 0xC2 stops the skipping.
bool IsWhiteSpace(unsigned char c)
{
    return c == 0x09 || c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x20 ||
           c == 0x85 || c == 0xA0;
}

constexpr unsigned long NOT_FOUND = static_cast<unsigned long>(-1);

}  // namespace

int PegCtx::MoveTo(unsigned long target)
{
    if (target < pos_ || target > text_->size()) {
        return PEG_CTX_REFUSED;
    }
    pos_ = target;
    return PEG_CTX_OK;
}

void PegCtx::ConsumeWhiteSpace()
{
    const std::string& text = *text_;
    while (pos_ < text.size() && IsWhiteSpace(static_cast<unsigned char>(text[pos_]))) {
        ++pos_;
    }
}

int PegCtx::ConsumeMatched(const char* literal)
{
    const std::string& text = *text_;
    size_t length = std::strlen(literal);
    if (text.size() - pos_ < length || text.compare(pos_, length, literal, length) != 0) {
        return PEG_CTX_NO_MATCH;
    }
    pos_ += length;
    // A keyword-like literal must not be the start of a longer word: a
    // letter, digit or a hyphen that continues a hyphenated name holds it
    // back; "--" (a comment) does not.
    if (pos_ == text.size() || !IsAsciiLetter(static_cast<unsigned char>(literal[0]))) {
        return PEG_CTX_OK;
    }
    unsigned char next = static_cast<unsigned char>(text[pos_]);
    if (IsAsciiLetter(next) || IsAsciiDigit(next)) {
        return PEG_CTX_NO_MATCH;
    }
    if (next == '-') {
        bool commentFollows = pos_ + 1 < text.size() && text[pos_ + 1] == '-';
        return commentFollows ? PEG_CTX_OK : PEG_CTX_NO_MATCH;
    }
    return PEG_CTX_OK;
}

int PegCtx::ConsumeMatchedChar(std::function<bool(char)> test)
{
    if (pos_ >= text_->size() || !test((*text_)[pos_])) {
        return PEG_CTX_NO_MATCH;
    }
    ++pos_;
    return PEG_CTX_OK;
}

bool PegCtx::MatchAt(const char* literal, unsigned long at) const
{
    size_t length = std::strlen(literal);
    if (length == 0) {
        return true;
    }
    const std::string& text = *text_;
    return at <= text.size() && text.size() - at >= length &&
           text.compare(at, length, literal, length) == 0;
}

unsigned long PegCtx::FindUntil(const char* literal, unsigned long limit) const
{
    if (pos_ > limit) {
        return NOT_FOUND;
    }
    if (*literal == '\0') {
        return pos_ < text_->size() ? pos_ : NOT_FOUND;
    }
    for (unsigned long p = pos_; p <= limit && p < text_->size(); ++p) {
        if (MatchAt(literal, p)) {
            return p;
        }
    }
    return NOT_FOUND;
}

int PegCtx::ConsumeComments()
{
    const std::string& text = *text_;
    if (MatchAt("--", pos_)) {
        pos_ += 2;
        size_t lineFeed = text.find('\n', pos_);
        // The last line may lack its line feed: the comment then still ends
        // at a closing "--" on it, else at the end of the text.
        unsigned long lineEnd = lineFeed == std::string::npos ? text.size() : lineFeed;
        unsigned long close = FindUntil("--", lineEnd);
        if (close != NOT_FOUND) {
            pos_ = close + 2;
        } else {
            pos_ = lineFeed == std::string::npos ? text.size() : lineFeed + 1;
        }
        return PEG_CTX_OK;
    }
    if (MatchAt("/*", pos_)) {
        pos_ += 2;
        size_t close = text.find("*/", pos_);
        if (close == std::string::npos) {
            pos_ = text.size();
            return PEG_CTX_UNTERMINATED;
        }
        pos_ = close + 2;
        return PEG_CTX_OK;
    }
    return PEG_CTX_NO_MATCH;
}

void PegCtx::ConsumeWhiteSpaceAndComments()
{
    if (!skip_) {
        return;
    }
    do {
        ConsumeWhiteSpace();
    } while (ConsumeComments() == PEG_CTX_OK);
}

int PegCtx::ConsumeQuoterWithChar(char quote)
{
    const std::string& text = *text_;
    if (pos_ >= text.size() || text[pos_] != quote) {
        return PEG_CTX_NO_MATCH;
    }
    size_t close = text.find(quote, pos_ + 1);
    if (close == std::string::npos) {
        return PEG_CTX_NO_MATCH;
    }
    pos_ = close + 1;
    return PEG_CTX_OK;
}

int PegCtx::TestEnd() const
{
    return pos_ == text_->size() ? PEG_CTX_OK : PEG_CTX_NOT_AT_END;
}

void PegCtx::LineColumn(const std::string& text, uint64_t position, size_t& line, size_t& column)
{
    line = 1;
    uint64_t lastLineFeed = 0;
    bool sawLineFeed = false;
    uint64_t limit = position < text.size() ? position : text.size();
    for (uint64_t i = 0; i < limit; ++i) {
        if (text[i] == '\0') {
            break;
        }
        if (text[i] == '\n') {
            ++line;
            lastLineFeed = i;
            sawLineFeed = true;
        }
    }
    column = sawLineFeed ? position - lastLineFeed : position;
}
