#pragma once
// The vertical text control. Stand-in (docs/stand-ins.md): it draws as a plain text, and
// TextGenerator gives the engine's layout of a text for its rectangle as four vertices per placed
// glyph (line feeds place none) followed by the closing quad, which is what the dissolving text
// reads. The column layout comes with the control's own work.
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/Text.h"
#include "engine/UIVertex.h"

namespace client {

class VerticalText : public engine::Text {
public:
    VerticalText();
    // Makes the type known to templates ("VerticalText", the text's fields).
    static void RegisterComponent();

    // A new list: four vertices per placed glyph of `text`, then the closing quad.
    std::vector<engine::UIVertex> TextGenerator(const std::string& text);
};

}  // namespace client
