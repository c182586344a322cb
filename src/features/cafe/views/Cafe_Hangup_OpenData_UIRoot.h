#pragma once
// The root of the idle-business opening data view: builds its node binding and picks up its list ("Scroll View"); the view reads the fields.
#include "engine/scene/GameObject.h"
#include "features/cafe/views/Cafe_Hangup_OpenData_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class Cafe_Hangup_OpenData_UIRoot {
public:
    explicit Cafe_Hangup_OpenData_UIRoot(engine::GameObject* rootObject);

    Cafe_Hangup_OpenData_UI_GameObjects* GetCafe_Hangup_OpenData_UI_GameObjects();

    Cafe_Hangup_OpenData_UI_GameObjects mCafe_Hangup_OpenData_UI_GameObjects;
    engine::Ref<NormalCircleList> itemsNormalCircleList;
};

}  // namespace client
