#include "script/LuaStringHelper.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 code points; each maximal malformed subpart gives one replacement character.
std::u32string CodePoints(std::string_view in) {
    std::u32string out;
    size_t i = 0;
    while (i < in.size()) {
        auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out += static_cast<char32_t>(b);
            ++i;
            continue;
        }
        size_t len = 0;
        char32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < len && i + k < in.size(); ++k) {
            auto c = static_cast<unsigned char>(in[i + k]);
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        out += k == len ? cp : kReplacement;
        i += k;
    }
    return out;
}

}  // namespace

HOTFIX_EXPOSE(LuaStringHelper, StringUnicodeLength, StringToCharArray);

int32_t LuaStringHelper::StringUnicodeLength(const std::string& str) {
    return static_cast<int32_t>(StringToCharArray(str).size());
}

std::vector<char16_t> LuaStringHelper::StringToCharArray(const std::string& str) {
    std::vector<char16_t> units;
    for (char32_t cp : CodePoints(str)) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}
