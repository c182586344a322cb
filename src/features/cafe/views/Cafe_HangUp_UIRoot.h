#pragma once
// The root of the idle-business main view: builds its node binding and picks up its menu and cap-board lists; the view reads the fields.
#include "engine/scene/GameObject.h"
#include "features/cafe/views/Cafe_HangUp_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class Cafe_HangUp_UIRoot {
public:
    explicit Cafe_HangUp_UIRoot(engine::GameObject* rootObject);

    Cafe_HangUp_UI_GameObjects* GetCafe_HangUp_UI_GameObjects();

    Cafe_HangUp_UI_GameObjects mCafe_HangUp_UI_GameObjects;
    engine::Ref<NormalCircleList> mMenuNormalCircleList;
    engine::Ref<NormalCircleList> mCapBoardNormalCircleList;
};

}  // namespace client
