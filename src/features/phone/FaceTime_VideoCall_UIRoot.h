#pragma once
// The root of the incoming video call: builds its node binding on the view's root and hands it out.
#include "engine/scene/GameObject.h"
#include "features/phone/FaceTime_VideoCall_UI_GameObjects.h"

namespace client {

class FaceTime_VideoCall_UIRoot {
public:
    explicit FaceTime_VideoCall_UIRoot(engine::GameObject* rootObject);

    FaceTime_VideoCall_UI_GameObjects* GetFaceTime_VideoCall_UI_GameObjects();

private:
    FaceTime_VideoCall_UI_GameObjects mFaceTime_VideoCall_UI_GameObjects;
};

}  // namespace client
