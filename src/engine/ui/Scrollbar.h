#pragma once
// A scroll rect's bar: a value from 0 to 1 (the scrolled position along its axis) and a size from
// 0 to 1 (the share of the content in view). The scroll rect that holds it writes both when its
// content or bounds move; a change of the value calls onValueChanged. Headless: nothing is drawn.
#include "engine/base/UnityEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class Scrollbar : public Behaviour {
public:
    using ScrollEvent = UnityEvent<float>;

    Scrollbar() = default;

    ScrollEvent onValueChanged;

    float value() const { return mValue; }
    // Clamped to 0..1; a change calls onValueChanged.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return mSize; }
    void SetSize(float size);

private:
    friend struct BuiltinComponents;
    float mValue = 0;
    float mSize = 0.2f;
};

}  // namespace engine
