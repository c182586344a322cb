#pragma once
// The root of the bonus rank reward view: builds its node binding and picks up its reward list.
#include "engine/scene/GameObject.h"
#include "features/activity/BonusRankReward_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class BonusRankReward_UIRoot {
public:
    explicit BonusRankReward_UIRoot(engine::GameObject* rootObject);

    BonusRankReward_UI_GameObjects* GetBonusRankReward_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    BonusRankReward_UI_GameObjects mBonusRankReward_UI_GameObjects;
    engine::Ref<NormalCircleList> rewardNormalCircleList;
};

}  // namespace client
