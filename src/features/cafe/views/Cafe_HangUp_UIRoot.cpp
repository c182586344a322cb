/*
 * Builds the node binding for the main view and takes the list components for the menu and the cap
 * board from its two scroll nodes.
 */
#include "features/cafe/views/Cafe_HangUp_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* HangUpListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

Cafe_HangUp_UIRoot::Cafe_HangUp_UIRoot(engine::GameObject* rootObject) : mCafe_HangUp_UI_GameObjects(rootObject) {
    // Both lookups need the binding, which the initializer list has already built. Either list
    // stays empty if its node or component is missing.
    mMenuNormalCircleList = engine::Ref<NormalCircleList>(HangUpListOn(mCafe_HangUp_UI_GameObjects.MenuScrollView));
    mCapBoardNormalCircleList = engine::Ref<NormalCircleList>(HangUpListOn(mCafe_HangUp_UI_GameObjects.CapBoardScrollView));
    HOTFIX_CTOR(Cafe_HangUp_UIRoot, 0, rootObject);
}

Cafe_HangUp_UI_GameObjects* Cafe_HangUp_UIRoot::GetCafe_HangUp_UI_GameObjects() {
    HOTFIX_FN(Cafe_HangUp_UIRoot, GetCafe_HangUp_UI_GameObjects, 0);
    return &mCafe_HangUp_UI_GameObjects;
}

}  // namespace client
