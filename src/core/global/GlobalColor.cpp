// Global: colours from text, and colouring labels.
#include <cctype>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/ColorUtility.h"
#include "engine/base/Debug.h"
#include "engine/ui/Text.h"

namespace client {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bottom colour of an attribute's label gradient; none for an attribute without one.
const char* AttributeBottomColor(uint32_t attribute) {
    if (attribute >= 9 && attribute <= 12) return "D7D7D7FF";
    if (attribute >= 13 && attribute <= 20) return "D3F3FFFF";
    if (attribute >= 21 && attribute <= 24) return "F5FF84FF";
    if (attribute >= 109 && attribute <= 112) return "D7D7D7FF";
    if (attribute >= 113 && attribute <= 120) return "BACECDFF";
    return nullptr;
}

}  // namespace

engine::Color Global::FormatColor(const std::string& str) {
    HOTFIX_STATIC_FN(Global, FormatColor, 0, str);
    if (str.size() != 8) return engine::Color::white();
    float channels[4];
    for (size_t i = 0; i < 4; ++i) {
        int high = HexDigit(str[i * 2]);
        int low = HexDigit(str[i * 2 + 1]);
        if (high < 0 || low < 0) {
            Log::LogError("=== Global:FormatColor error, \"" + str + "\" is not a hexadecimal colour!");
            return engine::Color::white();
        }
        channels[i] = static_cast<float>(high * 16 + low) * (1.0f / 255.0f);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color32 Global::ToColor(const std::string& colorStr) {
    HOTFIX_STATIC_FN(Global, ToColor, 0, colorStr);
    uint32_t value = 0;
    bool valid = !colorStr.empty() && colorStr.size() <= 8;
    for (size_t i = 0; valid && i < colorStr.size(); ++i) {
        int digit = HexDigit(colorStr[i]);
        if (digit < 0) valid = false;
        value = (value << 4) | static_cast<uint32_t>(digit < 0 ? 0 : digit);
    }
    if (!valid) {
        Log::LogError("=== Global:ToColor error, \"" + colorStr + "\" is not a hexadecimal colour!");
        return {255, 255, 255, 255};
    }
    return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value)};
}

engine::Color Global::FormatColorFast(const std::string& str) {
    HOTFIX_STATIC_FN(Global, FormatColorFast, 0, str);
    engine::Color color = engine::Color::clear();
    if (!engine::ColorUtility::TryParseHtmlString(str, color)) {
        engine::Debug::LogError("error color string format: " + str);
        return engine::Color::clear();
    }
    return color;
}

void Global::SetTextColor(engine::GameObject* obj, const std::string& color) {
    HOTFIX_STATIC_VOID(Global, SetTextColor, 0, obj, color);
    if (!engine::IsAlive(obj)) {
        Log::LogError("@@@SetTextColor param obj is NULL!!!");
        return;
    }
    engine::Text* text = obj->GetComponent<engine::Text>();
    if (!text) {
        Log::LogError("@@@" + obj->name() + " is not text!!!");
        return;
    }
    if (sOutlineColorHook.Installed() && sOutlineColorHook(obj, ToColor(color).ToColor())) return;
    text->SetText(SetTextColor(text->text(), color));
}

std::string Global::SetTextColor(const std::string& content, const std::string& color) {
    HOTFIX_STATIC_FN(Global, SetTextColor, 1, content, color);
    return "<color=#" + color + ">" + content + "</color>";
}

void Global::SetTextColor(engine::GameObject* obj, uint32_t star, uint32_t attribute) {
    HOTFIX_STATIC_VOID(Global, SetTextColor, 2, obj, star, attribute);
    if (!engine::IsAlive(obj) || !obj->GetComponent<engine::Text>()) return;
    const char* bottom = AttributeBottomColor(attribute);
    if (!bottom) return;
    sGradientHook(obj, ToColor("FFFFFFFF"), ToColor(bottom));
}

}  // namespace client
