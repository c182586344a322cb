/*
 * Records what an overlay pass draws and settles clicks and typed text against it, all in one
 * process-wide state. BeginPass has to come before the drawing calls: it empties the lists, takes
 * over the queued clicks and stores the typed text. Button and TextField then use up clicks in
 * drawing order, so of two overlapping controls the one drawn first gets the click. Open scroll
 * views move labels only; buttons and fields are recorded and hit-tested at the position given.
 */
#include "engine/base/GUI.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

struct GuiState {
    std::vector<GUILabel> labels;
    std::vector<GUIButton> buttons;
    std::vector<Vector2> queued;  // for the next pass
    std::vector<Vector2> clicks;  // of the pass under way
    std::vector<Vector2> offsets;  // of the open scroll views
    std::vector<GUITextField> fields;
    bool clickedThisPass = false;  // the pass began with a click
    std::string typed;             // the frame's typed text
    int focusedField = -1;         // kept between passes
};

GuiState& Gui() {
    static GuiState s;
    return s;
}

}  // namespace

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle* style) {
    GUILabel label;
    label.position = position;
    // Nested views add up: with open offsets of 5 and -20, a label at x 10 is recorded at x -5.
    for (const Vector2& o : Gui().offsets) {
        label.position.x += o.x;
        label.position.y += o.y;
    }
    label.text = text;
    if (style) {
        label.fontSize = style->fontSize;
        label.richText = style->richText;
        label.textColor = style->textColor;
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

std::string GUI::TextField(const Rect& position, const std::string& text) {
    GuiState& s = Gui();
    // The index is the number of fields already drawn in this pass, so drawing one more or one
    // fewer ahead of this field moves the keyboard to a neighbour.
    const int index = static_cast<int>(s.fields.size());
    auto it = std::find_if(s.clicks.begin(), s.clicks.end(), [&](Vector2 p) { return position.Contains(p); });
    if (it != s.clicks.end()) {
        s.clicks.erase(it);
        s.focusedField = index;
    } else if (s.focusedField == index && s.clickedThisPass) {
        // Clicks used up by earlier controls count here too, which is why the flag is taken at the
        // start of the pass and not from what is left in the list.
        s.focusedField = -1;
    }
    std::string edited = text;
    if (s.focusedField == index && !s.typed.empty()) {
        // Split into whole characters, so that a backspace removes all the bytes of a multi-byte
        // one.
        std::vector<std::string> chars;
        utf8::ForEachCharacter(text, [&](std::string_view bytes, char32_t) { chars.emplace_back(bytes); });
        bool ended = false;
        utf8::ForEachCharacter(s.typed, [&](std::string_view bytes, char32_t c) {
            if (ended) return;
            // Whatever was typed after the first of these is dropped: "ab", return, "c" adds only
            // "ab".
            if (c == U'\n' || c == U'\r' || c == U'\x1b')
                ended = true;
            else if (c == U'\b' && !chars.empty())
                chars.pop_back();
            else if (c >= 0x20)
                chars.emplace_back(bytes);
        });
        edited.clear();
        for (const std::string& c : chars) edited += c;
        if (ended) s.focusedField = -1;
    }
    s.fields.push_back({position, edited, s.focusedField == index});
    return edited;
}

const std::vector<GUITextField>& GUI::textFields() { return Gui().fields; }

float GUIStyle::CalcHeight(const std::string& text, float width) const {
    const float size = static_cast<float>(fontSize > 0 ? fontSize : 14);
    // At the default size, a width of 70 holds 70 / 7 = 10 characters. The minimum of 1 matters
    // because 0 stands for no wrapping.
    const size_t perLine = wordWrap ? std::max<size_t>(1, static_cast<size_t>(width / (size * 0.5f))) : 0;
    size_t lines = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        size_t length = (end == std::string::npos ? text.size() : end) - start;
        // Rounds up: a length of 25 at 10 a line takes 3 lines, and an empty line still takes one.
        lines += perLine ? std::max<size_t>(1, (length + perLine - 1) / perLine) : 1;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return static_cast<float>(lines) * size * 1.2f;
}

GUIStyle GUI::SkinStyle(const std::string& name) {
    GUIStyle style;
    if (name == "textarea") style.wordWrap = true;
    return style;
}

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect) {
    const float maxX = std::max(0.0f, viewRect.width - position.width);
    const float maxY = std::max(0.0f, viewRect.height - position.height);
    scroll.x = std::clamp(scroll.x, 0.0f, maxX);
    scroll.y = std::clamp(scroll.y, 0.0f, maxY);
    // A view at x 100 scrolled by 30 has the offset 70, so content at x 30 lands on its left edge.
    Gui().offsets.push_back({position.x - scroll.x, position.y - scroll.y});
    return scroll;
}

void GUI::EndScrollView() {
    if (!Gui().offsets.empty()) Gui().offsets.pop_back();
}

void GUI::QueueClick(Vector2 point) { Gui().queued.push_back(point); }

const std::vector<GUIButton>& GUI::buttons() { return Gui().buttons; }

void GUI::BeginPass(const std::string& typed) {
    GuiState& s = Gui();
    s.labels.clear();
    s.buttons.clear();
    // After the swap, queued holds the clicks that no control took in the previous pass; clearing
    // it discards them, so a click lives for one pass.
    s.clicks.swap(s.queued);
    s.queued.clear();
    s.offsets.clear();
    s.fields.clear();
    s.clickedThisPass = !s.clicks.empty();
    s.typed = typed;
}

void GUI::Reset() { Gui() = GuiState{}; }

}  // namespace engine
