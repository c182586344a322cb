/*
 * UpdatePages turns the number of active children into a list of normalized positions, and
 * GoToPage picks one of them as the target. Update then moves the scroll position towards that
 * target each frame, except during a drag. Drags, GoToPre, GoToNext and AutoPlay all turn pages
 * through GoToPage, which refreshes the list first, so an index is checked against the children
 * present at that moment. The current index and the target position are the state they share.
 */
#include "ui/widgets/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

ScrollPage::ScrollPage() { HOTFIX_CTOR(ScrollPage, 0); }

void ScrollPage::RegisterComponent() {
    HOTFIX_STATIC_VOID(ScrollPage, RegisterComponent, 0);
    engine::ComponentFactory::Register<ScrollPage>("ScrollPage")
        .Field("smooting", &ScrollPage::smooting)
        .Field("loopPage", &ScrollPage::loopPage)
        .Field("delay", &ScrollPage::delay);
}

const std::vector<float>& ScrollPage::pages() {
    HOTFIX_FN(ScrollPage, pages, 0);
    return m_pages;
}
int32_t ScrollPage::currentPageIndex() {
    HOTFIX_FN(ScrollPage, currentPageIndex, 0);
    return m_currentPageIndex;
}
float ScrollPage::targethorizontal() {
    HOTFIX_FN(ScrollPage, targethorizontal, 0);
    return m_targethorizontal;
}
bool ScrollPage::isLerpingToTargetPage() {
    HOTFIX_FN(ScrollPage, isLerpingToTargetPage, 0);
    return m_isLerpingToTargetPage;
}
bool ScrollPage::IsDraging() {
    HOTFIX_FN(ScrollPage, IsDraging, 0);
    return m_isDragging;
}

void ScrollPage::Awake() {
    HOTFIX_VOID(ScrollPage, Awake, 0);
    rect = gameObject()->GetComponent<engine::ScrollRect>();
}

void ScrollPage::Start() {
    HOTFIX_VOID(ScrollPage, Start, 0);
    startime = engine::Time::time();
}

void ScrollPage::OnDisable() {
    HOTFIX_VOID(ScrollPage, OnDisable, 0);
    UpdatePages();
}

void ScrollPage::JumpTo(float position) {
    HOTFIX_VOID(ScrollPage, JumpTo, 0, position);
    if (rect) rect->SetHorizontalNormalizedPosition(position);
}

void ScrollPage::Update() {
    HOTFIX_VOID(ScrollPage, Update, 0);
    // Nothing is counted or moved until the delay after Start has passed; GoToPage does not wait
    // for it.
    if (engine::Time::time() < startime + delay) return;
    UpdatePages();
    if (m_isDragging || m_pages.empty() || !rect) return;
    float position = rect->horizontalNormalizedPosition();
    if (position != m_targethorizontal) {
        // Each frame covers a share of the remaining way: at 60 frames a second and smooting 4, t
        // is about 0.067. The clamp makes a very long frame land on the target instead of passing
        // it.
        const float t = std::clamp(engine::Time::deltaTime() * smooting, 0.0f, 1.0f);
        position += (m_targethorizontal - position) * t;
        JumpTo(position);
    }
    if (m_isLerpingToTargetPage && OnPageLerpingCompleted && std::fabs(position - m_targethorizontal) < 0.01f) {
        // Cleared before the call, so a listener that starts another eased page change can set it
        // again.
        m_isLerpingToTargetPage = false;
        Global::SafelyInvoke(OnPageLerpingCompleted, m_currentPageIndex);
    }
}

void ScrollPage::UpdatePages() {
    HOTFIX_VOID(ScrollPage, UpdatePages, 0);
    engine::Transform* content = rect ? rect->content() : nullptr;
    if (!content) return;
    size_t count = 0;
    for (int i = 0; i < content->childCount(); ++i)
        if (content->GetChild(i)->gameObject()->activeSelf()) ++count;
    // Only a changed number of active children rebuilds the list; swapping one child for another
    // leaves it as it is.
    if (count == m_pages.size()) return;
    m_pages.clear();
    if (count == 0) {
        m_currentPageIndex = 0;
        return;
    }
    // Five pages give 0, 0.25, 0.5, 0.75 and 1. A single page is set to 0 because count - 1 would
    // divide by zero.
    for (size_t k = 0; k < count; ++k)
        m_pages.push_back(count == 1 ? 0.0f : static_cast<float>(k) / static_cast<float>(count - 1));
    // Lifts the initial -1 to page 0 and pulls an index past the end back: at index 4, a drop from
    // five pages to three gives index 2 and position 1. The view jumps there and no page event is
    // raised.
    m_currentPageIndex = std::clamp(m_currentPageIndex, 0, static_cast<int32_t>(count) - 1);
    m_targethorizontal = m_pages[static_cast<size_t>(m_currentPageIndex)];
    JumpTo(m_targethorizontal);
}

void ScrollPage::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ScrollPage, OnBeginDrag, 0, eventData);
    m_isDragging = true;
    mBeginDragPos = eventData.pressPosition;
}

void ScrollPage::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ScrollPage, OnEndDrag, 0, eventData);
    m_isDragging = false;
    mEndDragPos = eventData.position;
    int32_t target = m_currentPageIndex;
    engine::RectTransform* viewport = rect ? rect->viewport() : nullptr;
    // With an offsetMax().x of 800 the drag must exceed 100 units to turn the page.
    const float threshold = viewport ? SENSITIVITY * viewport->offsetMax().x : 0.0f;
    const float dx = mEndDragPos.x - mBeginDragPos.x;
    // Pulling the content to the right brings in the page on the left. After a shorter drag the
    // target index is the current one, so GoToPage changes nothing and Update eases back to the
    // old target.
    if (std::fabs(dx) > threshold) target = dx > 0 ? m_currentPageIndex - 1 : m_currentPageIndex + 1;
    GoToPage(target, true);
}

void ScrollPage::GoToPage(int32_t pageIndex, bool lerpPosition) {
    HOTFIX_VOID(ScrollPage, GoToPage, 0, pageIndex, lerpPosition);
    UpdatePages();
    if (m_pages.empty()) return;
    const int32_t count = static_cast<int32_t>(m_pages.size());
    // With five pages, -1 becomes 4 and 5 becomes 0 when looping; otherwise they become 0 and 4.
    if (pageIndex < 0) pageIndex = loopPage ? count - 1 : 0;
    else if (pageIndex >= count) pageIndex = loopPage ? 0 : count - 1;
    if (pageIndex == m_currentPageIndex) return;
    m_currentPageIndex = pageIndex;
    // Listeners run with the current index already changed but the target position still the old
    // one.
    if (OnPageChanged) Global::SafelyInvoke(OnPageChanged, count, pageIndex);
    if (OnPageSelected) Global::SafelyInvoke(OnPageSelected, pageIndex);
    m_targethorizontal = m_pages[static_cast<size_t>(pageIndex)];
    m_isLerpingToTargetPage = lerpPosition;
    if (!lerpPosition) JumpTo(m_targethorizontal);
}

void ScrollPage::GoToPre() {
    HOTFIX_VOID(ScrollPage, GoToPre, 0);
    GoToPage(m_currentPageIndex - 1, true);
    // Raised even when GoToPage stayed on the same page, for example at the first page without
    // looping.
    if (OnClickChangePage) Global::SafelyInvoke(OnClickChangePage);
}

void ScrollPage::GoToNext() {
    HOTFIX_VOID(ScrollPage, GoToNext, 0);
    GoToPage(m_currentPageIndex + 1, true);
    if (OnClickChangePage) Global::SafelyInvoke(OnClickChangePage);
}

void ScrollPage::AutoPlay() {
    HOTFIX_VOID(ScrollPage, AutoPlay, 0);
    int32_t step;
    // Page 0 sets the direction to forward. Elsewhere an mScaleFactor other than 1 steps back
    // until page 0 is reached.
    if (m_currentPageIndex == 0) {
        mScaleFactor = 1;
        step = 1;
    } else {
        step = mScaleFactor == 1 ? 1 : -1;
    }
    int32_t target = m_currentPageIndex + step;
    if (target < 0) return;
    // Past the last page it starts over whatever loopPage says: three pages run 0, 1, 2, 0.
    if (target >= static_cast<int32_t>(m_pages.size())) target = 0;
    GoToPage(target, true);
}

}  // namespace client
