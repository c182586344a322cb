#pragma once
// The background of a reward box in its three states: 0 cannot be received, 1 can be received,
// 2 already received.
#include <cstdint>
#include <memory>

#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace client {

class RewardBoxBgStatus : public engine::Behaviour {
public:
    RewardBoxBgStatus();
    static void RegisterComponent();

    // Other values, or a missing sprite or image, change nothing.
    void SetStatus(int32_t value);

    std::shared_ptr<engine::Sprite> canReceiveSprite;
    std::shared_ptr<engine::Sprite> alreadyReceiveSprite;
    std::shared_ptr<engine::Sprite> cannotReceiveSprite;
    engine::Ref<engine::Image> image;

protected:
    void OnEnable() override;
};

}  // namespace client
