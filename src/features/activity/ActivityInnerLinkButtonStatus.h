#pragma once
// The two-state picture of a link button: one sprite while what it links to is offered, another
// while it is not.
#include <memory>

#include "engine/rendering/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace client {

class ActivityInnerLinkButtonStatus : public engine::Behaviour {
public:
    ActivityInnerLinkButtonStatus();
    // "ActivityInnerLinkButtonStatus": trueSprite, falseSprite.
    static void RegisterComponent();
    // Only with both sprites set and an image on the object; otherwise nothing changes.
    void SetStatus(bool status);

    std::shared_ptr<engine::Sprite> trueSprite;
    std::shared_ptr<engine::Sprite> falseSprite;
    engine::Ref<engine::Image> image;

protected:
    void OnEnable() override;
};

}  // namespace client
