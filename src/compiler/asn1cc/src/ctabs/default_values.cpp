// DEFAULT values of members as rows of g_<stem>DefaultValues. Each default
// text is checked against its type before it reaches the generated C, so the
// file always compiles and holds exactly the value the module gives.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ctabs/codec_tabs.h"
#include "ctabs/naming.h"
#include "ctabs_log.h"
#include "table_text.h"
#include "table_writers.h"

namespace ctabs {
namespace {

// Turns each member's DEFAULT text into one C initializer row, or refuses the text with
// RET_LIMIT_EXCEEDED. GenerateCCGDefValues walks the common member rows and skips those with no
// default or marked OPTIONAL. It drops the default flag for kinds above kAsnReal and sends the
// rest through AddDefValue, which picks a parser by the type's ASN.1 kind. Each parser checks the
// text and appends the .u and .data fields. The row's number becomes the member's defaultIndex,
// and the first refusal stops the table without adding anything to the output text.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ASCII hex digits in either case.
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

Ret Refuse(const char* function, const char* message)
{
    // Every refusal is logged under the calling step's name and reported as RET_LIMIT_EXCEEDED,
    // whatever the cause.
    CTABS_LOG(RET_LIMIT_EXCEEDED, function, "%s", message);
    return RET_LIMIT_EXCEEDED;
}

// A quoted 'xxx'B or 'xxx'H text: n above 2, quote, body, quote, letter.
bool IsQuotedWithSuffix(const std::string& v, char suffix)
{
    size_t n = v.size();
    // 'AB'H has n 5; ''H has n 3 and an empty body.
    return n > 2 && v[0] == '\'' && v[n - 2] == '\'' && v[n - 1] == suffix;
}

Ret CheckBOStringLen(unsigned long length, const AsnTypeInfo& type)
{
    // With a nonzero unionB the length is an upper bound checked in bytes, so 10 bits count as 2.
    // Otherwise the length must equal lb exactly.
    if (type.unionB != 0) {
        unsigned long bytes = type.asnType == kAsnBString ? (length + 7) / 8 : length;
        if (bytes > type.capacity) {
            return Refuse("CheckBOStringLen", "The string default value's length exceeds the limit");
        }
    } else if (static_cast<int64_t>(length) != type.lb) {
        return Refuse("CheckBOStringLen", "The string default value length is error");
    }
    return RET_OK;
}

Ret AddNullDefValue(const std::string& v, std::string& out)
{
    if (v != "NULL") {
        return Refuse("AddNullDefValue", "The Null default value is error");
    }
    // NULL carries no data, but the row still fills both fields.
    out += ".u = { .iVal = 0 }, .data = NULL";
    return RET_OK;
}

Ret AddBooleanDefValue(const std::string& v, std::string& out)
{
    if (v != "TRUE" && v != "FALSE") {
        return Refuse("AddBooleanDefValue", "The Boolean default value is error");
    }
    out += v == "TRUE" ? ".u = { .iVal = 1 }, .data = NULL" : ".u = { .iVal = 0 }, .data = NULL";
    return RET_OK;
}

Ret AddCStringDefValue(const std::string& v, const AsnTypeInfo& type, std::string& out)
{
    size_t n = v.size();
    if (n < 2 || v[0] != '"' || v[n - 1] != '"') {
        return Refuse("AddCStringDefValue", "The CharString default value is error");
    }
    // The quotes are not counted, so "abc" has length 3. The bytes between the outer quotes go to
    // AddHexEscapes unchanged.
    if (n - 2 > type.capacity) {
        return Refuse("AddCStringDefValue", "The CharString default value's length exceeds the limit");
    }
    out += ".u = { .len = " + std::to_string(n - 2) + " }, .data = \"";
    AddHexEscapes(reinterpret_cast<const uint8_t*>(v.data()) + 1, n - 2, out);
    out += "\"";
    return RET_OK;
}

Ret AddOStringDefValue(const std::string& v, const AsnTypeInfo& type, std::string& out)
{
    size_t n = v.size();
    // Quotes plus H plus whole octet pairs make n odd: 'ABCD'H has n 7 and gives 2 octets.
    if (n % 2 == 0 || !IsQuotedWithSuffix(v, 'H')) {
        return Refuse("AddOStringDefValue", "The OctString default value is error");
    }
    Ret ret = CheckBOStringLen((n - 3) / 2, type);
    if (ret != RET_OK) {
        return ret;
    }
    std::string data;
    // Pairs are read from index 1 up to the closing quote. For n 7 the loop takes indexes 1-2 and
    // 3-4, and each pair is copied as \x plus its two digits.
    for (size_t i = 1; i + 2 < n; i += 2) {
        if (!IsHexDigit(v[i]) || !IsHexDigit(v[i + 1])) {
            return Refuse("AddOStringDefValue", "The OctString default value is error");
        }
        data += "\\x";
        data += v[i];
        data += v[i + 1];
    }
    out += ".u = { .len = " + std::to_string((n - 3) / 2) + " }, .data = \"" + data + "\"";
    return RET_OK;
}

Ret AddBStringDefValue(const std::string& v, const AsnTypeInfo& type, std::string& out)
{
    if (!IsQuotedWithSuffix(v, 'B')) {
        return Refuse("AddBStringDefValue", "The BitString default value is error");
    }
    // Every character between the quotes is one bit: '1010'B has 4.
    size_t bits = v.size() - 3;
    Ret ret = CheckBOStringLen(bits, type);
    if (ret != RET_OK) {
        return ret;
    }
    std::string packed((bits + 7) / 8, '\0');
    for (size_t i = 0; i < bits; i++) {
        char digit = v[1 + i];
        if (digit != '0' && digit != '1') {
            return Refuse("AddBStringDefValue", "The BitString default value is error");
        }
        if (digit == '1') {
            // Bits fill each byte from the most significant end, so '1010'B packs to 0xA0.
            packed[i / 8] = static_cast<char>(packed[i / 8] | (0x80 >> (i % 8)));
        }
    }
    out += ".u = { .len = " + std::to_string(bits) + " }, .data = \"";
    AddHexEscapes(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), out);
    out += "\"";
    return RET_OK;
}

// The item must appear as a whole identifier of the type's item list.
bool HasEnumItem(const char* items, const std::string& v)
{
    if (items == nullptr || v.empty()) {
        return false;
    }
    const std::string list = items;
    // A match must start the list or follow ',', and it must be followed by '('. In
    // "red(0),green(1)", "green" matches and "een" does not.
    for (size_t pos = list.find(v); pos != std::string::npos; pos = list.find(v, pos + 1)) {
        bool starts = pos == 0 || list[pos - 1] == ',';
        bool ends = pos + v.size() < list.size() && list[pos + v.size()] == '(';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

Ret AddEnumeratedDefValue(const std::string& v, const AsnTypeInfo& type, std::string& out)
{
    if (!HasEnumItem(type.nameValueText.str, v)) {
        return Refuse("AddEnumeratedDefValue", "The Enumerated default value is error");
    }
    // The value is written as a constant name: the upper snake case of the C type name, an
    // underscore, then the upper snake case of the item.
    out += ".u = { .iVal = " + StrToUpperSnakeCase(type.cTypeName) + "_" + StrToUpperSnakeCase(v) +
           " }, .data = NULL";
    return RET_OK;
}

// Writes the number in canonical decimal: a text such as 010 written as it
// stands would be read by the C compiler as octal.
Ret AddIntegerDefValue(const std::string& v, std::string& out)
{
    bool negative = !v.empty() && v[0] == '-';
    size_t first = negative ? 1 : 0;
    // A lone "-" or an empty text has no digits and is refused.
    bool digitsOnly = v.size() > first;
    for (size_t i = first; i < v.size(); i++) {
        digitsOnly = digitsOnly && IsDigit(v[i]);
    }
    if (!digitsOnly) {
        return Refuse("AddIntegerDefValue", "The Integer default value is error");
    }
    // errno is cleared so that ERANGE reflects only this conversion.
    errno = 0;
    std::string literal;
    if (negative) {
        long long value = strtoll(v.c_str(), nullptr, 10);
        if (errno == ERANGE) {
            return Refuse("AddIntegerDefValue", "The Integer default value is error");
        }
        // C has no negative literals, and 9223372036854775808 does not fit int64_t, so the minimum
        // is written by its macro name.
        literal = value == INT64_MIN ? "INT64_MIN" : std::to_string(value);
    } else {
        // Beyond the range of unsigned long long, strtoull sets ERANGE and the text is refused.
        unsigned long long value = strtoull(v.c_str(), nullptr, 10);
        if (errno == ERANGE) {
            return Refuse("AddIntegerDefValue", "The Integer default value is error");
        }
        // Above INT64_MAX the bits are kept; the cast keeps the compiler quiet.
        literal = value > static_cast<unsigned long long>(INT64_MAX)
                      ? "(int64_t)" + std::to_string(value) + "ULL"
                      : std::to_string(value);
    }
    out += ".u = { .iVal = " + literal + " }, .data = NULL";
    return RET_OK;
}

}  // namespace

// A plain decimal floating-point literal: optional sign, digits with an
// optional fraction, optional exponent. Anything else strtod would take
// (inf, nan(...), hex floats, blanks) is refused. A digit string with a
// leading zero and no point or exponent gets ".0" so C does not read it as
// an octal integer.
bool RealLiteral(const std::string& v, std::string& literal)
{
    size_t i = 0;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
        i++;
    }
    size_t intStart = i;
    while (i < v.size() && IsDigit(v[i])) {
        i++;
    }
    size_t intDigits = i - intStart;
    size_t fracDigits = 0;
    bool hasPoint = i < v.size() && v[i] == '.';
    if (hasPoint) {
        i++;
        while (i < v.size() && IsDigit(v[i])) {
            i++;
            fracDigits++;
        }
    }
    // A text with no digits on either side of the point, such as "." or "-", is refused; ".5" and
    // "5." are accepted.
    if (intDigits + fracDigits == 0) {
        return false;
    }
    bool hasExponent = i < v.size() && (v[i] == 'e' || v[i] == 'E');
    if (hasExponent) {
        i++;
        if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
            i++;
        }
        size_t expStart = i;
        while (i < v.size() && IsDigit(v[i])) {
            i++;
        }
        // An exponent needs digits: "1e" and "1e+" are refused.
        if (i == expStart) {
            return false;
        }
    }
    if (i != v.size()) {
        return false;
    }
    errno = 0;
    double value = strtod(v.c_str(), nullptr);
    // Overflow to infinity, as with "1e999", is refused; underflow to a small value is accepted as
    // written.
    if (errno == ERANGE && std::isinf(value)) {
        return false;
    }
    literal = v;
    // "007" becomes "007.0" and "-07" becomes "-07.0"; "0" and "10" stay as they are.
    if (!hasPoint && !hasExponent && intDigits > 1 && v[intStart] == '0') {
        literal += ".0";
    }
    return true;
}

namespace {

Ret AddRealDefValue(const std::string& v, CodecTabs& tabs, std::string& out)
{
    std::string literal;
    if (v == "PLUS-INFINITY" || v == "MINUS-INFINITY" || v == "NOT-A-NUMBER") {
        literal = v == "PLUS-INFINITY" ? "INFINITY" : v == "MINUS-INFINITY" ? "-INFINITY" : "NAN";
        // The three ASN.1 special values map to the INFINITY and NAN macros, and usesMath records
        // that the output needs them.
        tabs.usesMath = true;
    } else if (!RealLiteral(v, literal)) {
        return Refuse("AddRealDefValue", "The Real default value is error");
    }
    out += ".u = { .fVal = " + literal + " }, .data = NULL";
    return RET_OK;
}

Ret AddDefValue(CodecTabs& tabs, const std::string& v, const AsnTypeInfo& type, std::string& out)
{
    switch (type.asnType) {
        case kAsnNull:
            return AddNullDefValue(v, out);
        case kAsnCString:
            return AddCStringDefValue(v, type, out);
        case kAsnOString:
            return AddOStringDefValue(v, type, out);
        case kAsnBoolean:
            return AddBooleanDefValue(v, out);
        case kAsnBString:
            return AddBStringDefValue(v, type, out);
        case kAsnEnumerated:
            return AddEnumeratedDefValue(v, type, out);
        case kAsnInteger:
            return AddIntegerDefValue(v, out);
        default:
            // Every kind not listed above, kAsnReal included, is parsed as a real.
            return AddRealDefValue(v, tabs, out);
    }
}

bool TakesPart(const AsnCmMemberInfo& member)
{
    // Members with no default, or marked OPTIONAL, get no row.
    return !member.defaultText.empty() && member.defaultText != "OPTIONAL";
}

}  // namespace

Ret GenerateCCGDefValues(CodecTabs& tabs, std::string& text)
{
    // berMembers is filled only by UpdateAddrs, and only for BER or DER.
    bool berRows = !tabs.berMembers.empty();
    // Constructed and OBJECT IDENTIFIER defaults have no row: such members
    // are coded as OPTIONAL.
    auto dropDefault = [&](size_t i) {
        // The default flag is cleared on the common row and, when it exists, on the BER row at the
        // same index.
        tabs.cmMembers[i].flags = static_cast<uint16_t>(tabs.cmMembers[i].flags & ~kMemberDefault);
        if (berRows) {
            tabs.berMembers[i].flags = static_cast<uint16_t>(tabs.berMembers[i].flags & ~kMemberDefault);
        }
    };
    std::string rows;
    uint64_t next = 0;
    for (size_t i = 0; i < tabs.cmMembers.size(); i++) {
        AsnCmMemberInfo& member = tabs.cmMembers[i];
        if (!TakesPart(member)) {
            continue;
        }
        const AsnTypeInfo& type = tabs.types[member.descIndex];
        if (type.asnType > kAsnReal) {
            dropDefault(i);
            continue;
        }
        rows += "    { ";
        Ret ret = AddDefValue(tabs, member.defaultText, type, rows);
        // A refused text ends generation here: the rows built so far are discarded, and text is
        // unchanged.
        if (ret != RET_OK) {
            return ret;
        }
        // Row numbers count only members that got a row, starting at 0. A number goes to the BER
        // row when BER rows exist, otherwise to the common row.
        rows += " },\n";
        (berRows ? tabs.berMembers[i].defaultIndex : member.defaultIndex) = static_cast<int64_t>(next++);
    }
    // No defaults means no table at all.
    if (next == 0) {
        return RET_OK;
    }
    // Swaps the final ",\n" for "\n}", so "{ a },\n{ b },\n" ends as "{ a },\n{ b }\n}" before it
    // gets its ';'.
    rows.replace(rows.size() - 2, 2, "\n}");
    // Only this file refers to the defaults, so they stay private to it.
    text += "static const AsnDefValType g_" + tabs.stem + "DefaultValues[] = {\n" + rows + ";\n\n";
    return RET_OK;
}

}  // namespace ctabs
