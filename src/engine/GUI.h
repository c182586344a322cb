#pragma once
// The immediate-mode overlay: behaviours draw in `OnGUI`, once per frame, and nothing is kept
// between frames. Headless, a drawn label is only recorded; `Labels` gives what the last
// overlay pass drew, in drawing order, so tests and the console can read the overlay.
#include <string>
#include <vector>

#include "engine/Math.h"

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

class GUI {
public:
    // A label at `position` (pixels from the top-left corner of the screen).
    static void Label(const Rect& position, const std::string& text, const GUIStyle* style = nullptr);
    // The labels of the last overlay pass (of the pass under way, while it runs).
    static const std::vector<GUILabel>& Labels();

    // Engine internals: a pass begins with an empty overlay; Reset forgets everything.
    static void BeginPass();
    static void Reset();
};

}  // namespace engine
