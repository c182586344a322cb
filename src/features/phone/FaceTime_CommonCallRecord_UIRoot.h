#pragma once
// The root of the voice call: builds its node binding on the view's root and hands it out.
#include "engine/scene/GameObject.h"
#include "features/phone/FaceTime_CommonCallRecord_UI_GameObjects.h"

namespace client {

class FaceTime_CommonCallRecord_UIRoot {
public:
    explicit FaceTime_CommonCallRecord_UIRoot(engine::GameObject* rootObject);

    FaceTime_CommonCallRecord_UI_GameObjects* GetFaceTime_CommonCallRecord_UI_GameObjects();

private:
    FaceTime_CommonCallRecord_UI_GameObjects mFaceTime_CommonCallRecord_UI_GameObjects;
};

}  // namespace client
