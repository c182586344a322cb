#pragma once
// The card bag's carousel on a horizontal scroll view: a row of equal slots, the first three
// blank, the card at the middle of the visible width at full size and drawn on top, the others
// shrinking with their distance from it down to upMinScale. Only visible slots have cells
// (named by their slot while in use, "pool" while waiting); the owner draws a cell when told its
// item index and hears which item came to the middle.
#include <cstdint>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
class ScrollRect;
}

namespace client {

class CardCycleList : public engine::Behaviour {
public:
    using ListCellCallback = Delegate<void(engine::GameObject*, int32_t)>;
    using ScrollRectonValueChangedcellRefresh = Delegate<void(engine::Vector2, bool)>;
    using SiblingIndexMaxCallback = Delegate<void(int32_t)>;

    CardCycleList();
    // Templates carry the component by this name.
    static void RegisterComponent();

    void RegisterCellRefresh(ListCellCallback callback);
    void RegisterSiblingIndexMaxCallback(SiblingIndexMaxCallback callback);
    void RegisterScrollRectonValueChangedcellRefreshCallback(ScrollRectonValueChangedcellRefresh callback);

    void InitListByCellCount(int32_t count);
    void SetContentPos(int32_t index, bool isAllRefresh);
    int32_t GetMaxItemIndex();
    void RefreshNowShowList();
    int32_t GetSiblingIndex(int32_t index);

    void ResetCellPool();
    void SetCells(bool isAllRefresh);
    engine::GameObject* GetCellFromPool(int32_t slot);
    void SetCell(engine::GameObject* cell, int32_t slot, bool bind);
    void SetSiblingIndexs();
    void OnScrollValueChanged(engine::Vector2 position);
    float GetScaleBySlot(int32_t slot);
    engine::Vector3 GetLocalPositionBySlot(int32_t slot);
    int32_t GetFirstVisibleSlot();
    int32_t GetLastVisibleSlot();

    int32_t middleIndex = 3;
    float upMinScale = 0.5f;
    float countNum = 6;
    int32_t mCurrentMiddleIndex = -1;
    int32_t createCount = 7;
    int32_t allCount = -1;
    bool isPlayerCallback = false;
    engine::GameObject* cell = nullptr;
    float singlgCellHeight = 0;
    bool isInit = false;

    // For the owner's checks.
    const std::vector<engine::GameObject*>& CellObjs();
    const std::vector<engine::GameObject*>& CellPool();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitList();
    float ContentX();
    float ViewWidth();
    engine::GameObject* FindContentChild(int32_t slot);
    bool IsPooled(engine::GameObject* go);
    bool IsLive(engine::GameObject* go);

    engine::RectTransform* mViewport = nullptr;
    engine::RectTransform* mContent = nullptr;
    engine::ScrollRect* mScroll = nullptr;
    std::vector<engine::GameObject*> cellPool;
    std::vector<engine::GameObject*> cellObjs;
    std::vector<engine::Ref<engine::GameObject>> mCellRefs;  // parallel to cellObjs
    std::vector<ListCellCallback> cellRefreshCallback;
    std::vector<ScrollRectonValueChangedcellRefresh> ScrollRectonValueChangedcellRefreshCallback;
    std::vector<SiblingIndexMaxCallback> siblingIndexMaxCallback;
    // A fresh row reports its middle item even when the index is the one of before.
    bool mReportMiddle = false;
};

}  // namespace client
