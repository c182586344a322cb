/*
 * Keeps the cells of a scrolling list and reuses them instead of destroying them. A cell's name is
 * its record: the decimal index while in use, a fixed word while pooled, and lookups go by that
 * name. m_cellObjs and m_cellRefs run in parallel, the second telling whether the object in the
 * same slot still exists, and m_cellPool lists the cells waiting for reuse. Lists built on this
 * pool what left their window, then take from the pool and create a cell only when it is empty.
 */
#include "ui/lists/RecycledCellList.h"

#include <algorithm>
#include <charconv>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"

namespace client {

namespace {

// Must not read as a number, or pooled cells would be taken for cells in use.
constexpr const char* kPoolName = "pool";

// Both parameters are taken by value because the coroutine outlives the call that starts it. The
// step may hold a plain pointer to the list, so self is tested after the wait and before the step.
// The second wait limits the step to one run per frame.
engine::Routine DeferredCalls(engine::Ref<RecycledCellList> self, std::function<void()> step) {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        if (!self) co_return;
        step();
        co_await engine::NextFrame();
    }
}

}  // namespace

RecycledCellList::RecycledCellList() { HOTFIX_CTOR(RecycledCellList, 0); }

void RecycledCellList::RegisterInitListCellCallback(ListCellInitCallback callback) {
    HOTFIX_VOID(RecycledCellList, RegisterInitListCellCallback, 0, callback);
    m_cellInitCallback = std::move(callback);
}

void RecycledCellList::RegisterCellRefresh(ListCellCallback callback) {
    HOTFIX_VOID(RecycledCellList, RegisterCellRefresh, 0, callback);
    m_cellRefreshCallback = std::move(callback);
}
void RecycledCellList::RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback) {
    HOTFIX_VOID(RecycledCellList, RegisterScrollRectonValueChangedcellRefreshCallback, 0, callback);
    m_scrollCallback = std::move(callback);
}

bool RecycledCellList::isInit() {
    HOTFIX_FN(RecycledCellList, get_isInit, 0);
    return m_isInit;
}
// Contains pooled cells too, and possibly pointers to cells destroyed elsewhere; IndexedCells
// gives just the ones in use.
const std::vector<engine::GameObject*>& RecycledCellList::cellObjs() {
    HOTFIX_FN(RecycledCellList, get_cellObjs, 0);
    return m_cellObjs;
}
const std::vector<engine::GameObject*>& RecycledCellList::cellPool() {
    HOTFIX_FN(RecycledCellList, get_cellPool, 0);
    return m_cellPool;
}

// The whole name must be a number within int32_t: "-1" passes, "3000000000" and "pool" do not. Use
// out only when the result is true.
bool RecycledCellList::ReadIndex(const std::string& name, int32_t& out) {
    HOTFIX_STATIC_FN(RecycledCellList, ReadIndex, 0, name, out);
    const char* end = name.data() + name.size();
    auto [p, ec] = std::from_chars(name.data(), end, out);
    return !name.empty() && ec == std::errc() && p == end;
}

// In use means that the object exists and is not waiting in the pool. k must be a valid slot of
// m_cellObjs.
bool RecycledCellList::IsLiveCell(size_t k) {
    HOTFIX_FN(RecycledCellList, IsLiveCell, 0, k);
    return m_cellRefs[k] && std::find(m_cellPool.begin(), m_cellPool.end(), m_cellObjs[k]) == m_cellPool.end();
}

// Both bounds belong to the window: with 2 to 9, cells 1 and 10 are pooled while 2 and 9 stay. If
// last is below first, every numbered cell in use goes.
void RecycledCellList::PoolCellsOutside(int32_t first, int32_t last) {
    HOTFIX_VOID(RecycledCellList, PoolCellsOutside, 0, first, last);
    for (size_t k = 0; k < m_cellObjs.size(); ++k) {
        if (!IsLiveCell(k)) continue;
        engine::GameObject* go = m_cellObjs[k];
        int32_t i = 0;
        if (!ReadIndex(go->name(), i)) continue;
        if (i < first || i > last) {
            go->SetName(kPoolName);
            go->SetActive(false);
            m_cellPool.push_back(go);
        }
    }
}

// Searches the content's children, the template among them, so the template's own name must not be
// a number.
engine::GameObject* RecycledCellList::FindContentChild(int32_t index) {
    HOTFIX_FN(RecycledCellList, FindContentChild, 0, index);
    const std::string name = std::to_string(index);
    for (int c = 0; c < m_content->childCount(); ++c) {
        engine::GameObject* child = m_content->GetChild(c)->gameObject();
        if (child->name() == name) return child;
    }
    return nullptr;
}

engine::GameObject* RecycledCellList::TakePooledCell(int32_t index) {
    HOTFIX_FN(RecycledCellList, TakePooledCell, 0, index);
    while (!m_cellPool.empty()) {
        engine::GameObject* go = m_cellPool.front();
        m_cellPool.erase(m_cellPool.begin());
        auto it = std::find(m_cellObjs.begin(), m_cellObjs.end(), go);
        // A pooled cell may have been destroyed meanwhile. Its slot in m_cellRefs shows this
        // without touching the pointer, and the entry is dropped.
        if (it == m_cellObjs.end() || !m_cellRefs[static_cast<size_t>(it - m_cellObjs.begin())]) continue;
        go->SetName(std::to_string(index));
        return go;
    }
    return nullptr;
}

// Clones the template as a new cell. The init callback runs here alone, once per cell and not on
// reuse, so anything tied to an index belongs in the refresh callback.
engine::GameObject* RecycledCellList::MakeCell(int32_t index, bool active) {
    HOTFIX_FN(RecycledCellList, MakeCell, 0, index, active);
    engine::GameObject* go = engine::Instantiate(m_cell, m_content, false);
    go->transform()->SetAsLastSibling();
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    go->SetName(std::to_string(index));
    go->SetActive(active);
    // The name is already set, so the callback can read the index from it, but the cell is not yet
    // in m_cellObjs and GetGameObjectByIndex does not find it.
    if (m_cellInitCallback) Global::SafelyInvoke(m_cellInitCallback, go);
    m_cellObjs.push_back(go);
    m_cellRefs.emplace_back(go);
    return go;
}

// Returns a copy, so callers can loop over it while cells are added or pooled.
std::vector<std::pair<engine::GameObject*, int32_t>> RecycledCellList::IndexedCells() {
    HOTFIX_FN(RecycledCellList, IndexedCells, 0);
    std::vector<std::pair<engine::GameObject*, int32_t>> out;
    for (size_t k = 0; k < m_cellObjs.size(); ++k) {
        int32_t i = 0;
        if (IsLiveCell(k) && ReadIndex(m_cellObjs[k]->name(), i)) out.emplace_back(m_cellObjs[k], i);
    }
    return out;
}

// Needs no pool test, since pooled cells have lost their number. Null when no cell has this index
// at the moment.
engine::GameObject* RecycledCellList::GetGameObjectByIndex(int32_t index) {
    HOTFIX_FN(RecycledCellList, GetGameObjectByIndex, 0, index);
    const std::string name = std::to_string(index);
    for (size_t k = 0; k < m_cellObjs.size(); ++k)
        if (m_cellRefs[k] && m_cellObjs[k]->name() == name) return m_cellObjs[k];
    return nullptr;
}

// The three lists are emptied together; a pointer left in the pool would refer to a destroyed
// cell.
void RecycledCellList::DestroyCells() {
    HOTFIX_VOID(RecycledCellList, DestroyCells, 0);
    for (size_t k = 0; k < m_cellObjs.size(); ++k)
        if (m_cellRefs[k]) engine::DestroyImmediate(m_cellObjs[k]);
    m_cellObjs.clear();
    m_cellRefs.clear();
    m_cellPool.clear();
}

// Each call starts one more endless loop, so callers have to see to it that only one is running.
void RecycledCellList::StartDeferredCalls(std::function<void()> step) {
    HOTFIX_VOID(RecycledCellList, StartDeferredCalls, 0, step);
    StartCoroutine(DeferredCalls(engine::Ref<RecycledCellList>(this), std::move(step)));
}

// Whole-number row size, used as a divisor and therefore never 0: 100.9 gives 100 and 0.6 gives 1.
// The warning is logged once per list, as this runs on every scroll step.
int32_t RecycledCellList::Pitch(float extentPlusSpacing, const std::string& warning) {
    HOTFIX_FN(RecycledCellList, Pitch, 0, extentPlusSpacing, warning);
    const auto pitch = static_cast<int32_t>(extentPlusSpacing);
    if (pitch != 0) return pitch;
    if (!m_pitchLogged) {
        m_pitchLogged = true;
        Log::LogWarning(warning);
    }
    return 1;
}

// Positions then count from the parent's top-left corner, with rows further down at negative y.
void RecycledCellList::PinTopLeft(engine::RectTransform* rect) {
    HOTFIX_STATIC_VOID(RecycledCellList, PinTopLeft, 0, rect);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
}

// Moves the pivot but keeps the rectangle in place: the offsets are read before the change and
// written back after it.
void RecycledCellList::PivotTopLeft(engine::RectTransform* rect) {
    HOTFIX_STATIC_VOID(RecycledCellList, PivotTopLeft, 0, rect);
    const engine::Vector2 offMin = rect->offsetMin(), offMax = rect->offsetMax();
    rect->SetPivot({0, 1});
    rect->SetOffsetMin(offMin);
    rect->SetOffsetMax(offMax);
}

}  // namespace client
