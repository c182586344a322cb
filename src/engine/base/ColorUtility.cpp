/*
 * Converts between HTML colour text and Color. When reading, a name or a run of hex digits becomes
 * one 32-bit number with red in the top byte and alpha in the lowest, which Color32 turns into
 * floats. Writing goes the other way: Color32 rounds the channels to bytes, and these are written
 * as digit pairs.
 */
#include "engine/base/ColorUtility.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/base/Ascii.h"
#include "engine/base/Color32.h"

namespace engine {

namespace {

struct Named {
    std::string_view name;
    uint32_t rgba;
};

constexpr std::array<Named, 22> kNames{{
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff},  {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},    {"lime", 0x00ff00ff},      {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},     {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff},    {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},    {"green", 0x008000ff},     {"olive", 0x808000ff},
    {"navy", 0x000080ff},      {"teal", 0x008080ff},      {"aqua", 0x00ffffff},
    {"magenta", 0xff00ffff},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Callers test for a negative value to reject the text.
    return -1;
}


Color FromRgba(uint32_t v) {
    return Color32(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                   static_cast<uint8_t>(v))
        .ToColor();
}

std::string Hex(const Color& c, bool alpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    Color32 q = Color32::FromColor(c);
    std::string out;
    for (uint8_t v : {q.r, q.g, q.b, q.a}) {
        // Six digits are out once red, green and blue are written, so this stops just before
        // alpha.
        if (out.size() == 6 && !alpha) break;
        // High digit first: a channel of 0.5 rounds to 128 and is written as "80".
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty()) return false;
    if (html[0] != '#') {
        for (const Named& n : kNames)
            if (ascii::EqualsIgnoreCase(html, n.name)) {
                color = FromRgba(n.rgba);
                return true;
            }
        return false;
    }
    std::string_view digits = html.substr(1);
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Alpha starts at 255 and keeps it when the text has three or six digits.
    uint32_t channels[4] = {0, 0, 0, 255};
    bool shortForm = n <= 4;
    size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        if (shortForm) {
            int d = HexDigit(digits[i]);
            if (d < 0) return false;
            channels[i] = static_cast<uint32_t>(d * 17);  // "#F00": F stands for FF
        } else {
            int hi = HexDigit(digits[2 * i]), lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i] = static_cast<uint32_t>(hi * 16 + lo);
        }
    }
    // The output is written only after all digits have passed, so "#12G" returns false above with
    // the caller's colour untouched.
    color = FromRgba(channels[0] << 24 | channels[1] << 16 | channels[2] << 8 | channels[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) { return Hex(color, false); }

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) { return Hex(color, true); }

}  // namespace engine
