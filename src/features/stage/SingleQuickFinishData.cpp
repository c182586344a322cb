/*
 * Looks up the child nodes of two kinds of list cell by name and keeps references to them.
 * Constructing either type runs its Init at once, so the references are bound as soon as the
 * object exists, and calling Init again binds it to another root.
 */
#include "features/stage/SingleQuickFinishData.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

// The result is not checked here or in Init, so code that uses a reference should test it first.
engine::Ref<engine::GameObject> QuickFinishNode(engine::GameObject* root, const char* name) {
    return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, name));
}

}  // namespace

SingleQuickFinishData::SingleQuickFinishData(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(SingleQuickFinishData, 0, root);
}

void SingleQuickFinishData::Init(engine::GameObject* root) {
    HOTFIX_VOID(SingleQuickFinishData, Init, 0, root);
    // Returns before any assignment: a repeated Init with a dead root keeps the earlier bindings.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    ExpText = QuickFinishNode(root, "ExpText");
    RewardNode = QuickFinishNode(root, "RewardNode");
    TimeText = QuickFinishNode(root, "TimeText");
}

void SingleQuickFinishData::Set(engine::GameObject* obj) { HOTFIX_VOID(SingleQuickFinishData, Set, 0, obj); }

// The number in the hook tells the two overloads apart: 0 for the single object, 1 for the vector.
void SingleQuickFinishData::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(SingleQuickFinishData, Set, 1, objs); }

SingleQuickFinishRewardData::SingleQuickFinishRewardData(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(SingleQuickFinishRewardData, 0, root);
}

void SingleQuickFinishRewardData::Init(engine::GameObject* root) {
    HOTFIX_VOID(SingleQuickFinishRewardData, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    Text = QuickFinishNode(root, "Text");
    ItemIcon = QuickFinishNode(root, "ItemIcon");
    Item_Bg = QuickFinishNode(root, "Item_Bg");
}

void SingleQuickFinishRewardData::Set(engine::GameObject* obj) { HOTFIX_VOID(SingleQuickFinishRewardData, Set, 0, obj); }

void SingleQuickFinishRewardData::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(SingleQuickFinishRewardData, Set, 1, objs);
}

}  // namespace client
