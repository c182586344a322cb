#pragma once
// The root of the bonus rank view: builds its node binding and picks up its rank list.
#include "engine/scene/GameObject.h"
#include "features/activity/BonusRank_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class BonusRank_UIRoot {
public:
    explicit BonusRank_UIRoot(engine::GameObject* rootObject);

    BonusRank_UI_GameObjects* GetBonusRank_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    BonusRank_UI_GameObjects mBonusRank_UI_GameObjects;
    engine::Ref<NormalCircleList> rankNormalCircleList;
};

}  // namespace client
