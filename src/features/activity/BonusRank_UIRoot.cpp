/*
 * Binds the nodes of the leaderboard dialog and fetches the list component from the bound scroll
 * node once, at construction. The view borrows both through the getters; the list getter gives
 * null when the node or component was not found.
 */
#include "features/activity/BonusRank_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* BonusRankListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

BonusRank_UIRoot::BonusRank_UIRoot(engine::GameObject* rootObject) : mBonusRank_UI_GameObjects(rootObject) {
    rankNormalCircleList = engine::Ref<NormalCircleList>(BonusRankListOn(mBonusRank_UI_GameObjects.ScrollViewPointItems));
    HOTFIX_CTOR(BonusRank_UIRoot, 0, rootObject);
}

BonusRank_UI_GameObjects* BonusRank_UIRoot::GetBonusRank_UI_GameObjects() {
    HOTFIX_FN(BonusRank_UIRoot, GetBonusRank_UI_GameObjects, 0);
    return &mBonusRank_UI_GameObjects;
}

NormalCircleList* BonusRank_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(BonusRank_UIRoot, GetNormalCircleList, 0);
    return rankNormalCircleList.get();
}

}  // namespace client
