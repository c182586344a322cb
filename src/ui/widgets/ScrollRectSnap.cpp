/*
 * Turns free dragging of a scroll view into snapping on a list of stops. Start builds the stops;
 * while a drag runs, Update keeps a smoothed speed per axis, and OnEndDrag uses it to pick a
 * target stop and switch that axis's ease on. Ease, run from Update ahead of the speed
 * measurement, then moves the position to the target. Step moves shift the target and leave the
 * movement to Ease, whereas jumps write the position at once. Both axes share one stop list and
 * one selected index, and the stops exist only after Start has run.
 */
#include "ui/widgets/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

ScrollRectSnap::ScrollRectSnap() { HOTFIX_CTOR(ScrollRectSnap, 0); }

void ScrollRectSnap::RegisterComponent() {
    HOTFIX_STATIC_VOID(ScrollRectSnap, RegisterComponent, 0);
    engine::ComponentFactory::Register<ScrollRectSnap>("ScrollRectSnap")
        .Field("mElementCount", &ScrollRectSnap::mElementCount)
        .Field("mIsSnapInH", &ScrollRectSnap::mIsSnapInH)
        .Field("mIsSnapInV", &ScrollRectSnap::mIsSnapInV);
}

const std::vector<float>& ScrollRectSnap::mPoints() {
    HOTFIX_FN(ScrollRectSnap, mPoints, 0);
    return m_points;
}
float ScrollRectSnap::mTargetH() {
    HOTFIX_FN(ScrollRectSnap, mTargetH, 0);
    return m_targetH;
}
float ScrollRectSnap::mTargetV() {
    HOTFIX_FN(ScrollRectSnap, mTargetV, 0);
    return m_targetV;
}
bool ScrollRectSnap::mIsLerpH() {
    HOTFIX_FN(ScrollRectSnap, mIsLerpH, 0);
    return m_isLerpH;
}
bool ScrollRectSnap::mIsLerpV() {
    HOTFIX_FN(ScrollRectSnap, mIsLerpV, 0);
    return m_isLerpV;
}
int32_t ScrollRectSnap::GetCurrentPositionIndex() {
    HOTFIX_FN(ScrollRectSnap, GetCurrentPositionIndex, 0);
    return m_curSelectedIndex;
}

// Scans the whole array, so the input need not be sorted. The first entry seeds the best distance
// and a later one must be strictly closer: 0.375 lies 0.125 from both 0.25 and 0.5, and the
// earlier one is kept.
int32_t ScrollRectSnap::FindNearest(float f, const std::vector<float>& array) {
    HOTFIX_STATIC_FN(ScrollRectSnap, FindNearest, 0, f, array);
    int32_t best = 0;
    float bestDistance = 0;
    for (size_t i = 0; i < array.size(); ++i) {
        const float d = std::fabs(array[i] - f);
        if (i == 0 || d < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = d;
        }
    }
    return best;
}

// The value comes last here, while std::clamp takes it first; both bounds are inclusive.
int32_t ScrollRectSnap::Clamp(int32_t lhs, int32_t rhs, int32_t value) {
    HOTFIX_STATIC_FN(ScrollRectSnap, Clamp, 0, lhs, rhs, value);
    if (value < lhs) return lhs;
    if (value > rhs) return rhs;
    return value;
}

void ScrollRectSnap::Start() {
    HOTFIX_VOID(ScrollRectSnap, Start, 0);
    mScrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    if (!mScrollRect) return;
    mScrollRect->SetInertia(false);
    // Five elements give a step of 1 / 4 = 0.25 and the stops 0, 0.25, 0.5, 0.75 and 1.
    if (mElementCount >= 1) {
        // A single stop has no step: the next and previous moves stay on it.
        m_stepSize = mElementCount > 1 ? 1.0f / static_cast<float>(mElementCount - 1) : 0.0f;
        m_points.clear();
        for (int32_t i = 0; i < mElementCount; ++i) m_points.push_back(static_cast<float>(i) * m_stepSize);
    }
    if (mScrollRect->horizontal() && mIsSnapInH) {
        const float h = mScrollRect->horizontalNormalizedPosition();
        m_curSelectedIndex = FindNearest(h, m_points);
        mPrePosition.x = h;
    }
    // The selected index serves both axes, so when both snap the vertical reading, taken last, is
    // the one that stays.
    if (mScrollRect->vertical() && mIsSnapInV) {
        const float v = mScrollRect->verticalNormalizedPosition();
        m_curSelectedIndex = FindNearest(v, m_points);
        mPrePosition.y = v;
    }
}

// SmoothDamp keeps its state in the velocity passed by reference. That is the same mVelocity the
// drag filled, so an ease after a release starts at the speed of the drag.
void ScrollRectSnap::Ease(bool horizontal, float dt) {
    HOTFIX_VOID(ScrollRectSnap, Ease, 0, horizontal, dt);
    bool& easing = horizontal ? m_isLerpH : m_isLerpV;
    if (!easing) return;
    const float target = horizontal ? m_targetH : m_targetV;
    float& velocity = horizontal ? mVelocity.x : mVelocity.y;
    const float position =
        horizontal ? mScrollRect->horizontalNormalizedPosition() : mScrollRect->verticalNormalizedPosition();
    float next = engine::Mathf::SmoothDamp(position, target, velocity, mScrollRect->elasticity(), dt);
    // SmoothDamp closes in ever more slowly, so within 0.01 the position is put exactly on the
    // stop: a next value of 0.492 for the target 0.5 ends the ease.
    if (std::fabs(next - target) < 0.01f) {
        next = target;
        velocity = 0;
        easing = false;
    }
    if (horizontal) {
        mScrollRect->SetHorizontalNormalizedPosition(next);
        // Read back from the view instead of copying next, so a later speed measurement starts
        // from the position the view reports.
        mPrePosition.x = mScrollRect->horizontalNormalizedPosition();
    } else {
        mScrollRect->SetVerticalNormalizedPosition(next);
        mPrePosition.y = mScrollRect->verticalNormalizedPosition();
    }
}

void ScrollRectSnap::Update() {
    HOTFIX_VOID(ScrollRectSnap, Update, 0);
    if (!mScrollRect) return;
    const float dt = engine::Time::deltaTime();
    Ease(true, dt);
    Ease(false, dt);
    // The elapsed time is a divisor below, so a frame in which none has passed is left out.
    if (mDragging && dt > 0) {
        const engine::Vector2 position = mScrollRect->normalizedPosition();
        const engine::Vector2 measured{(position.x - mPrePosition.x) / dt, (position.y - mPrePosition.y) / dt};
        // The weight makes the speed follow the drag gradually. At dt = 0.02 it is 0.1, so a move
        // of 0.01 measures 0.5 per second and raises a speed of 0 to 0.05. The clamp stops a long
        // frame from overshooting the measured value.
        const float t = std::clamp(5 * dt, 0.0f, 1.0f);
        mVelocity = {mVelocity.x + (measured.x - mVelocity.x) * t, mVelocity.y + (measured.y - mVelocity.y) * t};
        mPrePosition = position;
    }
}

void ScrollRectSnap::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ScrollRectSnap, OnBeginDrag, 0, eventData);
    // A running ease would go on writing the position each frame and work against the drag.
    m_isLerpH = false;
    m_isLerpV = false;
    mDragging = true;
}

void ScrollRectSnap::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ScrollRectSnap, OnEndDrag, 0, eventData);
    // FindNearest answers 0 for an empty list, which would index past its end, hence the check.
    if (mScrollRect && !m_points.empty()) {
        if (mScrollRect->horizontal() && mIsSnapInH) {
            // Adds the distance covered in one second at the release speed. With stops 0.25 apart,
            // a release at 0.3 with speed 0.2 gives 0.5 and snaps there; at rest it would return
            // to 0.25.
            const float h = mScrollRect->horizontalNormalizedPosition() + mVelocity.x;
            m_targetH = m_points[static_cast<size_t>(FindNearest(h, m_points))];
            m_isLerpH = true;
        }
        if (mScrollRect->vertical() && mIsSnapInV) {
            const float v = mScrollRect->verticalNormalizedPosition() + mVelocity.y;
            m_targetV = m_points[static_cast<size_t>(FindNearest(v, m_points))];
            m_isLerpV = true;
        }
    }
    mDragging = false;
}

// Next means towards 0, for the position as well as the index. The step is taken from the target,
// not from the current position, so calls made during an ease add up: from a target of 1 with step
// 0.25, two calls lead to 0.5.
void ScrollRectSnap::MoveToNext(bool horizontal) {
    HOTFIX_VOID(ScrollRectSnap, MoveToNext, 0, horizontal);
    float& target = horizontal ? m_targetH : m_targetV;
    target = std::clamp(target - m_stepSize, 0.0f, 1.0f);
    (horizontal ? m_isLerpH : m_isLerpV) = true;
    if (mElementCount >= 2) m_curSelectedIndex = Clamp(0, mElementCount - 1, m_curSelectedIndex - 1);
}

void ScrollRectSnap::MoveToPrev(bool horizontal) {
    HOTFIX_VOID(ScrollRectSnap, MoveToPrev, 0, horizontal);
    float& target = horizontal ? m_targetH : m_targetV;
    target = std::clamp(target + m_stepSize, 0.0f, 1.0f);
    (horizontal ? m_isLerpH : m_isLerpV) = true;
    if (mElementCount >= 2) m_curSelectedIndex = Clamp(0, mElementCount - 1, m_curSelectedIndex + 1);
}

// Takes a normalized position, not an index, and rounds it to the nearest stop before jumping.
void ScrollRectSnap::MoveToAppoint(bool horizontal, float apppoint) {
    HOTFIX_VOID(ScrollRectSnap, MoveToAppoint, 0, horizontal, apppoint);
    if (m_points.empty() || !mScrollRect) return;
    m_curSelectedIndex = FindNearest(apppoint, m_points);
    const float stop = m_points[static_cast<size_t>(m_curSelectedIndex)];
    if (horizontal) {
        // The target moves along with the position so that a later step move counts from this
        // stop.
        m_targetH = stop;
        mScrollRect->SetHorizontalNormalizedPosition(stop);
        mPrePosition.x = stop;
        // Without this, an ease still under way would go on from here in the next Update.
        m_isLerpH = false;
    } else {
        m_targetV = stop;
        mScrollRect->SetVerticalNormalizedPosition(stop);
        mPrePosition.y = stop;
        m_isLerpV = false;
    }
}

void ScrollRectSnap::SetCurrentPositionIndex(bool horizontal, int32_t index) {
    HOTFIX_VOID(ScrollRectSnap, SetCurrentPositionIndex, 0, horizontal, index);
    // The list is checked as well as the count, because it is empty until Start fills it and
    // mElementCount can be changed from outside afterwards.
    if (index < 0 || index >= mElementCount || static_cast<size_t>(index) >= m_points.size()) {
        Log::LogError("Index is Failed!!!");
        return;
    }
    MoveToAppoint(horizontal, m_points[static_cast<size_t>(index)]);
}

void ScrollRectSnap::SetPoints(int32_t index) {
    HOTFIX_VOID(ScrollRectSnap, SetPoints, 0, index);
    if (index < 0 || static_cast<size_t>(index) >= m_points.size()) {
        Log::LogError("ScrollRectSnap.SetPoints: index " + std::to_string(index) + " outside the stops");
        return;
    }
    // Only the position changes here; the target, the ease flag and the selected index keep their
    // values.
    if (mScrollRect) mScrollRect->SetVerticalNormalizedPosition(m_points[static_cast<size_t>(index)]);
}

}  // namespace client
