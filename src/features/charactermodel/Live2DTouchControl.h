#pragma once
// Head, body and eyes of a model turned towards the player's finger, or towards appointed
// positions. Interactive (the default): the pointer held down gives a target in screen ratios, a
// smoothed face point follows it and drives the six gaze parameters. Appointed: each of head,
// eyes and body moves in a straight line to its appointed value over one second and stays there.
// Everything is added to the parameters' current values, which the animation control restores
// every frame, so it lasts for the current frame only.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"
#include "features/charactermodel/Live2DControl.h"
#include "features/charactermodel/Live2DModelDrag.h"
#include "features/charactermodel/Live2DTargetPoint.h"
#include "features/charactermodel/ParamValue.h"
#include "ui/input/LerpValues.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DTouchControl : public Live2DControl {
public:
    Live2DTouchControl();
    // Keeps the model and the ranges of its parameters (none without a model).
    void Init(platform::Model2D* model);
    // The pointer's input, then one step of the current mode.
    void Update();
    // Starts an appointed movement to `drag` (converted in place to parameter values); `usekey`
    // false leaves the appointed mode after starting it.
    void SetLive2DModelDragParam(std::shared_ptr<Live2DModelDrag> drag, bool usekey);
    // The value of a parameter at a ratio of its range: −1 (within 0.00001) gives the default,
    // others are held within [0, 1]; 0 for a parameter the model lacks.
    float RatioToParamValue(const std::string& paramId, float ratio);
    void SetDragPosition(float x, float y);
    // The pointer's position in ratios of the screen, from the bottom-left corner.
    engine::Vector2 GetTargetPosition();
    void AppointDragLive2DModelUpdate();
    void InteractiveDragLive2DModelUpdate();

    platform::Model2D* mLive2DModel = nullptr;
    Live2DTargetPoint mLive2DTargetPoint;
    bool mUserDragModelFaceForward = false;
    std::shared_ptr<Live2DModelDrag> mLive2DDrag = std::make_shared<Live2DModelDrag>();
    LerpVector2 mHeadDragLerp;
    LerpVector2 mEyeDragsLerp;
    LerpFloat mBodyDragLerp;
    std::unordered_map<std::string, std::shared_ptr<ParamValue>> mDicIDToParamValue;
    std::map<int32_t, std::shared_ptr<ParamValue>> mDicIndexToParamValue;
    bool mMouseDown = false;
    // Input is taken from the pointer.
    bool EnableTouchCtrlInput = true;
};

}  // namespace client
