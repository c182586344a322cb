#pragma once
// The recycling list on a scroll view: only the cells of the visible window exist as live cells,
// named by their data index ("0", "1", ...); cells leaving the window are hidden, named "pool"
// and reused oldest first (RecycledCellList). Without isSetNodePos a layout group places the cells and every item
// has one. Requests made before start (or several in one frame) run once at the end of the frame.
#include <cstdint>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "ui/lists/RecycledCellList.h"

namespace engine {
class RectTransform;
}

namespace client {

enum class ListDirection { Horizontal = 0, Vertical = 1 };

class NormalCircleList : public RecycledCellList {
public:
    using FinishCallback = Delegate<void()>;

    NormalCircleList();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void RefreshListByCellCount(int32_t count, bool isCallbackAllInit, bool isMoveToTop);
    void RefreshListByCellCount(uint32_t count, bool isCallbackAllInit, bool isMoveToTop);
    void RefreshListByCellCount(uint32_t count, FinishCallback callback, bool isCallbackAllInit, bool isMoveToTop);
    void RefreshNowShowList();
    void SetContentPos(int32_t index, bool isAllRefresh);
    void SetContentPosIgnoreHeight(int32_t index, bool isAllRefresh);
    void Clear();
    int32_t GetNowShowMinIndex();
    int32_t GetNowShowMaxIndex();
    bool IsFirstTimeRefresh();
    void SetColOrRowCountAndCountListDirection(int32_t colOrRowCount, ListDirection direction);
    void SetSpaceing(engine::Vector2 spacing);
    void SetIsLayoutGroupEnabledInStart(bool value);
    void SortListByName();
    engine::Vector3 GetLocalPositionByIndex(int32_t index);
    engine::Vector3 GetScaleByIndex(int32_t index);

    engine::GameObject* GetCellFromPool(int32_t index);
    void SetCell(engine::GameObject* cell, int32_t index, bool refresh);
    void SetCells(bool isAllRefresh);
    void ResetCellPool();
    int32_t GetStartIndex();
    int32_t GetEndIndex();
    void SetLayOutGroup();
    void SetSpaceingAndScreenShowCount();
    void ScrollRectMoveCallback(engine::Vector2 v);
    // Active ones first, then by the integer value of the names.
    int32_t Compare(engine::GameObject* a, engine::GameObject* b);

    // The end-of-frame step: the deferred refresh, then the deferred positioning.
    void RunDeferred();

    // Scene set-up (editor values).
    ListDirection listDirection = ListDirection::Vertical;
    bool isVertical = true;
    int32_t colOrRowCount = 1;
    float spacingX = 0, spacingY = 0;
    int32_t allCount = -1;
    bool isSetNodePos = true;

    // What the list holds now (for its owner's checks).
    int32_t colCount();
    float singlgCellWidth();
    float singlgCellHeight();
    engine::GameObject* cell();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsVerticalList() const;
    float ViewWidth() const;
    float ViewHeight() const;
    float ContentWidth() const;
    float ContentHeight() const;
    void PositionAndRefresh(float x, float y, bool isAllRefresh);

    int32_t m_colCount = 1;
    engine::RectTransform* m_viewport = nullptr;
    float m_H = 0, m_W = 0;
    engine::Vector2 m_sizeDelta;
    bool m_isPlayerCallback = false;
    bool m_started = false;  // start-up went through
    int32_t m_screenUpDownShowCount = 0, m_screenLeftRightShowCount = 0;
    bool m_setPosScheduled = false;
    bool m_setPosIgnoreHeight = false;
    int32_t m_SetPosByIndexFuncIndex = 0;
    bool m_SetPosByIndexFuncIsAllRefresh = false;
    bool m_refreshScheduled = false;
    bool m_isSetSpaceingAndScreenShowCount = false;
    bool m_isLayoutGroupEnabledInStart = false;
    bool m_isCallbackAllInit = false;
    bool m_isMoveToTop = false;
    bool m_isFirstTimeRefresh = false;
    FinishCallback m_refreshFinishCallback;
};

}  // namespace client
