/*
 * Converts ASN.1 identifiers into the C spellings used in the generated files (PascalCase,
 * UPPER_SNAKE_CASE, camelCase and snake_case), and writes two shared text pieces: hex escapes and
 * the file header. StrToPascalCase and StrToUpperSnakeCase first turn each "::" scope separator
 * into a dash, so it acts as a word break just like '-' and '_'. StrToCamelCase gets this through
 * StrToPascalCase. StrToSnakeCase does not. Only ASCII letters change case; every other character
 * passes through unchanged.
 */
#include "ctabs/naming.h"

#include <ctime>

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsSeparator(char c) { return c == '-' || c == '_'; }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Inline types are named Outer::inner; the scope separator is a word break.
std::string ScopeToDash(std::string text)
{
    // The search resumes at pos + 1 because the replaced text is one character shorter. For
    // example, "a::::b" becomes "a-::b" and then "a--b".
    for (size_t pos = text.find("::"); pos != std::string::npos; pos = text.find("::", pos + 1)) {
        text.replace(pos, 2, "-");
    }
    return text;
}

}  // namespace

std::string StrToPascalCase(std::string text)
{
    text = ScopeToDash(std::move(text));
    std::string out;
    out.reserve(text.size());
    bool wordStart = true;
    unsigned capsInRow = 0;
    // Example: "my-HTTP-id" gives "MyHttpId". Each separator starts a new word, and the capitals
    // after the first H are lowered.
    for (char c : text) {
        if (IsSeparator(c)) {
            wordStart = true;
            capsInRow = 0;
            continue;
        }
        if (IsUpper(c)) {
            // A run of capitals (an acronym) keeps only its first one.
            out += (wordStart || capsInRow == 0) ? c : ToLower(c);
            capsInRow++;
        } else {
            out += wordStart ? ToUpper(c) : ToLower(c);
            capsInRow = 0;
        }
        wordStart = false;
    }
    return out;
}

std::string StrToUpperSnakeCase(std::string text)
{
    text = ScopeToDash(std::move(text));
    std::string out;
    out.reserve(text.size() + 8);
    bool prevUpper = false;
    for (char c : text) {
        // canBreak keeps the output from starting with an underscore and from doubling one.
        bool canBreak = !out.empty() && out.back() != '_';
        if (IsSeparator(c)) {
            if (canBreak) {
                out += '_';
            }
        } else if (IsUpper(c)) {
            // An underscore goes in only where a run of capitals starts. For example, "myHTTPId"
            // gives "MY_HTTPID".
            if (canBreak && !prevUpper) {
                out += '_';
            }
            out += c;
        } else {
            out += ToUpper(c);
        }
        prevUpper = IsUpper(c);
    }
    return out;
}

std::string StrToCamelCase(const std::string& text)
{
    std::string out = StrToPascalCase(text);
    if (!out.empty()) {
        // Setting bit 0x20 lowers an ASCII capital. For example, "my-field" becomes "MyField" and
        // then "myField".
        out[0] = static_cast<char>(out[0] | 0x20);
    }
    return out;
}

std::string StrToSnakeCase(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        // An underscore goes in only where a capital follows a non-capital. For example, "fooBAR"
        // gives "foo_bar".
        if (IsUpper(c) && i > 0 && !IsUpper(text[i - 1])) {
            out += '_';
        }
        out += ToLower(c);
    }
    return out;
}

void AddHexEscapes(const uint8_t* bytes, size_t count, std::string& out)
{
    // Each byte becomes four characters, "\x" plus two lowercase hex digits, so four bytes per
    // input byte are reserved up front.
    static const char kDigits[] = "0123456789abcdef";
    out.reserve(out.size() + count * 4);
    for (size_t i = 0; i < count; i++) {
        out += "\\x";
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0F];
    }
}

void AddFileHeader(std::string& out)
{
    char date[32] = "";
    time_t now = time(nullptr);
    struct tm local;
    // If localtime_r fails, date stays empty and the header's Create line is written with no date.
    if (localtime_r(&now, &local) != nullptr) {
        strftime(date, sizeof(date), "%Y-%m-%d", &local);
    }
    out += "/*\n * Description: codec descriptors & interfaces\n * Author: Anonymous\n * Create: ";
    out += date;
    out += "\n */\n\n";
}
