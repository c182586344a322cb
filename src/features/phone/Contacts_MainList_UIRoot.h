#pragma once
// The root of the contacts list: its node binding and the recycled list on "ScrollViewContacts".
#include "engine/scene/GameObject.h"
#include "features/phone/Contacts_MainList_UI_GameObjects.h"

namespace client {

class NormalCircleList;

class Contacts_MainList_UIRoot {
public:
    explicit Contacts_MainList_UIRoot(engine::GameObject* rootObject);

    Contacts_MainList_UI_GameObjects* GetContacts_MainList_UI_GameObjects();
    NormalCircleList* GetNormalCircleList();

private:
    Contacts_MainList_UI_GameObjects mContacts_MainList_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList;
};

}  // namespace client
