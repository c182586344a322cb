/*
 * Turns hex text into bytes and bytes into hex text, so that tests can state and compare buffers
 * as readable dumps, and names parameterised cases.
 */
#pragma once
// Byte vectors written the way protocol dumps are read: "08 AC 02".

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace protocoltest {

inline std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> out;
    int nibbles = 0;
    uint8_t value = 0;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        // Anything that is not a hex digit is skipped without ending a half-read byte, so "0 8"
        // gives 08. A lone last digit is dropped.
        if (v < 0) continue;
        value = static_cast<uint8_t>((value << 4) | v);
        if (++nibbles == 2) {
            out.push_back(value);
            nibbles = 0;
            value = 0;
        }
    }
    return out;
}

inline std::string ToHex(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Exactly enough for a space, two digits and the terminator.
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i == 0 ? "%02X" : " %02X", bytes[i]);
        out += buf;
    }
    return out;
}

}  // namespace protocoltest

namespace protocoltest {

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const P& param) const {
        // GoogleTest needs these names to be unique within a suite and made of ASCII letters,
        // digits and underscores.
        return param.param.name;
    }
};

}  // namespace protocoltest
