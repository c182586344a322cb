#pragma once
// The node tree of the tales book screen: its binding and its four recycled lists (the stamp
// grid, the strip across it with one cell per column reward, the strip down it with one cell
// per row reward, and the tale tasks).
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "features/activity/TalesSystem_UI_GameObjects.h"

namespace client {

class NormalCircleList;

class TalesSystem_UIRoot {
public:
    // The kind of a box reward cell: a row's reward (shown down the grid) or a column's (across it).
    enum class BoxRewardType : int32_t { Horizontal = 0, Vertical = 1 };

    explicit TalesSystem_UIRoot(engine::GameObject* root);

    TalesSystem_UI_GameObjects* GetTalesSystem_UI_GameObjects();
    NormalCircleList* GetHorizontal_NormalList();
    NormalCircleList* GetVertical_NormalList();
    NormalCircleList* GetRewardNode_NormalList();
    NormalCircleList* GetTask_NormalList();

    void RefreshGirdNodeNormalList();
    void RefreshBoxRewardtNormalList();
    // -1 refreshes the task cells on screen and keeps the count; any other value rebuilds.
    void RefreshTaskNodeNormalList(int32_t taskCount);
    void Refresh(int32_t taskCount);
    void RefreshTales();

private:
    TalesSystem_UI_GameObjects mTalesSystem_UI_GameObjects;
    engine::Ref<NormalCircleList> mHorizontal_NormalList, mVertical_NormalList, mRewardNode_NormalList, mTask_NormalList;
};

}  // namespace client
