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

std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    ForEachCharacter(s, [&](std::string_view, char32_t cp) { out.push_back(cp); });
    return out;
}

}  // namespace engine::utf8
