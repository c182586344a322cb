#pragma once
// Colours written in HTML notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal digits
// of either case; a missing alpha is opaque) or one of the standard colour names.
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class ColorUtility {
public:
    // True when `html` is a colour; then `color` receives it. Otherwise `color` is left as it was.
    static bool TryParseHtmlString(std::string_view html, Color& color);
    // "RRGGBB" and "RRGGBBAA": upper-case hexadecimal without "#", each channel clamped to 0..1
    // and rounded to the nearest of 0..255.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
