/*
 * Makes the endless list stop on whole pages. firstPage is an unbounded page number, and GoToPage
 * turns it into m_targetLocalPosition without moving anything; Update then eases the content there
 * and refreshes the cells on the way. A drag suspends this until OnEndDrag picks a neighbouring
 * page or the same one. Left-right lists count down to go forward, as the content's x falls, so
 * GetPageByLoopPage turns the number into the page told to listeners.
 */
#include "ui/lists/InfiniteLoopPageList.h"

#include <cmath>

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

namespace {

int32_t WrapIndex(int32_t a, int32_t b) {
    int32_t r = a % b;
    return r < 0 ? r + b : r;
}

engine::Vector3 PageListLerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

InfiniteLoopPageList::InfiniteLoopPageList() { HOTFIX_CTOR(InfiniteLoopPageList, 0); }

void InfiniteLoopPageList::RegisterComponent() {
    HOTFIX_STATIC_VOID(InfiniteLoopPageList, RegisterComponent, 0);
    InfiniteLoopList::RegisterComponent();  // the base's fields first
    engine::ComponentFactory::Register<InfiniteLoopPageList>("InfiniteLoopPageList")
        .Base<InfiniteLoopList>()
        .Field("oncePercent", &InfiniteLoopPageList::oncePercent);
}

engine::Vector3 InfiniteLoopPageList::targetLocalPosition() {
    HOTFIX_FN(InfiniteLoopPageList, targetLocalPosition, 0);
    return m_targetLocalPosition;
}

bool InfiniteLoopPageList::IsDraging() {
    HOTFIX_FN(InfiniteLoopPageList, IsDraging, 0);
    return m_isDrag;
}

int32_t InfiniteLoopPageList::totalPage() {
    HOTFIX_FN(InfiniteLoopPageList, totalPage, 0);
    const bool upDown = loopDirection == LoopDirection::UpDown;
    const float length = upDown ? m_viewportSizeDelta.y : m_viewportSizeDelta.x;
    const float pitch = upDown ? CellHeight() : CellWidth();
    int32_t lines = pitch > 0 ? static_cast<int32_t>(length / pitch) : 0;
    if (lines == 0) {
        // A view shorter than one pitch holds no whole line; count it as one.
        if (!m_linesLogged) {
            m_linesLogged = true;
            Log::LogWarning("InfiniteLoopPageList: the view is shorter than one line, counted as one line");
        }
        lines = 1;
    }
    const float perPage = static_cast<float>(rawOrCol * lines);
    // Rounded up so that a part-filled last page counts: 3 lines of 2 cells hold 6, and 14 items
    // need 3 pages.
    return static_cast<int32_t>(std::ceil(static_cast<float>(allCount) / perPage));
}

// Only sets the target: with a pitch of 120 and 3 lines a view, page 2 lies at 720. Negative pages
// are valid. The listener is called even when the page stays the same, which lets it learn a
// changed total.
void InfiniteLoopPageList::GoToPage(int32_t page) {
    HOTFIX_VOID(InfiniteLoopPageList, GoToPage, 0, page);
    firstPage = page;
    const float lines = static_cast<float>(ViewShowCountOneLine());
    if (loopDirection == LoopDirection::UpDown) m_targetLocalPosition = {0, static_cast<float>(page) * CellHeight() * lines, 0};
    else m_targetLocalPosition = {static_cast<float>(page) * CellWidth() * lines, 0, 0};
    if (OnPageChanged) Global::SafelyInvoke(OnPageChanged, totalPage(), GetPageByLoopPage(firstPage));
}

int32_t InfiniteLoopPageList::GetPageByLoopPage(int32_t page) {
    HOTFIX_FN(InfiniteLoopPageList, GetPageByLoopPage, 0, page);
    const int32_t total = totalPage();
    if (total <= 0) return 0;
    // With 3 pages in a left-right list, -1 is reported as page 1 and 1 as page 2.
    const int32_t q = loopDirection == LoopDirection::UpDown ? page : -page;
    return WrapIndex(q, total);
}

void InfiniteLoopPageList::GotoPrev() {
    HOTFIX_VOID(InfiniteLoopPageList, GotoPrev, 0);
    GoToPage(loopDirection == LoopDirection::LeftRight ? firstPage + 1 : firstPage - 1);
    // Also reached from a drag, so listeners hear swipes as well as direct calls.
    if (OnClickChangePage) Global::SafelyInvoke(OnClickChangePage);
}

void InfiniteLoopPageList::GoToNext() {
    HOTFIX_VOID(InfiniteLoopPageList, GoToNext, 0);
    GoToPage(loopDirection == LoopDirection::LeftRight ? firstPage - 1 : firstPage + 1);
    if (OnClickChangePage) Global::SafelyInvoke(OnClickChangePage);
}

void InfiniteLoopPageList::AutoPlay() {
    HOTFIX_VOID(InfiniteLoopPageList, AutoPlay, 0);
    if (firstPage < 1) mScaleFactor = 1;
    int32_t next;
    if (firstPage < totalPage()) {
        next = mScaleFactor == 1 ? firstPage - 1 : firstPage + 1;
    } else {
        mScaleFactor = -1;
        next = firstPage + 1;
    }
    GoToPage(next);
}

void InfiniteLoopPageList::SetDefaultShow() {
    HOTFIX_VOID(InfiniteLoopPageList, SetDefaultShow, 0);
    // Unlike the base this does not jump: Update eases back to page 0.
    if (m_isInit && allCount > 0) GoToPage(0);
}

void InfiniteLoopPageList::OnCellCountChange() {
    HOTFIX_VOID(InfiniteLoopPageList, OnCellCountChange, 0);
    // Keeps the page but tells listeners the total for the new count.
    if (m_isInit) GoToPage(firstPage);
    ResetCellPool();
    SetCells(true);
}

int32_t InfiniteLoopPageList::GetDataIndexByShowIndex(int32_t showIndex) {
    HOTFIX_FN(InfiniteLoopPageList, GetDataIndexByShowIndex, 0, showIndex);
    // The cycle is made of whole pages, so a part-filled last page is padded. With 6 cells a page
    // and 14 items the cycle is 18: indices 14 to 17 give -1 and stay blank, and 18 is item 0
    // again.
    int32_t m = ViewShowCountOneLine() * rawOrCol * totalPage();
    if (m == 0) m = 1;
    const int32_t d = WrapIndex(showIndex, m);
    return d < allCount ? d : -1;
}

void InfiniteLoopPageList::Start() {
    HOTFIX_VOID(InfiniteLoopPageList, Start, 0);
    InfiniteLoopList::Start();
}

void InfiniteLoopPageList::Update() {
    HOTFIX_VOID(InfiniteLoopPageList, Update, 0);
    // During a drag the content follows the pointer, and easing would pull against it.
    if (m_isDrag || !m_content) return;
    const engine::Vector3 pos = m_content->localPosition();
    if (Distance(pos, m_targetLocalPosition) < 0.001f) return;
    // Covers the same share of the remaining way each frame: from 0 to 720 with oncePercent 0.1
    // the first steps are 72 and 64.8.
    engine::Vector3 next = PageListLerp(pos, m_targetLocalPosition, oncePercent);
    // Ever smaller steps would drag on near the target, so the last 0.3 is taken at once.
    if (Distance(next, m_targetLocalPosition) < 0.3f) next = m_targetLocalPosition;
    m_content->SetLocalPosition(next);
    Refresh(false);
}

void InfiniteLoopPageList::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(InfiniteLoopPageList, OnBeginDrag, 0, eventData);
    m_isDrag = true;
    m_beginDragPos = eventData.position;
}

void InfiniteLoopPageList::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(InfiniteLoopPageList, OnEndDrag, 0, eventData);
    m_isDrag = false;
    // Left-over scroll speed would compete with the easing in Update.
    if (m_scrollRect) m_scrollRect->StopMovement();
    const engine::Vector2 end = eventData.position;
    // Positive means back: x from 300 to 200 gives -100 and goes to the next page, while less than
    // 1 either way returns to the current one.
    const float delta = loopDirection == LoopDirection::UpDown ? m_beginDragPos.y - end.y : end.x - m_beginDragPos.x;
    if (std::fabs(delta) < 1) GoToPage(firstPage);
    else if (delta > 0) GotoPrev();
    else GoToNext();
}

HOTFIX_EXPOSE(InfiniteLoopPageList, BaseProxy_Start, BaseProxy_Update, BaseProxy_SetDefaultShow,
              BaseProxy_GetDataIndexByShowIndex, BaseProxy_OnCellCountChange);

}  // namespace client
