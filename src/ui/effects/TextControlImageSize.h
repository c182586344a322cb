#pragma once
// Keeps a label's background image as wide as the text's preferred width plus paddings, placed
// from the parent's left or right edge, whenever the text's string changes. Only the image's
// horizontal size and position change.
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace client {

class TextControlImageSize : public engine::Behaviour {
public:
    TextControlImageSize();

    void AdjustImage();
    static void RegisterComponent();

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    bool isAnchoredLeft = false;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    std::string lastText;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace client
