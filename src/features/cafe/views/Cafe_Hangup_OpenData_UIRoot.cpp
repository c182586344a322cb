/*
 * Builds the node binding and then takes the list component from its scroll view node, so the view
 * finds both after construction.
 */
#include "features/cafe/views/Cafe_Hangup_OpenData_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

namespace {

// Gives null when the node was not found or carries no such list; the view tests for this before
// each use.
NormalCircleList* OpenDataListOn(const engine::Ref<engine::GameObject>& node) {
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

Cafe_Hangup_OpenData_UIRoot::Cafe_Hangup_OpenData_UIRoot(engine::GameObject* rootObject) : mCafe_Hangup_OpenData_UI_GameObjects(rootObject) {
    // Relies on the initializer list having already filled the binding's ScrollView.
    itemsNormalCircleList = engine::Ref<NormalCircleList>(OpenDataListOn(mCafe_Hangup_OpenData_UI_GameObjects.ScrollView));
    HOTFIX_CTOR(Cafe_Hangup_OpenData_UIRoot, 0, rootObject);
}

Cafe_Hangup_OpenData_UI_GameObjects* Cafe_Hangup_OpenData_UIRoot::GetCafe_Hangup_OpenData_UI_GameObjects() {
    HOTFIX_FN(Cafe_Hangup_OpenData_UIRoot, GetCafe_Hangup_OpenData_UI_GameObjects, 0);
    return &mCafe_Hangup_OpenData_UI_GameObjects;
}

}  // namespace client
