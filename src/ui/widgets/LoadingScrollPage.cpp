/*
 * Turns pages by moving two frames between three slots: left, centre and right. A drag shifts both
 * frames directly, and its end either turns the page or sends the frames back; calls from code
 * turn it without a drag. A turn only changes the indices and swaps the frame roles, after which
 * Update eases the frames to their slots and reports completion. While m_isLerpingPosition is set,
 * drags and single steps are ignored. SetPageInfo has to supply the page count before a forward
 * turn can happen.
 */
#include "ui/widgets/LoadingScrollPage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Debug.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"

namespace client {

namespace {

engine::RectTransform* ChildRect(engine::Transform* parent, const char* name) {
    engine::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Clamping t keeps a long frame from overshooting: t = 1.5 lands exactly on b.
float LoadingScrollPageLerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

LoadingScrollPage::LoadingScrollPage() { HOTFIX_CTOR(LoadingScrollPage, 0); }

void LoadingScrollPage::RegisterComponent() {
    HOTFIX_STATIC_VOID(LoadingScrollPage, RegisterComponent, 0);
    engine::ComponentFactory::Register<LoadingScrollPage>("LoadingScrollPage")
        .Field("Sensitivity", &LoadingScrollPage::Sensitivity)
        .Field("Smoothing", &LoadingScrollPage::Smoothing)
        .Field("LimitedEdge", &LoadingScrollPage::LimitedEdge)
        .Field("clamped", &LoadingScrollPage::clamped);
}

engine::RectTransform* LoadingScrollPage::frontPage() {
    HOTFIX_FN(LoadingScrollPage, frontPage, 0);
    return pageNodes[static_cast<size_t>(frontPageNodeIndex)].get();
}
// With two frames, 1 - index is the other one, so flipping frontPageNodeIndex swaps both roles
// without touching the scene.
engine::RectTransform* LoadingScrollPage::backPage() {
    HOTFIX_FN(LoadingScrollPage, backPage, 0);
    return pageNodes[static_cast<size_t>(1 - frontPageNodeIndex)].get();
}
engine::Vector2 LoadingScrollPage::slot(int32_t index) {
    HOTFIX_FN(LoadingScrollPage, slot, 0, index);
    return pagesPosition[static_cast<size_t>(std::clamp(index, 0, 2))];
}
bool LoadingScrollPage::isLerpingPosition() {
    HOTFIX_FN(LoadingScrollPage, isLerpingPosition, 0);
    return m_isLerpingPosition;
}

void LoadingScrollPage::Awake() {
    HOTFIX_VOID(LoadingScrollPage, Awake, 0);
    viewport = ChildRect(transform(), "Viewport");
    if (!viewport) return;
    pageNodes[0] = ChildRect(viewport.get(), "Page0");
    pageNodes[1] = ChildRect(viewport.get(), "Page1");
    if (!pageNodes[0]) return;
    const engine::Vector2 c = pageNodes[0]->anchoredPosition();
    lastPageRect = pageNodes[0]->rect();
    const float w = lastPageRect.width;
    // The rest slots lie one page width apart: centre 0 and width 1000 give -1000, 0 and 1000.
    pagesPosition = {engine::Vector2{c.x - w, c.y}, c, engine::Vector2{c.x + w, c.y}};
}

float LoadingScrollPage::ViewportWidth() {
    HOTFIX_FN(LoadingScrollPage, ViewportWidth, 0);
    return viewport ? viewport->rect().width : 0.0f;
}

void LoadingScrollPage::PlaceX(engine::RectTransform* frame, float x) {
    HOTFIX_VOID(LoadingScrollPage, PlaceX, 0, frame, x);
    if (!frame) return;
    engine::Vector2 p = frame->anchoredPosition();
    frame->SetAnchoredPosition({x, p.y});
}

void LoadingScrollPage::Update() {
    HOTFIX_VOID(LoadingScrollPage, Update, 0);
    if (!pageNodes[0] || !pageNodes[1]) return;
    const engine::Rect now = pageNodes[0]->rect();
    // A resized page moves the side slots, or a waiting frame would overlap the centre or leave a
    // gap. The centre slot stays as Awake read it.
    if (!(now == lastPageRect)) {
        lastPageRect = now;
        const float w = now.width;
        pagesPosition[0] = {pagesPosition[1].x - w, pagesPosition[1].y};
        pagesPosition[2] = {pagesPosition[1].x + w, pagesPosition[1].y};
        pageNodes[1]->SetAnchoredPosition(pagesPosition[2]);
    }
    if (isDragging) return;
    // The share of the remaining distance covered this frame: 0.02 s at Smoothing 10 gives 0.2, so
    // a frame 1000 units away goes to 800, then 640, slowing as it arrives.
    const float t = engine::Time::deltaTime() * Smoothing;
    engine::RectTransform* front = frontPage();
    const float centre = pagesPosition[1].x;
    if (std::fabs(front->anchoredPosition().x - centre) <= 1) return;
    const float x = LoadingScrollPageLerp(front->anchoredPosition().x, centre, t);
    PlaceX(front, x);
    // The front frame comes within a unit of the centre; it is not snapped onto it.
    if (m_isLerpingPosition && std::fabs(x - centre) < 1) {
        // Cleared before the callback, so a handler may start the next turn at once; GoToNext and
        // GoToPrev would otherwise ignore it.
        m_isLerpingPosition = false;
        if (OnScrollCompletedAction) Global::SafelyInvoke(OnScrollCompletedAction, CurrentPageIndex, front->gameObject());
    }
    // Fetched after the callback, which may have turned the page and so swapped the frames.
    engine::RectTransform* back = backPage();
    const engine::Vector2 s = pagesPosition[static_cast<size_t>(backPagePosIndex)];
    if (!(back->anchoredPosition() == s)) PlaceX(back, LoadingScrollPageLerp(back->anchoredPosition().x, s.x, t));
}

void LoadingScrollPage::Notify(const DragAction& action) {
    HOTFIX_VOID(LoadingScrollPage, Notify, 0, action);
    if (!action) return;
    // Callers still have state to settle after this, such as OnEndDrag clearing isDragging; an
    // escaping exception would leave Update's easing switched off.
    try {
        Global::SafelyInvoke(action, 0);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// Runs after CurrentPageIndex has changed but before the frames swap, so inside the callback
// frontPage() is still the outgoing frame.
void LoadingScrollPage::NotifyPageChanged() {
    HOTFIX_VOID(LoadingScrollPage, NotifyPageChanged, 0);
    if (!OnPageChanged) return;
    try {
        Global::SafelyInvoke(OnPageChanged, TotalPageCount, CurrentPageIndex);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// Stores both values before the callback so that a subscriber reads the new state. No frame moves
// here.
void LoadingScrollPage::SetPageInfo(int32_t currentIndex, int32_t pageCount) {
    HOTFIX_VOID(LoadingScrollPage, SetPageInfo, 0, currentIndex, pageCount);
    CurrentPageIndex = currentIndex;
    TotalPageCount = pageCount;
    if (OnPageChanged) Global::SafelyInvoke(OnPageChanged, pageCount, currentIndex);
}

bool LoadingScrollPage::CanDragToLeft() {
    HOTFIX_FN(LoadingScrollPage, CanDragToLeft, 0);
    // With 5 pages, index 4 blocks the drag. Unclamped, the frames still follow the finger there,
    // but _GoToNext refuses the turn and they slide back: pages don't wrap round.
    return !clamped || CurrentPageIndex + 1 != TotalPageCount;
}
bool LoadingScrollPage::CanDragToRight() {
    HOTFIX_FN(LoadingScrollPage, CanDragToRight, 0);
    return !clamped || CurrentPageIndex != 0;
}
void LoadingScrollPage::MoveLoadingPage(bool toLeft) {
    HOTFIX_VOID(LoadingScrollPage, MoveLoadingPage, 0, toLeft);
    loadingPagePosIndex = toLeft ? 0 : 2;
}

void LoadingScrollPage::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(LoadingScrollPage, OnBeginDrag, 0, eventData);
    // Leaves isDragging false, so the rest of this drag is ignored even if the slide ends before
    // the finger lifts.
    if (m_isLerpingPosition) return;
    isDragging = true;
    beginDragPos = eventData.pressPosition;
    beginDragTriggered = false;
}

void LoadingScrollPage::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(LoadingScrollPage, OnDrag, 0, eventData);
    if (m_isLerpingPosition || !isDragging || !pageNodes[0] || !pageNodes[1]) return;
    float d = eventData.position.x - beginDragPos.x;
    if (d > 0) {
        if (!CanDragToRight()) {
            // The frames stay where they are, and ShouldChangePage refuses the turn if the drag
            // ends in this state.
            blockingDrag = true;
            return;
        }
        blockingDrag = false;
        if (enterViewportDirection != EnterViewportDirection::FromLeft) {
            enterViewportDirection = EnterViewportDirection::FromLeft;
            MoveLoadingPage(true);
        }
    } else if (d < 0) {
        if (!CanDragToLeft()) {
            blockingDrag = true;
            return;
        }
        blockingDrag = false;
        if (enterViewportDirection != EnterViewportDirection::FromRight) {
            enterViewportDirection = EnterViewportDirection::FromRight;
            MoveLoadingPage(false);
        }
    } else if (blockingDrag) {
        return;
    }
    // Announced on the first movement that isn't blocked, once per drag, rather than in
    // OnBeginDrag.
    if (!beginDragTriggered) {
        beginDragTriggered = true;
        Notify(OnBeginDragAction);
    }
    // Width 1080 and LimitedEdge 100 let the frames move at most 980 either way. The floor of 0
    // keeps the bounds in order, which std::clamp requires.
    const float limit = std::max(ViewportWidth() - LimitedEdge, 0.0f);
    d = std::clamp(d, -limit, limit);
    const engine::Vector2 centre = pagesPosition[1];
    const engine::Vector2 entering = pagesPosition[static_cast<size_t>(loadingPagePosIndex)];
    frontPage()->SetAnchoredPosition({centre.x + d, centre.y});
    // The same offset keeps the frames side by side: with slots 1080 apart and d = 300, the front
    // is at 300 and the one entering from the left at -780.
    backPage()->SetAnchoredPosition({entering.x + d, entering.y});
}

bool LoadingScrollPage::ShouldChangePage(float endX) {
    HOTFIX_FN(LoadingScrollPage, ShouldChangePage, 0, endX);
    // Measures the finger's own travel, not the limited offset. At Sensitivity 0.2 and width 1080
    // the threshold is 216: 300 turns the page, 200 doesn't.
    return !blockingDrag && std::fabs(endX - beginDragPos.x) > Sensitivity * ViewportWidth();
}

void LoadingScrollPage::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(LoadingScrollPage, OnEndDrag, 0, eventData);
    if (m_isLerpingPosition || !isDragging) return;
    if (ShouldChangePage(eventData.position.x)) {
        if (enterViewportDirection == EnterViewportDirection::FromRight) _GoToNext(1);
        else if (enterViewportDirection == EnterViewportDirection::FromLeft) _GoToPrev(1);
    } else {
        // Sends the waiting frame back to the side it came from. m_isLerpingPosition stays false,
        // so the slide back reports no completion and a new drag may catch it.
        if (enterViewportDirection == EnterViewportDirection::FromRight) backPagePosIndex = 2;
        else if (enterViewportDirection == EnterViewportDirection::FromLeft) backPagePosIndex = 0;
        Notify(OnCancelDragAction);
    }
    isDragging = false;
    blockingDrag = false;
    enterViewportDirection = EnterViewportDirection::None;
    beginDragTriggered = false;
}

void LoadingScrollPage::_GoToNext(int32_t step) {
    HOTFIX_VOID(LoadingScrollPage, _GoToNext, 0, step);
    if (CurrentPageIndex < TotalPageCount - 1) {
        // The current front becomes the back frame after the swap and leaves to the left.
        // _GoToPrev mirrors this to the right.
        backPagePosIndex = 0;
        // The step isn't checked against the page count here; GoToPage validates its target first.
        CurrentPageIndex += step;
        NotifyPageChanged();
        frontPageNodeIndex = 1 - frontPageNodeIndex;
        m_isLerpingPosition = true;
    } else {
        backPagePosIndex = 2;
        Notify(OnCancelDragAction);
    }
}

void LoadingScrollPage::_GoToPrev(int32_t step) {
    HOTFIX_VOID(LoadingScrollPage, _GoToPrev, 0, step);
    if (CurrentPageIndex >= 1) {
        backPagePosIndex = 2;
        CurrentPageIndex -= step;
        NotifyPageChanged();
        frontPageNodeIndex = 1 - frontPageNodeIndex;
        m_isLerpingPosition = true;
    } else {
        backPagePosIndex = 0;
        Notify(OnCancelDragAction);
    }
}

void LoadingScrollPage::GoToNext() {
    HOTFIX_VOID(LoadingScrollPage, GoToNext, 0);
    if (m_isLerpingPosition || !pageNodes[0] || !pageNodes[1]) return;
    _GoToNext(1);
    // After a turn frontPage() is the incoming frame. No drag has brought it to the edge, so it is
    // put in the right slot for Update to slide in.
    frontPage()->SetAnchoredPosition(pagesPosition[2]);
}

void LoadingScrollPage::GoToPrev() {
    HOTFIX_VOID(LoadingScrollPage, GoToPrev, 0);
    if (m_isLerpingPosition || !pageNodes[0] || !pageNodes[1]) return;
    _GoToPrev(1);
    frontPage()->SetAnchoredPosition(pagesPosition[0]);
}

void LoadingScrollPage::GoToPage(int32_t pageIndex) {
    HOTFIX_VOID(LoadingScrollPage, GoToPage, 0, pageIndex);
    if (!pageNodes[0] || !pageNodes[1] || pageIndex == CurrentPageIndex) return;
    if (pageIndex < 0 || pageIndex >= TotalPageCount) {
        engine::Debug::LogError("LoadingScrollPage.GoToPage: page " + std::to_string(pageIndex) + " outside 0.." +
                                std::to_string(TotalPageCount - 1));
        return;
    }
    if (pageIndex > CurrentPageIndex) {
        // A jump is one slide and one page change: from page 1 to 4 the step is 3, and pages 2 and
        // 3 are neither shown nor reported.
        _GoToNext(pageIndex - CurrentPageIndex);
        frontPage()->SetAnchoredPosition(pagesPosition[2]);
    } else {
        _GoToPrev(CurrentPageIndex - pageIndex);
        frontPage()->SetAnchoredPosition(pagesPosition[0]);
    }
}

}  // namespace client
