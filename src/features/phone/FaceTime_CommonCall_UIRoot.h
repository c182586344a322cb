#pragma once
// The root of the incoming voice call: builds its node binding on the view's root and hands it out.
#include "engine/scene/GameObject.h"
#include "features/phone/FaceTime_CommonCall_UI_GameObjects.h"

namespace client {

class FaceTime_CommonCall_UIRoot {
public:
    explicit FaceTime_CommonCall_UIRoot(engine::GameObject* rootObject);

    FaceTime_CommonCall_UI_GameObjects* GetFaceTime_CommonCall_UI_GameObjects();

private:
    FaceTime_CommonCall_UI_GameObjects mFaceTime_CommonCall_UI_GameObjects;
};

}  // namespace client
