#pragma once
// One cell of a traced gesture: reports to one callback, with itself and the pointer's id,
// whenever a pointer enters or leaves it (so a pointer crossing it reports twice).
#include <cstdint>

#include "core/Hotfix.h"
#include "core/global/Delegate.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"

namespace client {

class WeakGestureItem : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    using PointCallback = Delegate<void(WeakGestureItem*, int32_t)>;

    WeakGestureItem();

    int32_t ID();
    void SetID(int32_t value);
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Excute(int32_t pointerId);
    static void RegisterComponent();

    float time = 0;
    PointCallback OnPointEnterCallback;

private:
    int32_t mID = 0;
};

}  // namespace client
