/*
 * Clamps the bar's value and size to 0..1 and calls the event from SetValue alone, when the
 * clamped value differs.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/base/Mathf.h"

namespace engine {

void Scrollbar::SetValue(float value) {
    const float v = Mathf::Clamp01(value);
    if (v == mValue) return;
    mValue = v;
    onValueChanged.Invoke(mValue);
}

void Scrollbar::SetValueWithoutNotify(float value) { mValue = Mathf::Clamp01(value); }

void Scrollbar::SetSize(float size) { mSize = Mathf::Clamp01(size); }

}  // namespace engine
