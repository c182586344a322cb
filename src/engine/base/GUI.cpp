#include "engine/base/GUI.h"

#include <algorithm>

namespace engine {

namespace {

struct GuiState {
    std::vector<GUILabel> labels;
    std::vector<GUIButton> buttons;
    std::vector<Vector2> queued;  // for the next pass
    std::vector<Vector2> clicks;  // of the pass under way
};

GuiState& Gui() {
    static GuiState s;
    return s;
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
    Gui().labels.push_back(std::move(label));
}

const std::vector<GUILabel>& GUI::Labels() { return Gui().labels; }

bool GUI::Button(const Rect& position, const std::string& text) {
    GuiState& s = Gui();
    s.buttons.push_back({position, text});
    auto it = std::find_if(s.clicks.begin(), s.clicks.end(), [&](Vector2 p) { return position.Contains(p); });
    if (it == s.clicks.end()) return false;
    s.clicks.erase(it);
    return true;
}

void GUI::QueueClick(Vector2 point) { Gui().queued.push_back(point); }

const std::vector<GUIButton>& GUI::buttons() { return Gui().buttons; }

void GUI::BeginPass() {
    GuiState& s = Gui();
    s.labels.clear();
    s.buttons.clear();
    s.clicks.swap(s.queued);
    s.queued.clear();
}

void GUI::Reset() { Gui() = GuiState{}; }

}  // namespace engine
