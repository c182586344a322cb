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
    bool bold = false;
    bool wordWrap = false;
    Color textColor{1, 1, 1, 1};

    // The height of the text at that width: its lines (wrapped when wordWrap is on, at half the
    // font size a character) times 1.2 of the font size.
    float CalcHeight(const std::string& text, float width) const;
};

struct GUILabel {
    Rect position;  // on the screen, after the open scroll views' offsets
    std::string text;
    int fontSize = 0;
    bool richText = false;
    Color textColor{1, 1, 1, 1};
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

    // The skin's style of that name ("textarea", "label", "button"; the default style for any other).
    static GUIStyle SkinStyle(const std::string& name);

    // A scroll view showing `viewRect` (content coordinates) through `position` at `scroll`;
    // returns the scroll position, kept within the content. Labels drawn until EndScrollView are
    // moved by the position's corner less the scroll.
    static Vector2 BeginScrollView(const Rect& position, Vector2 scroll, const Rect& viewRect);
    static void EndScrollView();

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
