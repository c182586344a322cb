#pragma once
// The root of the call record list: its node binding and the recycled list on "ScrollViewContacts".
#include "engine/scene/GameObject.h"
#include "features/phone/FaceTime_RecordList_UI_GameObjects.h"

namespace client {

class NormalCircleList;

class FaceTime_RecordList_UIRoot {
public:
    explicit FaceTime_RecordList_UIRoot(engine::GameObject* rootObject);

    FaceTime_RecordList_UI_GameObjects* GetFaceTime_RecordList_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    FaceTime_RecordList_UI_GameObjects mFaceTime_RecordList_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList;
};

}  // namespace client
