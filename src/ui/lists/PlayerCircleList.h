#pragma once
// A one-column vertical recycling list whose cells grow as they pass a focus line in the viewport
// and lie on a slant: the higher a cell sits, the further right. Cells are named by index, pooled
// ones "pool"; every scroll step re-lays and re-scales the window's cells, each from the one above.
#include <cstdint>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace engine {
class RectTransform;
}

namespace client {

class PlayerCircleList : public engine::Behaviour {
public:
    enum class ListDirection { Horizontal = 0, Vertical = 1 };
    using ListCellCallback = Delegate<void(engine::GameObject*, int32_t)>;
    using ListCellInitCallback = Delegate<void(engine::GameObject*)>;
    using ScrollRectonValueChangedcellRefresh = Delegate<void(engine::Vector2, bool)>;

    PlayerCircleList();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void RegisterCellRefresh(ListCellCallback callback);
    void RegisterInitListCellCallback(ListCellInitCallback callback);
    void RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback);
    void RefreshListByCellCount(int32_t count);
    void RefreshNowShowList();
    engine::GameObject* GetGameObjectByIndex(int32_t index);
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

    bool isInit();
    const std::vector<engine::GameObject*>& cellObjs();
    const std::vector<engine::GameObject*>& cellPool();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsLive(engine::GameObject* go);
    engine::GameObject* FindLive(int32_t index);
    float ViewHeightNow();
    float ViewWidthNow();
    int32_t Pitch(float extentPlusSpacing);

    engine::GameObject* m_cell = nullptr;
    engine::RectTransform* m_viewport = nullptr;
    engine::RectTransform* m_content = nullptr;
    engine::Vector2 m_viewportSize;  // VW, VH at start
    float m_H = 0, m_W = 0;
    bool m_isPlayerCallback = false;
    bool m_isInit = false;
    bool m_started = false;
    bool m_isSetSpaceingAndScreenShowCount = false;
    bool m_isLayoutGroupEnabledInStart = false;
    bool m_refreshScheduled = false;
    bool m_pitchLogged = false;
    int32_t m_screenUpDownShowCount = 0, m_screenLeftRightShowCount = 0;
    std::vector<engine::GameObject*> m_cellPool;
    std::vector<engine::GameObject*> m_cellObjs;
    std::vector<engine::Ref<engine::GameObject>> m_cellRefs;  // parallel to m_cellObjs
    ListCellCallback m_cellRefreshCallback;
    ListCellInitCallback m_cellInitCallback;
    ScrollRectonValueChangedcellRefresh m_scrollCallback;
};

}  // namespace client
