#pragma once
// The three looks of a button that can be unlocked, selected or locked; SetButtonStatus puts one
// of them on the object's image.
#include <cstdint>
#include <memory>

#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"

namespace client {

class ThreeStatusNormalButton : public engine::Behaviour {
public:
    enum class EnumThreeStatusType : int32_t { None = -1, UnLock = 0, Select = 1, Lock = 2 };

    ThreeStatusNormalButton();
    // Makes the type known to templates ("ThreeStatusNormalButton", the three sprites).
    static void RegisterComponent();

    // Nothing without the object, the component or an image, or for a status outside the three.
    static void SetButtonStatus(engine::GameObject* obj, EnumThreeStatusType status);

    std::shared_ptr<engine::Sprite> Sprite_UnLock;
    std::shared_ptr<engine::Sprite> Sprite_Select;
    std::shared_ptr<engine::Sprite> Sprite_Lock;
};

}  // namespace client
