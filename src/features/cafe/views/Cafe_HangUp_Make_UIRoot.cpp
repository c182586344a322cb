/*
 * Builds the node binding for the cooking view and takes the ingredient list component from its
 * ScrollView node.
 */
#include "features/cafe/views/Cafe_HangUp_Make_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

NormalCircleList* MakeListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

Cafe_HangUp_Make_UIRoot::Cafe_HangUp_Make_UIRoot(engine::GameObject* rootObject) : mCafe_HangUp_Make_UI_GameObjects(rootObject) {
    // The binding is initialized first, so ScrollView is already resolved here. A missing node or
    // component leaves the list empty, which callers must check.
    itemNormalCircleList = engine::Ref<NormalCircleList>(MakeListOn(mCafe_HangUp_Make_UI_GameObjects.ScrollView));
    HOTFIX_CTOR(Cafe_HangUp_Make_UIRoot, 0, rootObject);
}

Cafe_HangUp_Make_UI_GameObjects* Cafe_HangUp_Make_UIRoot::GetCafe_HangUp_Make_UI_GameObjects() {
    HOTFIX_FN(Cafe_HangUp_Make_UIRoot, GetCafe_HangUp_Make_UI_GameObjects, 0);
    return &mCafe_HangUp_Make_UI_GameObjects;
}

}  // namespace client
