/*
 * Lays out a vertical list with only the cells near the viewport, enlarging those close to a focus
 * line. Start measures the viewport and the template cell, then listens to the scroll rect; a
 * refresh requested earlier is remembered and run by the end-of-frame step. Refreshing and
 * scrolling share one sequence: pool the cells outside the window, place those inside from top to
 * bottom, then fit the content size. That order matters, because pooled cells are reused by the
 * placing step, each cell is positioned from the one above, and the content height depends on the
 * resulting scales.
 */
#include "ui/lists/PlayerCircleList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace client {

namespace {

const std::string kPlayerCircleListPitchWarning = "PlayerCircleList: cell height plus spacing below one unit, counted as 1";

// Cuts toward zero, so 2.9 gives 2 and a slight overscroll of -0.5 gives 0.
int32_t PlayerCircleListTrunc(float v) { return static_cast<int32_t>(v); }
// The clamp on t keeps the result between a and b even if t falls outside 0 to 1.
float LerpBetween(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

template <class T>
void DisableAll(engine::GameObject* root) {
    for (T* group : root->GetComponentsInChildren<T>(false)) group->SetEnabled(false);
}

}  // namespace

PlayerCircleList::PlayerCircleList() { HOTFIX_CTOR(PlayerCircleList, 0); }

void PlayerCircleList::RegisterComponent() {
    HOTFIX_STATIC_VOID(PlayerCircleList, RegisterComponent, 0);
    engine::ComponentFactory::Register<PlayerCircleList>("PlayerCircleList")
        .Field("spacingY", &PlayerCircleList::spacingY)
        .Field("spacingX", &PlayerCircleList::spacingX)
        .Field("scaleValue", &PlayerCircleList::scaleValue)
        .Field("scalePos", &PlayerCircleList::scalePos)
        .Field("moveValue", &PlayerCircleList::moveValue);
}

// On the first enabling m_isInit is still false and Start launches the loop, so two loops are not
// started; later enablings launch it here.
void PlayerCircleList::OnEnable() {
    HOTFIX_VOID(PlayerCircleList, OnEnable, 0);
    if (m_isInit) StartDeferredCalls([this] { RunDeferred(); });
}

void PlayerCircleList::Start() {
    HOTFIX_VOID(PlayerCircleList, Start, 0);
    if (m_isInit) return;
    m_isInit = true;
    // May precede the setup below, since the loop waits for the end of the frame before its first
    // step. The early returns that follow leave m_started false, and refresh requests are then
    // only recorded.
    StartDeferredCalls([this] { RunDeferred(); });
    // An active layout group would place the children itself and override the positions that
    // SetCell assigns.
    if (!m_isLayoutGroupEnabledInStart) {
        DisableAll<engine::GridLayoutGroup>(gameObject());
        DisableAll<engine::HorizontalLayoutGroup>(gameObject());
        DisableAll<engine::VerticalLayoutGroup>(gameObject());
    }
    auto* ownRect = gameObject()->GetComponent<engine::RectTransform>();
    auto* scroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (!ownRect || !scroll) return;
    m_content = scroll->content();
    if (!m_content) return;
    engine::Transform* parent = m_content->parent();
    auto* viewport = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!viewport) return;
    m_viewport = viewport;
    PivotTopLeft(m_viewport);
    m_viewportSize = m_viewport->rect().size();
    // With the viewport's pivot and the content's anchor both at the top left, the content's local
    // y is the distance scrolled: 0 at the top, growing as the list moves down.
    PinTopLeft(m_content);
    if (m_content->childCount() == 0) return;
    // The first child serves as the template. It is pinned before any cloning, so its copies
    // inherit the top-left anchor and pivot that the layout relies on.
    m_cell = m_content->GetChild(0)->gameObject();
    auto* cellRect = m_cell->GetComponent<engine::RectTransform>();
    if (!cellRect) return;
    PinTopLeft(cellRect);
    engine::Vector2 size = cellRect->rect().size();
    engine::Vector3 scale = m_cell->transform()->localScale();
    // Cell sizes include the template's own scale: a height of 100 at scale 0.8 counts as 80.
    m_H = size.y * scale.y;
    m_W = size.x * scale.x;
    scroll->onValueChanged.AddListener(this, &PlayerCircleList::ScrollRectMoveCallback);
    m_cell->SetActive(false);
    m_started = true;
    // Covers a count written straight to the public allCount; a refresh requested before Start has
    // already set the flag.
    if (allCount >= 1) m_refreshScheduled = true;
}

// Removes the listener so that the scroll rect does not call into a destroyed list.
void PlayerCircleList::OnDestroy() {
    HOTFIX_VOID(PlayerCircleList, OnDestroy, 0);
    if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>())
        scroll->onValueChanged.RemoveListener(this, &PlayerCircleList::ScrollRectMoveCallback);
}

void PlayerCircleList::RunDeferred() {
    HOTFIX_VOID(PlayerCircleList, RunDeferred, 0);
    if (!m_refreshScheduled) return;
    // Cleared before the call, because RefreshListByCellCount sets it again if the list has not
    // started; clearing it afterwards would lose that request.
    m_refreshScheduled = false;
    RefreshListByCellCount(allCount);
}

// Reads the current height, whereas m_viewportSize keeps the one measured in Start. Gives 0 while
// there is no viewport.
float PlayerCircleList::ViewHeightNow() {
    HOTFIX_FN(PlayerCircleList, ViewHeightNow, 0);
    return m_viewport ? m_viewport->rect().height : 0;
}
float PlayerCircleList::ViewWidthNow() {
    HOTFIX_FN(PlayerCircleList, ViewWidthNow, 0);
    return m_viewport ? m_viewport->rect().width : 0;
}

void PlayerCircleList::SetSpaceing(engine::Vector2 spacing) {
    HOTFIX_VOID(PlayerCircleList, SetSpaceing, 0, spacing);
    spacingY = spacing.y;
    spacingX = spacing.x;
}
// Has to be called before Start, which is where the flag is read.
void PlayerCircleList::SetIsLayoutGroupEnabledInStart(bool value) {
    HOTFIX_VOID(PlayerCircleList, SetIsLayoutGroupEnabledInStart, 0, value);
    m_isLayoutGroupEnabledInStart = value;
}

// Computed once, at the first real refresh. A viewport of 500 with cells of 90 gives 5 + 1 = 6
// rows, the extra one covering a partly visible row.
void PlayerCircleList::SetSpaceingAndScreenShowCount() {
    HOTFIX_VOID(PlayerCircleList, SetSpaceingAndScreenShowCount, 0);
    if (m_isSetSpaceingAndScreenShowCount) return;
    m_isSetSpaceingAndScreenShowCount = true;
    m_screenUpDownShowCount = PlayerCircleListTrunc(ViewHeightNow() / m_H) + 1;
    m_screenLeftRightShowCount = PlayerCircleListTrunc(ViewWidthNow() / m_W) + 1;
}

void PlayerCircleList::RefreshListByCellCount(int32_t count) {
    HOTFIX_VOID(PlayerCircleList, RefreshListByCellCount, 0, count);
    if (!m_started) {
        allCount = count;
        m_refreshScheduled = true;
        return;
    }
    // Zero just hides the content; allCount and the existing cells stay as they were until a later
    // call with another count.
    if (count == 0) {
        m_content->gameObject()->SetActive(false);
        return;
    }
    m_content->gameObject()->SetActive(true);
    SetSpaceingAndScreenShowCount();
    allCount = count;
    // Back to the top before the window is worked out, since GetStartIndex and GetEndIndex read
    // this position.
    m_content->SetLocalPosition({0, 0, 0});
    ResetCellPool();
    SetCells(true);
    RefreshContentSizeDelta();
    // Stops leftover scroll speed from carrying the new list away from the top.
    if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) scroll->StopMovement();
}

// Refills the cells in use without moving them. The loop runs over a copy of the cell list, so a
// callback may cause cells to be added or pooled.
void PlayerCircleList::RefreshNowShowList() {
    HOTFIX_VOID(PlayerCircleList, RefreshNowShowList, 0);
    for (const auto& [go, i] : IndexedCells())
        if (i >= 0 && i < allCount && m_cellRefreshCallback) Global::SafelyInvoke(m_cellRefreshCallback, go, i);
}

// Counts rows at their normal size, ignoring enlarged cells. Scrolled by 250 with cells of 90 and
// spacing 10, the first row is 250 / 100 = 2.
int32_t PlayerCircleList::GetStartIndex() {
    HOTFIX_FN(PlayerCircleList, GetStartIndex, 0);
    const float y = m_content->localPosition().y;
    return std::max(PlayerCircleListTrunc(y) / Pitch(m_H + spacingY, kPlayerCircleListPitchWarning), 0);
}

int32_t PlayerCircleList::GetEndIndex() {
    HOTFIX_FN(PlayerCircleList, GetEndIndex, 0);
    const float y = m_content->localPosition().y;
    // Spacing is left out of the divisor, so with positive spacing the window reaches a little
    // past the visible rows. Scrolled by 250 in a viewport of 500 with cells of 90: 750 / 90 = 8,
    // plus 1 gives 9.
    const int32_t e = PlayerCircleListTrunc((y + ViewHeightNow()) / m_H) + 1;
    if (e > allCount - 1) return allCount - 1;
    return std::max(e, m_screenUpDownShowCount - 1);
}

void PlayerCircleList::ResetCellPool() {
    HOTFIX_VOID(PlayerCircleList, ResetCellPool, 0);
    PoolCellsOutside(GetStartIndex(), GetEndIndex());
}

void PlayerCircleList::SetCells(bool isAllRefresh) {
    HOTFIX_VOID(PlayerCircleList, SetCells, 0, isAllRefresh);
    if (!m_started) return;
    const int32_t start = GetStartIndex();
    const int32_t end = GetEndIndex();
    // Ascending: each cell is placed below the one before it.
    for (int32_t i = start; i <= end; ++i) {
        engine::GameObject* go = FindContentChild(i);
        // A cell that has just entered the window is always filled; one already there is filled
        // only on a full refresh, so scrolling does not refill every row.
        bool flag = true;
        if (go) flag = isAllRefresh;
        else go = GetCellFromPool(i);
        SetCell(go, i, flag);
    }
}

engine::GameObject* PlayerCircleList::GetCellFromPool(int32_t index) {
    HOTFIX_FN(PlayerCircleList, GetCellFromPool, 0, index);
    // Hidden until SetCell shows it.
    if (engine::GameObject* go = TakePooledCell(index)) return go;
    return MakeCell(index, false);
}

float PlayerCircleList::GetScale(int32_t index) {
    HOTFIX_FN(PlayerCircleList, GetScale, 0, index);
    engine::GameObject* go = GetGameObjectByIndex(index);
    return go ? go->transform()->localScale().x : 1.0f;
}

// The fallback matters for the first cell of the window, whose upper neighbour may be pooled and
// no longer found by name. It assumes unscaled rows: index 3 with cells of 90 and spacing 10 gives
// y = -300.
engine::Vector3 PlayerCircleList::GetPreLocalPosition(int32_t index) {
    HOTFIX_FN(PlayerCircleList, GetPreLocalPosition, 0, index);
    engine::GameObject* go = GetGameObjectByIndex(index);
    if (go) return go->transform()->localPosition();
    return {0, -index * (m_H + spacingY), 0};
}

engine::Vector3 PlayerCircleList::GetLocalPositionByIndex(int32_t index) {
    HOTFIX_FN(PlayerCircleList, GetLocalPositionByIndex, 0, index);
    float y = 0;
    if (index > 0) {
        const float s = GetScale(index - 1);
        const engine::Vector3 p = GetPreLocalPosition(index - 1);
        // Enlarged neighbours push the next cell down: one at -100 with scale 1.5, height 90 and
        // spacing 10 puts it at -100 - 135 - 10 = -245.
        y = p.y - s * m_H - spacingY;
    }
    const float c = y + m_content->localPosition().y;  // the cell's top below the viewport's top
    const float vw = m_viewportSize.x, vh = m_viewportSize.y;
    float x = 0;
    // Runs from the right edge down to x = 0 at the viewport's bottom. With viewport 400 by 500
    // and cells 160 by 100, c = 0 gives 0.83 * 240 = 200 and c = -200 gives 120.
    if (c <= m_H && std::fabs(c) < vh) x = LerpBetween(0, vw - m_W, 1 - (m_H - c) / (vh + m_H));
    return {x, y, 0};
}

// Returns the template's scale whatever the index; the scale a placed cell has now comes from
// GetScale.
engine::Vector3 PlayerCircleList::GetScaleByIndex(int32_t index) {
    HOTFIX_FN(PlayerCircleList, GetScaleByIndex, 0, index);
    return m_cell ? m_cell->transform()->localScale() : engine::Vector3{1, 1, 1};
}

void PlayerCircleList::SetCell(engine::GameObject* cell, int32_t index, bool refresh) {
    HOTFIX_VOID(PlayerCircleList, SetCell, 0, cell, index, refresh);
    // The name comes first because the next cell finds this one by it, to read its position and
    // scale.
    cell->SetName(std::to_string(index));
    engine::Vector3 pos = GetLocalPositionByIndex(index);
    cell->transform()->SetLocalPosition(pos);
    // Distance of the cell's top from the focus line, which lies scalePos of the way down: 0.6 of
    // 500 is 300 below the top.
    const float d = std::fabs(m_content->localPosition().y + pos.y + m_viewportSize.y * scalePos);
    const float half = m_H * 0.5f - 1;
    float s = 1;
    // With cells of 100, half is 49: d = 0 gives the full 1.5 and d = 24.5 gives 1.25. Cells of
    // height 2 or less make half zero or negative, so the test fails and nothing is divided by it.
    if (d < half) s = LerpBetween(1, scaleValue, 1 - std::clamp(d / half, 0.0f, 1.0f));
    cell->transform()->SetLocalScale({s, s, s});
    // Enlarged cells shift left: scale 1.5 with moveValue 200 moves the cell by 100.
    pos.x -= (s - 1) * moveValue;
    cell->transform()->SetLocalPosition(pos);
    // When a short list is pulled far below its top, GetEndIndex can return a row past the last
    // one. Such a cell is placed but stays hidden and unfilled.
    if (index >= 0 && index < allCount) {
        cell->SetActive(true);
        if (refresh && m_cellRefreshCallback) Global::SafelyInvoke(m_cellRefreshCallback, cell, index);
    }
}

void PlayerCircleList::RefreshContentSizeDelta() {
    HOTFIX_VOID(PlayerCircleList, RefreshContentSizeDelta, 0);
    float extra = 0;
    for (const auto& [go, i] : IndexedCells()) {
        const float s = go->transform()->localScale().x;
        if (s > 1) extra += (s - 1) * m_H;
    }
    // Ten cells of 100 with spacing 10 and one cell at scale 1.5 need 50 + 1000 + 90 = 1140. The
    // content is never made smaller than the viewport.
    const float h = extra + allCount * m_H + (allCount - 1) * spacingY;
    m_content->SetSizeDelta({std::max(m_viewportSize.x, ViewWidthNow()), std::max(h, ViewHeightNow())});
}

void PlayerCircleList::ScrollRectMoveCallback(engine::Vector2 v) {
    HOTFIX_VOID(PlayerCircleList, ScrollRectMoveCallback, 0, v);
    // -1 means no count has been set yet, so there is nothing to lay out.
    if (allCount == -1) return;
    if (m_isPlayerCallback) {
        m_isPlayerCallback = false;
        return;
    }
    if (m_scrollCallback) Global::SafelyInvoke(m_scrollCallback, v, false);
    ResetCellPool();
    SetCells(false);
    RefreshContentSizeDelta();
}

}  // namespace client
