#pragma once
// A long press on an object, a component of its own beside the object's click and drag
// listeners (switching those off leaves it working): the pointer held down for
// durationThreshold seconds of scaled time reports once through mEventCallback; releasing the
// pointer, or leaving the object, while it is down reports through mExitCallback, whether the
// hold was reached or not. Both callbacks get the pointer's id.
#include "core/global/DelegateUtils.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"

namespace client {

class LongPressEventTrigger : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    LongPressEventTrigger();
    // Makes the type known to templates ("LongPressEventTrigger", field durationThreshold).
    static void RegisterComponent();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    // Whether a press is in progress, and whether it already reported its hold.
    bool IsPressing();
    bool IsLongPressed();

    float durationThreshold = 1.0f;
    DelegateUtils::IntDelegate mEventCallback;
    DelegateUtils::IntDelegate mExitCallback;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void EndPress();

    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;
    int pointerId = 0;
};

}  // namespace client
