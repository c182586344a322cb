#pragma once
// Rich-text colour templates and hexadecimal colour texts (RRGGBBAA).
#include <string>
#include <string_view>

#include "engine/base/Color32.h"

namespace client {

class ColorUtil {
public:
    static constexpr std::string_view NONE = "{0}";
    static constexpr std::string_view FORMAT = "<color=#{0}>{1}</color>";
    static constexpr std::string_view BLACK = "<color=#000000ff>{0}</color>";
    static constexpr std::string_view BLUE = "<color=#0000ffff>{0}</color>";
    static constexpr std::string_view BROWN = "<color=#a52a2aff>{0}</color>";
    static constexpr std::string_view CYAN = "<color=#00ffffff>{0}</color>";
    static constexpr std::string_view GREEN = "<color=#008000ff>{0}</color>";
    static constexpr std::string_view GRAY = "<color=#808080ff>{0}</color>";
    static constexpr std::string_view MAGENTA = "<color=#ff00ffff>{0}</color>";
    static constexpr std::string_view ORANGE = "<color=#ffa500ff>{0}</color>";
    static constexpr std::string_view PURPLE = "<color=#800080ff>{0}</color>";
    static constexpr std::string_view RED = "<color=#ff0000ff>{0}</color>";
    static constexpr std::string_view TEAL = "<color=#008080ff>{0}</color>";
    static constexpr std::string_view YELLOW = "<color=#ffff00ff>{0}</color>";

    static std::string RichText(const std::string& color, const std::string& content);
    // Text that is not a 32-bit hexadecimal number gives opaque white, logged.
    static engine::Color32 HexToColor(const std::string& hex);
    // Shorter than 8 characters: padded with "f" (a six-digit colour becomes opaque).
    static std::string HexColorFormat(const std::string& hex);
};

}  // namespace client
