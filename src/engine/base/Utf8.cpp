#include "engine/base/Utf8.h"

namespace engine::utf8 {

size_t Next(std::string_view s, size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(s[at]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    const size_t extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    if (extra == 0 || s.size() - at <= extra) return 0;
    char32_t cp = extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    codePoint = cp;
    return extra + 1;
}

namespace {

// A character a log line shows as it is: not a control character, a line break or a tab aside.
bool ShownInLog(char32_t cp) { return (cp >= 0x20 || cp == '\n' || cp == '\r' || cp == '\t') && cp != 0x7F; }

}  // namespace

std::string Printable(std::string_view s) {
    // Most lines are plain text: they are copied whole.
    size_t at = 0;
    while (at < s.size()) {
        char32_t cp = 0;
        const size_t length = Next(s, at, cp);
        if (length == 0 || !ShownInLog(cp)) break;
        at += length;
    }
    if (at == s.size()) return std::string(s);
    std::string out(s.substr(0, at));
    out.reserve(s.size() + 16);
    static constexpr char kHex[] = "0123456789ABCDEF";
    while (at < s.size()) {
        char32_t cp = 0;
        size_t length = Next(s, at, cp);
        if (length == 0 || !ShownInLog(cp)) {
            const auto byte = static_cast<unsigned char>(s[at]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            length = 1;
        } else {
            out.append(s, at, length);
        }
        at += length;
    }
    return out;
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    ForEachCharacter(s, [&](std::string_view, char32_t cp) { out.push_back(cp); });
    return out;
}

}  // namespace engine::utf8
