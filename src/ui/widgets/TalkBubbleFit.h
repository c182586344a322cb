#pragma once
// The height rule of a speech bubble: the text is laid out in its own rectangle, and when its
// lines need more height (font size × line spacing × lines) than the text rectangle had at
// set-up, the background grows by the missing height divided by its pivot y (the part of the
// growth that lies above the pivot); otherwise it takes back its set-up height. A pivot y of 0
// grows by the missing height. The width and the place of the background never change.
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
}

namespace client {

class TalkBubbleFit {
public:
    // The height the content's lines take in the text's rectangle; 0 without a text component.
    static float NeededTextHeight(engine::GameObject* text, const std::string& content);
    // Nothing for a missing background or a background without a rectangle; originalPos is not used.
    static void SetTextBgRectSizeStatic(engine::GameObject* bg, engine::GameObject* text, const std::string& content,
                                        float originalTextHeight, engine::Rect originalRect, engine::Vector3 originalPos);
};

}  // namespace client
