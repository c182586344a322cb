#pragma once
// The root of the phone's home screen: builds its node binding on the view's root and hands it out.
#include "engine/scene/GameObject.h"
#include "features/phone/PhoneSystem_UI_GameObjects.h"

namespace client {

class PhoneSystem_UIRoot {
public:
    explicit PhoneSystem_UIRoot(engine::GameObject* rootObject);

    PhoneSystem_UI_GameObjects* GetPhoneSystem_UI_GameObjects();

private:
    PhoneSystem_UI_GameObjects mPhoneSystem_UI_GameObjects;
};

}  // namespace client
