#pragma once
// The root of the new-message list: its node binding and the recycled list on "ScrollView_NormalCircleList".
#include "engine/scene/GameObject.h"
#include "features/phone/UIIMessage_NewList_UI_GameObjects.h"

namespace client {

class NormalCircleList;

class UIIMessage_NewList_UIRoot {
public:
    explicit UIIMessage_NewList_UIRoot(engine::GameObject* rootObject);

    UIIMessage_NewList_UI_GameObjects* GetUIIMessage_NewList_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    UIIMessage_NewList_UI_GameObjects mUIIMessage_NewList_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList;
};

}  // namespace client
