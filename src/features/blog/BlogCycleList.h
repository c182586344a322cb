#pragma once
// The blog's scrolling list on a vertical scroll view: cells of different heights, placed one
// under the other from the content's top, only those in view made or recycled (named by their
// row while in use, "pool" while waiting). The client gives every row's height and corrects a
// row's height from its fill callback; a pull past mTopRefreshHeight shows the refresh indicator
// and calls back once its tween's time has passed.
#include <cstdint>
#include <string>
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

class BlogCycleList : public engine::Behaviour {
public:
    enum class ListDirection : int32_t { UpDown = 0, LeftRight = 1 };
    using ListCellCallback = Delegate<void(engine::GameObject*, int32_t)>;
    using ListCellInitCallback = Delegate<void(engine::GameObject*)>;
    using ScrollPositionCallback = Delegate<void(engine::Vector2, bool)>;
    using ListTopRefreshCallback = Delegate<void()>;

    BlogCycleList();
    // Templates carry the component by this name, with its layout settings.
    static void RegisterComponent();

    void RegisterCellRefresh(ListCellCallback callback);
    void RegisterInitListCellCallback(ListCellInitCallback callback);
    void RegisterTopRefreshCallback(ListTopRefreshCallback callback);
    void RegisterScrollRectonValueChangedcellRefreshCallback(ScrollPositionCallback callback);

    // The list keeps a copy of the heights: a client's list that goes away leaves it sound.
    void InitListByCell(const std::vector<float>& height, bool gotoTop);
    void SetHeightByIndex(int32_t index, float height);
    void SetHeightList(const std::vector<float>& height);
    const std::vector<float>& GetHeightList();
    void RefreshNowShowList();
    float GetContentHeightByIndex(int32_t index);
    bool IsInit();
    void Clear();

    void SetCells(bool isAllRefresh);
    void SetCell(engine::GameObject* cell, int32_t index, bool isRefreshData);
    void ResetCellPool();
    engine::GameObject* GetCellFromPool(int32_t index);
    int32_t GetStartIndex();
    int32_t GetEndIndex();
    engine::Vector3 GetLocalPositionByIndex(int32_t index);
    void SetContentSize();
    void ShowTopRefreshGO(float wait);
    void OnScrollValueChanged(engine::Vector2 position);

    // Layout settings.
    std::string tips = "保持对齐方式为左上 锚点01";
    float spacingY = 0;
    bool isSetSVHeight = false;
    engine::Ref<engine::GameObject> mTopRefreshGO;
    float mTopRefreshHeight = -200;
    ListDirection mListDirection = ListDirection::UpDown;

    int32_t mAllCount = -1;
    bool isPlayerCallback = false;
    bool isInit = false;

    // For the owner's checks.
    const std::vector<engine::GameObject*>& ItemCellObjs();
    const std::vector<engine::GameObject*>& ItemCellPool();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitList();
    // The bottom edge of row i below the content's top: heights of rows 0..i plus i gaps.
    float Bottom(int32_t i);
    float ContentY();
    float ViewHeight();
    // The direct child of the content with that name, or null.
    engine::GameObject* FindContentChild(const std::string& name);
    bool IsPooled(engine::GameObject* cell);

    engine::RectTransform* mRect = nullptr;
    engine::ScrollRect* mScroll = nullptr;
    engine::RectTransform* mViewport = nullptr;
    engine::RectTransform* mContent = nullptr;
    bool mStarted = false;
    ListCellCallback cellRefreshCallback;
    ListCellInitCallback cellInitCallback;
    ScrollPositionCallback scrollCallback;
    ListTopRefreshCallback TopRefreshCallback;
    std::vector<engine::GameObject*> mItemCellPool;
    std::vector<engine::GameObject*> mItemCellObjs;
    std::vector<engine::Ref<engine::GameObject>> mItemCellRefs;  // parallel to mItemCellObjs
    std::vector<float> mHeight;
    engine::GameObject* mItemCell = nullptr;
};

}  // namespace client
