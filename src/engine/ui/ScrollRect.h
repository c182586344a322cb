#pragma once
// A view that moves its content by dragging, the mouse wheel or code. Positions are the content's
// anchored position; bounds are worked out in the viewport's space (the viewport, or the scroll
// rect's own rectangle), a content smaller than the viewport counting as the viewport's size
// (around the content's pivot).
// - Drag (left button or finger, past the event system's threshold): the content follows the
//   pointer along the enabled axes. Past an edge, Elastic lets it go only by a rubber-band share
//   of the overshoot (1 − 1 / (|overshoot| × 0.55 / view size + 1) of the view size), Clamped
//   stops it at the edge, Unrestricted lets it go. A view that moves along one axis hands a drag
//   that begins along the other (farther across than along) to the nearest drag handler above it,
//   which takes the whole drag: a list's row that slides sideways leaves the list its scrolling.
// - After a drag (in LateUpdate, on real frame time t): an Elastic content past an edge springs
//   back (a critically damped spring of `elasticity` seconds); otherwise, with inertia, it goes
//   on at its velocity, which falls by decelerationRate^t (and stops below 1 unit per second).
//   While dragging, the velocity follows the content's speed (blended by 10 × t per frame).
// - The wheel moves the content by its delta × scrollSensitivity (y turned over).
// onValueChanged gets the normalized position (0 to 1 per axis, horizontal 0 = left edge,
// vertical 0 = bottom edge) in every LateUpdate in which the content or the bounds moved; the
// scroll bars, when set, then get that position as their value and the share of the content in
// view as their size.
#include "engine/base/UnityEvent.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = UnityEvent<Vector2>;

    ScrollRect() = default;

    ScrollRectEvent onValueChanged;

    RectTransform* content() const { return mContent.get(); }
    void SetContent(RectTransform* content) { mContent = Ref<RectTransform>(content); }
    RectTransform* viewport() const { return mViewport.get(); }
    void SetViewport(RectTransform* viewport) { mViewport = Ref<RectTransform>(viewport); }
    bool horizontal() const { return mHorizontal; }
    void SetHorizontal(bool value) { mHorizontal = value; }
    bool vertical() const { return mVertical; }
    void SetVertical(bool value) { mVertical = value; }
    MovementType movementType() const { return mMovementType; }
    void SetMovementType(MovementType type) { mMovementType = type; }
    float elasticity() const { return mElasticity; }
    void SetElasticity(float seconds) { mElasticity = seconds; }
    bool inertia() const { return mInertia; }
    void SetInertia(bool value) { mInertia = value; }
    float decelerationRate() const { return mDecelerationRate; }
    void SetDecelerationRate(float rate) { mDecelerationRate = rate; }
    float scrollSensitivity() const { return mScrollSensitivity; }
    void SetScrollSensitivity(float value) { mScrollSensitivity = value; }
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);
    // Units per second.
    Vector2 velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    bool dragging() const { return mDragging; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { mVelocity = {}; }
    // The rectangle the content is seen through.
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content along the enabled axes.
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    void UpdateBounds() const;
    // How far the content, moved by delta, would lie past the view's edges (to move it back by).
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    bool IsActive() const;

    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    mutable Bounds mViewBounds, mContentBounds;

private:
    friend struct BuiltinComponents;
    void UpdatePrevData();
    void UpdateScrollbars();

    Ref<RectTransform> mContent;
    Ref<RectTransform> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovementType = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 1;
    Ref<Scrollbar> mHorizontalScrollbar;
    Ref<Scrollbar> mVerticalScrollbar;
    Vector2 mVelocity;
    bool mDragging = false;
    bool mScrolling = false;
    Vector2 mPointerStartLocalCursor;
    Vector2 mContentStartPosition;
    Vector2 mPrevPosition;
    Bounds mPrevViewBounds, mPrevContentBounds;
};

}  // namespace engine
