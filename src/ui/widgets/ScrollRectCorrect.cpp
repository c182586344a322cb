/*
 * A scroll view that comes to rest on a grid of blocks, each the content size divided by the
 * column and row counts. The end of a drag, or SetTargetPosition, sets mEndDrag; LateUpdate then
 * eases the content to mTargetPostion and clears the flag on arrival. After a drag the target is
 * worked out in LateUpdate from the release velocity, while SetTargetPosition supplies it
 * directly. Both measure the grid from mPreAnchorposition, half the content size, so that must be
 * set before a target is computed.
 */
#include "ui/widgets/ScrollRectCorrect.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Time.h"

namespace client {

ScrollRectCorrect::ScrollRectCorrect() { HOTFIX_CTOR(ScrollRectCorrect, 0); }

engine::Vector2 ScrollRectCorrect::ContentSize() const {
    HOTFIX_FN(ScrollRectCorrect, ContentSize, 0);
    engine::RectTransform* c = content();
    if (!c) return {};
    const engine::Rect r = c->rect();
    return {r.width, r.height};
}

// Content of 600 x 400 with three columns and two rows gives blocks of 200 x 200. A zero count
// gives 1 x 1 instead of a division by zero, but missing content gives blocks of size zero, which
// callers have to handle.
engine::Vector2 ScrollRectCorrect::GetBlockSize() {
    HOTFIX_FN(ScrollRectCorrect, GetBlockSize, 0);
    if (mRowCount == 0) {
        Log::LogError("RowCount is Zero!!!!");
        return {1, 1};
    }
    if (mColumnCount == 0) {
        Log::LogError("ColumnCount is zero!!!");
        return {1, 1};
    }
    const engine::Vector2 size = ContentSize();
    return {size.x / static_cast<float>(mColumnCount), size.y / static_cast<float>(mRowCount)};
}

// Finds the grid point nearest to offsetposition. Truncation goes towards zero, so a is the
// rounded point above the origin and b the one below it, and the closer of the two wins. With
// origin 0 and block 100, 130 gives a = 100 and b = 0, hence 100; -130 gives 0 and -100, hence
// -100. An exact tie takes b, so 50 gives 0.
float ScrollRectCorrect::GetOffsetPosition(float offsetposition, float preoffsetposition, float blocksize) {
    HOTFIX_FN(ScrollRectCorrect, GetOffsetPosition, 0, offsetposition, preoffsetposition, blocksize);
    // Without a block size there is no grid, and the origin is the only point left.
    if (blocksize == 0) return preoffsetposition;
    const float a = std::trunc((offsetposition - preoffsetposition + blocksize / 2) / blocksize) * blocksize + preoffsetposition;
    const float b = std::trunc((offsetposition - preoffsetposition - blocksize / 2) / blocksize) * blocksize + preoffsetposition;
    return std::fabs(a - offsetposition) < std::fabs(b - offsetposition) ? a : b;
}

ScrollRectCorrect::Box ScrollRectCorrect::GetContentBounds() {
    HOTFIX_FN(ScrollRectCorrect, GetContentBounds, 0);
    engine::RectTransform* c = content();
    engine::RectTransform* view = viewRect();
    if (!c || !view) return {};
    c->GetWorldCorners(mCorners);
    // Starts inside out, so the first corner sets both ends. The corners are taken into the view's
    // local space, where GetViewPortBounds measures too.
    Box box{{engine::Mathf::Infinity, engine::Mathf::Infinity}, {-engine::Mathf::Infinity, -engine::Mathf::Infinity}};
    for (const engine::Vector3& corner : mCorners) {
        const engine::Vector3 local = view->InverseTransformPoint(corner);
        box.min = {std::min(box.min.x, local.x), std::min(box.min.y, local.y)};
        box.max = {std::max(box.max.x, local.x), std::max(box.max.y, local.y)};
    }
    return box;
}

ScrollRectCorrect::Box ScrollRectCorrect::GetViewPortBounds() {
    HOTFIX_FN(ScrollRectCorrect, GetViewPortBounds, 0);
    engine::RectTransform* view = viewRect();
    if (!view) return {};
    const engine::Rect r = view->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// Tells how far the content, once moved by delta, would have to move back to cover the view. If
// its left edge is at -90 and the view's at -100, x is -10.
engine::Vector2 ScrollRectCorrect::CalculateBoundsOffset(engine::Vector2 delta) {
    HOTFIX_FN(ScrollRectCorrect, CalculateBoundsOffset, 0, delta);
    if (movementType() == MovementType::Unrestricted) return {};
    Box contentBox = GetContentBounds();
    const Box viewBox = GetViewPortBounds();
    contentBox.min = contentBox.min + delta;
    contentBox.max = contentBox.max + delta;
    engine::Vector2 offset;
    if (horizontal()) {
        if (contentBox.min.x > viewBox.min.x) offset.x = viewBox.min.x - contentBox.min.x;
        else if (contentBox.max.x < viewBox.max.x) offset.x = viewBox.max.x - contentBox.max.x;
    }
    if (vertical()) {
        if (contentBox.max.y < viewBox.max.y) offset.y = viewBox.max.y - contentBox.max.y;
        else if (contentBox.min.y > viewBox.min.y) offset.y = viewBox.min.y - contentBox.min.y;
    }
    // Dropping the fraction makes a gap of less than one unit count as in bounds, so a tiny
    // overshoot does not stop the alignment in LateUpdate.
    return {std::trunc(offset.x), std::trunc(offset.y)};
}

engine::Vector2 ScrollRectCorrect::GetCurrentPosition() {
    HOTFIX_FN(ScrollRectCorrect, GetCurrentPosition, 0);
    // During an alignment the target counts, not the passing position, so quick MoveStep calls add
    // up: from 0 with origin 0 and blocks of 100, two steps aim at 100 and then 200.
    if (mEndDrag) return mTargetPostion;
    const engine::RectTransform* c = content();
    return c ? c->anchoredPosition() : engine::Vector2();
}

void ScrollRectCorrect::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ScrollRectCorrect, OnBeginDrag, 0, eventData);
    engine::ScrollRect::OnBeginDrag(eventData);
    mPreAnchorposition = ContentSize() * 0.5f;
    // A new drag drops the alignment under way.
    mEndDrag = false;
}

void ScrollRectCorrect::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ScrollRectCorrect, OnEndDrag, 0, eventData);
    engine::ScrollRect::OnEndDrag(eventData);
    mEndDrag = true;
    // Has the next LateUpdate choose a target from the velocity left by the drag.
    mBCalTargetPosition = true;
}

void ScrollRectCorrect::LateUpdate() {
    HOTFIX_VOID(ScrollRectCorrect, LateUpdate, 0);
    engine::RectTransform* c = content();
    // While dragging or at rest the plain scroll view does all the work.
    if (!mEndDrag || !c) {
        engine::ScrollRect::LateUpdate();
        return;
    }
    if (CalculateBoundsOffset({0, 0}) != engine::Vector2()) {
        // Out of bounds by a whole unit: the plain elastic return, no alignment.
        mEndDrag = false;
        mBCalTargetPosition = true;
        engine::ScrollRect::LateUpdate();
        return;
    }
    const engine::Vector2 p = c->anchoredPosition();
    // Unscaled time keeps the easing running when the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    if (mBCalTargetPosition) {
        const engine::Vector2 v = velocity();
        mCurrentVelocity = v;
        const engine::Vector2 s = GetBlockSize();
        // Chooses one axis's target and starting speed. The release speed decides how many whole
        // blocks to travel: at 130 with speed 250, origin 0 and block 100, n is 2 and the target
        // is 100 * floor(380 / 100) = 300. With speed -250 it is 100 * floor(-20 / 100) = -100.
        auto aim = [&](float pa, float va, float pre, float sa, float& target, float& speed) {
            if (engine::Mathf::Approximately(va, 0)) {
                target = GetOffsetPosition(pa, pre, sa);
                return;
            }
            // Below one block per second n is 0 and the nearest grid point is taken; the test for
            // zero also avoids dividing by an empty block.
            const float n = sa != 0 ? std::trunc(std::fabs(va / sa)) : 0;
            // Rounded down to the grid, so that the aim is n blocks on on either side of the origin.
            if (n != 0) target = pre + sa * std::floor((pa + n * (va > 0 ? 1.0f : -1.0f) * sa - pre + sa / 2) / sa);
            else target = GetOffsetPosition(pa, pre, sa);
            // The speed is turned towards the target, which may lie behind the movement: at 130
            // with speed 50 the nearest point is 100, so the easing starts with -50 rather than
            // running away first.
            speed = pa < target ? std::fabs(va) : -std::fabs(va);
        };
        aim(p.x, v.x, mPreAnchorposition.x, s.x, mTargetPostion.x, mCurrentVelocity.x);
        aim(p.y, v.y, mPreAnchorposition.y, s.y, mTargetPostion.y, mCurrentVelocity.y);
        // An axis the view does not scroll stays where it is; off the grid it would hold the
        // correction for ever.
        if (!horizontal()) {
            mTargetPostion.x = p.x;
            mCurrentVelocity.x = 0;
        }
        if (!vertical()) {
            mTargetPostion.y = p.y;
            mCurrentVelocity.y = 0;
        }
        // The target is chosen once per release; later frames only ease towards it.
        mBCalTargetPosition = false;
    }
    const bool inertiaWas = inertia();
    // Inertia is off during the base update so that its own glide does not compete with the easing
    // below; the caller's setting is put back at the end.
    SetInertia(false);
    engine::ScrollRect::LateUpdate();
    engine::Vector2 now = c->anchoredPosition();
    engine::Vector2 next;
    // SmoothDamp also updates the velocity passed to it, so mCurrentVelocity has to survive from
    // frame to frame.
    next.x = engine::Mathf::SmoothDamp(now.x, mTargetPostion.x, mCurrentVelocity.x, mElasticity, engine::Mathf::Infinity, dt);
    if (std::fabs(mCurrentVelocity.x) < 1) mCurrentVelocity.x = 0;
    next.y = engine::Mathf::SmoothDamp(now.y, mTargetPostion.y, mCurrentVelocity.y, mElasticity, engine::Mathf::Infinity, dt);
    if (std::fabs(mCurrentVelocity.y) < 1) mCurrentVelocity.y = 0;
    const bool stopped = mCurrentVelocity.x == 0 && mCurrentVelocity.y == 0;
    const bool close = std::fabs(next.x - mTargetPostion.x) < 0.5f && std::fabs(next.y - mTargetPostion.y) < 0.5f;
    // Ends when both axes are slower than one unit per second or both are within half a unit of
    // the target. Setting the exact target removes the remainder: 299.6 becomes 300.
    if (stopped || close) {
        SetContentAnchoredPosition(mTargetPostion);
        mEndDrag = false;
    } else {
        SetContentAnchoredPosition(next);
    }
    // The content was moved after the base update, so listeners are told of the new position here.
    onValueChanged.Invoke(normalizedPosition());
    SetInertia(inertiaWas);
}

void ScrollRectCorrect::SetTargetPosition(engine::Vector2 targetPos) {
    HOTFIX_VOID(ScrollRectCorrect, SetTargetPosition, 0, targetPos);
    engine::RectTransform* c = content();
    if (!c) return;
    mPreAnchorposition = ContentSize() * 0.5f;
    // Keeps LateUpdate from replacing the target set here with one derived from the velocity.
    mBCalTargetPosition = false;
    const engine::Vector2 p = c->anchoredPosition();
    const engine::Vector2 s = GetBlockSize();
    // An axis the view does not scroll keeps its place.
    const engine::Vector2 t{horizontal() ? GetOffsetPosition(targetPos.x, mPreAnchorposition.x, s.x) : p.x,
                            vertical() ? GetOffsetPosition(targetPos.y, mPreAnchorposition.y, s.y) : p.y};
    // Only whole units count: 10.2 and 10.9 are the same place and start no movement.
    const bool xDiffers = std::trunc(p.x) != std::trunc(t.x);
    const bool yDiffers = std::trunc(p.y) != std::trunc(t.y);
    if (!xDiffers && !yDiffers) return;
    mCurrentVelocity = {0, 0};
    bool started = false;
    if (xDiffers && horizontal()) {
        // The starting speed that would close the gap in mDefaultTime if it stayed constant: a gap
        // of 200 and a time of 0.5 would give 400 a second.
        mCurrentVelocity.x = (t.x - p.x) / mDefaultTime;
        started = true;
    }
    if (yDiffers && vertical()) {
        mCurrentVelocity.y = (t.y - p.y) / mDefaultTime;
        started = true;
    }
    if (started) {
        mEndDrag = true;
        mTargetPostion = t;
    }
}

// The direction is counted in blocks of anchored position. A step of +1 in x lowers the horizontal
// scroll index by one, while +1 in y raises the vertical index by one.
void ScrollRectCorrect::MoveStep(engine::Vector2 direction) {
    HOTFIX_VOID(ScrollRectCorrect, MoveStep, 0, direction);
    const engine::Vector2 block = GetBlockSize();
    SetTargetPosition(GetCurrentPosition() + engine::Vector2{direction.x * block.x, direction.y * block.y});
}

void ScrollRectCorrect::SetCurrentScrollIndex(int32_t no, bool horizontalAxis) {
    HOTFIX_VOID(ScrollRectCorrect, SetCurrentScrollIndex, 0, no, horizontalAxis);
    engine::RectTransform* c = content();
    const engine::Vector2 block = GetBlockSize();
    if (!c || engine::Mathf::Approximately(block.y, 0)) return;
    const engine::Vector2 size = ContentSize();
    engine::Vector2 p = c->anchoredPosition();
    // Places the content at once, without easing. For a width of 600 and three columns, indexes 0,
    // 1 and 2 give x = 300, 100 and -100; for a height of 400 and two rows, 0 and 1 give y = -200
    // and 0. The index is not limited to the existing blocks.
    if (horizontalAxis) p.x = size.x * 0.5f - static_cast<float>(no) * block.x;
    else p.y = static_cast<float>(no) * block.y - size.y * 0.5f;
    c->SetAnchoredPosition(p);
}

int32_t ScrollRectCorrect::GetCurrentScrollIndex(bool horizontalAxis) {
    HOTFIX_FN(ScrollRectCorrect, GetCurrentScrollIndex, 0, horizontalAxis);
    engine::RectTransform* c = content();
    const engine::Vector2 block = GetBlockSize();
    if (!c || engine::Mathf::Approximately(block.y, 0)) return 0;
    if (horizontalAxis && engine::Mathf::Approximately(block.x, 0)) return 0;
    const engine::Vector2 size = ContentSize();
    const engine::Vector2 p = c->anchoredPosition();
    // Reverses SetCurrentScrollIndex: with a width of 600 and blocks of 200, x = 100 gives |100 -
    // 300| / 200 = 1. Between two blocks the nearer index is returned.
    const float index = horizontalAxis ? std::fabs(p.x - size.x * 0.5f) / block.x : std::fabs(p.y + size.y * 0.5f) / block.y;
    return static_cast<int32_t>(std::nearbyint(index));  // halves to even
}

}  // namespace client
