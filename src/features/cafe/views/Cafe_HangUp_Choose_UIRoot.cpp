/*
 * Builds the node binding of the choice view and picks the dish list component out of it.
 */
#include "features/cafe/views/Cafe_HangUp_Choose_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* ChooseListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

// The binding is built in the initializer list, so ScrollView is already resolved here. Without
// that node or its component normalCircleList stays empty, and the view tests it before use.
Cafe_HangUp_Choose_UIRoot::Cafe_HangUp_Choose_UIRoot(engine::GameObject* rootObject) : mCafe_HangUp_Choose_UI_GameObjects(rootObject) {
    normalCircleList = engine::Ref<NormalCircleList>(ChooseListOn(mCafe_HangUp_Choose_UI_GameObjects.ScrollView));
    HOTFIX_CTOR(Cafe_HangUp_Choose_UIRoot, 0, rootObject);
}

Cafe_HangUp_Choose_UI_GameObjects* Cafe_HangUp_Choose_UIRoot::GetCafe_HangUp_Choose_UI_GameObjects() {
    HOTFIX_FN(Cafe_HangUp_Choose_UIRoot, GetCafe_HangUp_Choose_UI_GameObjects, 0);
    return &mCafe_HangUp_Choose_UI_GameObjects;
}

}  // namespace client
