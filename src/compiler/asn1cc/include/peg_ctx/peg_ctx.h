// PegCtx: the read position of the PEG engine in one source text. It is
// three words and is copied at every node, so backtracking is just dropping
// a copy.
#ifndef ASN1CC_PEG_CTX_PEG_CTX_H
#define ASN1CC_PEG_CTX_PEG_CTX_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Results of the consuming operations.
enum PegCtxResult : int {
    PEG_CTX_OK = 0,
    PEG_CTX_REFUSED = 1,         // MoveTo: target behind pos or past the end
    PEG_CTX_NO_MATCH = 2,
    PEG_CTX_UNTERMINATED = 3,    // block comment without "*/"
    PEG_CTX_NOT_AT_END = 4,
};

class PegCtx {
public:
    // The text is not owned; it must outlive the cursor and every Token made
    // from it, and must not change meanwhile.
    explicit PegCtx(std::string& text) : text_(&text) {}

    int MoveTo(unsigned long target);
    void ConsumeWhiteSpace();
    int ConsumeMatched(const char* literal);
    int ConsumeMatchedChar(std::function<bool(char)> test);
    bool MatchAt(const char* literal, unsigned long at) const;
    unsigned long FindUntil(const char* literal, unsigned long limit) const;
    int ConsumeComments();
    void ConsumeWhiteSpaceAndComments();
    int ConsumeQuoterWithChar(char quote);
    int TestEnd() const;
    // Turns skipping off for this cursor and every copy made from it.
    void DoNotSkipWhiteSpace() { skip_ = false; }

    uint64_t Pos() const { return pos_; }
    bool Skip() const { return skip_; }
    const std::string& Text() const { return *text_; }

    // Line (from 1) and column of a byte position, as messages report it:
    // columns count from 0 on the first line and from 1 after a line feed.
    // Counting stops at the first NUL byte.
    static void LineColumn(const std::string& text, uint64_t position, size_t& line,
                           size_t& column);

private:
    std::string* text_;
    uint64_t pos_ = 0;
    bool skip_ = true;
};

#endif
