#include "engine/GUI.h"

namespace engine {

namespace {

std::vector<GUILabel>& Drawn() {
    static std::vector<GUILabel> labels;
    return labels;
}

}  // namespace

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle* style) {
    GUILabel label;
    label.position = position;
    label.text = text;
    if (style) {
        label.fontSize = style->fontSize;
        label.richText = style->richText;
    }
    Drawn().push_back(std::move(label));
}

const std::vector<GUILabel>& GUI::Labels() { return Drawn(); }

void GUI::BeginPass() { Drawn().clear(); }

void GUI::Reset() { Drawn().clear(); }

}  // namespace engine
