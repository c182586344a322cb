#pragma once
// The root of the contact page: its node binding and the recycled lists of the threads and the calls.
#include "engine/scene/GameObject.h"
#include "features/phone/Contacts_IndividualInfo_UI_GameObjects.h"

namespace client {

class NormalCircleList;

class Contacts_IndividualInfo_UIRoot {
public:
    explicit Contacts_IndividualInfo_UIRoot(engine::GameObject* rootObject);

    Contacts_IndividualInfo_UI_GameObjects* GetContacts_IndividualInfo_UI_GameObjects();
    NormalCircleList* GetMessageNormalCircleList();
    NormalCircleList* GetConversationNormalCircleList();

private:
    Contacts_IndividualInfo_UI_GameObjects mContacts_IndividualInfo_UI_GameObjects;
    engine::Ref<NormalCircleList> messageNormalCircleList;
    engine::Ref<NormalCircleList> conversationNormalCircleList;
};

}  // namespace client
