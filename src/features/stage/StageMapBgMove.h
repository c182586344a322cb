#pragma once
// Two components of the chapter map layouts: the page dots' press timings on the view's root, and
// the parallax of a chapter map's background, which follows the map's scroll at a slower rate and
// never leaves its parent.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace client {

class StageMap_InputParam : public engine::Behaviour {
public:
    StageMap_InputParam();
    static void RegisterComponent();
    float GetTriggerTimes();
    float GetTriggerButtonDownTimes();

    // A finger sliding onto a dot, and one pressed on it, jump after these many seconds.
    float triggerTimes = 0.3f;
    float triggerButtonDownTimes = 0.2f;
};

class StageMapBgMove : public engine::Behaviour {
public:
    StageMapBgMove();
    static void RegisterComponent();
    void Start() override;
    void Update() override;
    // Puts this map at the scroll that matches the other page's background; only with exactly two maps.
    void SetPosByOtherStageMapBgMove(engine::GameObject* root);

    engine::Ref<engine::RectTransform> bgParentObj, bgObj, maskObj, mapObj;
    float scale = 1.0f;

private:
    bool AllSet();
};

}  // namespace client
