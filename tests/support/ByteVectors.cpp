/*
 * Turns hex text into bytes and back, builds the small wire pieces that expected data is made of,
 * and registers test cases at run time. Comparisons go through one spelling: NormalHex parses a
 * text and prints it again as ToHex does.
 */
#include "support/ByteVectors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <ostream>
#include <utility>

namespace testsupport {

// Digits are paired across separators, and a last odd one is dropped: "1 23" gives the single byte
// 12.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    int nibbles = 0;
    uint8_t value = 0;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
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

std::string ToHex(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    // Room for a space, two digits and the closing zero.
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i == 0 ? "%02X" : " %02X", bytes[i]);
        out += buf;
    }
    return out;
}

std::string NormalHex(std::string_view hex) { return ToHex(FromHex(hex)); }

Bytes Varint(uint64_t value) {
    Bytes out;
    while (value >= 0x80) {
        // The cast keeps the low eight bits; bit 7, overwritten here by the continuation mark,
        // goes out with the next byte.
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
    return out;
}

// Widened before the shift so that a large field number keeps its top bits. Key(1, 2) is 0A.
Bytes Key(uint32_t field, uint32_t wireType) { return Varint((static_cast<uint64_t>(field) << 3) | wireType); }

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

namespace {

class RegisteredCase : public ::testing::Test {
public:
    explicit RegisteredCase(const std::function<void()>* body) : mBody(body) {}
    void TestBody() override { (*mBody)(); }

private:
    const std::function<void()>* mBody;
};

}  // namespace

void RegisterCase(const std::string& suite, const std::string& name, const char* file, int line,
                  std::function<void()> body) {
    // Registered tests live as long as the program; so do their bodies.
    static std::deque<std::function<void()>> bodies;
    // A deque leaves its elements in place when it grows, so the pointers held by earlier tests
    // stay valid.
    const auto* kept = &bodies.emplace_back(std::move(body));
    ::testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, file, line,
                            [kept]() -> ::testing::Test* { return new RegisteredCase(kept); });
}

}  // namespace testsupport
