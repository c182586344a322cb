#pragma once
// The root of the message record list: its node binding and the recycled list on "ScrollViewContacts".
#include "engine/scene/GameObject.h"
#include "features/phone/IMessage_RecordList_UI_GameObjects.h"

namespace client {

class NormalCircleList;

class IMessage_RecordList_UIRoot {
public:
    explicit IMessage_RecordList_UIRoot(engine::GameObject* rootObject);

    IMessage_RecordList_UI_GameObjects* GetIMessage_RecordList_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    IMessage_RecordList_UI_GameObjects mIMessage_RecordList_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList;
};

}  // namespace client
