#pragma once
// One image of a dissolving text: the object that shows a character's glyph, the time left for
// that character and the glyph quad it shows.
#include "engine/scene/GameObject.h"

namespace client {

struct TextImage {
    engine::Ref<engine::GameObject> imageObj;
    float timeCounter = 0;
    int processIndex = 0;
    bool isProcessing = false;
};

}  // namespace client
