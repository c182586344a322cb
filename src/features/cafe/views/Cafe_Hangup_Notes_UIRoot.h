#pragma once
// The root of the idle-business notes view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/cafe/views/Cafe_Hangup_Notes_UI_GameObjects.h"

namespace client {

class Cafe_Hangup_Notes_UIRoot {
public:
    explicit Cafe_Hangup_Notes_UIRoot(engine::GameObject* rootObject);

    Cafe_Hangup_Notes_UI_GameObjects* GetCafe_Hangup_Notes_UI_GameObjects();

    Cafe_Hangup_Notes_UI_GameObjects mCafe_Hangup_Notes_UI_GameObjects;
};

}  // namespace client
