/*
 * Turns the content's scroll position into a window of show indices and keeps that window filled
 * with cells. A scroll, a new count or a new spacing runs the same two steps: ResetCellPool frees
 * the cells outside the window, then SetCells places the ones inside, taking pooled cells before
 * making new ones. GetShowIndex derives the window, GetLocalPositionByIndex the place of a cell,
 * and GetDataIndexByShowIndex the data it shows, which a derived list may override. Init must run
 * before cells can appear; a count set earlier is kept until Start.
 */
#include "ui/lists/InfiniteLoopList.h"

#include <algorithm>
#include <cmath>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

namespace {

// Rounds down where the plain division rounds towards zero: with 3 cells a line, index -1 belongs
// to line -1, not 0.
int32_t FloorDiv(int32_t a, int32_t b) {
    int32_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The partner of FloorDiv: -1 in lines of 3 is slot 2. b must be positive.
int32_t Mod(int32_t a, int32_t b) {
    int32_t r = a % b;
    return r < 0 ? r + b : r;
}

}  // namespace

InfiniteLoopList::InfiniteLoopList() { HOTFIX_CTOR(InfiniteLoopList, 0); }

void InfiniteLoopList::RegisterComponent() {
    HOTFIX_STATIC_VOID(InfiniteLoopList, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<LoopDirection>(
        {{"LeftRight", LoopDirection::LeftRight}, {"UpDown", LoopDirection::UpDown}});
    engine::ComponentFactory::Register<InfiniteLoopList>("InfiniteLoopList")
        .Field("spacingX", &InfiniteLoopList::spacingX)
        .Field("spacingY", &InfiniteLoopList::spacingY)
        .Field("rawOrCol", &InfiniteLoopList::rawOrCol)
        .Field("loopDirection", &InfiniteLoopList::loopDirection);
}

void InfiniteLoopList::RegisterCellRefresh(CellRefreshCallback callback) {
    HOTFIX_VOID(InfiniteLoopList, RegisterCellRefresh, 0, callback);
    m_showCellRefreshCallback = std::move(callback);
}
engine::RectTransform* InfiniteLoopList::contentRectTransform() {
    HOTFIX_FN(InfiniteLoopList, contentRectTransform, 0);
    return m_content;
}

float InfiniteLoopList::CellHeight() {
    HOTFIX_FN(InfiniteLoopList, CellHeight, 0);
    return m_H + spacingY;
}
float InfiniteLoopList::CellWidth() {
    HOTFIX_FN(InfiniteLoopList, CellWidth, 0);
    return m_W + spacingX;
}
// Counts a cut-off line as a whole one: a view of 500 with a pitch of 120 gives 4.17, so 5 lines.
int32_t InfiniteLoopList::ViewShowCountOneLine() {
    HOTFIX_FN(InfiniteLoopList, ViewShowCountOneLine, 0);
    const float pitch = loopDirection == LoopDirection::UpDown ? CellHeight() : CellWidth();
    const float length = loopDirection == LoopDirection::UpDown ? m_viewportSizeDelta.y : m_viewportSizeDelta.x;
    return pitch > 0 ? static_cast<int32_t>(std::ceil(length / pitch)) : 1;
}
int32_t InfiniteLoopList::PageCellCount() {
    HOTFIX_FN(InfiniteLoopList, PageCellCount, 0);
    return ViewShowCountOneLine() * rawOrCol;
}
// One line more than fits, because a scrolled view can cut a line at both ends: 360 over a pitch
// of 120 fits 3 lines, but scrolled by 60 it touches 4.
int32_t InfiniteLoopList::GetScreenShowCount() {
    HOTFIX_FN(InfiniteLoopList, GetScreenShowCount, 0);
    return ViewShowCountOneLine() + 1;
}

// Returns true on the first call even when the scroll view, content or template is absent; m_ready
// tells that case apart, and m_isInit keeps later calls from trying again.
bool InfiniteLoopList::Init() {
    HOTFIX_FN(InfiniteLoopList, Init, 0);
    if (m_isInit) return false;
    m_isInit = true;
    if (auto* own = gameObject()->GetComponent<engine::RectTransform>()) m_viewportSizeDelta = own->sizeDelta();
    m_scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    m_content = m_scrollRect ? m_scrollRect->content() : nullptr;
    if (!m_content || m_content->childCount() == 0) return true;
    m_cell = m_content->GetChild(0)->gameObject();
    if (auto* cellRect = m_cell->GetComponent<engine::RectTransform>()) {
        m_W = cellRect->sizeDelta().x;
        m_H = cellRect->sizeDelta().y;
    }
    m_scrollRect->onValueChanged.AddListener(this, &InfiniteLoopList::ScrollRectMoveCallback);
    // The content has no real end, so it must be free to move past its own bounds.
    m_scrollRect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    m_cell->SetActive(false);
    m_screenShowCount = GetScreenShowCount();
    m_ready = true;
    return true;
}

void InfiniteLoopList::Start() {
    HOTFIX_VOID(InfiniteLoopList, Start, 0);
    Init();
    if (m_scrollRect) {
        m_scrollRect->SetHorizontal(loopDirection == LoopDirection::LeftRight);
        m_scrollRect->SetVertical(loopDirection == LoopDirection::UpDown);
    }
    // Shows a count that SetCellCount could only store because Init had not run.
    if (allCount > 0) OnCellCountChange();
}

void InfiniteLoopList::Update() { HOTFIX_VOID(InfiniteLoopList, Update, 0); }

void InfiniteLoopList::OnDestroy() {
    HOTFIX_VOID(InfiniteLoopList, OnDestroy, 0);
    // m_ready is set only after the listener was added, so without it there is nothing to remove.
    if (m_scrollRect && m_ready) m_scrollRect->onValueChanged.RemoveListener(this, &InfiniteLoopList::ScrollRectMoveCallback);
}

void InfiniteLoopList::SetCellCount(int32_t count) {
    HOTFIX_VOID(InfiniteLoopList, SetCellCount, 0, count);
    allCount = count;
    if (!m_isInit || !m_content) return;
    if (count == 0) {
        m_content->gameObject()->SetActive(false);
        return;
    }
    m_content->gameObject()->SetActive(true);
    OnCellCountChange();
}

void InfiniteLoopList::OnCellCountChange() {
    HOTFIX_VOID(InfiniteLoopList, OnCellCountChange, 0);
    ResetCellPool();
    SetCells(true);
}

// With isAllRefresh false, cells that stay in the window are placed again but their callback is
// not run; changed data needs true.
void InfiniteLoopList::Refresh(bool isAllRefresh) {
    HOTFIX_VOID(InfiniteLoopList, Refresh, 0, isAllRefresh);
    if (!m_isInit || allCount <= 0) return;
    ResetCellPool();
    SetCells(isAllRefresh);
}

void InfiniteLoopList::SetSpaceing(engine::Vector2 spacing) {
    HOTFIX_VOID(InfiniteLoopList, SetSpaceing, 0, spacing);
    spacingX = spacing.x;
    spacingY = spacing.y;
    if (m_isInit && allCount != 0) Refresh(false);
}

void InfiniteLoopList::ScrollRectMoveCallback(engine::Vector2 v) {
    HOTFIX_VOID(InfiniteLoopList, ScrollRectMoveCallback, 0, v);
    // -1 means that no count was set yet.
    if (allCount != -1) Refresh(false);
}

void InfiniteLoopList::SetDefaultShow() {
    HOTFIX_VOID(InfiniteLoopList, SetDefaultShow, 0);
    if (!m_isInit || allCount == 0 || !m_content) return;
    m_scrollRect->StopMovement();
    m_content->SetLocalPosition({0, 0, 0});
    // No pooling here: the move's scroll notification pools the rest.
    SetCells(false);
}

InfiniteLoopList::ShowIndex InfiniteLoopList::GetShowIndexByLeftTopPos(float pos) {
    HOTFIX_FN(InfiniteLoopList, GetShowIndexByLeftTopPos, 0, pos);
    float pitch = loopDirection == LoopDirection::UpDown ? CellHeight() : CellWidth();
    if (pitch <= 0) pitch = 1;  // a template without extent: one unit a line, not a division by zero
    const float f = loopDirection == LoopDirection::UpDown ? pos / pitch : -pos / pitch;
    const int32_t line = static_cast<int32_t>(std::floor(f));
    return {line * rawOrCol, rawOrCol * (line + m_screenShowCount) - 1};
}

InfiniteLoopList::ShowIndex InfiniteLoopList::GetShowIndex() {
    HOTFIX_FN(InfiniteLoopList, GetShowIndex, 0);
    const engine::Vector3 local = m_content->localPosition();
    int32_t a = 0;
    float p;
    if (loopDirection == LoopDirection::UpDown) {
        p = local.y;
        const float vh = m_viewportSizeDelta.y;
        // A position before the start is moved forward by whole views and the index moved back to
        // match. View 360, pitch 120, one cell a line: y -100 becomes 260 with a = 1, the window
        // is 2 to 5, and the shift of -3 makes it -1 to 2.
        if (p < 0 && vh > 0) {
            a = static_cast<int32_t>(std::ceil(-p / vh));
            p += vh * static_cast<float>(a);
        }
    } else {
        p = local.x;
        const float vw = m_viewportSizeDelta.x;
        if (p > 0 && vw > 0) {
            a = static_cast<int32_t>(std::ceil(p / vw));
            p -= vw * static_cast<float>(a);
        }
    }
    ShowIndex index = GetShowIndexByLeftTopPos(p);
    const int32_t shift = -a * rawOrCol * ViewShowCountOneLine();
    return {index.begin + shift, index.end + shift};
}

// rawOrCol must not be 0 here. In a vertical list of 3 columns index -1 is line -1, slot 2: x is
// two pitches and y one pitch above the start.
engine::Vector3 InfiniteLoopList::GetLocalPositionByIndex(int32_t index) {
    HOTFIX_FN(InfiniteLoopList, GetLocalPositionByIndex, 0, index);
    const int32_t line = FloorDiv(index, rawOrCol);
    const int32_t slot = Mod(index, rawOrCol);
    if (loopDirection == LoopDirection::UpDown)
        return {static_cast<float>(slot) * CellWidth(), -static_cast<float>(line) * CellHeight(), 0};
    return {static_cast<float>(line) * CellWidth(), -static_cast<float>(slot) * CellHeight(), 0};
}

engine::Vector3 InfiniteLoopList::GetScaleByIndex(int32_t index) {
    HOTFIX_FN(InfiniteLoopList, GetScaleByIndex, 0, index);
    return {1, 1, 1};
}

// With 10 items, show index -1 is item 9 and 10 is item 0. A result of -1 means no item, and
// SetCell hides such a cell.
int32_t InfiniteLoopList::GetDataIndexByShowIndex(int32_t showIndex) {
    HOTFIX_FN(InfiniteLoopList, GetDataIndexByShowIndex, 0, showIndex);
    if (allCount <= 0) return -1;
    return Mod(showIndex, allCount);
}

void InfiniteLoopList::ResetCellPool() {
    HOTFIX_VOID(InfiniteLoopList, ResetCellPool, 0);
    if (!m_ready) return;
    const ShowIndex window = GetShowIndex();
    PoolCellsOutside(window.begin, window.end);
}

void InfiniteLoopList::SetCells(bool isAllRefresh) {
    HOTFIX_VOID(InfiniteLoopList, SetCells, 0, isAllRefresh);
    if (!m_ready) return;
    const ShowIndex window = GetShowIndex();
    for (int32_t i = window.begin; i <= window.end; ++i) {
        engine::GameObject* go = FindContentChild(i);
        bool flag = true;
        // A cell already in place is refilled only on a full refresh; one from the pool may still
        // show other data and has to be filled.
        if (go) flag = isAllRefresh;
        else go = GetCellFromPool(i);
        SetCell(go, i, flag);
    }
}

engine::GameObject* InfiniteLoopList::GetCellFromPool(int32_t showIndex) {
    HOTFIX_FN(InfiniteLoopList, GetCellFromPool, 0, showIndex);
    if (engine::GameObject* go = TakePooledCell(showIndex)) return go;
    return MakeCell(showIndex, false);
}

void InfiniteLoopList::SetCell(engine::GameObject* cell, int32_t showIndex, bool refresh) {
    HOTFIX_VOID(InfiniteLoopList, SetCell, 0, cell, showIndex, refresh);
    // A pooled cell is still named "pool"; the new name marks it as the cell of this index for the
    // next pass.
    cell->SetName(std::to_string(showIndex));
    cell->transform()->SetLocalPosition(GetLocalPositionByIndex(showIndex));
    cell->transform()->SetLocalScale({1, 1, 1});
    const int32_t data = GetDataIndexByShowIndex(showIndex);
    cell->SetActive(data >= 0);
    if (refresh && data >= 0 && m_showCellRefreshCallback) Global::SafelyInvoke(m_showCellRefreshCallback, cell, data, showIndex);
}

}  // namespace client
