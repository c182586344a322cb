#pragma once
// A one-column vertical recycling list whose cells grow as they pass a focus line in the viewport
// and lie on a slant: the higher a cell sits, the further right. Cells are named by index, pooled
// ones "pool"; every scroll step re-lays and re-scales the window's cells, each from the one above.
#include <cstdint>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/scene/GameObject.h"
#include "ui/lists/RecycledCellList.h"

namespace engine {
class RectTransform;
}

namespace client {

class PlayerCircleList : public RecycledCellList {
public:
    enum class ListDirection { Horizontal = 0, Vertical = 1 };

    PlayerCircleList();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void RefreshListByCellCount(int32_t count);
    void RefreshNowShowList();
    void SetSpaceing(engine::Vector2 spacing);
    void SetIsLayoutGroupEnabledInStart(bool value);
    engine::Vector3 GetScaleByIndex(int32_t index);
    float GetScale(int32_t index);
    engine::Vector3 GetPreLocalPosition(int32_t index);
    engine::Vector3 GetLocalPositionByIndex(int32_t index);

    void SetCell(engine::GameObject* cell, int32_t index, bool refresh);
    void SetCells(bool isAllRefresh);
    engine::GameObject* GetCellFromPool(int32_t index);
    void ResetCellPool();
    int32_t GetStartIndex();
    int32_t GetEndIndex();
    void RefreshContentSizeDelta();
    void SetSpaceingAndScreenShowCount();
    void ScrollRectMoveCallback(engine::Vector2 v);
    // The end-of-frame step: the deferred refresh.
    void RunDeferred();

    // Editor values.
    float spacingY = 0, spacingX = 0;
    float scaleValue = 1.5f;
    float scalePos = 0.6f;
    float moveValue = 200;
    int32_t allCount = -1;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    float ViewHeightNow();
    float ViewWidthNow();

    engine::RectTransform* m_viewport = nullptr;
    engine::Vector2 m_viewportSize;  // VW, VH at start
    float m_H = 0, m_W = 0;
    bool m_isPlayerCallback = false;
    bool m_started = false;
    bool m_isSetSpaceingAndScreenShowCount = false;
    bool m_isLayoutGroupEnabledInStart = false;
    bool m_refreshScheduled = false;
    int32_t m_screenUpDownShowCount = 0, m_screenLeftRightShowCount = 0;
};

}  // namespace client
