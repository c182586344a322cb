#pragma once
// Sizes a speech bubble to its text: the text is laid out with the label's own settings for its
// rectangle, the needed height is font size × line spacing × line count, and a text that needs
// more than the laid-out text height grows the bubble by the difference over its pivot y (the
// bubble grows away from its pivot). A shorter text gives the laid-out height back; the width
// and the bubble's position never change.
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace client {

class TalkBubbleFit {
public:
    // `originalTextHeight` and `originalRect` are the label's height and the bubble's rectangle as
    // laid out; `originalPos` is taken for the callers' symmetry and not used.
    static void SetTextBgRectSizeStatic(engine::GameObject* bgObj, engine::GameObject* textObj, const std::string& content,
                                        float originalTextHeight, engine::Rect originalRect, engine::Vector3 originalPos);
    // The height the label needs for the content: font size × line spacing × line count; 0
    // without a label.
    static float NeededHeight(engine::GameObject* textObj, const std::string& content);
};

}  // namespace client
