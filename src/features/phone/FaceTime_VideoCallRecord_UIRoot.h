#pragma once
// The root of the video call: builds its node binding on the view's root and hands it out.
#include "engine/scene/GameObject.h"
#include "features/phone/FaceTime_VideoCallRecord_UI_GameObjects.h"

namespace client {

class FaceTime_VideoCallRecord_UIRoot {
public:
    explicit FaceTime_VideoCallRecord_UIRoot(engine::GameObject* rootObject);

    FaceTime_VideoCallRecord_UI_GameObjects* GetFaceTime_VideoCallRecord_UI_GameObjects();

private:
    FaceTime_VideoCallRecord_UI_GameObjects mFaceTime_VideoCallRecord_UI_GameObjects;
};

}  // namespace client
