#pragma once
// The root of the idle-business production view: builds its node binding and picks up its list; the view reads the fields.
#include "engine/scene/GameObject.h"
#include "features/cafe/views/Cafe_HangUp_Make_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class Cafe_HangUp_Make_UIRoot {
public:
    explicit Cafe_HangUp_Make_UIRoot(engine::GameObject* rootObject);

    Cafe_HangUp_Make_UI_GameObjects* GetCafe_HangUp_Make_UI_GameObjects();

    Cafe_HangUp_Make_UI_GameObjects mCafe_HangUp_Make_UI_GameObjects;
    engine::Ref<NormalCircleList> itemNormalCircleList;
};

}  // namespace client
