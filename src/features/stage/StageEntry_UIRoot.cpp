/*
 * Binds the panel's named scene nodes to fields and gives the code that drives the panel access to
 * them and to the reward list. Building a StageEntry_UIRoot first fills the node table from the
 * root object, then takes the list component from that table's RewardNode. With a root that is not
 * alive, the table's references stay empty and so does the list. The getters lend plain pointers,
 * and the refresh call passes a cell count on to the list.
 */
#include "features/stage/StageEntry_UIRoot.h"

#include "core/global/Global.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// A parent that is not alive gives an empty reference instead of a lookup, so a search can start
// from a node that was itself not found.
engine::Ref<engine::GameObject> StageEntryNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

}  // namespace

StageEntry_UI_GameObjects::StageEntry_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        bgImage = StageEntryNode(root, "Bg (1)");
        RequirementNode = StageEntryNode(root, "RequirementNode");
        TitleBg1 = StageEntryNode(root, "TitleBg1");
        CardPropertyList = StageEntryNode(root, "CardPropertyList");
        TitleBg2 = StageEntryNode(root, "TitleBg2");
        FoodPropertyList = StageEntryNode(root, "FoodPropertyList");
        // Both property lists have a LineNode, so each is searched below its own list; the name
        // alone would not tell them apart from the root. The lists must be bound before these two
        // lines, as ButtonMultiple must be before its Text.
        CardPropertyListLineNode = StageEntryNode(CardPropertyList.get(), "LineNode");
        FoodPropertyListLineNode = StageEntryNode(FoodPropertyList.get(), "LineNode");
        Title = StageEntryNode(root, "Title");
        DeductionQuickFinishOnce = StageEntryNode(root, "DeductionQuickFinishOnce");
        DeductionQuickFinishOnceText = StageEntryNode(root, "DeductionQuickFinishOnceText");
        DeductionQuickFinishManyTimes = StageEntryNode(root, "DeductionQuickFinishManyTimes");
        DeductionQuickFinishManyTimesText = StageEntryNode(root, "DeductionQuickFinishManyTimesText");
        DeductionText = StageEntryNode(root, "DeductionText");
        RewardNode = StageEntryNode(root, "RewardNode");
        ButtonOnce = StageEntryNode(root, "ButtonOnce");
        ButtonMultiple = StageEntryNode(root, "ButtonMultiple");
        ButtonStart = StageEntryNode(root, "ButtonStart");
        Bg = StageEntryNode(root, "Bg");
        Character = StageEntryNode(root, "Character");
        LevelName = StageEntryNode(root, "LevelName");
        Star_3 = StageEntryNode(root, "Star_3");
        Star_2 = StageEntryNode(root, "Star_2");
        Star_1 = StageEntryNode(root, "Star_1");
        Remaining = StageEntryNode(root, "Remaining");
        ButtonMultipleText = StageEntryNode(ButtonMultiple.get(), "Text");
        fullScreenBg = StageEntryNode(root, "fullScreenBg");
        ButtonReset = StageEntryNode(root, "ButtonReset");
    }
    HOTFIX_CTOR(StageEntry_UI_GameObjects, 0, root);
}

void StageEntry_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(StageEntry_UI_GameObjects, Set, 0, obj); }

void StageEntry_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageEntry_UI_GameObjects, Set, 1, objs);
}

StageEntry_UIRoot::StageEntry_UIRoot(engine::GameObject* root)
    : mStageEntry_UI_GameObjects(std::make_unique<StageEntry_UI_GameObjects>(root)) {
    engine::GameObject* list = mStageEntry_UI_GameObjects->RewardNode.get();
    // A missing reward node, or one without the component, leaves this reference empty, which the
    // refresh below tests for.
    normalCircleList_RewardNode = engine::Ref<NormalCircleList>(list ? list->GetComponent<NormalCircleList>() : nullptr);
    HOTFIX_CTOR(StageEntry_UIRoot, 0, root);
}

// The table stays owned by this object: callers must not delete the pointer or use it after the
// root is gone.
StageEntry_UI_GameObjects* StageEntry_UIRoot::GetStageEntry_UI_GameObjects() {
    HOTFIX_FN(StageEntry_UIRoot, GetStageEntry_UI_GameObjects, 0);
    return mStageEntry_UI_GameObjects.get();
}

NormalCircleList* StageEntry_UIRoot::GetNormalCircleList_RewardNode() {
    HOTFIX_FN(StageEntry_UIRoot, GetNormalCircleList_RewardNode, 0);
    return normalCircleList_RewardNode.get();
}

void StageEntry_UIRoot::RefreshRewardNodeListByCellCount(int32_t count) {
    HOTFIX_VOID(StageEntry_UIRoot, RefreshRewardNodeListByCellCount, 0, count);
    if (normalCircleList_RewardNode) normalCircleList_RewardNode->RefreshListByCellCount(count, false, true);
}

}  // namespace client
