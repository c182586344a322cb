/*
 * Runs a horizontal row of cards in which cards shrink and sink with their distance from a focus
 * point. The geometry methods derive scale, position, visible range and drawing order from the
 * content's x offset and one cell pitch, which InitList measures. Filling the row, jumping to an
 * index and scrolling end alike: ResetCellPool, then SetCells. A jump also sets a flag so that the
 * scroll report it causes is not handled a second time.
 */
#include "features/card/CardCycleList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

CardCycleList::CardCycleList() { HOTFIX_CTOR(CardCycleList, 0); }

void CardCycleList::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardCycleList, RegisterComponent, 0);
    engine::ComponentFactory::Register<CardCycleList>("CardCycleList").Base<engine::Behaviour>();
}

void CardCycleList::RegisterCellRefresh(ListCellCallback callback) {
    HOTFIX_VOID(CardCycleList, RegisterCellRefresh, 0, callback);
    cellRefreshCallback.push_back(std::move(callback));
}

void CardCycleList::RegisterSiblingIndexMaxCallback(SiblingIndexMaxCallback callback) {
    HOTFIX_VOID(CardCycleList, RegisterSiblingIndexMaxCallback, 0, callback);
    siblingIndexMaxCallback.push_back(std::move(callback));
}

// Adds to the callbacks and does not replace earlier ones, so a callback registered twice runs
// twice per scroll.
void CardCycleList::RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback) {
    HOTFIX_VOID(CardCycleList, RegisterScrollRectonValueChangedcellRefreshCallback, 0, callback);
    ScrollRectonValueChangedcellRefreshCallback.push_back(std::move(callback));
}

// Returns a reference to the live vector, not a copy, so its content can change with the next
// refresh.
const std::vector<engine::GameObject*>& CardCycleList::CellObjs() {
    HOTFIX_FN(CardCycleList, CellObjs, 0);
    return cellObjs;
}

const std::vector<engine::GameObject*>& CardCycleList::CellPool() {
    HOTFIX_FN(CardCycleList, CellPool, 0);
    return cellPool;
}

void CardCycleList::Start() {
    HOTFIX_VOID(CardCycleList, Start, 0);
    // InitListByCellCount and SetContentPos may already have run InitList if data came before
    // Start. A second run would add the scroll listener again.
    if (!isInit) InitList();
}

void CardCycleList::OnDestroy() {
    HOTFIX_VOID(CardCycleList, OnDestroy, 0);
    // Object and method must match the pair given to AddListener in InitList. If InitList never
    // ran, mScroll is not set and there is nothing to remove.
    if (mScroll) mScroll->onValueChanged.RemoveListener(this, &CardCycleList::OnScrollValueChanged);
}

void CardCycleList::InitList() {
    HOTFIX_VOID(CardCycleList, InitList, 0);
    isInit = true;
    mViewport = gameObject()->GetComponent<engine::RectTransform>();
    mScroll = gameObject()->GetComponent<engine::ScrollRect>();
    mContent = mScroll ? mScroll->content() : nullptr;
    // The content's first child serves as the template for the cells. It is measured for size
    // later and is switched off below so that it does not show as a card.
    if (mContent && mContent->childCount() > 0) cell = mContent->GetChild(0)->gameObject();
    const float w = ViewWidth();
    // Despite its name this is the horizontal pitch of a cell: a view 1000 wide with countNum 5
    // gives 200. It is measured once, so a later change of the view's width does not alter it.
    singlgCellHeight = countNum != 0 ? w / countNum : w;
    if (mScroll) mScroll->onValueChanged.AddListener(this, &CardCycleList::OnScrollValueChanged);
    if (cell) cell->SetActive(false);
}

float CardCycleList::ContentX() {
    HOTFIX_FN(CardCycleList, ContentX, 0);
    return mContent ? mContent->anchoredPosition().x : 0;
}

float CardCycleList::ViewWidth() {
    HOTFIX_FN(CardCycleList, ViewWidth, 0);
    return mViewport ? mViewport->rect().width : 0;
}

// ------------------------------------------------------------------ geometry

float CardCycleList::GetScaleBySlot(int32_t slot) {
    HOTFIX_FN(CardCycleList, GetScaleBySlot, 0, slot);
    const float p = singlgCellHeight;
    const float w = ViewWidth();
    if (w == 0) return 1;
    // The sine is 0, and the scale 1, where the slot's offset equals 3 pitches minus the content
    // offset. With pitch 100, width 500 and content at 0, slot 3 gets 1 and slot 4 gets 1 -
    // sin(0.2), about 0.8, before clamping. With the content at -100, slot 4 gets 1.
    const float k = 1 - std::fabs(std::sin((std::fabs(static_cast<float>(slot) * p) - 3 * p + ContentX()) / w));
    return std::clamp(k, upMinScale, 1.0f);
}

engine::Vector3 CardCycleList::GetLocalPositionBySlot(int32_t slot) {
    HOTFIX_FN(CardCycleList, GetLocalPositionBySlot, 0, slot);
    const float k = GetScaleBySlot(slot);
    auto* rect = cell ? cell->GetComponent<engine::RectTransform>() : nullptr;
    // Lowers a shrunken card by half the height it lost, which keeps the bottom edges level if the
    // pivot is at the centre. A height of 400 at scale 0.8 gives -40.
    const float y = rect ? -0.5f * rect->rect().height * (1 - k) : 0;
    return {static_cast<float>(slot - 2) * singlgCellHeight, y, 0};
}

int32_t CardCycleList::GetFirstVisibleSlot() {
    HOTFIX_FN(CardCycleList, GetFirstVisibleSlot, 0);
    if (singlgCellHeight == 0) return 0;
    // The content's x turns negative as the row moves left: -250 with pitch 100 gives slot 2.
    // Pulling the row right past its start would give a negative slot, hence the floor of 0.
    return std::max(0, static_cast<int32_t>(-ContentX() / singlgCellHeight));
}

int32_t CardCycleList::GetLastVisibleSlot() {
    HOTFIX_FN(CardCycleList, GetLastVisibleSlot, 0);
    // Together with the 0 from GetFirstVisibleSlot this makes an empty range, so a row without a
    // pitch has no visible slots. An allCount of 0 also ends in -1 through the cap below.
    if (singlgCellHeight == 0) return -1;
    const auto last = static_cast<int32_t>((ViewWidth() - ContentX()) / singlgCellHeight);
    return last >= allCount ? allCount - 1 : last;
}

int32_t CardCycleList::GetSiblingIndex(int32_t index) {
    HOTFIX_FN(CardCycleList, GetSiblingIndex, 0, index);
    if (singlgCellHeight == 0) return createCount;
    const float p = singlgCellHeight;
    const auto slot = static_cast<int32_t>((std::fabs(static_cast<float>(index + 1) * p) - ContentX()) / p);
    // The slot equal to middleIndex gets the highest value, and each step to either side lowers it
    // by one, so nearer cards are drawn over farther ones. With the content at 0, createCount 7
    // and middleIndex 3, index 2 falls on slot 3 and gets 7, while index 4 falls on slot 5 and
    // gets 5.
    return createCount - std::abs(slot - middleIndex);
}

int32_t CardCycleList::GetMaxItemIndex() {
    HOTFIX_FN(CardCycleList, GetMaxItemIndex, 0);
    return mCurrentMiddleIndex < 0 ? 0 : mCurrentMiddleIndex;
}

// ------------------------------------------------------------------ rows

void CardCycleList::InitListByCellCount(int32_t count) {
    HOTFIX_VOID(CardCycleList, InitListByCellCount, 0, count);
    if (!isInit) InitList();
    if (!mContent) return;
    if (count <= 0) {
        // An empty row has no slots: nothing later asks the owner for items it no longer has.
        mContent->gameObject()->SetActive(false);
        // Only a positive count is reset. A value of -1, which OnScrollValueChanged takes as a
        // reason to do nothing, stays as it is.
        if (allCount > 0) allCount = 0;
        ResetCellPool();
        return;
    }
    mContent->gameObject()->SetActive(true);
    // Slots outnumber the items by middleIndex: 10 items with middleIndex 3 make 13 slots, the
    // last being 12. This is set before SetCells because GetLastVisibleSlot caps its result by it.
    allCount = count + middleIndex;
    auto* templateRect = cell ? cell->GetComponent<engine::RectTransform>() : nullptr;
    const float extra = templateRect ? templateRect->rect().width * 2 / 3 : ViewWidth() / 2;
    // Ten items with pitch 200 and a template 300 wide give 12 * 200 + 200 = 2600. Without a
    // template the extra is half the view's width.
    mContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        static_cast<float>(count + 2) * singlgCellHeight + extra);
    mReportMiddle = true;
    ResetCellPool();
    SetCells(true);
}

void CardCycleList::SetContentPos(int32_t index, bool isAllRefresh) {
    HOTFIX_VOID(CardCycleList, SetContentPos, 0, index, isAllRefresh);
    if (!isInit) InitList();
    if (allCount < 1 || !mContent) return;
    const engine::Vector2 before = mContent->anchoredPosition();
    // Index 3 with pitch 200 puts the content at x = -600. The index is not clamped here, so the
    // caller must pass one that fits the row.
    const engine::Vector2 after{-static_cast<float>(index) * singlgCellHeight, before.y};
    mContent->SetAnchoredPosition(after);
    // The scroll view reports a move on its next late step; a move to where the row already is
    // is never reported, and must not swallow the player's next drag.
    isPlayerCallback = !(after == before);
    // Loops over a copy, so a callback that registers another one cannot invalidate the iteration.
    // The true tells listeners that the move came from code; scroll reports pass false.
    for (const auto& callback : std::vector<ScrollRectonValueChangedcellRefresh>(ScrollRectonValueChangedcellRefreshCallback))
        Global::SafelyInvoke(callback, engine::Vector2{0, 0}, true);
    ResetCellPool();
    SetCells(isAllRefresh);
}

void CardCycleList::OnScrollValueChanged(engine::Vector2 position) {
    HOTFIX_VOID(CardCycleList, OnScrollValueChanged, 0, position);
    if (allCount == -1) return;
    // The flag is used up by a single report. SetContentPos has already refreshed the cells for
    // that move, so handling the report would only repeat the work.
    if (isPlayerCallback) {
        isPlayerCallback = false;
        return;
    }
    for (const auto& callback : std::vector<ScrollRectonValueChangedcellRefresh>(ScrollRectonValueChangedcellRefreshCallback))
        Global::SafelyInvoke(callback, position, false);
    ResetCellPool();
    SetCells(false);
}

}  // namespace client
