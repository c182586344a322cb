#pragma once
// The root of the idle-business result view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/cafe/views/Cafe_HangUp_Finish_UI_GameObjects.h"

namespace client {

class Cafe_HangUp_Finish_UIRoot {
public:
    explicit Cafe_HangUp_Finish_UIRoot(engine::GameObject* rootObject);

    Cafe_HangUp_Finish_UI_GameObjects* GetCafe_HangUp_Finish_UI_GameObjects();

    Cafe_HangUp_Finish_UI_GameObjects mCafe_HangUp_Finish_UI_GameObjects;
};

}  // namespace client
