/*
 * Builds the node binding of the reward tier dialog from its root object, then looks up the list
 * component once on the bound scroll node. Both are handed out as borrowed pointers that belong to
 * this object; the list is null when its node or component is missing.
 */
#include "features/activity/BonusRankReward_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* RewardListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

BonusRankReward_UIRoot::BonusRankReward_UIRoot(engine::GameObject* rootObject) : mBonusRankReward_UI_GameObjects(rootObject) {
    rewardNormalCircleList = engine::Ref<NormalCircleList>(RewardListOn(mBonusRankReward_UI_GameObjects.ScrollViewPointItems));
    HOTFIX_CTOR(BonusRankReward_UIRoot, 0, rootObject);
}

BonusRankReward_UI_GameObjects* BonusRankReward_UIRoot::GetBonusRankReward_UI_GameObjects() {
    HOTFIX_FN(BonusRankReward_UIRoot, GetBonusRankReward_UI_GameObjects, 0);
    return &mBonusRankReward_UI_GameObjects;
}

NormalCircleList* BonusRankReward_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(BonusRankReward_UIRoot, GetNormalCircleList, 0);
    return rewardNormalCircleList.get();
}

}  // namespace client
