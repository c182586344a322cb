/*
 * Keeps a value within its bounds and mirrors it in the anchors of the fill and handle rects.
 * Setters go through Set, which clamps, stores, updates the rects and then calls onValueChanged if
 * asked. A pointer goes through UpdateDrag, which turns its position into a fraction of the parent
 * rect and passes that to SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetFillRect(RectTransform* rect) {
    mFillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    mHandleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    if (mDirection == d) return;
    mDirection = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    if (mMinValue == value) return;
    mMinValue = value;
    Set(mValue, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (mMaxValue == value) return;
    mMaxValue = value;
    Set(mValue, true);
    // Needed even when Set returns early: a value of 5 in 0..10 sits at 0.5, and raising the
    // maximum to 20 moves it to 0.25 without changing it.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (mWholeNumbers == value) return;
    mWholeNumbers = value;
    Set(mValue, true);
    UpdateVisuals();
}

float Slider::value() const { return mWholeNumbers ? std::round(mValue) : mValue; }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(mMinValue, mMaxValue)) return 0;
    return Mathf::InverseLerp(mMinValue, mMaxValue, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(mMinValue, mMaxValue, value)); }

float Slider::ClampValue(float input) const {
    // The bounds may be given in either order: with a minimum of 10 and a maximum of 0, an input
    // of 12 gives 10.
    float lo = std::fmin(mMinValue, mMaxValue), hi = std::fmax(mMinValue, mMaxValue);
    float v = Mathf::Clamp(input, lo, hi);
    return mWholeNumbers ? std::round(v) : v;
}

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    if (mValue == v) return;
    // Stored and shown before the callback, so a listener reads the new value. A listener that
    // sets the same value again stops at the test above.
    mValue = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

int Slider::axis() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }
bool Slider::reverseValue() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
    int a = axis();
    float nv = normalizedValue();
    if (RectTransform* fill = mFillRect.get()) {
        Image* image = fill->gameObject()->GetComponent<Image>();
        Vector2 min{0, 0}, max{1, 1};
        // A filled image keeps its anchors at full size and shows the value by its fill amount.
        // Otherwise 0.25 gives a maximum anchor of 0.25, or a minimum of 0.75 when reversed.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(nv);
        } else if (reverseValue()) {
            min[a] = 1 - nv;
        } else {
            max[a] = nv;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = mHandleRect.get()) {
        Vector2 min{0, 0}, max{1, 1};
        min[a] = max[a] = reverseValue() ? 1 - nv : nv;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent, so the pointer is measured there too: the handle's
    // parent first, then the fill's.
    if (RectTransform* h = mHandleRect.get()) area = h->parent() ? h->parent()->asRect() : nullptr;
    if (!area)
        if (RectTransform* f = mFillRect.get()) area = f->parent() ? f->parent()->asRect() : nullptr;
    if (!area) return;
    int a = axis();
    Rect r = area->rect();
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera(), local))
        return;
    // Moves the origin from the pivot to the rect's minimum corner. With a width of 200 and no
    // offset, a pointer 50 from the left gives 0.25, or 0.75 when reversed.
    local = local - r.position();
    float v = Mathf::Clamp01((local - mOffset)[a] / r.size()[a]);
    SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so an offset from an earlier grab does not shift this one. A press on
    // the handle leaves the value alone until the drag.
    mOffset = {};
    RectTransform* h = mHandleRect.get();
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(h, eventData.position, eventData.pressEventCamera(), local))
            mOffset = local;
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamped directly and not through Set, so enabling does not call onValueChanged.
    mValue = ClampValue(mValue);
    UpdateVisuals();
}

}  // namespace engine
