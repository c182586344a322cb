#pragma once
// Hold-to-repeat on a plus or minus button: half a second after the press it asks GetParams for
// (from, to, step) and then steps the value by `step` toward `to` every tenth of a second (on the
// scaled time since the scene was loaded), reporting each new value, until the bound. While a hold
// lasts the button's click callback is parked, so the release that ends the hold is no click; it
// comes back at the end of that frame. A press released sooner is an ordinary click.
//
// It takes the onDown, onUp and onExit slots of the object's pointer listener when it is created.
#include <cstdint>
#include <tuple>

#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/input/EventData.h"
#include "engine/scene/GameObject.h"

namespace client {

class LongPress : public engine::Behaviour {
public:
    // () -> (from, to, step)
    using ParamsDelegate = Delegate<std::tuple<int32_t, int32_t, int32_t>()>;
    // (the button's object, the new value)
    using ValueDelegate = Delegate<void(engine::GameObject*, int32_t)>;

    static constexpr float holdTime = 0.5f;
    static constexpr float stepTime = 0.1f;

    LongPress();
    // Makes the type known to templates ("LongPress").
    static void RegisterComponent();

    // Reset, then the four callbacks (any may be empty).
    void SetParams(ParamsDelegate getParams, ValueDelegate onValueChange, DelegateUtils::GameObjectDelegate onLongPressTriggered,
                   DelegateUtils::GameObjectDelegate onLongPressCanceled);
    void Reset();

    int32_t toValue = 0;
    int32_t currentValue = 0;
    int32_t fromValue = 0;
    int32_t stepValue = 0;
    bool isHolding = false;
    // Scene time of the press; -1 while no press is in progress.
    float pressStartTime = -1;
    float lastStepTime = 0;
    ParamsDelegate GetParams;
    ValueDelegate OnValueChange;
    DelegateUtils::GameObjectDelegate OnLongPressTriggered;
    DelegateUtils::GameObjectDelegate OnLongPressCanceled;
    DelegateUtils::GameObjectDelegate backupOnclick;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnPressDown(engine::GameObject* go);
    void OnRelease(engine::GameObject* go);
    void OnRelease(engine::GameObject* go, engine::PointerEventData* data);
    void TriggerStep();
    void CancelStep();
    void RestoreClick();
};

}  // namespace client
