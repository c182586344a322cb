#pragma once
// The root of the idle-business amount view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/cafe/views/Cafe_HangUp_Amount_UI_GameObjects.h"

namespace client {

class Cafe_HangUp_Amount_UIRoot {
public:
    explicit Cafe_HangUp_Amount_UIRoot(engine::GameObject* rootObject);

    Cafe_HangUp_Amount_UI_GameObjects* GetCafe_HangUp_Amount_UI_GameObjects();

    Cafe_HangUp_Amount_UI_GameObjects mCafe_HangUp_Amount_UI_GameObjects;
};

}  // namespace client
