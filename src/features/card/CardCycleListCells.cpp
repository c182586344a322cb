/*
 * Covers the visible slots with reusable cells, so that a long row needs few objects.
 * ResetCellPool hides the cells that left the visible range, SetCells then finds or takes a cell
 * for each visible slot, and SetSiblingIndexs orders the cells by scale and reports the middle
 * item. A cell's name is its state, a slot number while placed and the pool name while waiting,
 * and the methods look cells up by it. ResetCellPool has to run before SetCells, or the cells left
 * outside are not there to be reused.
 */
#include "features/card/CardCycleList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

// The carousel's cells: pooling, taking, placing, drawing order and the focus.

namespace {

constexpr const char* kCardCycleCellPool = "pool";

// True only when the whole name is a number: "12" gives 12, while "pool", "" and "12a" fail. On
// failure out may still have been written, as from_chars stores 12 for "12a", so read it only
// after true.
bool CardCycleCellSlot(const std::string& name, int32_t& out) {
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, out);
    return !name.empty() && ec == std::errc() && p == end;
}

}  // namespace

// Compares the pointer alone and does not look inside go, so it can be asked about a cell that is
// already destroyed. The answer comes from the matching entry of mCellRefs; a pointer not in
// cellObjs counts as not live.
bool CardCycleList::IsLive(engine::GameObject* go) {
    HOTFIX_FN(CardCycleList, IsLive, 0, go);
    for (size_t k = 0; k < cellObjs.size(); ++k)
        if (cellObjs[k] == go) return static_cast<bool>(mCellRefs[k]);
    return false;
}

bool CardCycleList::IsPooled(engine::GameObject* go) {
    HOTFIX_FN(CardCycleList, IsPooled, 0, go);
    return std::find(cellPool.begin(), cellPool.end(), go) != cellPool.end();
}

engine::GameObject* CardCycleList::FindContentChild(int32_t slot) {
    HOTFIX_FN(CardCycleList, FindContentChild, 0, slot);
    const std::string name = std::to_string(slot);
    for (int c = 0; c < mContent->childCount(); ++c) {
        engine::GameObject* child = mContent->GetChild(c)->gameObject();
        // The template is passed over, so that its own name cannot make it pass for a slot's cell.
        if (child != cell && child->name() == name) return child;
    }
    return nullptr;
}

void CardCycleList::ResetCellPool() {
    HOTFIX_VOID(CardCycleList, ResetCellPool, 0);
    const int32_t first = GetFirstVisibleSlot();
    const int32_t last = GetLastVisibleSlot();
    for (size_t k = 0; k < cellObjs.size(); ++k) {
        if (!mCellRefs[k]) continue;
        engine::GameObject* go = cellObjs[k];
        int32_t slot = 0;
        // A cell already waiting must not be pushed a second time, or two slots would be given the
        // same object.
        if (IsPooled(go) || !CardCycleCellSlot(go->name(), slot)) continue;
        if (slot < first || slot > last) {
            go->SetName(kCardCycleCellPool);
            go->SetActive(false);
            cellPool.push_back(go);
        }
    }
}

engine::GameObject* CardCycleList::GetCellFromPool(int32_t slot) {
    HOTFIX_FN(CardCycleList, GetCellFromPool, 0, slot);
    while (!cellPool.empty()) {
        engine::GameObject* go = cellPool.front();
        cellPool.erase(cellPool.begin());
        // A cell destroyed behind the list's back is dropped.
        if (!IsLive(go)) continue;
        go->SetName(std::to_string(slot));
        return go;
    }
    // With no cell waiting the template is copied. The copy starts hidden, like one from the pool;
    // SetCell shows it if its slot holds an item.
    if (!cell) return nullptr;
    engine::GameObject* go = engine::Instantiate(cell, mContent, false);
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetName(std::to_string(slot));
    go->SetActive(false);
    cellObjs.push_back(go);
    mCellRefs.emplace_back(go);
    return go;
}

void CardCycleList::SetCells(bool isAllRefresh) {
    HOTFIX_VOID(CardCycleList, SetCells, 0, isAllRefresh);
    if (!mContent || allCount < 1) return;
    const int32_t first = GetFirstVisibleSlot();
    const int32_t last = GetLastVisibleSlot();
    for (int32_t s = first; s <= last; ++s) {
        engine::GameObject* go = FindContentChild(s);
        // A cell already at its slot is redrawn only on request; one from the pool may still hold
        // another slot's content, so it is always bound.
        bool bind = isAllRefresh;
        if (!go) {
            go = GetCellFromPool(s);
            bind = true;
        }
        if (go) SetCell(go, s, bind);
    }
    SetSiblingIndexs();
}

void CardCycleList::SetCell(engine::GameObject* go, int32_t slot, bool bind) {
    HOTFIX_VOID(CardCycleList, SetCell, 0, go, slot, bind);
    if (!go) return;
    go->SetName(std::to_string(slot));
    const float k = GetScaleBySlot(slot);
    go->transform()->SetLocalPosition(GetLocalPositionBySlot(slot));
    go->transform()->SetLocalScale({k, k, k});
    // Blank slots are placed and scaled but not shown. With middleIndex 3 and allCount 10, slots 3
    // to 9 hold items 0 to 6.
    if (slot < middleIndex || slot >= allCount) return;
    go->SetActive(true);
    if (!bind) return;
    for (const auto& callback : std::vector<ListCellCallback>(cellRefreshCallback)) Global::SafelyInvoke(callback, go, slot - middleIndex);
}

void CardCycleList::SetSiblingIndexs() {
    HOTFIX_VOID(CardCycleList, SetSiblingIndexs, 0);
    // Largest first; equal scales keep their order.
    for (size_t i = 0; i < cellObjs.size(); ++i)
        for (size_t j = i + 1; j < cellObjs.size(); ++j)
            if (mCellRefs[i] && mCellRefs[j] &&
                cellObjs[j]->transform()->localScale().x > cellObjs[i]->transform()->localScale().x) {
                // Both vectors are swapped together, or a cell would be tested against another
                // cell's reference.
                std::swap(cellObjs[i], cellObjs[j]);
                std::swap(mCellRefs[i], mCellRefs[j]);
            }
    const auto n = static_cast<int>(cellObjs.size());
    for (int i = 0; i < n; ++i) {
        if (!mCellRefs[static_cast<size_t>(i)]) continue;
        engine::Transform* t = cellObjs[static_cast<size_t>(i)]->transform();
        // A higher sibling index is drawn later, so the largest cell gets the highest. With 7
        // cells and 8 children the targets run from 7 down to 1.
        const int target = std::min(n - i, mContent->childCount() - 1);
        if (t->GetSiblingIndex() != target) t->SetSiblingIndex(target);
    }
    for (size_t k = 0; k < cellObjs.size(); ++k) {
        // Waiting cells keep their last scale and can sort ahead of the middle one, so they are
        // skipped; the first placed cell is the largest.
        if (!mCellRefs[k] || IsPooled(cellObjs[k])) continue;
        int32_t slot = 0;
        if (!CardCycleCellSlot(cellObjs[k]->name(), slot)) continue;
        const int32_t middle = slot - middleIndex;
        if (middle != mCurrentMiddleIndex || mReportMiddle) {
            // Stored before the callbacks run, so that a nested call from one of them does not
            // report the same middle again.
            mCurrentMiddleIndex = middle;
            mReportMiddle = false;
            for (const auto& callback : std::vector<SiblingIndexMaxCallback>(siblingIndexMaxCallback))
                Global::SafelyInvoke(callback, middle);
        }
        break;
    }
}

// Draws the placed cells again without moving them or touching the drawing order and the middle.
void CardCycleList::RefreshNowShowList() {
    HOTFIX_VOID(CardCycleList, RefreshNowShowList, 0);
    for (size_t k = 0; k < cellObjs.size(); ++k) {
        if (!mCellRefs[k] || IsPooled(cellObjs[k])) continue;
        engine::GameObject* go = cellObjs[k];
        int32_t slot = 0;
        if (!CardCycleCellSlot(go->name(), slot) || slot < middleIndex || slot >= allCount) continue;
        for (const auto& callback : std::vector<ListCellCallback>(cellRefreshCallback)) Global::SafelyInvoke(callback, go, slot - middleIndex);
    }
}

}  // namespace client
