#pragma once
// The immediate-mode overlay: behaviours draw in `OnGUI`, once per frame, and nothing is kept
// between frames but which text field has the keyboard. Headless, a drawn label, button or text
// field is only recorded; `Labels`, `buttons` and `textFields` give what the last overlay pass
// drew, in drawing order, so tests and the console can read the overlay. A click queued with
// QueueClick lands on the controls of the next pass. Positions are pixels from the top-left
// corner of the screen.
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

struct GUITextField {
    Rect position;
    std::string text;  // as the field gives it back in that pass
    bool focused = false;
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

    // A one-line text field showing `text`; gives back the text as edited in this pass. A click
    // inside it gives it the keyboard (the n-th field drawn in a pass is the same field from pass
    // to pass); a click elsewhere, return or escape takes the keyboard away. While it has the
    // keyboard, the text typed in the frame (Input::inputString, which the frame driver hands
    // to the pass, as the canvas input field reads it) edits it: characters are added at the end, a backspace takes the last one off.
    static std::string TextField(const Rect& position, const std::string& text);
    // The text fields of the last overlay pass (of the pass under way, while it runs), in order.
    static const std::vector<GUITextField>& textFields();

    // Engine internals: a pass begins with an empty overlay, the clicks queued for it and the
    // frame's typed text; Reset forgets everything.
    static void BeginPass(const std::string& typed);
    static void Reset();
};

}  // namespace engine
