/*
 * Builds colour tags for rich text and converts hexadecimal colour texts to Color32; a six-digit
 * text has to pass through HexColorFormat before HexToColor.
 */
#include "ui/tween/ColorUtil.h"

#include <cstdint>

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

std::string ColorUtil::RichText(const std::string& color, const std::string& content) {
    HOTFIX_STATIC_FN(ColorUtil, RichText, 0, color, content);
    return "<color=#" + color + ">" + content + "</color>";
}

engine::Color32 ColorUtil::HexToColor(const std::string& hex) {
    HOTFIX_STATIC_FN(ColorUtil, HexToColor, 0, hex);
    uint64_t value = 0;
    // At most eight digits keep the number within 32 bits. Fewer are accepted and fill the low
    // end: "ff8000" is read as 0x00ff8000, giving 0, 255, 128, 0, while the padded "ff8000ff"
    // gives 255, 128, 0, 255.
    bool ok = !hex.empty() && hex.size() <= 8;
    for (char ch : hex) {
        if (!ok) break;
        int digit = -1;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0) ok = false;
        else value = value * 16 + static_cast<uint64_t>(digit);
    }
    if (!ok) {
        Log::LogError("ColorUtil:HexToColor failed, not a hexadecimal colour: " + hex);
        return {255, 255, 255, 255};
    }
    const auto v = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

// The digits are not checked here, and a text of eight or more characters comes back unchanged.
std::string ColorUtil::HexColorFormat(const std::string& hex) {
    HOTFIX_STATIC_FN(ColorUtil, HexColorFormat, 0, hex);
    std::string out = hex;
    while (out.size() < 8) out += 'f';
    return out;
}

}  // namespace client
