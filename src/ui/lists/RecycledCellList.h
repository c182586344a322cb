#pragma once
// What the recycling lists share: the cell template (the content's first child), the cells made
// from it, named by their index while live and "pool" while pooled, the pool itself (reused
// oldest first; cells destroyed behind the list's back are dropped from it), the cell-made
// callback and the end-of-frame routine of deferred requests. Each list decides its window of
// indices, where its cells go and when they show.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

namespace client {

class RecycledCellList : public engine::Behaviour {
public:
    using ListCellInitCallback = Delegate<void(engine::GameObject*)>;
    using ListCellCallback = Delegate<void(engine::GameObject*, int32_t)>;  // cell, data index
    using ScrollRectonValueChangedcellRefresh = Delegate<void(engine::Vector2, bool)>;  // position, by the list

    // Called once for each cell made from the template (and, where a list says so, on reuse).
    void RegisterInitListCellCallback(ListCellInitCallback callback);
    // The circle lists' refresh of a cell and their scroll notice (the endless grid has a
    // refresh of its own, with the show index too, and no notice).
    void RegisterCellRefresh(ListCellCallback callback);
    void RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback);
    // The live cell named by index, or null.
    engine::GameObject* GetGameObjectByIndex(int32_t index);

    bool isInit();
    const std::vector<engine::GameObject*>& cellObjs();
    const std::vector<engine::GameObject*>& cellPool();

    // The whole name as a decimal integer.
    static bool ReadIndex(const std::string& name, int32_t& out);

protected:
    RecycledCellList();

    // Every live cell whose index lies outside [first, last] is hidden and pooled.
    void PoolCellsOutside(int32_t first, int32_t last);
    // The content's child named by index (a live cell), or null.
    engine::GameObject* FindContentChild(int32_t index);
    // The oldest pooled cell still there, named by index and otherwise as it was; null for an
    // empty pool.
    engine::GameObject* TakePooledCell(int32_t index);
    // A new cell from the template under the content, named by index, at the content's origin,
    // active or not, handed to the cell-made callback.
    engine::GameObject* MakeCell(int32_t index, bool active);
    // The live cells that carry an index, with it.
    std::vector<std::pair<engine::GameObject*, int32_t>> IndexedCells();
    // Destroys every cell made and empties the pool.
    void DestroyCells();
    // Starts the routine that runs step at the end of every frame while the list is active.
    void StartDeferredCalls(std::function<void()> step);
    // A pitch below one unit would divide by zero; it counts as one, and warning is logged once.
    int32_t Pitch(float extentPlusSpacing, const std::string& warning);
    // Anchors and pivot at the top left corner.
    static void PinTopLeft(engine::RectTransform* rect);
    // The pivot at the top left corner, the offsets kept.
    static void PivotTopLeft(engine::RectTransform* rect);

    engine::GameObject* m_cell = nullptr;
    engine::RectTransform* m_content = nullptr;
    bool m_isInit = false;
    ListCellInitCallback m_cellInitCallback;
    ListCellCallback m_cellRefreshCallback;
    ScrollRectonValueChangedcellRefresh m_scrollCallback;

private:
    bool IsLiveCell(size_t k);

    bool m_pitchLogged = false;
    std::vector<engine::GameObject*> m_cellPool;
    std::vector<engine::GameObject*> m_cellObjs;
    std::vector<engine::Ref<engine::GameObject>> m_cellRefs;  // parallel to m_cellObjs
};

}  // namespace client
