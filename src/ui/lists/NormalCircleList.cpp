/*
 * Shows a long list through a few cells placed by index arithmetic. Start measures the content's
 * first child as the template, hides it and listens to the scroll view. A refresh sizes the
 * content, then ResetCellPool releases the cells outside the visible index range and SetCells
 * fills that range; scrolling runs the same pair but leaves cells already in place unrefreshed.
 * Cells are found again by their names, which hold their indexes. Requests made before Start has
 * finished are stored, and RunDeferred replays them.
 */
#include "ui/lists/NormalCircleList.h"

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

// The cast drops the fraction toward zero, so 2.9 gives 2 and -0.5 gives 0.
int32_t Trunc(float v) { return static_cast<int32_t>(v); }

const std::string kPitchWarning = "NormalCircleList: cell extent plus spacing below one unit, counted as 1";

}  // namespace

NormalCircleList::NormalCircleList() { HOTFIX_CTOR(NormalCircleList, 0); }

void NormalCircleList::RegisterComponent() {
    HOTFIX_STATIC_VOID(NormalCircleList, RegisterComponent, 0);
    engine::ComponentFactory::Register<NormalCircleList>("NormalCircleList")
        .Field("isVertical", &NormalCircleList::isVertical)
        .Field("colOrRowCount", &NormalCircleList::colOrRowCount)
        .Field("spacingX", &NormalCircleList::spacingX)
        .Field("spacingY", &NormalCircleList::spacingY)
        .Field("isSetNodePos", &NormalCircleList::isSetNodePos);
}

void NormalCircleList::OnEnable() {
    // On the first enable m_isInit is still false and Start launches the deferred calls itself;
    // this branch serves later activations.
    HOTFIX_VOID(NormalCircleList, OnEnable, 0);
    // Routines end with the object's deactivation; the deferred calls resume with it.
    if (m_isInit) StartDeferredCalls([this] { RunDeferred(); });
}

void NormalCircleList::Start() {
    HOTFIX_VOID(NormalCircleList, Start, 0);
    if (m_isInit) return;
    // Set before the checks below, so a set-up that stops early is not tried again. m_started
    // turns true only at the very end, and until then requests are stored instead of run.
    m_isInit = true;
    StartDeferredCalls([this] { RunDeferred(); });
    auto* ownRect = gameObject()->GetComponent<engine::RectTransform>();
    auto* scroll = gameObject()->GetComponent<engine::ScrollRect>();
    if (!ownRect || !scroll || !scroll->content()) return;
    m_content = scroll->content();
    // Layout groups go off before anything is measured or placed, as an active group would
    // overwrite the positions SetCell writes.
    SetLayOutGroup();
    engine::Transform* parent = m_content->parent();
    auto* viewport = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!viewport) return;
    m_viewport = viewport;
    // GetLocalPositionByIndex counts right and down from the top left corner, so viewport, content
    // and cell must all be anchored to it when the list does the placing.
    if (isSetNodePos) {
        PivotTopLeft(m_viewport);
        PinTopLeft(m_content);
    }
    if (m_content->childCount() == 0) return;
    m_cell = m_content->GetChild(0)->gameObject();
    auto* cellRect = m_cell->GetComponent<engine::RectTransform>();
    if (!cellRect) return;
    if (isSetNodePos) PinTopLeft(cellRect);
    m_sizeDelta = cellRect->rect().size();
    // Here a layout group does the placing. A grid's own cell size and spacing replace the
    // measured size and the editor spacing, so the list's figures match what the grid draws.
    if (!isSetNodePos) {
        if (auto* grid = m_content->gameObject()->GetComponent<engine::GridLayoutGroup>()) {
            m_sizeDelta = grid->cellSize();
            spacingX = grid->spacing().x;
            spacingY = grid->spacing().y;
            grid->SetEnabled(true);
        }
        // With the flag set, SetLayOutGroup left these groups alone and there is nothing to turn
        // back on.
        if (!m_isLayoutGroupEnabledInStart) {
            if (auto* h = m_content->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()) h->SetEnabled(true);
            if (auto* v = m_content->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) v->SetEnabled(true);
        }
    }
    engine::Vector3 scale = m_cell->transform()->localScale();
    m_H = m_sizeDelta.y * scale.y;
    m_W = m_sizeDelta.x * scale.x;
    // A single column is stretched to the viewport's width, and a single row to its height,
    // whatever the template measures.
    if (colOrRowCount == 1) {
        if (isVertical) m_W = ViewWidth();
        else m_H = ViewHeight();
    }
    cellRect->SetSizeDelta({m_W, m_H});
    scroll->onValueChanged.AddListener(this, &NormalCircleList::ScrollRectMoveCallback);
    m_cell->SetActive(false);
    // The editor values win here: a line count or direction set before Start is overwritten by
    // colOrRowCount and isVertical.
    SetColOrRowCountAndCountListDirection(colOrRowCount, isVertical ? ListDirection::Vertical : ListDirection::Horizontal);
    m_started = true;
    // allCount is -1 until a count is given. One written straight to the field before Start also
    // gets its refresh this way.
    if (allCount >= 1) m_refreshScheduled = true;
}

void NormalCircleList::OnDestroy() {
    HOTFIX_VOID(NormalCircleList, OnDestroy, 0);
    if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>())
        scroll->onValueChanged.RemoveListener(this, &NormalCircleList::ScrollRectMoveCallback);
}


void NormalCircleList::RunDeferred() {
    HOTFIX_VOID(NormalCircleList, RunDeferred, 0);
    // The refresh goes first because SetContentPos limits its target by the content size that the
    // refresh sets. The flag is cleared before the call, so a list that is still not started can
    // store the request again for the next run.
    if (m_refreshScheduled) {
        m_refreshScheduled = false;
        RefreshListByCellCount(allCount, m_isCallbackAllInit, m_isMoveToTop);
    }
    if (m_setPosScheduled) {
        m_setPosScheduled = false;
        // Copied out before the reset, since SetContentPos may store a new request in these same
        // fields.
        int32_t index = m_SetPosByIndexFuncIndex;
        bool all = m_SetPosByIndexFuncIsAllRefresh;
        m_SetPosByIndexFuncIndex = 0;
        m_SetPosByIndexFuncIsAllRefresh = false;
        if (m_setPosIgnoreHeight) SetContentPosIgnoreHeight(index, all);
        else SetContentPos(index, all);
    }
}

bool NormalCircleList::IsVerticalList() const {
    HOTFIX_FN(NormalCircleList, IsVerticalList, 0);
    return listDirection == ListDirection::Vertical;
}
float NormalCircleList::ViewWidth() const {
    HOTFIX_FN(NormalCircleList, ViewWidth, 0);
    return m_viewport ? m_viewport->rect().width : 0;
}
float NormalCircleList::ViewHeight() const {
    HOTFIX_FN(NormalCircleList, ViewHeight, 0);
    return m_viewport ? m_viewport->rect().height : 0;
}
float NormalCircleList::ContentWidth() const {
    HOTFIX_FN(NormalCircleList, ContentWidth, 0);
    return m_content ? m_content->rect().width : 0;
}
float NormalCircleList::ContentHeight() const {
    HOTFIX_FN(NormalCircleList, ContentHeight, 0);
    return m_content ? m_content->rect().height : 0;
}

void NormalCircleList::RefreshListByCellCount(int32_t count, bool isCallbackAllInit, bool isMoveToTop) {
    HOTFIX_VOID(NormalCircleList, RefreshListByCellCount, 0, count, isCallbackAllInit, isMoveToTop);
    // Before start only the last request survives, as each one overwrites the stored values. After
    // start a call takes effect at once.
    if (!m_started) {
        allCount = count;
        m_isCallbackAllInit = isCallbackAllInit;
        m_isMoveToTop = isMoveToTop;
        m_refreshScheduled = true;
        return;
    }
    if (count == 0) {
        m_content->gameObject()->SetActive(false);
        return;
    }
    m_content->gameObject()->SetActive(true);
    // Must come before the sizing below, which uses the spacing this call may work out.
    SetSpaceingAndScreenShowCount();
    allCount = count;
    if (isSetNodePos) {
        int32_t n = m_colCount;
        // Lines are rounded up and gaps rounded down. Seven cells in three columns give lines = 9
        // / 3 = 3 and whole = 2, so three cell heights and two gaps; nine cells give three of
        // each, which leaves one gap after the last line.
        int32_t lines = (count + n - 1) / n;
        int32_t whole = count / n;
        engine::Vector2 size = IsVerticalList()
            ? engine::Vector2{m_W * n + spacingX * (n - 1), m_H * lines + spacingY * whole}
            : engine::Vector2{m_W * lines + spacingX * whole, m_H * n + spacingY * (n - 1)};
        // The content is never made smaller than the viewport, so the scroll checks below find it
        // equal, not larger, when all cells fit, and turn scrolling off.
        m_content->SetSizeDelta({std::max(size.x, ViewWidth()), std::max(size.y, ViewHeight())});
        if (isMoveToTop) m_content->SetLocalPosition({0, 0, 0});
        if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) {
            if (IsVerticalList()) scroll->SetVertical(ContentHeight() > ViewHeight());
            else scroll->SetHorizontal(ContentWidth() > ViewWidth());
            // Leftover inertia would otherwise carry the content on from its new position.
            scroll->StopMovement();
        }
    }
    // True during every full refresh, not just the first, so a cell callback can tell through
    // IsFirstTimeRefresh whether a refresh or a scroll called it.
    m_isFirstTimeRefresh = true;
    // Releasing comes first, so that SetCells can reuse the cells that just left the range.
    ResetCellPool();
    SetCells(true);
    m_isFirstTimeRefresh = false;
    if (m_refreshFinishCallback) {
        // Moved out and cleared before the call, so it runs once, and the callback may itself
        // start a refresh with a new finish callback without losing it.
        FinishCallback done = std::move(m_refreshFinishCallback);
        m_refreshFinishCallback = nullptr;
        Global::SafelyInvoke(done);
    }
}

void NormalCircleList::RefreshListByCellCount(uint32_t count, bool isCallbackAllInit, bool isMoveToTop) {
    HOTFIX_VOID(NormalCircleList, RefreshListByCellCount, 1, count, isCallbackAllInit, isMoveToTop);
    RefreshListByCellCount(static_cast<int32_t>(count), isCallbackAllInit, isMoveToTop);
}

void NormalCircleList::RefreshListByCellCount(uint32_t count, FinishCallback callback, bool isCallbackAllInit, bool isMoveToTop) {
    HOTFIX_VOID(NormalCircleList, RefreshListByCellCount, 2, count, callback, isCallbackAllInit, isMoveToTop);
    // Stored before the refresh because a started list invokes it within the next call; otherwise
    // it waits for the deferred refresh.
    m_refreshFinishCallback = std::move(callback);
    RefreshListByCellCount(static_cast<int32_t>(count), isCallbackAllInit, isMoveToTop);
}

void NormalCircleList::SetSpaceingAndScreenShowCount() {
    HOTFIX_VOID(NormalCircleList, SetSpaceingAndScreenShowCount, 0);
    // Runs once per list, so the counts and the computed spacing keep the viewport and cell sizes
    // of the first refresh.
    if (m_isSetSpaceingAndScreenShowCount) return;
    m_isSetSpaceingAndScreenShowCount = true;
    // The extra one covers a partly visible line: a view of 500 with cells of 120 gives 4 + 1 = 5.
    m_screenUpDownShowCount = Trunc(ViewHeight() / m_H) + 1;
    m_screenLeftRightShowCount = Trunc(ViewWidth() / m_W) + 1;
    // With two or more columns or rows, the space left across the scroll direction is shared
    // between them, replacing the configured spacing. Three columns of 100 in a width of 340 get
    // (340 - 300) / 2 = 20.
    if (colOrRowCount >= 2) {
        if (isVertical) spacingX = (ViewWidth() - colOrRowCount * m_W) / (colOrRowCount - 1);
        else spacingY = (ViewHeight() - colOrRowCount * m_H) / (colOrRowCount - 1);
    }
}

int32_t NormalCircleList::GetStartIndex() {
    HOTFIX_FN(NormalCircleList, GetStartIndex, 0);
    // A layout group needs every item present, so the range is then the whole list.
    if (!isSetNodePos) return 0;
    engine::Vector3 pos = m_content->localPosition();
    int32_t n = m_colCount;
    int32_t start;
    if (IsVerticalList()) {
        // The content's y grows as the list scrolls down. With two columns, a pitch of 110 and y =
        // 220, two lines have left the top and the range starts at index 4.
        start = n * (Trunc(pos.y) / Pitch(m_H + spacingY, kPitchWarning));
    } else {
        // Horizontal scrolling moves the content to negative x, so the sign is turned; a content
        // pulled to the right of its start counts as 0.
        int32_t b = pos.x > 0 ? 0 : Trunc(-pos.x);
        start = n * std::abs(b / Pitch(m_W + spacingX, kPitchWarning));
    }
    return std::max(start, 0);
}

int32_t NormalCircleList::GetEndIndex() {
    HOTFIX_FN(NormalCircleList, GetEndIndex, 0);
    if (!isSetNodePos) return allCount - 1;
    engine::Vector3 pos = m_content->localPosition();
    int32_t n = m_colCount;
    int32_t e;
    int32_t showCount;
    if (IsVerticalList()) {
        // The range is inclusive and reaches into the line after the last visible one. With two
        // columns, y = 220, a view of 500 and a pitch of 110, 720 / 110 truncates to 6 and e = 12
        // + 2 = 14.
        e = n * Trunc((pos.y + ViewHeight()) / (m_H + spacingY)) + n;
        showCount = m_screenUpDownShowCount;
    } else {
        float l = pos.x > 0 ? ViewWidth() : ViewWidth() - pos.x;
        e = n * Trunc(l / (m_W + spacingX)) + n;
        showCount = m_screenLeftRightShowCount;
    }
    if (e > allCount - 1) return allCount - 1;
    // A content pulled past its start would shrink the range, and this floor keeps enough indexes
    // for a screen of single-cell lines.
    return std::max(e, showCount - 1);
}

void NormalCircleList::ResetCellPool() {
    HOTFIX_VOID(NormalCircleList, ResetCellPool, 0);
    PoolCellsOutside(GetStartIndex(), GetEndIndex());
}

void NormalCircleList::SetCells(bool isAllRefresh) {
    HOTFIX_VOID(NormalCircleList, SetCells, 0, isAllRefresh);
    if (!m_started) return;
    int32_t start = GetStartIndex();
    int32_t end = GetEndIndex();
    for (int32_t i = start; i <= end; ++i) {
        engine::GameObject* go = FindContentChild(i);
        bool flag = true;
        if (go) {
            go->SetActive(true);
            if (m_isCallbackAllInit && m_cellInitCallback) Global::SafelyInvoke(m_cellInitCallback, go);
            // A cell already standing at this index shows the right data, so it is refreshed only
            // on request. Pooled and new cells keep flag true, as they have yet to show this item.
            flag = isAllRefresh;
        } else {
            go = GetCellFromPool(i);
        }
        SetCell(go, i, flag);
    }
}

engine::GameObject* NormalCircleList::GetCellFromPool(int32_t index) {
    HOTFIX_FN(NormalCircleList, GetCellFromPool, 0, index);
    if (engine::GameObject* go = TakePooledCell(index)) {
        go->SetActive(true);
        // A reused cell has the init callback run again only when the list was asked to do so for
        // all cells.
        if (m_isCallbackAllInit && m_cellInitCallback) Global::SafelyInvoke(m_cellInitCallback, go);
        return go;
    }
    return MakeCell(index, true);
}

void NormalCircleList::SetCell(engine::GameObject* cell, int32_t index, bool refresh) {
    HOTFIX_VOID(NormalCircleList, SetCell, 0, cell, index, refresh);
    // The name is the cell's index record: FindContentChild looks the cell up by it on the next
    // pass, so it must change together with the position.
    cell->SetName(std::to_string(index));
    if (isSetNodePos) cell->transform()->SetLocalPosition(GetLocalPositionByIndex(index));
    cell->transform()->SetLocalScale(GetScaleByIndex(index));
    // An index without data gets a cell but no callback, so callbacks can use the index directly.
    if (index >= 0 && index < allCount && refresh && m_cellRefreshCallback) Global::SafelyInvoke(m_cellRefreshCallback, cell, index);
}

engine::Vector3 NormalCircleList::GetLocalPositionByIndex(int32_t index) {
    HOTFIX_FN(NormalCircleList, GetLocalPositionByIndex, 0, index);
    // Rows go down, hence the negative y. Index 5 with two columns, 100 by 50 cells and spacing 10
    // is row 2, column 1, at (110, -120). In a horizontal list with two rows it is row 1, column
    // 2, at (220, -60).
    int32_t n = m_colCount;
    int32_t row, column;
    if (IsVerticalList()) {
        row = index / n;
        column = index % n;
    } else {
        row = index % n;
        column = index / n;
    }
    return {column * (m_W + spacingX), -row * (m_H + spacingY), 0};
}

engine::Vector3 NormalCircleList::GetScaleByIndex(int32_t index) {
    HOTFIX_FN(NormalCircleList, GetScaleByIndex, 0, index);
    // The index plays no part: SetCell gives each cell the template's scale again, which undoes
    // scaling left on a reused cell.
    return m_cell ? m_cell->transform()->localScale() : engine::Vector3{1, 1, 1};
}

void NormalCircleList::ScrollRectMoveCallback(engine::Vector2 v) {
    HOTFIX_VOID(NormalCircleList, ScrollRectMoveCallback, 0, v);
    if (allCount == -1) return;
    // PositionAndRefresh sets this flag after moving the content; it has already notified and
    // rebuilt the cells, so one scroll event is dropped here.
    if (m_isPlayerCallback) {
        m_isPlayerCallback = false;
        return;
    }
    // The false marks a move reported by the scroll view; PositionAndRefresh passes true for moves
    // made by code.
    if (m_scrollCallback) Global::SafelyInvoke(m_scrollCallback, v, false);
    if (isSetNodePos) {
        ResetCellPool();
        SetCells(false);
    }
}

void NormalCircleList::PositionAndRefresh(float x, float y, bool isAllRefresh) {
    HOTFIX_VOID(NormalCircleList, PositionAndRefresh, 0, x, y, isAllRefresh);
    engine::Vector3 pos = m_content->localPosition();
    m_content->SetLocalPosition({x, y, pos.z});
    m_isPlayerCallback = true;
    if (m_scrollCallback) Global::SafelyInvoke(m_scrollCallback, engine::Vector2{0, 0}, true);
    ResetCellPool();
    SetCells(isAllRefresh);
}

void NormalCircleList::SetContentPos(int32_t index, bool isAllRefresh) {
    HOTFIX_VOID(NormalCircleList, SetContentPos, 0, index, isAllRefresh);
    if (!m_started) {
        m_SetPosByIndexFuncIndex = index;
        m_SetPosByIndexFuncIsAllRefresh = isAllRefresh;
        m_setPosIgnoreHeight = false;
        m_setPosScheduled = true;
        return;
    }
    if (allCount < 1 || !m_content) return;
    int32_t k = index / m_colCount;
    engine::Vector3 pos = m_content->localPosition();
    if (!IsVerticalList()) {
        float e = m_W * k + spacingX * (k - 1);
        float limit = ContentWidth() - ViewWidth();
        // Stops at the content's end, so a late index shows the last full view instead of empty
        // space after it.
        if (e > limit) e = limit;
        float x = ContentWidth() <= ViewWidth() ? 0 : (e < 0 ? 0 : -e);
        PositionAndRefresh(x, pos.y, isAllRefresh);
    } else {
        float e = m_H * k + spacingY * (k - 1);
        float limit = ContentHeight() - ViewHeight();
        if (e > limit) e = limit;
        float y = ContentHeight() <= ViewHeight() ? 0 : std::max(e, 0.0f);
        PositionAndRefresh(pos.x, y, isAllRefresh);
    }
}

// Like SetContentPos but without the limit at the content's end, so a line near the end can still
// be brought to the top. Horizontal lists have no such variant and use SetContentPos.
void NormalCircleList::SetContentPosIgnoreHeight(int32_t index, bool isAllRefresh) {
    HOTFIX_VOID(NormalCircleList, SetContentPosIgnoreHeight, 0, index, isAllRefresh);
    if (!m_started || !IsVerticalList()) {
        if (!m_started) {
            m_SetPosByIndexFuncIndex = index;
            m_SetPosByIndexFuncIsAllRefresh = isAllRefresh;
            m_setPosIgnoreHeight = true;
            m_setPosScheduled = true;
            return;
        }
        SetContentPos(index, isAllRefresh);
        return;
    }
    if (allCount < 1 || !m_content) return;
    int32_t k = index / m_colCount;
    engine::Vector3 pos = m_content->localPosition();
    PositionAndRefresh(pos.x, std::max(m_H * k + spacingY * (k - 1), 0.0f), isAllRefresh);
}

void NormalCircleList::RefreshNowShowList() {
    HOTFIX_VOID(NormalCircleList, RefreshNowShowList, 0);
    // Only the refresh callback runs; cells are neither moved nor pooled. Cells whose index has no
    // data are passed over.
    for (const auto& [go, i] : IndexedCells())
        if (i >= 0 && i < allCount && m_cellRefreshCallback) Global::SafelyInvoke(m_cellRefreshCallback, go, i);
}

void NormalCircleList::Clear() {
    HOTFIX_VOID(NormalCircleList, Clear, 0);
    DestroyCells();
}

int32_t NormalCircleList::GetNowShowMinIndex() {
    HOTFIX_FN(NormalCircleList, GetNowShowMinIndex, 0);
    // Computed from the content's position, not read from the live cells, so it follows a move at
    // once.
    return GetStartIndex();
}
int32_t NormalCircleList::GetNowShowMaxIndex() {
    HOTFIX_FN(NormalCircleList, GetNowShowMaxIndex, 0);
    return GetEndIndex();
}
bool NormalCircleList::IsFirstTimeRefresh() {
    HOTFIX_FN(NormalCircleList, IsFirstTimeRefresh, 0);
    return m_isFirstTimeRefresh;
}

void NormalCircleList::SetColOrRowCountAndCountListDirection(int32_t count, ListDirection direction) {
    HOTFIX_VOID(NormalCircleList, SetColOrRowCountAndCountListDirection, 0, count, direction);
    // Must be at least 1, since index arithmetic divides by it. Cells already placed stay put
    // until they are next set, and colOrRowCount, which the spacing calculation reads, keeps its
    // value.
    m_colCount = count;
    listDirection = direction;
    if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) {
        scroll->SetHorizontal(direction == ListDirection::Horizontal);
        scroll->SetVertical(direction == ListDirection::Vertical);
    }
}

void NormalCircleList::SetSpaceing(engine::Vector2 spacing) {
    HOTFIX_VOID(NormalCircleList, SetSpaceing, 0, spacing);
    // Only stored; content size and cell positions follow at the next refresh. The first refresh
    // may still replace the spacing across the scroll direction.
    spacingX = spacing.x;
    spacingY = spacing.y;
}

void NormalCircleList::SetIsLayoutGroupEnabledInStart(bool value) {
    HOTFIX_VOID(NormalCircleList, SetIsLayoutGroupEnabledInStart, 0, value);
    // Has to be set before Start, where both uses of the flag lie.
    m_isLayoutGroupEnabledInStart = value;
}

void NormalCircleList::SetLayOutGroup() {
    HOTFIX_VOID(NormalCircleList, SetLayOutGroup, 0);
    if (m_isLayoutGroupEnabledInStart) return;
    // m_content must already be set, which is why Start calls this after finding the scroll view's
    // content.
    engine::GameObject* go = m_content->gameObject();
    if (auto* g = go->GetComponent<engine::GridLayoutGroup>()) g->SetEnabled(false);
    if (auto* h = go->GetComponent<engine::HorizontalLayoutGroup>()) h->SetEnabled(false);
    if (auto* v = go->GetComponent<engine::VerticalLayoutGroup>()) v->SetEnabled(false);
}

int32_t NormalCircleList::Compare(engine::GameObject* a, engine::GameObject* b) {
    HOTFIX_FN(NormalCircleList, Compare, 0, a, b);
    if (a == b) return 0;
    bool aa = a->activeInHierarchy(), ba = b->activeInHierarchy();
    if (aa != ba) return aa ? -1 : 1;
    // Comparing integers puts 10 after 9, where comparing the names as text would put it before.
    int32_t ia = 0, ib = 0;
    ReadIndex(a->name(), ia);
    ReadIndex(b->name(), ib);
    return ia < ib ? -1 : (ia > ib ? 1 : 0);
}

void NormalCircleList::SortListByName() {
    HOTFIX_VOID(NormalCircleList, SortListByName, 0);
    if (!m_content) return;
    // The children are collected first because SetSiblingIndex reorders the very list being
    // walked. The stable sort keeps the present order among cells that compare equal.
    std::vector<engine::GameObject*> children;
    for (int c = 0; c < m_content->childCount(); ++c) children.push_back(m_content->GetChild(c)->gameObject());
    std::stable_sort(children.begin(), children.end(),
                     [this](engine::GameObject* a, engine::GameObject* b) { return Compare(a, b) < 0; });
    for (size_t k = 0; k < children.size(); ++k) children[k]->transform()->SetSiblingIndex(static_cast<int>(k));
}

int32_t NormalCircleList::colCount() {
    HOTFIX_FN(NormalCircleList, get_colCount, 0);
    return m_colCount;
}
float NormalCircleList::singlgCellWidth() {
    HOTFIX_FN(NormalCircleList, get_singlgCellWidth, 0);
    return m_W;
}
float NormalCircleList::singlgCellHeight() {
    HOTFIX_FN(NormalCircleList, get_singlgCellHeight, 0);
    return m_H;
}
engine::GameObject* NormalCircleList::cell() {
    HOTFIX_FN(NormalCircleList, get_cell, 0);
    // The hidden template, not a visible item; null until Start has found it.
    return m_cell;
}

}  // namespace client
