#pragma once
// The immediate-mode overlay: behaviours draw in `OnGUI`, once per frame, and nothing is kept
// between frames. Headless, a drawn label or button is only recorded; `Labels` and `buttons`
// give what the last overlay pass drew, in drawing order, so tests and the console can read the
// overlay. A click queued with QueueClick lands on the buttons of the next pass. Positions are
// pixels from the top-left corner of the screen.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// How overlay text is written.
struct GUIStyle {
    int fontSize = 0;  // 0: the default size
    bool richText = false;
};

struct GUILabel {
    Rect position;
    std::string text;
    int fontSize = 0;
    bool richText = false;
};

struct GUIButton {
    Rect position;
    std::string text;
};

class GUI {
public:
    // A label at `position`.
    static void Label(const Rect& position, const std::string& text, const GUIStyle* style = nullptr);
    // The labels of the last overlay pass (of the pass under way, while it runs).
    static const std::vector<GUILabel>& Labels();

    // A button; true in the pass whose click lands inside it (each click presses one button).
    static bool Button(const Rect& position, const std::string& text);
    // A click for the next pass.
    static void QueueClick(Vector2 point);
    // The buttons of the last overlay pass (of the pass under way, while it runs), in order.
    static const std::vector<GUIButton>& buttons();

    // Engine internals: a pass begins with an empty overlay and the clicks queued for it; Reset
    // forgets everything.
    static void BeginPass();
    static void Reset();
};

}  // namespace engine
