/*
 * Binds the record list's nodes and looks up the scrolling list once, at construction, so that the
 * view gets both through plain getters.
 */
#include "features/phone/FaceTime_RecordList_UIRoot.h"

#include "core/Hotfix.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

NormalCircleList* RecordListOn(const engine::Ref<engine::GameObject>& node) { return node ? node->GetComponent<NormalCircleList>() : nullptr; }

}  // namespace

FaceTime_RecordList_UIRoot::FaceTime_RecordList_UIRoot(engine::GameObject* rootObject) : mFaceTime_RecordList_UI_GameObjects(rootObject) {
    // The binding is a member built before this body runs, so its node can be read here.
    normalCircleList = engine::Ref<NormalCircleList>(RecordListOn(mFaceTime_RecordList_UI_GameObjects.ScrollViewContacts));
    HOTFIX_CTOR(FaceTime_RecordList_UIRoot, 0, rootObject);
}

FaceTime_RecordList_UI_GameObjects* FaceTime_RecordList_UIRoot::GetFaceTime_RecordList_UI_GameObjects() {
    HOTFIX_FN(FaceTime_RecordList_UIRoot, GetFaceTime_RecordList_UI_GameObjects, 0);
    return &mFaceTime_RecordList_UI_GameObjects;
}

// Null when the node or its list component was not found; RegisterEvent tests for that.
NormalCircleList* FaceTime_RecordList_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(FaceTime_RecordList_UIRoot, GetNormalCircleList, 0);
    return normalCircleList.get();
}

}  // namespace client
