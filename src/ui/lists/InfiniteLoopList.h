#pragma once
// An endless recycling grid: the content scrolls without limit, every position maps to a show
// index (negative ones too) and show indices wrap around the data. Cells are named by their show
// index ("-1", "0", ...), pooled ones "pool". Scroll view, viewport and content are aligned to
// the top left.
#include <cstdint>
#include <string>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "ui/lists/RecycledCellList.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace client {

enum class LoopDirection { LeftRight = 0, UpDown = 1 };

class InfiniteLoopList : public RecycledCellList {
public:
    // An inclusive range of show indices.
    struct ShowIndex {
        int32_t begin = 0;
        int32_t end = 0;
    };
    using CellRefreshCallback = Delegate<void(engine::GameObject*, int32_t, int32_t)>;  // cell, data, show
    using CellInitCallback = ListCellInitCallback;

    InfiniteLoopList();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    // The refresh of a cell with its data and show index; hides the circle lists' one.
    void RegisterCellRefresh(CellRefreshCallback callback);
    virtual bool Init();
    void SetCellCount(int32_t count);
    void Refresh(bool isAllRefresh);
    virtual void SetDefaultShow();
    void SetSpaceing(engine::Vector2 spacing);
    ShowIndex GetShowIndex();
    ShowIndex GetShowIndexByLeftTopPos(float pos);
    int32_t GetScreenShowCount();
    engine::Vector3 GetLocalPositionByIndex(int32_t index);
    engine::Vector3 GetScaleByIndex(int32_t index);
    virtual int32_t GetDataIndexByShowIndex(int32_t showIndex);
    virtual void OnCellCountChange();

    void SetCells(bool isAllRefresh);
    void SetCell(engine::GameObject* cell, int32_t showIndex, bool refresh);
    engine::GameObject* GetCellFromPool(int32_t showIndex);
    void ResetCellPool();
    void ScrollRectMoveCallback(engine::Vector2 v);

    // Lines per view (ceiling), the line pitches and the cells of one view.
    int32_t ViewShowCountOneLine();
    float CellHeight();
    float CellWidth();
    int32_t PageCellCount();

    std::string tips = "请保持ScrollViewAndViewPointAndContent 对齐方式为左上 锚点01";
    float spacingX = 0, spacingY = 0;
    int32_t rawOrCol = 1;
    LoopDirection loopDirection = LoopDirection::LeftRight;
    int32_t allCount = -1;

    engine::RectTransform* contentRectTransform();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float m_H = 1, m_W = 1;
    engine::Vector2 m_viewportSizeDelta;
    engine::ScrollRect* m_scrollRect = nullptr;

private:
    bool m_ready = false;  // Init found its scroll view, content and template
    int32_t m_screenShowCount = 0;
    CellRefreshCallback m_showCellRefreshCallback;
};

}  // namespace client
