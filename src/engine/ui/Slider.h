#pragma once
// A value between minValue and maxValue (whole numbers when asked), shown by the fill rect (its
// anchors run from the start edge to the value, or a filled image's fill amount) and the handle
// rect (anchored at the value). A press on the slider moves the value to the pointer (a press on
// the handle keeps the pointer's offset within it), and a drag follows the pointer at once (no
// drag threshold). Changes call onValueChanged with the new value; SetValueWithoutNotify does not.
#include "engine/base/UnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UnityEvent<float>;

    Slider() = default;

    SliderEvent onValueChanged;

    RectTransform* fillRect() const { return mFillRect.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return mHandleRect.get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return mDirection; }
    void SetDirection(Direction d);
    // Changing a bound keeps the value within the bounds (with the callback when it moves).
    float minValue() const { return mMinValue; }
    void SetMinValue(float value);
    float maxValue() const { return mMaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction between the bounds (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    friend struct BuiltinComponents;
    void Set(float input, bool sendCallback);
    float ClampValue(float input) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    int axis() const;
    bool reverseValue() const;

    Ref<RectTransform> mFillRect;
    Ref<RectTransform> mHandleRect;
    Direction mDirection = Direction::LeftToRight;
    float mMinValue = 0;
    float mMaxValue = 1;
    bool mWholeNumbers = false;
    float mValue = 0;
    Vector2 mOffset;
};

}  // namespace engine
