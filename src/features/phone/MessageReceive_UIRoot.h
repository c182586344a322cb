#pragma once
// The root of the incoming message banner: builds its node binding on the view's root and hands it out.
#include "engine/scene/GameObject.h"
#include "features/phone/MessageReceive_UI_GameObjects.h"

namespace client {

class MessageReceive_UIRoot {
public:
    explicit MessageReceive_UIRoot(engine::GameObject* rootObject);

    MessageReceive_UI_GameObjects* GetMessageReceive_UI_GameObjects();

private:
    MessageReceive_UI_GameObjects mMessageReceive_UI_GameObjects;
};

}  // namespace client
