/*
 * Binds the nodes below the root object and looks up the list component once, at construction, so
 * that the getters only hand out stored pointers.
 */
#include "features/phone/IMessage_RecordList_UIRoot.h"

#include "core/Hotfix.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

NormalCircleList* IMessageRecordListOn(const engine::Ref<engine::GameObject>& node) { return node ? node->GetComponent<NormalCircleList>() : nullptr; }

}  // namespace

IMessage_RecordList_UIRoot::IMessage_RecordList_UIRoot(engine::GameObject* rootObject) : mIMessage_RecordList_UI_GameObjects(rootObject) {
    // The binding member is built before this body runs, so its scroll node can be read here. A
    // missing node or component gives a null list, which callers of GetNormalCircleList must check
    // for.
    normalCircleList = engine::Ref<NormalCircleList>(IMessageRecordListOn(mIMessage_RecordList_UI_GameObjects.ScrollViewContacts));
    HOTFIX_CTOR(IMessage_RecordList_UIRoot, 0, rootObject);
}

IMessage_RecordList_UI_GameObjects* IMessage_RecordList_UIRoot::GetIMessage_RecordList_UI_GameObjects() {
    HOTFIX_FN(IMessage_RecordList_UIRoot, GetIMessage_RecordList_UI_GameObjects, 0);
    return &mIMessage_RecordList_UI_GameObjects;
}

NormalCircleList* IMessage_RecordList_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(IMessage_RecordList_UIRoot, GetNormalCircleList, 0);
    return normalCircleList.get();
}

}  // namespace client
