#pragma once
// The root of the bonus shop view: builds its node binding, picks up its tab and exchange lists and the resource bar on the root.
#include "engine/scene/GameObject.h"
#include "features/activity/BonusResourceChange.h"
#include "features/activity/BonusShop_UI_GameObjects.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

class BonusShop_UIRoot {
public:
    explicit BonusShop_UIRoot(engine::GameObject* rootObject);

    BonusShop_UI_GameObjects* GetBonusShop_UI_GameObjects();
    NormalCircleList* GetToggleNormalCircleList();
    NormalCircleList* GetExchangeNormalCircleList();
    // Hands the four values to the bar component on the root, when it has one.
    void SetBonusResourceChange(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId);

private:
    BonusShop_UI_GameObjects mBonusShop_UI_GameObjects;
    engine::Ref<NormalCircleList> toggleNormalCircleList;
    engine::Ref<NormalCircleList> exchangeNormalCircleList;
    engine::Ref<BonusResourceChange> mBonusResourceChange;
};

}  // namespace client
