/*
 * Looks up the nodes of the reward tier dialog and of a single tier row by name and keeps them as
 * references for the view code. A dead root leaves the references empty, so users must test each
 * one before use.
 */
#include "features/activity/BonusRankReward_UI_GameObjects.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

BonusRankReward_UI_GameObjects::BonusRankReward_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    // Init can also be called later with another root; it then overwrites the references from that
    // root.
    Init(root);
    HOTFIX_CTOR(BonusRankReward_UI_GameObjects, 0, root);
}

void BonusRankReward_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(BonusRankReward_UI_GameObjects, Init, 0, root);
    // The base has already logged a missing object.
    if (!engine::IsAlive(root)) return;
    // Set only after the alive check, so a missing root leaves the earlier references untouched.
    gameObject = engine::Ref<engine::GameObject>(root);
    CommonText = Global::GetGameObjectNoErrorLog(root, "CommonText");
    Bg = Global::GetGameObjectNoErrorLog(root, "Bg");
    ScrollViewPointItems = engine::Ref<engine::GameObject>(Global::GetGameObject(root, "ScrollViewPointItems"));
}

void BonusRankReward_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusRankReward_UI_GameObjects, Set, 0, obj); }

void BonusRankReward_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusRankReward_UI_GameObjects, Set, 1, objs); }

BonusRankReward_ItemNode::BonusRankReward_ItemNode(engine::GameObject* root) : BaseComponent(root) {
    // The row binds its nodes here in the constructor and has no Init, so a new binding is made
    // for another row.
    if (engine::IsAlive(root)) {
        ScrollView = Global::GetGameObjectNoErrorLog(root, "ScrollView");
        RankText = Global::GetGameObjectNoErrorLog(root, "RankText");
        CanReceiveImage = Global::GetGameObjectNoErrorLog(root, "CanReceiveImage");
        AlreadyReceive = Global::GetGameObjectNoErrorLog(root, "AlreadyReceive");
    }
    HOTFIX_CTOR(BonusRankReward_ItemNode, 0, root);
}

void BonusRankReward_ItemNode::Set(engine::GameObject* obj) { HOTFIX_VOID(BonusRankReward_ItemNode, Set, 0, obj); }

void BonusRankReward_ItemNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BonusRankReward_ItemNode, Set, 1, objs); }

}  // namespace client
