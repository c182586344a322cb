/*
 * Ties the shop view's root object to the parts the view works with. The constructor first binds
 * the named nodes, then looks on those nodes for the two list components and on the root for the
 * resource bar, so the lookups depend on the binding being complete. The getters hand out pointers
 * that this object keeps references to, and a getter gives null when its list was not found.
 */
#include "features/activity/BonusShop_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* ShopListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

BonusShop_UIRoot::BonusShop_UIRoot(engine::GameObject* rootObject) : mBonusShop_UI_GameObjects(rootObject) {
    // Needs mBonusShop_UI_GameObjects already built, which the initializer list ensures. A missing
    // node leaves the list reference empty.
    toggleNormalCircleList = engine::Ref<NormalCircleList>(ShopListOn(mBonusShop_UI_GameObjects.ScrollView));
    exchangeNormalCircleList = engine::Ref<NormalCircleList>(ShopListOn(mBonusShop_UI_GameObjects.ScrollViewPointItems));
    if (mBonusShop_UI_GameObjects.gameObject) mBonusResourceChange = engine::Ref<BonusResourceChange>(mBonusShop_UI_GameObjects.gameObject->GetComponent<BonusResourceChange>());
    HOTFIX_CTOR(BonusShop_UIRoot, 0, rootObject);
}

BonusShop_UI_GameObjects* BonusShop_UIRoot::GetBonusShop_UI_GameObjects() {
    HOTFIX_FN(BonusShop_UIRoot, GetBonusShop_UI_GameObjects, 0);
    return &mBonusShop_UI_GameObjects;
}

NormalCircleList* BonusShop_UIRoot::GetToggleNormalCircleList() {
    HOTFIX_FN(BonusShop_UIRoot, GetToggleNormalCircleList, 0);
    return toggleNormalCircleList.get();
}

NormalCircleList* BonusShop_UIRoot::GetExchangeNormalCircleList() {
    HOTFIX_FN(BonusShop_UIRoot, GetExchangeNormalCircleList, 0);
    return exchangeNormalCircleList.get();
}

void BonusShop_UIRoot::SetBonusResourceChange(uint32_t tokenResType, uint32_t tokenResId, uint32_t bonusResType, uint32_t bonusResId) {
    HOTFIX_VOID(BonusShop_UIRoot, SetBonusResourceChange, 0, tokenResType, tokenResId, bonusResType, bonusResId);
    if (mBonusResourceChange) mBonusResourceChange->Set(tokenResType, tokenResId, bonusResType, bonusResId);
}

}  // namespace client
