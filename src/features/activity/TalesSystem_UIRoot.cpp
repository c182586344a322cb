/*
 * Holds the node binding and the four lists of the tales book screen and refreshes the lists with
 * counts taken from TalesSystemModel. The lists are looked up once, at construction, and the
 * getters lend them to the view, which registers the callbacks that fill the cells. Those
 * registrations must come before the first refresh, since this class sets counts and draws no cell
 * itself. Refresh covers all four lists, RefreshTales all but the tasks.
 */
#include "features/activity/TalesSystem_UIRoot.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/activity/TalesSystemModel.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// Null when the node is unbound or carries no such component; the refresh methods then skip that
// list.
NormalCircleList* TalesListOn(const engine::Ref<engine::GameObject>& node) { return node ? node->GetComponent<NormalCircleList>() : nullptr; }

std::shared_ptr<TalesSystemModel> TalesRootModel() { return ModelManager::GetRequired<TalesSystemModel>(); }

}  // namespace

TalesSystem_UIRoot::TalesSystem_UIRoot(engine::GameObject* root) : mTalesSystem_UI_GameObjects(root) {
    // The binding is built in the initializer list, so its nodes can already be read here.
    mHorizontal_NormalList = TalesListOn(mTalesSystem_UI_GameObjects.RewardNodeHorizontal);
    mVertical_NormalList = TalesListOn(mTalesSystem_UI_GameObjects.RewardNodeVerticle);
    mRewardNode_NormalList = TalesListOn(mTalesSystem_UI_GameObjects.RewardNode);
    mTask_NormalList = TalesListOn(mTalesSystem_UI_GameObjects.TaskList);
    HOTFIX_CTOR(TalesSystem_UIRoot, 0, root);
}

TalesSystem_UI_GameObjects* TalesSystem_UIRoot::GetTalesSystem_UI_GameObjects() {
    HOTFIX_FN(TalesSystem_UIRoot, GetTalesSystem_UI_GameObjects, 0);
    return &mTalesSystem_UI_GameObjects;
}

NormalCircleList* TalesSystem_UIRoot::GetHorizontal_NormalList() {
    HOTFIX_FN(TalesSystem_UIRoot, GetHorizontal_NormalList, 0);
    return mHorizontal_NormalList.get();
}

NormalCircleList* TalesSystem_UIRoot::GetVertical_NormalList() {
    HOTFIX_FN(TalesSystem_UIRoot, GetVertical_NormalList, 0);
    return mVertical_NormalList.get();
}

NormalCircleList* TalesSystem_UIRoot::GetRewardNode_NormalList() {
    HOTFIX_FN(TalesSystem_UIRoot, GetRewardNode_NormalList, 0);
    return mRewardNode_NormalList.get();
}

NormalCircleList* TalesSystem_UIRoot::GetTask_NormalList() {
    HOTFIX_FN(TalesSystem_UIRoot, GetTask_NormalList, 0);
    return mTask_NormalList.get();
}

void TalesSystem_UIRoot::RefreshGirdNodeNormalList() {
    HOTFIX_VOID(TalesSystem_UIRoot, RefreshGirdNodeNormalList, 0);
    if (mRewardNode_NormalList) mRewardNode_NormalList->RefreshListByCellCount(TalesRootModel()->GetGirdCount(), false, true);
}

void TalesSystem_UIRoot::RefreshBoxRewardtNormalList() {
    HOTFIX_VOID(TalesSystem_UIRoot, RefreshBoxRewardtNormalList, 0);
    // The strips are refreshed together or not at all: if one is missing, the other is skipped
    // too.
    if (!mHorizontal_NormalList || !mVertical_NormalList) return;
    // Horizontal here is the direction of the strip, whose cells are column rewards. In
    // BoxRewardType the same word means a row's reward, so the two must not be matched by name.
    mHorizontal_NormalList->RefreshListByCellCount(TalesRootModel()->GetHorizontalCount(), false, true);
    mVertical_NormalList->RefreshListByCellCount(TalesRootModel()->GetVerticalCount(), false, true);
}

void TalesSystem_UIRoot::RefreshTaskNodeNormalList(int32_t taskCount) {
    HOTFIX_VOID(TalesSystem_UIRoot, RefreshTaskNodeNormalList, 0, taskCount);
    if (!mTask_NormalList) return;
    // The count comes from the caller, not from the model. A count of 0 goes to the rebuild
    // branch, unlike -1.
    if (taskCount == -1)
        mTask_NormalList->RefreshNowShowList();
    else
        mTask_NormalList->RefreshListByCellCount(taskCount, false, true);
}

void TalesSystem_UIRoot::Refresh(int32_t taskCount) {
    HOTFIX_VOID(TalesSystem_UIRoot, Refresh, 0, taskCount);
    RefreshGirdNodeNormalList();
    RefreshBoxRewardtNormalList();
    RefreshTaskNodeNormalList(taskCount);
}

// Leaves the task list alone, as suits a box reward reply, which concerns the grid and its strips.
void TalesSystem_UIRoot::RefreshTales() {
    HOTFIX_VOID(TalesSystem_UIRoot, RefreshTales, 0);
    RefreshGirdNodeNormalList();
    RefreshBoxRewardtNormalList();
}

}  // namespace client
