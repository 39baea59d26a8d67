// Hex text <-> bytes for test data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> FromHex(const std::string &hex)
{
    std::vector<uint8_t> out;
    // Characters are read two at a time. A trailing odd character is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        if (hex[i] == ' ') {
            // A space moves reading on by one character, so the digits that follow still pair up.
            i--;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

inline std::string ToHex(const uint8_t *p, size_t n)
{
    // Uppercase digits, two per byte: 0xA5 gives "A5", which matches the vectors' spelling.
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}
