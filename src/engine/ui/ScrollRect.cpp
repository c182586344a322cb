/*
 * Moves a content rectangle behind a view by drag, wheel or code, and settles it once a frame. The
 * pointer handlers place the content straight away; LateUpdate then springs it back or lets it
 * coast, measures the drag's speed, and reports changes against the state recorded at the last
 * report. All of them work from the shared view and content bounds, which are valid only for the
 * layout and position they were computed from, so they are refreshed before use and after a move.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = mViewport.get()) return v;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

// The drag and wheel handlers use mContent without a further check once this has returned true.
bool ScrollRect::IsActive() const { return isActiveAndEnabled() && mContent; }

// Const, with mutable results, so that the position getters can refresh the bounds. With no view
// the old bounds stay.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    mViewBounds = {vr.min(), vr.max()};
    RectTransform* c = mContent.get();
    if (!c) {
        mContentBounds = {};
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // The limits start inside out so that the first corner replaces both.
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        Vector2 p = view->InverseTransformPoint(w).xy();
        min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y)};
        max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y)};
    }
    // A content smaller than the view counts as the view's size, around its pivot.
    Vector2 excess = mViewBounds.size() - (max - min);
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // With a view 100 high, a content 60 high and pivot y = 1, the excess of 40 all goes
            // below: the content stays at its top.
            min[a] -= excess[a] * pivot[a];
            max[a] += excess[a] * (1 - pivot[a]);
        }
    mContentBounds = {min, max};
}

// The result is the correction to add to the move. For a view from 0 to 100 and a content from
// -100 to 100, a delta of 120 puts the lower edge at 20 and gives -20; a delta of -30 puts the
// upper edge at 70 and gives 30. An axis that is switched off keeps 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (mMovementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !mHorizontal : !mVertical) continue;
        float min = mContentBounds.min[a] + delta[a];
        float max = mContentBounds.max[a] + delta[a];
        if (min > mViewBounds.min[a]) offset[a] = mViewBounds.min[a] - min;
        else if (max < mViewBounds.max[a]) offset[a] = mViewBounds.max[a] - max;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    // Grows ever more slowly towards the view size and keeps the overshoot's sign: an overshoot of
    // 100 in a view of 100 gives about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = mContent.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // An axis that is switched off keeps its present position, whatever the caller asks for.
    if (!mHorizontal) position.x = now.x;
    if (!mVertical) position.y = now.y;
    if (!(position == now)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float content = mContentBounds.size().x, view = mViewBounds.size().x;
    // With nothing to scroll the division below would be by zero or less, so the answer is just
    // one end or the other.
    if (content <= view || Mathf::Approximately(content, view)) return mViewBounds.min.x > mContentBounds.min.x ? 1.0f : 0.0f;
    // A content 300 wide starting at -50, in a view from 0 to 100, gives 50 / 200 = 0.25.
    return (mViewBounds.min.x - mContentBounds.min.x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float content = mContentBounds.size().y, view = mViewBounds.size().y;
    if (content <= view || Mathf::Approximately(content, view)) return mViewBounds.min.y > mContentBounds.min.y ? 1.0f : 0.0f;
    return (mViewBounds.min.y - mContentBounds.min.y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = mContent.get();
    if (!c) return;
    // Pending layout changes are applied first, or the target would be worked out from outdated
    // sizes.
    LayoutRebuilder::RebuildQueued();
    UpdateBounds();
    float hidden = mContentBounds.size()[axis] - mViewBounds.size()[axis];
    // With 200 units hidden and the view starting at 0, a value of 0.25 asks for a content edge at
    // -50. The value isn't clamped, so one outside 0 to 1 lands past an edge.
    float contentMin = mViewBounds.min[axis] - value * hidden;
    Vector3 local = c->localPosition();
    float target = (axis == 0 ? local.x : local.y) + contentMin - mContentBounds.min[axis];
    float current = axis == 0 ? local.x : local.y;
    if (std::fabs(current - target) > 0.01f) {
        if (axis == 0) local.x = target;
        else local.y = target;
        c->SetLocalPosition(local);
        // Otherwise inertia would carry the content on from the position just set.
        mVelocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Stops a coasting content before the drag proper begins.
    mVelocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive()) return;
    // A view that moves along one axis hands a drag begun along the other to the view that holds
    // it, for the rest of the drag: a row that slides sideways in a list that scrolls up and down.
    if (mHorizontal != mVertical) {
        const Vector2 d = eventData.position - eventData.pressPosition;
        const bool across = mHorizontal ? std::fabs(d.y) > std::fabs(d.x) : std::fabs(d.x) > std::fabs(d.y);
        Transform* up = transform()->parent();
        // The search starts at the parent, since this object handles drags itself. If nothing
        // above does, this view keeps the drag.
        GameObject* holder = across && up ? ExecuteEvents::GetEventHandler<IDragHandler>(up->gameObject()) : nullptr;
        if (holder) {
            eventData.pointerDrag = Ref<GameObject>(holder);
            // The new holder gets both opening calls here, so that its own start state is set
            // before it is dragged.
            ExecuteEvents::Execute(holder, eventData, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
            ExecuteEvents::Execute(holder, eventData, &IBeginDragHandler::OnBeginDrag);
            return;
        }
    }
    UpdateBounds();
    // Cleared first because a failed conversion leaves its output untouched.
    mPointerStartLocalCursor = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                             mPointerStartLocalCursor);
    // OnDrag measures from this start pair, not from the last event, so rounding and edge
    // corrections don't build up.
    mContentStartPosition = mContent->anchoredPosition();
    mDragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    mDragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!mDragging || eventData.button != InputButton::Left || !IsActive()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                                  local))
        return;
    UpdateBounds();
    Vector2 position = mContentStartPosition + (local - mPointerStartLocalCursor);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there, not from the drag's start.
    Vector2 offset = CalculateOffset(position - mContent->anchoredPosition());
    position += offset;
    if (mMovementType == MovementType::Elastic) {
        // The content now sits at the edge, and the offset points back inwards, so subtracting
        // lets it out again: an offset of -100 in a view of 100 leaves it about 35.5 past the
        // edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, mViewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, mViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    LayoutRebuilder::RebuildQueued();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;  // the wheel away from the user shows what is above
    if (mVertical && !mHorizontal) {
        // A view with one axis takes the stronger of the two wheel directions, so a sideways wheel
        // also scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (mHorizontal && !mVertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) mScrolling = true;
    Vector2 position = mContent->anchoredPosition() + delta * mScrollSensitivity;
    // Only Clamped is held at the edge here; an Elastic content may overshoot and is sprung back
    // in LateUpdate.
    if (mMovementType == MovementType::Clamped) position += CalculateOffset(position - mContent->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = mContent.get();
    if (!c) return;
    LayoutRebuilder::RebuildQueued();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !mDragging && (!(offset == Vector2()) || !(mVelocity == Vector2()))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (mMovementType == MovementType::Elastic && offset[a] != 0) {
                float speed = mVelocity[a];
                // In a frame with wheel input the spring is three times slower, so that it pulls
                // less against the wheel.
                float smooth = mScrolling ? mElasticity * 3 : mElasticity;
                position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed, smooth,
                                                Mathf::Infinity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                mVelocity[a] = speed;
            } else if (mInertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, one second leaves 13.5% of the speed, however many frames it took.
                mVelocity[a] *= std::pow(mDecelerationRate, dt);
                if (std::fabs(mVelocity[a]) < 1) mVelocity[a] = 0;
                position[a] += mVelocity[a] * dt;
            } else {
                mVelocity[a] = 0;
            }
        }
        // A coasting Clamped content is stopped at the edge within the same frame.
        if (mMovementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (mDragging && mInertia && dt > 0) {
        Vector2 measured = (c->anchoredPosition() - mPrevPosition) / dt;
        // Blending smooths out uneven pointer steps: 5 units in 0.02 s measure 250 per second, and
        // a fifth of that, 50, is taken up from rest.
        mVelocity = Vector2::Lerp(mVelocity, measured, Mathf::Clamp01(dt * 10));
    }
    if (!(mViewBounds == mPrevViewBounds) || !(mContentBounds == mPrevContentBounds) ||
        !(c->anchoredPosition() == mPrevPosition)) {
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
        // Recorded after the listeners have run, so the record holds the position they leave
        // behind.
        UpdatePrevData();
    }
    mScrolling = false;
}

void ScrollRect::UpdatePrevData() {
    mPrevPosition = mContent ? mContent->anchoredPosition() : Vector2();
    mPrevViewBounds = mViewBounds;
    mPrevContentBounds = mContentBounds;
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    // The state at enabling becomes the record, so that being enabled doesn't itself count as a
    // move.
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    // With the flag down, further OnDrag calls are ignored until a new drag begins.
    mDragging = false;
    mScrolling = false;
    mVelocity = {};
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return mHorizontalScrollbar.get(); }
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { mHorizontalScrollbar = Ref<Scrollbar>(bar); }
Scrollbar* ScrollRect::verticalScrollbar() const { return mVerticalScrollbar.get(); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { mVerticalScrollbar = Ref<Scrollbar>(bar); }

void ScrollRect::UpdateScrollbars() {
    Scrollbar* bars[2] = {mHorizontalScrollbar.get(), mVerticalScrollbar.get()};
    // Reading the position also refreshes the bounds used in the loop below.
    const Vector2 position = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float content = mContentBounds.size()[axis];
        // A view of 100 over a content of 400 gives a handle of 0.25; an empty content fills the
        // bar.
        bar->SetSize(content > 0 ? Mathf::Clamp01(mViewBounds.size()[axis] / content) : 1.0f);
        // Set without notice, so that the bar's listeners don't answer a move that came from here.
        bar->SetValueWithoutNotify(position[axis]);
    }
}

}  // namespace engine
