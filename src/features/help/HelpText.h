#pragma once
// One styled text of the help popup: the localized text and the style read from its row.
#include <cstdint>
#include <string>

namespace client {

class HelpText {
public:
    HelpText();

    std::string text;
    int32_t fontSize = 0;     // 0 or less: the template's
    int32_t lineSpacing = 0;  // 0 or less: the template's
    std::string gradientTopColor;
    std::string gradientBtmColor;
    std::string outlineColor;
};

}  // namespace client
