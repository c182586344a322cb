/*
 * Joins the node binding of the new-message list with the list component found on its scroll node.
 * The binding is a member built before the constructor body, which is why the body can already
 * read it.
 */
#include "features/phone/UIIMessage_NewList_UIRoot.h"

#include "core/Hotfix.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

UIIMessage_NewList_UIRoot::UIIMessage_NewList_UIRoot(engine::GameObject* rootObject) : mUIIMessage_NewList_UI_GameObjects(rootObject) {
    // Without the scroll node the list reference stays empty, so users of GetNormalCircleList
    // check for null.
    if (mUIIMessage_NewList_UI_GameObjects.ScrollView_NormalCircleList) normalCircleList = engine::Ref<NormalCircleList>(mUIIMessage_NewList_UI_GameObjects.ScrollView_NormalCircleList->GetComponent<NormalCircleList>());
    HOTFIX_CTOR(UIIMessage_NewList_UIRoot, 0, rootObject);
}

// Points into this object and is valid only while the root lives.
UIIMessage_NewList_UI_GameObjects* UIIMessage_NewList_UIRoot::GetUIIMessage_NewList_UI_GameObjects() {
    HOTFIX_FN(UIIMessage_NewList_UIRoot, GetUIIMessage_NewList_UI_GameObjects, 0);
    return &mUIIMessage_NewList_UI_GameObjects;
}

NormalCircleList* UIIMessage_NewList_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(UIIMessage_NewList_UIRoot, GetNormalCircleList, 0);
    return normalCircleList.get();
}

}  // namespace client
