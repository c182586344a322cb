#pragma once
// Cuts a long text into pages of whole lines, as a given text control would lay it out.
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace client {

class TextGeneratorPopulate {
public:
    // Pages of lineCount lines; below 1, as many lines as the control shows (one fewer when its
    // last character produced does not sit on its last line).
    static std::vector<std::string> Calc(engine::Text* uiText, const std::string& content, int lineCount);
};

}  // namespace client
