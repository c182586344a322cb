#pragma once
// A virtualized list on a scroll rect: only the cells in or near the viewport exist, copies of one
// template, recycled through a pool. The owner gives the count and fills the cells through three
// delegates. Vertical when the scroll rect's vertical flag is set, otherwise horizontal; cells
// may differ in size (read after the show delegate has filled them).
//
// Geometry: the content's pivot and anchors sit at its top-left corner, and so must the
// viewport's pivot and the cell template's anchors and pivot. A vertical list grows downwards (cell y ≤ 0, far edge y − height), a
// horizontal one to the right (far edge x + width).
#include <cstdint>
#include <deque>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace client {

class UITableView : public engine::ScrollRect {
public:
    using OnShowCellDelegate = Delegate<void(int32_t, engine::GameObject*)>;
    using OnHideCellDelegate = Delegate<void(int32_t, engine::GameObject*)>;
    using NumOfCellDelegate = Delegate<int32_t()>;

    UITableView();

    void SetCell(engine::GameObject* cell);
    void SetHeadPadding(int32_t value);
    void SetFootPadding(int32_t value);
    void SetPadding(int32_t value);
    void SetCache(uint32_t value);

    void Init();
    void SetNumOfCellDelegate(NumOfCellDelegate d);
    void SetOnShowCellDelegate(OnShowCellDelegate d);
    void SetOnHideCellDelegate(OnHideCellDelegate d);
    int32_t GetNumCell();

    // The three passes of a frame at once, initialised or not.
    void UpdateTable();
    // Back to item 0 at the top, without hide calls.
    void ResetTableView();
    void Insert(int32_t idx);
    void RemoveAt(int32_t idx);
    void UpdateCellIdx(int32_t idx);
    // Destroys every cell; the view is uninitialised afterwards.
    void Clear();

    // What the list holds now (for its owner's checks).
    bool inited();
    int32_t numHeadHide();
    const std::deque<engine::GameObject*>& showList();
    int32_t unusedCount();

protected:
    void Update() override;

private:
    void InitialFill();
    engine::GameObject* CreateCell();
    void Recycle(engine::GameObject* cell);
    void NeedRecly();
    void NeedCreate();
    void NeedRestricted();
    void ReclyBackCell(int32_t start);
    void ShowCell(int32_t idx, engine::GameObject* cell);
    void HideCell(int32_t idx, engine::GameObject* cell);

    bool IsVertical() const;
    // Along the list's axis: a node's local position, size and the viewport's size.
    float AxisPos(engine::GameObject* go) const;
    void SetAxisPos(engine::GameObject* go, float value);
    float AxisSize(engine::GameObject* go) const;
    float ContentPos() const;
    float ContentSize() const;
    void SetContentSize(float value);
    float ViewSize() const;
    // The edge away from the head: y − height, or x + width.
    float FarEdge(engine::GameObject* cell) const;

    engine::Ref<engine::GameObject> m_Cell;
    int32_t m_HeadPadding = 10;
    int32_t m_FootPadding = 10;
    int32_t m_Padding = 10;
    uint32_t m_Cache = 0;

    OnShowCellDelegate _onShowCell;
    OnHideCellDelegate _onHideCell;
    NumOfCellDelegate _numOfCell;
    bool _inited = false;
    std::deque<engine::GameObject*> _unusedCells;
    int32_t _numHeadHide = 0;
    std::deque<engine::GameObject*> _showList;
};

}  // namespace client
